#pragma once

#include "tools/keyindex.h"

#include <memory>

namespace Quillet {

class StringTable;

// The first entry of each key of the document, built when first needed after a change. Every
// change of the table goes through the history or a new document, which forget it, so it never
// outlives the keys it points into.
class DocumentKeys
{
public:
    explicit DocumentKeys(const StringTable &documentTable) : table(documentTable) {}

    const KeyIndex &index();
    void forget() { keys.reset(); }

private:
    const StringTable &table;
    std::unique_ptr<KeyIndex> keys;
};

} // namespace Quillet
