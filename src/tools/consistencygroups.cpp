#include "consistencygroups.h"

#include "keyindex.h"
#include "table/stringtable.h"

#include <QHash>
#include <QStringView>

#include <algorithm>
#include <iterator>
#include <vector>

namespace Quillet {

namespace {

// `text` without the "&" of its access keys ("&&" stands for one "&"): translators move an access
// key to keep the keys of one menu apart, so "Ö&ffnen" and "&Öffnen" are one translation.
QString withoutAccessKeys(QStringView text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] != u'&')
            plain.append(text[at]);
        else if (at + 1 < text.size() && text[at + 1] == u'&')
            plain.append(text[at++]);
    }
    return plain;
}

// Whether two texts are the same but for their access keys; most hold no "&" and are compared as
// they stand, without a copy.
bool sameText(QStringView one, QStringView other, Qt::CaseSensitivity sensitivity)
{
    if (!one.contains(u'&') && !other.contains(u'&'))
        return one.compare(other, sensitivity) == 0;
    return withoutAccessKeys(one).compare(withoutAccessKeys(other), sensitivity) == 0;
}

// A text of an entry as the groups compare it: without the white space at its ends, which the
// per-entry checks judge, and without its access keys. It is the entry's own, read only while the
// groups are found, with its hash.
struct ComparedText
{
    QStringView text;
    size_t hash;

    explicit ComparedText(QStringView entryText)
        : text(entryText.trimmed()),
          hash(text.contains(u'&') ? qHash(withoutAccessKeys(text)) : qHash(text))
    {}

    friend bool operator==(const ComparedText &one, const ComparedText &other)
    {
        return one.hash == other.hash && sameText(one.text, other.text, Qt::CaseSensitive);
    }
};

size_t qHash(const ComparedText &text, size_t seed)
{
    return text.hash ^ seed;
}

// The texts on one side, each with the first text it met on the other side and whether a later
// one differed: one hash of each text, and no text copied.
class Buckets
{
public:
    Buckets(Qt::CaseSensitivity otherCase, qsizetype texts) : otherCase(otherCase)
    {
        places.reserve(texts);
        list.reserve(size_t(texts));
    }

    qsizetype add(const ComparedText &text, const ComparedText &other)
    {
        // Places count from 1 here, so that a new text's default 0 tells it apart.
        qsizetype &slot = places[text];
        if (slot == 0) {
            list.push_back({other.text, false});
            slot = qsizetype(list.size());
        } else if (Bucket &bucket = list[slot - 1];
                   !bucket.differs && !sameText(bucket.otherText, other.text, otherCase)) {
            bucket.differs = true;
        }
        return slot - 1;
    }

    bool differs(qsizetype place) const { return list[place].differs; }

private:
    struct Bucket
    {
        QStringView otherText;
        bool differs;
    };

    Qt::CaseSensitivity otherCase;
    QHash<ComparedText, qsizetype> places;
    std::vector<Bucket> list;
};

// A translated entry and the places of its texts in the buckets.
struct Translated
{
    const StringEntry *entry;
    int number;
    qsizetype referencePlace;
    qsizetype valuePlace;
};

// Appends the entry to the group of its bucket at `place`, opening the group at its first entry.
void join(QList<ConsistencyGroup> &groups, std::vector<qsizetype> &groupOfPlace, qsizetype place,
          const Translated &translated, ConsistencyKind kind)
{
    if (qsizetype(groupOfPlace.size()) <= place)
        groupOfPlace.resize(place + 1, -1);
    if (groupOfPlace[place] < 0) {
        groupOfPlace[place] = groups.size();
        groups.append({kind, {}, translated.number});
    }
    groups[groupOfPlace[place]].entries.append(translated.entry);
}

} // namespace

ConsistencyGroups::ConsistencyGroups(const KeyIndex &index, const KeyIndex &referenceIndex)
{
    // Each reference text with the translations it has, and each translation with the reference
    // texts it translates, which differ only when they differ in more than case.
    const qsizetype keys = qsizetype(index.keys().size());
    Buckets byReference(Qt::CaseSensitive, keys);
    Buckets byValue(Qt::CaseInsensitive, keys);
    std::vector<Translated> translated;
    translated.reserve(size_t(keys));
    for (const KeyIndex::FirstEntry &first : index.keys()) {
        const StringEntry *theirs = referenceIndex.find(first.key);
        const StringEntry &entry = *first.entry;
        if (!theirs || entry.value.isEmpty() || entry.value == theirs->value)
            continue;
        const ComparedText reference(theirs->value);
        const ComparedText value(entry.value);
        translated.push_back({&entry, first.number, byReference.add(reference, value),
                              byValue.add(value, reference)});
    }
    QList<ConsistencyGroup> different;
    QList<ConsistencyGroup> alike;
    std::vector<qsizetype> differentOfPlace;
    std::vector<qsizetype> alikeOfPlace;
    for (const Translated &entry : translated) {
        if (byReference.differs(entry.referencePlace)) {
            join(different, differentOfPlace, entry.referencePlace, entry,
                 ConsistencyKind::TranslatedDifferently);
            kindsOf[entry.entry] |= int(ConsistencyKind::TranslatedDifferently);
        }
        if (byValue.differs(entry.valuePlace)) {
            join(alike, alikeOfPlace, entry.valuePlace, entry, ConsistencyKind::TranslatedAlike);
            kindsOf[entry.entry] |= int(ConsistencyKind::TranslatedAlike);
        }
    }
    // Each is in table order already: merged, a group of one reference text comes first of two
    // that start at one entry.
    found.reserve(different.size() + alike.size());
    std::merge(different.cbegin(), different.cend(), alike.cbegin(), alike.cend(),
               std::back_inserter(found),
               [](const ConsistencyGroup &one, const ConsistencyGroup &other) {
                   return one.firstNumber < other.firstNumber;
               });
}

} // namespace Quillet
