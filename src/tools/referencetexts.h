#pragma once

#include "keyindex.h"
#include "trigramindex.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <vector>

namespace Quillet {

class StringEntry;
class StringTable;

// The reference's texts as the suggestions search them, built once when a reference is set: the
// first entry of each key, its value's comparison form (see textsimilarity.h), the values with
// one form as one group, and a TrigramIndex of the groups' forms up to longestComparedText units.
// What depends on the translation, which changes far more often than its reference, is left to
// SuggestionIndex, so that building it after a change of the translation costs no folding and
// no trigram of any text.
//
// It holds each value's form beside the value and two bytes for each trigram of the forms it
// compares: about 31 MB for a reference of 32,767 values of up to 400 code units, built in about
// 90 ms. Groups from TrigramIndex::mostTexts on, which only a table with more entries than a file
// can hold would make, are found by their form alone.
//
// Like KeyIndex, it serves only while the reference table lives and stays as it was when it was
// built.
class ReferenceTexts
{
public:
    // The reference's first entry of a key, where that key stands in its KeyIndex, and the group
    // of the entry's value; group -1 for an empty value.
    struct KeyText
    {
        const StringEntry *entry = nullptr;
        qsizetype place = -1;
        qsizetype group = -1;
    };

    ReferenceTexts() = default; // of no table
    explicit ReferenceTexts(const StringTable &reference);

    // What the reference holds of `key`: no entry when it lacks the key.
    KeyText textOf(QStringView key) const;
    // How many different keys the reference has: the places are 0 to keyCount() - 1.
    qsizetype keyCount() const { return keys.keyCount(); }

    qsizetype groupCount() const { return qsizetype(forms.size()); }
    const QString &formOf(qsizetype group) const { return forms[std::size_t(group)]; }
    // The group whose values have the comparison form `form`; -1 when none has.
    qsizetype groupOfForm(const QString &form) const { return groups.value(form, -1); }
    const TrigramIndex &trigrams() const { return formTrigrams; }

private:
    KeyIndex keys;
    std::vector<qsizetype> groupOfPlace; // for each place in `keys`
    std::vector<QString> forms;          // for each group
    QHash<QString, qsizetype> groups;
    TrigramIndex formTrigrams;
};

} // namespace Quillet
