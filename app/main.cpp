// Start-up. The window is not built yet: until it is, this says so and shows that the
// score model answers, with the total of a form just opened.
#include <cstdio>

#include "number_text.h"
#include "score_sheet.h"

int main() {
  const float total = triagon::ComputeTotalScore(triagon::StartScoreSheet());
  std::printf("Triagon: the main window is not built yet; the score model is.\n");
  std::printf("Apache III of a form just opened: %s\n", triagon::FormatScore(total).c_str());
  return 0;
}
