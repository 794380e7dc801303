#pragma once

#include "tools/consistencygroups.h"
#include "tools/keyindex.h"
#include "tools/suggestionindex.h"

#include <memory>

namespace Quillet {

class StringTable;

class ReferenceTexts;

// What the commands look up in the document, each built when first needed after a change: the
// first entry of each key, the translations to suggest against the reference's texts, and the
// entries whose translations disagree across the table (so not once a keystroke). Every
// change of the table goes through the history or a new document, and every change of the
// reference through Reference, which forget them, so they never outlive what they point into or
// tell of a table as it no longer is.
class DocumentKeys
{
public:
    explicit DocumentKeys(const StringTable &documentTable) : table(documentTable) {}

    const KeyIndex &index();
    const SuggestionIndex &suggestions(const ReferenceTexts &reference);
    // Against the reference that `referenceIndex` indexes.
    const ConsistencyGroups &consistency(const KeyIndex &referenceIndex);
    void forget()
    {
        keys.reset();
        suggestionIndex.reset();
        consistencyGroups.reset();
    }

private:
    const StringTable &table;
    std::unique_ptr<KeyIndex> keys;
    std::unique_ptr<SuggestionIndex> suggestionIndex;
    std::unique_ptr<ConsistencyGroups> consistencyGroups;
};

} // namespace Quillet
