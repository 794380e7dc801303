/*
 * An entry is carried when neither its key nor its value contains any text its side cannot hold.
 */
#include "carriedtexts.h"

#include "stringtable.h"
#include "textmatch.h"

namespace Quillet {

bool CarriedTexts::carries(const StringEntry &entry) const
{
    return carries(entry.key, entry.value);
}

bool CarriedTexts::carries(QStringView key, QStringView value) const
{
    return !containsAnyText(key, keyCannotHold) && !containsAnyText(value, valueCannotHold);
}

} // namespace Quillet
