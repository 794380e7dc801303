#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <optional>

namespace Quillet {

class StringTable;

// What changed in a reference since a translation was made from it: for each key (its first
// entry) that both the earlier and the current reference hold with different values, the earlier
// value. A translation of such a key may no longer say what the reference says: it is outdated.
// A key the earlier reference lacked is new, not changed: its translation is missing or fresh.
class ReferenceChanges
{
public:
    ReferenceChanges() = default; // no earlier reference: nothing changed
    ReferenceChanges(const StringTable &earlier, const StringTable &current);

    // Remembers the translation as it was made from the earlier reference, so that a value that
    // changed since, as its reference did, or that the translation lacked then, no longer counts
    // as outdated: its translator has already followed the new reference.
    void setEarlierTranslation(const StringTable &translation);

    // The earlier reference's value of `key` when it differs from the current one; nullptr when
    // the key's value did not change or either reference lacks the key.
    const QString *earlierValue(QStringView key) const;
    // Whether the translation's `value` of `key` is outdated: the reference's value changed and
    // the translation, when its earlier form is known, held the key then and did not change with
    // it.
    bool isOutdated(QStringView key, QStringView value) const;
    qsizetype count() const { return changes.size(); }
    bool isEmpty() const { return changes.isEmpty(); }

private:
    struct Change
    {
        QString earlierReference;
        // The earlier translation's value; none when it lacked the key, so that any value now
        // was written after the change.
        std::optional<QString> earlierTranslation;
    };
    const Change *changeOf(QStringView key) const;

    QHash<QString, Change> changes;
    bool translationGiven = false;
};

} // namespace Quillet
