#include "textmatch.h"

#include "table/stringtable.h"

namespace Quillet {

namespace {

constexpr char16_t foldUnit(char16_t unit)
{
    return (unit >= u'A' && unit <= u'Z') ? char16_t(unit + 0x20) : unit;
}

} // namespace

QString lowerText(QStringView text)
{
    QString folded(text.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(folded.data());
    for (const QChar unit : text)
        *out++ = foldUnit(unit.unicode());
    return folded;
}

bool containsText(QStringView haystack, QStringView needle)
{
    if (needle.isEmpty() || haystack.isEmpty())
        return false;
    return haystack.indexOf(needle, 0, Qt::CaseSensitive) >= 0;
}

bool containsFoldedText(QStringView haystack, QStringView foldedNeedle)
{
    const qsizetype needleSize = foldedNeedle.size();
    if (needleSize == 0 || haystack.size() < needleSize)
        return false;
    const char16_t *needle = foldedNeedle.utf16();
    const char16_t *text = haystack.utf16();
    const char16_t head = needle[0];
    const qsizetype lastStart = haystack.size() - needleSize;
    for (qsizetype start = 0; start <= lastStart; ++start) {
        if (foldUnit(text[start]) != head)
            continue;
        qsizetype i = 1;
        while (i < needleSize && foldUnit(text[start + i]) == needle[i])
            ++i;
        if (i == needleSize)
            return true;
    }
    return false;
}

bool entryMatches(const StringEntry &entry, QStringView foldedNeedle)
{
    return containsFoldedText(entry.key, foldedNeedle) ||
           containsFoldedText(entry.value, foldedNeedle);
}

} // namespace Quillet
