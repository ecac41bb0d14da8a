// The string table. A command's string is its status-bar prompt, "\n", then its tooltip.
#pragma once

#include <string_view>

namespace triagon::res {

// The string `id`, or an empty text when the table has none.
std::string_view LoadString(int id);

// The parts of a command's string: the prompt before "\n" and the tooltip after it.
std::string_view CommandPrompt(int id);
std::string_view CommandTooltip(int id);

}  // namespace triagon::res
