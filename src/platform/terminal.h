#pragma once

#include <cstdio>

namespace Quillet {

// Whether `stream` is a terminal, where binary bytes would only garble the screen.
bool isTerminal(std::FILE *stream);

} // namespace Quillet
