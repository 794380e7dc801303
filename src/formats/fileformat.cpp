#include "fileformat.h"

#include "table/stringtable.h"
#include "tools/textmatch.h"

#include <algorithm>

namespace Quillet {

namespace {

bool holdsAny(QStringView text, std::span<const QStringView> troubles)
{
    return std::any_of(troubles.begin(), troubles.end(),
                       [text](QStringView trouble) { return containsText(text, trouble); });
}

} // namespace

bool FileFormat::hasEnding(QStringView path, EndingCase endingCase) const
{
    if (endingCase == EndingCase::Exact)
        return path.endsWith(ending);
    return path.size() >= ending.size() && lowerText(path.right(ending.size())) == ending;
}

QString FileFormat::withoutEnding(const QString &path, EndingCase endingCase) const
{
    return hasEnding(path, endingCase) ? path.chopped(ending.size()) : path;
}

QString FileFormat::fileName(const QString &basePath) const
{
    return basePath + ending;
}

QString FileFormat::requesterPattern(const QString &description) const
{
    return description + QStringLiteral(" (*") + ending + QStringLiteral(")|*") + ending;
}

bool FileFormat::carries(const StringEntry &entry) const
{
    return !holdsAny(entry.key, keyCannotHold) && !holdsAny(entry.value, valueCannotHold);
}

} // namespace Quillet
