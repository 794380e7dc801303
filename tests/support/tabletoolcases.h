#pragma once

namespace Quillet {

// Case tables that the tools' tests and the editor's command tests both run, so the algorithm and
// the command built on it are held to the same rows. Each adds its columns and rows to the current
// `_data` function.

// Columns "entries" (EntryList), "direction" (int: 0 for A to Z, 1 for Z to A) and "sorted"
// (EntryList): key order is code unit by code unit, and equal keys keep their order.
void addSortCases();

// Columns "entries" and "survivors" (EntryList): the first entry of each key stays, in its place.
void addDuplicateRemovalCases();

} // namespace Quillet
