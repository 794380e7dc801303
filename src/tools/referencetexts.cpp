/*
 * Indexes a reference's values for the suggestion search. Each key's place in a KeyIndex maps to a
 * group, one group per distinct comparison form, and those forms feed a TrigramIndex.
 */
#include "referencetexts.h"

#include "table/stringtable.h"
#include "textsimilarity.h"

namespace Quillet {

ReferenceTexts::ReferenceTexts(const StringTable &reference) : keys(reference)
{
    groupOfPlace.reserve(std::size_t(keys.keyCount()));
    for (const KeyIndex::FirstEntry &first : keys.keys()) {
        // An empty value joins no group and is marked -1.
        if (first.entry->value.isEmpty()) {
            groupOfPlace.push_back(-1);
            continue;
        }
        QString form = similarityForm(first.entry->value);
        auto group = groups.constFind(form);
        // A new form gets the next group number, so group numbers index `forms`.
        if (group == groups.cend()) {
            group = groups.insert(form, qsizetype(forms.size()));
            forms.push_back(std::move(form));
        }
        groupOfPlace.push_back(*group);
    }

    std::vector<QStringView> compared;
    compared.reserve(forms.size());
    for (const QString &form : forms)
        compared.push_back(form.size() <= longestComparedText ? QStringView(form) : QStringView());
    formTrigrams = TrigramIndex(compared);
}

ReferenceTexts::KeyText ReferenceTexts::textOf(QStringView key) const
{
    const qsizetype place = keys.placeOf(key);
    // A key the reference lacks gives the default KeyText: a null entry, and place and group -1.
    if (place < 0)
        return {};
    return {keys.keys()[std::size_t(place)].entry, place, groupOfPlace[std::size_t(place)]};
}

} // namespace Quillet
