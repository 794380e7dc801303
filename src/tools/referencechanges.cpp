/*
 * Records the earlier reference value of each key whose value differs between an earlier and a
 * current reference, and judges from that whether a translation's value is outdated. After
 * construction, setEarlierTranslation may attach the earlier translation's values, so that
 * isOutdated checks against those instead of marking every changed key.
 */
#include "referencechanges.h"

#include "keyindex.h"
#include "table/stringtable.h"

namespace Quillet {

ReferenceChanges::ReferenceChanges(const StringTable &earlier, const StringTable &current)
{
    const KeyIndex before(earlier);
    const KeyIndex after(current);
    // Keys that only the current reference holds are skipped as new, not changed.
    for (const KeyIndex::FirstEntry &now : after.keys()) {
        const StringEntry *then = before.find(now.key);
        if (then && then->value != now.entry->value)
            changes.insert(now.key.toString(), Change{then->value, std::nullopt});
    }
}

void ReferenceChanges::setEarlierTranslation(const StringTable &translation)
{
    const KeyIndex before(translation);
    for (auto change = changes.begin(); change != changes.end(); ++change) {
        const StringEntry *then = before.find(change.key());
        change->earlierTranslation =
            then ? std::optional<QString>(then->value) : std::optional<QString>();
    }
    translationGiven = true;
}

const ReferenceChanges::Change *ReferenceChanges::changeOf(QStringView key) const
{
    // An empty map answers without building a QString from the key.
    if (changes.isEmpty())
        return nullptr;
    const auto found = changes.constFind(key.toString());
    return found == changes.constEnd() ? nullptr : &found.value();
}

const QString *ReferenceChanges::earlierValue(QStringView key) const
{
    const Change *change = changeOf(key);
    return change ? &change->earlierReference : nullptr;
}

bool ReferenceChanges::isOutdated(QStringView key, QStringView value) const
{
    const Change *change = changeOf(key);
    // An optional without a value never equals `value`, so a key the earlier translation lacked is
    // not outdated.
    return change && (!translationGiven || change->earlierTranslation == value);
}

} // namespace Quillet
