#include "repeatedwords.h"

#include "table/unitblock.h"

#include <QChar>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <iterator>
#include <utility>

namespace Quillet {

namespace {

// White space past ASCII, as QChar::isSpace() has it, without a look-up in Unicode's tables.
bool isOtherSpace(char16_t code)
{
    return code == 0x85 || code == 0xA0 || code == 0x1680 || (code >= 0x2000 && code <= 0x200A) ||
           code == 0x2028 || code == 0x2029 || code == 0x202F || code == 0x205F || code == 0x3000;
}

// What may stand between two words in a row: spaces, tabs and no-break spaces, no line break.
bool isGap(QChar unit)
{
    const char16_t code = unit.unicode();
    if (code < 0x80)
        return code == u' ' || code == u'\t';
    return isOtherSpace(code) && code != 0x85 && code != 0x2028 && code != 0x2029;
}

// The place of the first gap unit of `text` from `from` on, or the text's size. A block of units
// at a time: most blocks of prose hold a space or none, and no other white space.
qsizetype nextGap(QStringView text, qsizetype from)
{
    const char16_t *units = text.utf16();
    const UnitBlock space = UnitBlock::filled(u' ');
    const UnitBlock tab = UnitBlock::filled(u'\t');
    const UnitBlock noBreakSpace = UnitBlock::filled(0xA0);
    // U+1680 and U+2000 to U+3000: the other spaces are among them.
    const UnitBlock belowOtherSpaces = UnitBlock::filled(0x167F);
    const UnitBlock lastOtherSpace = UnitBlock::filled(0x3000);
    const UnitBlock none = UnitBlock::filled(0);
    for (; from + UnitBlock::units <= text.size(); from += UnitBlock::units) {
        const UnitBlock unit = UnitBlock::load(units + from);
        const UnitBlock candidates =
            unit.equals(space) | unit.equals(tab) | unit.equals(noBreakSpace) |
            (unit.atMost(belowOtherSpaces).equals(none) & unit.atMost(lastOtherSpace));
        for (uint found = candidates.hits(); found != 0; found &= found - 1) {
            if (isGap(text[from + firstHit(found)]))
                return from + firstHit(found);
        }
    }
    while (from < text.size() && !isGap(text[from]))
        ++from;
    return from;
}

// A unit that may stand inside a word: every ASCII letter, digit and sign that Unicode lets join
// a word ("_", "." "," ";" ":" "'"), and any other unit but white space. Wider than a word, so
// the quick look below misses no repeat that the word boundaries find.
bool mayBeInWord(QChar unit)
{
    const char16_t code = unit.unicode();
    if (code >= 0x80)
        return !isOtherSpace(code);
    switch (code) {
    case u'_':
    case u'.':
    case u',':
    case u';':
    case u':':
    case u'\'':
        return true;
    default:
        return (code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z') ||
               (code >= u'0' && code <= u'9');
    }
}

// Two units that may be equal under case folding: a half of a surrogate pair always may.
bool mayFoldAlike(QChar a, QChar b)
{
    if (a == b || a.isSurrogate() || b.isSurrogate())
        return true;
    const bool asciiA = a.unicode() < 0x80;
    const bool asciiB = b.unicode() < 0x80;
    if (asciiA && asciiB)
        return (a.unicode() | 0x20) == (b.unicode() | 0x20) && a.isLetter();
    // Of the units past ASCII only the Kelvin sign and the long s fold into it, to k and s.
    if (asciiA != asciiB) {
        const QChar other = asciiA ? b : a;
        if (other != u'\u212A' && other != u'\u017F')
            return false;
    }
    return a.toCaseFolded() == b.toCaseFolded();
}

bool mayFoldAlike(QStringView a, QStringView b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](QChar x, QChar y) { return mayFoldAlike(x, y); });
}

// An ASCII letter, digit or "_": Unicode's word boundaries never fall between two of them.
bool joinsAsciiWord(QChar unit)
{
    const char16_t code = unit.unicode();
    return (code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z') ||
           (code >= u'0' && code <= u'9') || code == u'_';
}

bool mayBeBoundary(QStringView text, qsizetype at)
{
    return at == 0 || at == text.size() || !joinsAsciiWord(text[at - 1]) ||
           !joinsAsciiWord(text[at]);
}

// Whether some run of units that may be a word, from `floor` on and ending right before the gap
// [gap, gapEnd), may equal the run of as many units right after the gap.
bool mayRepeatAcross(QStringView text, qsizetype floor, qsizetype gap, qsizetype gapEnd)
{
    const QChar first = text[gapEnd];
    for (qsizetype start = gap - 1; start >= floor && mayBeInWord(text[start]); --start) {
        const qsizetype length = gap - start;
        if (gapEnd + length > text.size())
            return false;
        if (mayFoldAlike(text[start], first) && mayBeBoundary(text, start) &&
            mayBeBoundary(text, gapEnd + length) &&
            mayFoldAlike(text.sliced(start, length), text.sliced(gapEnd, length)))
            return true;
    }
    return false;
}

bool holdsLetter(QStringView text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        char32_t code = text[at].unicode();
        if (QChar::isHighSurrogate(code) && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[at], text[at + 1]);
            ++at;
        }
        if (QChar::isLetter(code))
            return true;
    }
    return false;
}

// Whether the language's grammar makes `word` repeat.
bool repeatsByGrammar(QStringView word, QStringView language)
{
    struct Repeat
    {
        QStringView language;
        QStringView word;
    };
    static constexpr Repeat repeats[] = {
        {u"de", u"das"}, {u"de", u"der"}, {u"de", u"die"},  {u"de", u"sie"},  {u"de", u"den"},
        {u"de", u"dem"}, {u"en", u"had"}, {u"en", u"that"}, {u"fr", u"nous"}, {u"fr", u"vous"},
    };
    qsizetype baseEnd = language.size();
    for (const QChar separator : {u'-', u'_'}) {
        if (const qsizetype at = language.indexOf(separator); at >= 0)
            baseEnd = std::min(baseEnd, at);
    }
    const QStringView base = language.first(baseEnd);
    const bool known = std::any_of(std::begin(repeats), std::end(repeats), [base](const Repeat &r) {
        return r.language.compare(base, Qt::CaseInsensitive) == 0;
    });
    return std::any_of(std::begin(repeats), std::end(repeats), [&](const Repeat &r) {
        return (!known || r.language.compare(base, Qt::CaseInsensitive) == 0) &&
               r.word.compare(word, Qt::CaseInsensitive) == 0;
    });
}

// A letter of the Latin script in its first blocks: Unicode's word boundaries never fall between
// two of them.
bool isPlainLetter(QChar unit)
{
    const char16_t code = unit.unicode();
    return (code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z') ||
           (code >= 0xC0 && code <= 0x24F && code != 0xD7 && code != 0xF7);
}

// A CJK ideograph, which is a word by itself: boundaries stand on both of its sides.
bool isIdeograph(QChar unit)
{
    const char16_t code = unit.unicode();
    return (code >= 0x3400 && code <= 0x4DBF) || (code >= 0x4E00 && code <= 0x9FFF);
}

// The words right before and right after the gap [gap, gapEnd) of `window`, where plain letters
// alone make them up, each either filling its side of the window or ending at an ideograph; as
// Unicode's word boundaries would cut them, without their cost. Empty where that is not so.
std::pair<QStringView, QStringView> plainWordsAround(QStringView window, qsizetype gap,
                                                     qsizetype gapEnd)
{
    qsizetype start = gap;
    while (start > 0 && isPlainLetter(window[start - 1]))
        --start;
    qsizetype end = gapEnd;
    while (end < window.size() && isPlainLetter(window[end]))
        ++end;
    if (start == gap || end == gapEnd || (start > 0 && !isIdeograph(window[start - 1])) ||
        (end < window.size() && !isIdeograph(window[end])))
        return {};
    return {window.sliced(start, gap - start), window.sliced(gapEnd, end - gapEnd)};
}

// The words right before and right after the gap [gap, gapEnd) of `window`, cut at Unicode's word
// boundaries; empty where a sign stands there instead. Boundaries depend on a few units around
// them alone, so the window need not be the whole text.
std::pair<QStringView, QStringView> wordsAround(QStringView window, qsizetype gap, qsizetype gapEnd)
{
    if (const auto plain = plainWordsAround(window, gap, gapEnd); !plain.first.isEmpty())
        return plain;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, window.data(), window.size());
    QStringView before;
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        if (end == gap)
            before = window.sliced(start, end - start);
        else if (start == gapEnd)
            return {before, window.sliced(start, end - start)};
        start = end;
    }
    return {};
}

// Calls `found` with each word of `text` that repeats the one before it, until it returns false.
template <typename Found>
void findRepeatedWords(QStringView text, QStringView language, Found found)
{
    // Each gap with units that may be words on both sides, and the runs of such units around it;
    // only where those may be alike do the word boundaries of the runs tell.
    qsizetype gapEnd = 0;
    for (qsizetype gap = nextGap(text, 0); gap < text.size(); gap = nextGap(text, gapEnd)) {
        const qsizetype lastGapEnd = gapEnd;
        gapEnd = gap + 1;
        while (gapEnd < text.size() && isGap(text[gapEnd]))
            ++gapEnd;
        if (gapEnd == text.size() || !mayBeInWord(text[gapEnd]) ||
            !mayRepeatAcross(text, lastGapEnd, gap, gapEnd))
            continue;
        qsizetype wordStart = gap;
        while (wordStart > lastGapEnd && mayBeInWord(text[wordStart - 1]))
            --wordStart;
        qsizetype runEnd = gapEnd;
        while (runEnd < text.size() && mayBeInWord(text[runEnd]))
            ++runEnd;
        const auto [before, after] = wordsAround(text.sliced(wordStart, runEnd - wordStart),
                                                 gap - wordStart, gapEnd - wordStart);
        if (holdsLetter(after) && after.compare(before, Qt::CaseInsensitive) == 0 &&
            !repeatsByGrammar(after, language) && !found(after))
            return;
    }
}

} // namespace

QList<QStringView> repeatedWordsIn(QStringView text, QStringView language)
{
    QList<QStringView> repeated;
    findRepeatedWords(text, language, [&repeated](QStringView word) {
        repeated.append(word);
        return true;
    });
    return repeated;
}

bool holdsRepeatedWord(QStringView text, QStringView language)
{
    bool holds = false;
    findRepeatedWords(text, language, [&holds](QStringView) {
        holds = true;
        return false;
    });
    return holds;
}

} // namespace Quillet
