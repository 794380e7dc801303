#pragma once

#include "requesters.h"
#include "tools/importplan.h"

#include <QString>
#include <QStringList>

namespace Quillet {

class StringTable;

// What the user reads of an import of translations before anything changes, in the catalogue's
// words: the counts, the units passed over with why, and the options that would let more in,
// each offered only where the plan made without them passes over a unit it would take.
struct ImportReport
{
    QString text;
    RowChoice skipped;
    QStringList options;
    bool offersChangedSources = false; // the first option accepts changed sources and keys the
                                       // reference no longer has
    bool offersMissingKeys = false;    // the last option adds the keys the table lacks

    // The options as the user ticked them, in the order offered.
    ImportOptions chosenOptions(const QList<bool> &ticked) const;
};

ImportReport importReportOf(const StringTable &catalogue, const ImportPlan &plan);

} // namespace Quillet
