#pragma once

#include "commands/entrymark.h"

#include <QIcon>

namespace Quillet {

// The workbench's mark of an entry as an icon. The three differ in shape, not in colour alone: an
// open ring for an entry that needs work, a triangle with an exclamation mark for a problem and a
// tick for one that is done.
QIcon markIcon(EntryMark mark);

} // namespace Quillet
