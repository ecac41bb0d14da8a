// The About box: the icon, "Triagon Версия 1.0" and OK.
#pragma once

#include "platform/template_dialog.h"

namespace triagon {

class AboutDialog : public platform::TemplateDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace triagon
