/*
 * Finds the numbers of a text and gives each a value that does not depend on how a language writes
 * it. numbersIn first gathers, as spans sorted by start, the placeholders, URLs and markup whose
 * digits are not numbers, then walks the text once and steps over those spans. Each run of digits,
 * with the runs joined to it by one sign each, becomes a list of groups. decimalGroup and
 * wellFormed judge that list, and addNumber turns it into one token, or into one token per group
 * where the groups do not form a number.
 */
#include "numbertokens.h"

#include "markuptokens.h"
#include "textsigns.h"
#include "texttraits.h"
#include "urltokens.h"

#include <QChar>

#include <algorithm>

namespace Quillet {

namespace {

// A half-open range of offsets into the text whose parts made it.
struct Span
{
    qsizetype start;
    qsizetype end;
};

// Each part must be a view into `text` itself, since its offset is the distance between their data
// pointers.
void addSpans(QList<Span> &spans, QStringView text, const QList<QStringView> &parts)
{
    for (const QStringView part : parts) {
        const qsizetype start = part.data() - text.data();
        spans.append({start, start + part.size()});
    }
}

// The parts of `text` whose digits are not numbers of the text, sorted by their starts.
QList<Span> partsWithoutNumbers(QStringView text)
{
    QList<Span> spans;
    // Most texts with digits hold no URL and no markup, and the scans for those may be left out.
    const TextSigns signs = signsOf(text);
    if (countsOf(text).mayHoldPlaceholders)
        addSpans(spans, text, placeholdersIn(text));
    if (signs.testFlag(TextSign::UrlStart))
        addSpans(spans, text, urlsIn(text));
    if (signs.testFlag(TextSign::Markup)) {
        QList<QStringView> markup;
        for (const MarkupToken &token : markupIn(text))
            markup.append(token.text);
        addSpans(spans, text, markup);
    }
    // Sorted so that numbersIn can pass the spans in one walk, dropping each span that ends at or
    // before its place.
    std::sort(spans.begin(), spans.end(),
              [](const Span &a, const Span &b) { return a.start < b.start; });
    return spans;
}

bool isDigitAt(QStringView text, qsizetype at)
{
    return at < text.size() && isDigitUnit(text[at].unicode());
}

bool isDecimalMark(QChar unit)
{
    return unit == u'.' || unit == u',';
}

bool isGroupMark(QChar unit)
{
    switch (unit.unicode()) {
    case u' ':
    case u'\u00A0':
    case u'\u202F':
    case u'\u2009':
    case u'\'':
    case u'\u2019':
        return true;
    default:
        return false;
    }
}

qsizetype digitsEnd(QStringView text, qsizetype at, qsizetype limit)
{
    while (at < limit && isDigitUnit(text[at].unicode()))
        ++at;
    return at;
}

// A run of digits of a number, and the sign before it (none for the first).
struct Group
{
    QChar sign;
    QStringView digits;
};

// The digits of `digits` as ASCII, by their values.
QString asciiDigits(QStringView digits)
{
    QString ascii;
    ascii.reserve(digits.size());
    for (const QChar unit : digits)
        ascii.append(QChar(u'0' + unit.digitValue()));
    return ascii;
}

// Strips leading zeros but keeps the last digit: "007" gives "7", and "000" gives "0" because the
// count of zeros, 3, is capped at size - 1, which is 2.
QString integerValue(QString digits)
{
    const qsizetype zeros =
        std::find_if(digits.cbegin(), digits.cend(), [](QChar unit) { return unit != u'0'; }) -
        digits.cbegin();
    digits.remove(0, std::min(zeros, digits.size() - 1));
    return digits;
}

// The place of the decimal sign among `groups` (0 for none), as numbersIn describes it.
qsizetype decimalGroup(const QList<Group> &groups)
{
    qsizetype last = 0;
    // The last group led by "." or ",". For "1,000.5" the groups are "1", ",000" and ".5", so last
    // is 2.
    for (qsizetype i = 1; i < groups.size(); ++i) {
        if (isDecimalMark(groups[i].sign))
            last = i;
    }
    if (last == 0)
        return 0;
    const QChar sign = groups[last].sign;
    const auto sameSign = [sign](const Group &group) {
        return group.sign == sign;
    };
    // A sign that leads more than one group groups digits: in "1.000.000" the "." leads two
    // groups, so there is no decimal sign. The first group's sign is null and never counts.
    if (std::count_if(groups.cbegin(), groups.cend(), sameSign) > 1)
        return 0;
    // With other signs before it, the last mark is the decimal one, as in "1,000.5".
    if (groups.size() > 2)
        return last;
    // A lone mark: "1,000" has one digit before it and three after, so the comma groups. "0,500"
    // has a lone zero before it, and "1234.567" has four digits before it, so in both the mark is
    // decimal.
    const QStringView before = groups[0].digits;
    const bool grouping = groups[1].digits.size() == 3 && before.size() <= 3 &&
                          !(before.size() == 1 && before[0].digitValue() == 0);
    return grouping ? 0 : 1;
}

// Whether every group but the first and the decimal one has three digits, the first at most
// three where others follow, and the decimal one is last.
bool wellFormed(const QList<Group> &groups, qsizetype decimal)
{
    // Where there is no decimal group, every group belongs to the integer part.
    const qsizetype integerGroups = decimal > 0 ? decimal : groups.size();
    if (decimal > 0 && decimal != groups.size() - 1)
        return false;
    if (integerGroups > 1 && groups[0].digits.size() > 3)
        return false;
    for (qsizetype i = 1; i < integerGroups; ++i) {
        if (groups[i].digits.size() != 3)
            return false;
    }
    return true;
}

void addNumber(QList<NumberToken> &numbers, QStringView text, const QList<Group> &groups)
{
    const qsizetype decimal = decimalGroup(groups);
    if (!wellFormed(groups, decimal)) {
        for (const Group &group : groups)
            numbers.append({group.digits, integerValue(asciiDigits(group.digits))});
        return;
    }
    QString integer;
    const qsizetype integerGroups = decimal > 0 ? decimal : groups.size();
    for (qsizetype i = 0; i < integerGroups; ++i)
        integer += asciiDigits(groups[i].digits);
    QString value = integerValue(integer);
    if (decimal > 0) {
        QString fraction = asciiDigits(groups[decimal].digits);
        // Trailing zeros of the fraction go, and so does the "." when nothing is left: "1.0" gives
        // "1", and "1'000.50" gives "1000.5".
        while (fraction.endsWith(u'0'))
            fraction.chop(1);
        if (!fraction.isEmpty())
            value += u'.' + fraction;
    }
    // The token's text runs from the first group's digits to the last group's, with the signs
    // between them included.
    const QStringView first = groups.first().digits;
    const QStringView last = groups.last().digits;
    numbers.append(
        {text.sliced(first.data() - text.data(), last.data() + last.size() - first.data()), value});
}

} // namespace

QList<NumberToken> numbersIn(QStringView text)
{
    QList<NumberToken> numbers;
    const QList<Span> skipped = partsWithoutNumbers(text);
    auto nextSkipped = skipped.cbegin();
    qsizetype at = 0;
    while (at < text.size()) {
        // Spans already passed are dropped. The limit is where the next skipped span begins, so no
        // number reaches into it.
        while (nextSkipped != skipped.cend() && nextSkipped->end <= at)
            ++nextSkipped;
        const qsizetype limit = nextSkipped == skipped.cend() ? text.size() : nextSkipped->start;
        // At or past the start of a skipped span, the scan jumps to that span's end and ignores
        // its digits.
        if (at >= limit) {
            at = nextSkipped->end;
            continue;
        }
        if (!isDigitUnit(text[at].unicode())) {
            ++at;
            continue;
        }
        QList<Group> groups;
        qsizetype end = digitsEnd(text, at, limit);
        groups.append({QChar(), text.sliced(at, end - at)});
        // A sign joins the next run only when a digit follows it before the limit. A group mark
        // must lead exactly three digits, so in "1 2345" the space ends the number after "1". A
        // decimal mark joins a run of any length.
        while (end + 1 < limit && isDigitAt(text, end + 1)) {
            const QChar sign = text[end];
            const qsizetype next = digitsEnd(text, end + 1, limit);
            if (!isDecimalMark(sign) && !(isGroupMark(sign) && next - end - 1 == 3))
                break;
            groups.append({sign, text.sliced(end + 1, next - end - 1)});
            end = next;
        }
        addNumber(numbers, text, groups);
        // Scanning resumes at the unit after the number's last digit, which is not a digit.
        at = end;
    }
    return numbers;
}

} // namespace Quillet
