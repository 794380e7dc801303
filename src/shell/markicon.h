#pragma once

#include "commands/entrymark.h"

#include <QIcon>

namespace Quillet {

// The workbench's mark of an entry as an icon. The five differ in shape, not in colour alone: an
// open ring for an entry that needs work, a triangle with an exclamation mark for a problem, a
// tick for one that is done, a clockwise arrow for one whose reference changed since and a line
// over a wave for one with words the dictionary does not know.
QIcon markIcon(EntryMark mark);

} // namespace Quillet
