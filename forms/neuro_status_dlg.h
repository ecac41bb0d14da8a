// The neurological grid: 4 motor rows by 4 verbal columns of push-like radio buttons, one
// exclusive group, each labelled with its points. "Посчитать" stores the pressed cell's
// points (0 with none pressed); "Отмена", Esc and the close box keep them as they were.
#pragma once

#include <cstdint>

#include "platform/template_dialog.h"

namespace triagon {

class CNeuroStatusDlg : public platform::TemplateDialog {
 public:
  CNeuroStatusDlg();

  // The confirmed points; 0 until the first confirmation.
  std::int16_t m_nPoints = 0;

  void OnOK() override;

 protected:
  void OnInitDialog() override;
};

}  // namespace triagon
