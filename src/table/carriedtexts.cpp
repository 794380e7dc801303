#include "carriedtexts.h"

#include "stringtable.h"
#include "textmatch.h"

namespace Quillet {

bool CarriedTexts::carries(const StringEntry &entry) const
{
    return !containsAnyText(entry.key, keyCannotHold) &&
           !containsAnyText(entry.value, valueCannotHold);
}

} // namespace Quillet
