#include "texttraits.h"

#include "table/unitblock.h"

#include <algorithm>

namespace Quillet {

namespace {

bool isDigit(QChar unit)
{
    return unit >= u'0' && unit <= u'9';
}

bool isNameUnit(QChar unit)
{
    return isDigit(unit) || (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') ||
           unit == u'_';
}

qsizetype skipDigits(QStringView text, qsizetype at)
{
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

// The end of a printf conversion whose flags start at `at`, or -1 when none ends there. The space
// flag is left out: in "100% sure" it would turn prose into a conversion.
qsizetype printfConversionEnd(QStringView text, qsizetype at)
{
    constexpr QStringView flags = u"-+#0";
    constexpr QStringView lengths = u"hlLqjzt";
    constexpr QStringView conversions = u"diouxXfFeEgGaAcsp";
    while (at < text.size() && flags.contains(text[at]))
        ++at;
    at = skipDigits(text, at);
    if (at < text.size() && text[at] == u'.')
        at = skipDigits(text, at + 1);
    while (at < text.size() && lengths.contains(text[at]))
        ++at;
    return at < text.size() && conversions.contains(text[at]) ? at + 1 : -1;
}

// The end of Qt's numbered argument whose first digit stands at `at` (one or two digits, from 1),
// or -1 when none starts there.
qsizetype qtArgumentEnd(QStringView text, qsizetype at)
{
    if (at >= text.size() || text[at] < u'1' || text[at] > u'9')
        return -1;
    return at + 1 < text.size() && isDigit(text[at + 1]) ? at + 2 : at + 1;
}

// The end of the placeholder that starts with the "%" at `at`, or -1 for a lone or doubled "%".
qsizetype percentPlaceholderEnd(QStringView text, qsizetype at)
{
    const qsizetype next = at + 1;
    if (next >= text.size() || text[next] == u'%')
        return -1;
    const qsizetype digitsEnd = skipDigits(text, next);
    if (digitsEnd > next && digitsEnd < text.size() && text[digitsEnd] == u'$')
        return printfConversionEnd(text, digitsEnd + 1);
    if (const qsizetype end = qtArgumentEnd(text, next); end >= 0)
        return end;
    if (text[next] == u'L') {
        if (const qsizetype end = qtArgumentEnd(text, next + 1); end >= 0)
            return end;
    }
    return printfConversionEnd(text, next);
}

// The end of "{name}" starting at the "{" at `at`, or -1.
qsizetype bracePlaceholderEnd(QStringView text, qsizetype at)
{
    qsizetype end = at + 1;
    while (end < text.size() && isNameUnit(text[end]))
        ++end;
    return end > at + 1 && end < text.size() && text[end] == u'}' ? end + 1 : -1;
}

} // namespace

QList<QStringView> placeholdersIn(QStringView text)
{
    QList<QStringView> found;
    qsizetype at = 0;
    while (at < text.size()) {
        const QChar unit = text[at];
        qsizetype end = -1;
        if (unit == u'%')
            end = percentPlaceholderEnd(text, at);
        else if (unit == u'{')
            end = bracePlaceholderEnd(text, at);
        if (end > at) {
            found.append(text.sliced(at, end - at));
            at = end;
        } else {
            // A "%%" is passed over whole, so its second sign starts nothing.
            at += unit == u'%' && at + 1 < text.size() && text[at + 1] == u'%' ? 2 : 1;
        }
    }
    return found;
}

namespace {

// Counts one of the signs countsOf looks for, standing at `at`. Returns where the next unit to
// look at stands: past the second "&" of "&&", which is a literal ampersand.
qsizetype countSign(QStringView text, qsizetype at, TextCounts &counts)
{
    switch (text[at].unicode()) {
    case u'\n':
        ++counts.lineFeeds;
        break;
    case u'&':
        if (at + 1 < text.size() && text[at + 1] == u'&')
            return at + 2;
        ++counts.accessKeys;
        break;
    case u'%':
    case u'{':
        counts.mayHoldPlaceholders = true;
        break;
    default:
        break;
    }
    return at + 1;
}

} // namespace

TextCounts countsOf(QStringView text)
{
    TextCounts counts;
    const qsizetype size = text.size();
    qsizetype at = 0;
    // A block at a time: most blocks of a text hold none of the signs and cost four compares.
    const char16_t *units = text.utf16();
    const UnitBlock lineFeed = UnitBlock::filled(u'\n');
    const UnitBlock ampersand = UnitBlock::filled(u'&');
    const UnitBlock percent = UnitBlock::filled(u'%');
    const UnitBlock brace = UnitBlock::filled(u'{');
    for (qsizetype block = 0; block + UnitBlock::units <= size; block += UnitBlock::units) {
        const UnitBlock unit = UnitBlock::load(units + block);
        const UnitBlock signs = unit.equals(lineFeed) | unit.equals(ampersand) |
                                unit.equals(percent) | unit.equals(brace);
        // A sign already passed over (the second "&" of a pair) is skipped.
        for (uint found = signs.hits(); found != 0; found &= found - 1) {
            const qsizetype sign = block + firstHit(found);
            if (sign >= at)
                at = countSign(text, sign, counts);
        }
        at = std::max(at, block + UnitBlock::units);
    }
    while (at < size)
        at = countSign(text, at, counts);
    return counts;
}

QStringView leadingSpace(QStringView text)
{
    qsizetype end = 0;
    while (end < text.size() && text[end].isSpace())
        ++end;
    return text.first(end);
}

QStringView trailingSpace(QStringView text)
{
    qsizetype start = text.size();
    while (start > 0 && text[start - 1].isSpace())
        --start;
    return start == 0 ? QStringView() : text.sliced(start);
}

Ending endingOf(QStringView text)
{
    text.chop(trailingSpace(text).size());
    if (text.isEmpty())
        return Ending::None;
    switch (text.back().unicode()) {
    case u':':
    case u'\uFF1A': // full-width colon
        return Ending::Colon;
    case u'\u2026':
        return Ending::Ellipsis;
    case u'.':
        return text.endsWith(u"...") ? Ending::Ellipsis : Ending::Period;
    case u'\u3002': // ideographic full stop
        return Ending::Period;
    case u'?':
    case u'\uFF1F':
        return Ending::Question;
    case u'!':
    case u'\uFF01':
        return Ending::Exclamation;
    default:
        return Ending::None;
    }
}

} // namespace Quillet
