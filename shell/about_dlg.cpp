/*
 * Builds the About box by passing its template id to TemplateDialog.
 */
#include "shell/about_dlg.h"

#include "res/resource.h"

namespace triagon {

CAboutDlg::CAboutDlg() : TemplateDialog(res::IDD_ABOUTBOX) {}

}  // namespace triagon
