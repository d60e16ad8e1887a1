// The screen of a terminal without the blanks at the ends of its lines:
// the dialogue pads many lines to a fixed width, which a terminal narrower
// than that wraps into blank lines. Pipes and files keep every byte.
#pragma once

#include <memory>

#include "output/disk.h"

namespace talax {

// Writes to `file` what it is given, less the blanks before each line end.
// Blanks not yet followed by anything are held back, as they may end a
// line; blanks followed by more text are written.
std::unique_ptr<WriteFile> without_trailing_blanks(std::unique_ptr<WriteFile> file);

}  // namespace talax
