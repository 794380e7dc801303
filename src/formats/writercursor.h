#pragma once

#include "table/stringtable.h"

namespace Quillet {

// What every writer does to the table it is given, whether the write succeeds, fails or is
// refused: the cursor ends on the last entry, where a walk through the whole table leaves it. The
// editor relies on it, so that an entry added after a Save or an Export lands at the end of the
// table. Each writer's public forms call this and then only read the table.
inline void leaveCursorOnLastEntry(StringTable &table)
{
    table.setCurrent(table.lastEntry());
}

} // namespace Quillet
