#include "documentkeys.h"

namespace Quillet {

const KeyIndex &DocumentKeys::index()
{
    if (!keys)
        keys = std::make_unique<KeyIndex>(table);
    return *keys;
}

} // namespace Quillet
