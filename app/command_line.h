// The command line: --help and --version answer on standard output without a display; an
// option or argument the program does not know, or a --database that names no usable store, is
// refused in one line with status 2.
#pragma once

#include <QString>
#include <optional>

#include "shell/language.h"

namespace triagon {

inline constexpr int kUsageError = 2;

struct CommandLineAnswer {
  // Set when the command line is answered and the program ends with this status.
  std::optional<int> exitStatus;
  // Qt's -platform option names the platform plugin, so no display need be set.
  bool platformNamed = false;
  // --database: the store to use instead of the setting's, already checked.
  std::optional<QString> database = std::nullopt;
  // --lang: the language of the user interface, whatever was chosen before or the system says.
  std::optional<Language> language = std::nullopt;
};

CommandLineAnswer AnswerCommandLine(int argc, char** argv);

}  // namespace triagon
