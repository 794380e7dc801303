/*
 * Counts how far a translation has come by building a KeyIndex on each table and walking the
 * translation's first entries once. Each key both tables hold is sorted into one count by
 * countValue, a key only the translation holds is obsolete, and missing follows from the
 * reference's key count. Keys that match only in another Unicode normalization are then moved out
 * of obsolete and missing and counted as values.
 */
#include "languagestats.h"

#include "keyindex.h"
#include "normalizationpairs.h"
#include "referencechanges.h"
#include "table/stringtable.h"
#include "translationchecks.h"

namespace Quillet {

namespace {

// Counts the value of `key` that both tables hold.
void countValue(LanguageStats &stats, QStringView key, QStringView value, QStringView reference,
                const ReferenceChanges *changes)
{
    // Equality is tested before emptiness, so a value empty on both sides counts as untranslated,
    // and empty only where the reference's value is not.
    if (value == reference) {
        ++stats.untranslated;
        return;
    }
    if (value.isEmpty()) {
        ++stats.empty;
        return;
    }
    // Outdated and translated exclude each other, but the problem check below runs for both.
    if (changes && changes->isOutdated(key, value))
        ++stats.outdated;
    else
        ++stats.translated;
    if (compareWithReference(value, reference))
        ++stats.withProblems;
}

} // namespace

double LanguageStats::shareDone() const
{
    const int keys = referenceKeys();
    // Only translated keys count as done: 6 translated of 8 reference keys gives 0.75.
    return keys == 0 ? 1.0 : double(translated) / keys;
}

LanguageStats &LanguageStats::operator+=(const LanguageStats &other)
{
    entries += other.entries;
    translated += other.translated;
    untranslated += other.untranslated;
    empty += other.empty;
    missing += other.missing;
    obsolete += other.obsolete;
    withProblems += other.withProblems;
    outdated += other.outdated;
    return *this;
}

LanguageStats languageStats(const StringTable &translation, const StringTable &reference,
                            const ReferenceChanges *changes)
{
    // Empty changes are treated as none, which skips every isOutdated call.
    if (changes && changes->isEmpty())
        changes = nullptr;
    const KeyIndex own(translation);
    const KeyIndex theirs(reference);
    LanguageStats stats;
    stats.entries = translation.size();
    qsizetype keysBothHave = 0;
    for (const KeyIndex::FirstEntry &first : own.keys()) {
        if (const StringEntry *referenceEntry = theirs.find(first.key)) {
            ++keysBothHave;
            countValue(stats, first.key, first.entry->value, referenceEntry->value, changes);
        } else {
            ++stats.obsolete;
        }
    }
    // Every reference key not matched above is missing: 10 reference keys with 7 shared give 3.
    stats.missing = int(theirs.keyCount() - keysBothHave);
    // Only a translation that lacks keys and holds others can hold one in another normalization.
    if (stats.obsolete > 0 && stats.missing > 0) {
        for (const NormalizationPair &pair :
             keysInOtherNormalization(translation, own, reference, theirs)) {
            // Each pair was counted once as obsolete and once as missing; it now counts under the
            // reference's key instead.
            --stats.obsolete;
            --stats.missing;
            countValue(stats, pair.reference->key, pair.entry->value, pair.reference->value,
                       changes);
        }
    }
    return stats;
}

} // namespace Quillet
