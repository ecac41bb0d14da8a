#include "about_dlg.h"

#include "resource.h"

namespace triagon {

CAboutDlg::CAboutDlg() : TemplateDialog(res::IDD_ABOUTBOX) {}

}  // namespace triagon
