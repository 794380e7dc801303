#pragma once

#include "tools/translationchecks.h"

namespace Quillet {

// What the workbench says of an entry at a glance: it still needs a translation (untranslated,
// empty), a check finds a problem in it, it is done, it was done but its reference changed since
// (outdated), or the dictionary does not know some of its words (spelling). The values index the
// marks' words and icons.
enum class EntryMark { NeedsWork, Problem, Done, Outdated, Spelling };
inline constexpr int entryMarkCount = int(EntryMark::Spelling) + 1;

// The mark of an entry with these findings, `outdated` when its reference changed since. An entry
// that needs work is marked so even when checks find more in it: a missing translation is the
// first thing to mend, and mending it usually mends the rest. A problem comes before a change of
// the reference: the translation is wrong now, whatever the reference said before; and a
// translation that is only outdated still needs a look before it is done. Unknown words have a
// mark of their own, below a problem: a dictionary does not know every name a program uses, so
// they ask for a look where a problem asks for a mend; but a misspelt word is wrong now, as a
// problem is, so it comes before a change of the reference.
inline EntryMark entryMarkOf(TranslationChecks found, bool outdated = false)
{
    if (found.testAnyFlags(TranslationCheck::Untranslated | TranslationCheck::Empty |
                           TranslationCheck::Missing))
        return EntryMark::NeedsWork;
    if (found & ~TranslationChecks(TranslationCheck::Spelling))
        return EntryMark::Problem;
    if (found)
        return EntryMark::Spelling;
    return outdated ? EntryMark::Outdated : EntryMark::Done;
}

} // namespace Quillet
