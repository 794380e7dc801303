/*
 * Builds each lookup only when first asked for and keeps it until forget() resets it. Asking for
 * the consistency groups fills the key index first, through index().
 */
#include "documentkeys.h"

namespace Quillet {

const KeyIndex &DocumentKeys::index()
{
    if (!keys)
        keys = std::make_unique<KeyIndex>(table);
    return *keys;
}

const SuggestionIndex &DocumentKeys::suggestions(const ReferenceTexts &reference)
{
    // Built against the first reference passed in; later calls return that same index until
    // forget().
    if (!suggestionIndex)
        suggestionIndex = std::make_unique<SuggestionIndex>(table, reference);
    return *suggestionIndex;
}

const ConsistencyGroups &DocumentKeys::consistency(const KeyIndex &referenceIndex)
{
    if (!consistencyGroups)
        consistencyGroups = std::make_unique<ConsistencyGroups>(index(), referenceIndex);
    return *consistencyGroups;
}

} // namespace Quillet
