// The About box: the icon, "Triagon Версия 1.0" and OK.
#pragma once

#include "platform/template_dialog.h"

namespace triagon {

class CAboutDlg : public platform::TemplateDialog {
 public:
  CAboutDlg();
};

}  // namespace triagon
