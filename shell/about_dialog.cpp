/*
 * Builds the About box from the IDD_ABOUTBOX template, giving TemplateDialog the IDOK and IDCANCEL
 * ids.
 */
#include "shell/about_dialog.h"

#include "res/dialog_template.h"
#include "res/resource.h"

namespace triagon {

AboutDialog::AboutDialog(QWidget* parent)
    : TemplateDialog(res::GetDialogTemplate(res::IDD_ABOUTBOX), {res::IDOK, res::IDCANCEL},
                     parent) {}

}  // namespace triagon
