#include "texttraits.h"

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

TextCounts countsOf(QStringView text)
{
    // Searches for one code unit at a time run on vector instructions, which beats one pass that
    // tests every unit against all three signs.
    TextCounts counts;
    counts.lineFeeds = int(text.count(u'\n'));
    counts.mayHoldPlaceholders = text.contains(u'%') || text.contains(u'{');
    for (qsizetype at = text.indexOf(u'&'); at >= 0; at = text.indexOf(u'&', at + 1)) {
        if (at + 1 < text.size() && text[at + 1] == u'&')
            ++at; // "&&" is passed over whole
        else
            ++counts.accessKeys;
    }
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
