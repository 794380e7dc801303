#pragma once

#include "commands/entrymark.h"

#include <QIcon>

namespace Quillet {

// The workbench's mark of an entry as an icon. The four differ in shape, not in colour alone: an
// open ring for an entry that needs work, a triangle with an exclamation mark for a problem, a
// tick for one that is done and a clockwise arrow for one whose reference changed since.
QIcon markIcon(EntryMark mark);

} // namespace Quillet
