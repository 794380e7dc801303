#pragma once

#include "tools/translationchecks.h"

namespace Quillet {

// What the workbench says of an entry at a glance: it still needs a translation (untranslated,
// empty), a check finds a problem in it, or it is done.
enum class EntryMark { NeedsWork, Problem, Done };

// The mark of an entry with these findings. An entry that needs work is marked so even when checks
// find more in it: a missing translation is the first thing to mend, and mending it usually mends
// the rest.
inline EntryMark entryMarkOf(TranslationChecks found)
{
    if (found.testAnyFlags(TranslationCheck::Untranslated | TranslationCheck::Empty |
                           TranslationCheck::Missing))
        return EntryMark::NeedsWork;
    return found ? EntryMark::Problem : EntryMark::Done;
}

} // namespace Quillet
