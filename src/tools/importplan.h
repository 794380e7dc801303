#pragma once

#include "table/exchangedocument.h"

#include <QList>
#include <QString>

namespace Quillet {

class StringTable;

// What happens to one incoming unit.
enum class ImportOutcome {
    Applied,        // the translation takes the incoming text
    Added,          // the table lacked the key and gains it (only when asked)
    Unchanged,      // the incoming text is the translation already
    Empty,          // the incoming translation is empty and never overwrites one
    SourceChanged,  // the incoming source is not the reference's value now
    NotInReference, // the reference no longer has the key, so the source cannot be compared
    NotInTable,     // the table lacks the key (and was not asked to add it)
    RepeatedKey,    // an earlier unit of the file had the same key
};

struct ImportOptions
{
    bool acceptChangedSource = false; // apply even where the source differs from the reference
    bool addMissing = false;          // append the keys the table lacks
};

// One incoming unit and what becomes of it. `entryIndex` is the position in the table of the
// entry it changes (the first of its key), -1 for a unit that changes none or is added.
struct ImportItem
{
    ImportOutcome outcome;
    QString key;
    QString translation; // the incoming text
    QString source;      // the incoming source
    QString reference;   // the reference's value of the key now; empty without one
    int entryIndex = -1;
};

// The whole import, before anything changes: every incoming unit in file order.
struct ImportPlan
{
    QList<ImportItem> items;
    // Whether the sources could be compared: false when no reference was given.
    bool sourcesCompared = true;

    int count(ImportOutcome outcome) const;
    // Whether applying it changes the table.
    bool changesTable() const;
};

// Matches the incoming units to `table` by key (the first entry of each key). A unit is applied
// only where its source equals the reference's value of the key (unless the options accept a
// changed source, which also lets through keys the reference no longer has); without a reference
// (nullptr) the sources are not compared. An empty incoming translation never overwrites one, and
// a key the table lacks is added only with a translation.
ImportPlan planImport(const StringTable &table, const StringTable *reference,
                      const ExchangeDocument &incoming, const ImportOptions &options);

// Carries out the plan's Applied and Added items on `table`, in one pass; the table must be the
// one the plan was made for.
void applyImport(StringTable &table, const ImportPlan &plan);

} // namespace Quillet
