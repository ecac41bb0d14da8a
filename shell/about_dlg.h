// The About box: the icon, "Triagon Версия 1.0" and OK.
#pragma once

#include "template_dialog.h"

namespace triagon {

class CAboutDlg : public platform::TemplateDialog {
 public:
  CAboutDlg();
};

}  // namespace triagon
