/*
 * Tells whether the brackets and quotes of a text pair up, and lists those signs. Brackets and
 * straight quotes count in every language; curly and angle quote pairs are picked from the
 * language tag. nextSign jumps a block of units at a time to the next possible sign.
 * bracketsBalanced keeps a stack of the closing signs it expects. An apostrophe between two
 * letters is never counted as a quote.
 */
#include "bracketbalance.h"

#include "table/unitblock.h"
#include "textsigns.h"

#include <QVarLengthArray>

#include <algorithm>
#include <iterator>
#include <span>

namespace Quillet {

namespace {

// A straight quote has the same sign for opening and closing, so whether it opens or closes
// depends on what is expected at the time.
struct SignPair
{
    char16_t open;
    char16_t close;
};

constexpr SignPair everywhere[] = {
    {u'(', u')'}, {u'[', u']'}, {u'{', u'}'}, {u'"', u'"'}, {u'\'', u'\''},
};
constexpr SignPair english[] = {{u'\u201C', u'\u201D'}, {u'\u2018', u'\u2019'}};
constexpr SignPair french[] = {{u'\u00AB', u'\u00BB'}};
// The German closing quotes are the English opening ones. They close only because the expected
// closer is tested before any opener.
constexpr SignPair german[] = {{u'\u201E', u'\u201C'}, {u'\u201A', u'\u2018'}};
constexpr SignPair swiss[] = {
    {u'\u00AB', u'\u00BB'}, {u'\u2039', u'\u203A'}, {u'\u201E', u'\u201C'}, {u'\u201A', u'\u2018'}};
constexpr SignPair spanish[] = {{u'\u00AB', u'\u00BB'}, {u'\u201C', u'\u201D'}};
// Used for an empty or unknown tag. U+201C stands here both as an opener and as a closer, and
// `opened` takes the first pair whose opener matches.
constexpr SignPair anyLanguage[] = {
    {u'\u201C', u'\u201D'}, {u'\u2018', u'\u2019'}, {u'\u00AB', u'\u00BB'},
    {u'\u2039', u'\u203A'}, {u'\u201E', u'\u201C'}, {u'\u201A', u'\u2018'},
};

// The quote pairs of a language besides the signs of `everywhere`.
std::span<const SignPair> quotesOf(QStringView language)
{
    // Matches whole subtags only, in any case: "en" matches "en", "EN-gb" and "en_US", but not
    // "eng".
    const auto isLanguage = [language](QStringView code) {
        return language.startsWith(code, Qt::CaseInsensitive) &&
               (language.size() == code.size() || language[code.size()] == u'-' ||
                language[code.size()] == u'_');
    };
    // Tested before "de", which would match these tags too.
    if (isLanguage(u"de-CH") || isLanguage(u"de_CH") || isLanguage(u"de-LI") ||
        isLanguage(u"de_LI"))
        return swiss;
    if (isLanguage(u"en"))
        return english;
    if (isLanguage(u"fr"))
        return french;
    if (isLanguage(u"de"))
        return german;
    if (isLanguage(u"es"))
        return spanish;
    return anyLanguage;
}

// Both the straight quote and U+2019 serve as apostrophes.
bool isApostropheSign(QChar unit)
{
    return unit == u'\'' || unit == u'\u2019';
}

bool letterBefore(QStringView text, qsizetype at)
{
    return at > 0 && text[at - 1].isLetter();
}

bool letterAfter(QStringView text, qsizetype at)
{
    return at + 1 < text.size() && text[at + 1].isLetter();
}

bool isBracketOrQuote(QChar unit)
{
    switch (unit.unicode()) {
    case u'(':
    case u')':
    case u'[':
    case u']':
    case u'{':
    case u'}':
        return true;
    default:
        return isQuoteSign(unit.unicode());
    }
}

// The place of the first bracket or quote of `text` from `from` on, or the text's size. A block
// of units at a time: most blocks of prose hold none.
qsizetype nextSign(QStringView text, qsizetype from)
{
    const char16_t *units = text.utf16();
    const UnitBlock asciiSigns[] = {
        UnitBlock::filled(u'('), UnitBlock::filled(u')'),  UnitBlock::filled(u'['),
        UnitBlock::filled(u']'), UnitBlock::filled(u'{'),  UnitBlock::filled(u'}'),
        UnitBlock::filled(u'"'), UnitBlock::filled(u'\''),
    };
    // The quotes past ASCII are all from U+00AB on.
    const UnitBlock belowOtherQuotes = UnitBlock::filled(0xAA);
    const UnitBlock none = UnitBlock::filled(0);
    for (; from + UnitBlock::units <= text.size(); from += UnitBlock::units) {
        const UnitBlock unit = UnitBlock::load(units + from);
        // Lanes above U+00AA become candidates, so letters of other scripts pass this test too.
        // Each candidate is then confirmed by isBracketOrQuote.
        UnitBlock candidates = unit.atMost(belowOtherQuotes).equals(none);
        for (const UnitBlock &sign : asciiSigns)
            candidates = candidates | unit.equals(sign);
        for (uint found = candidates.hits(); found != 0; found &= found - 1) {
            // The lowest hit is cleared each turn, so candidates are tried in text order and the
            // first sign is the one returned.
            if (isBracketOrQuote(text[from + firstHit(found)]))
                return from + firstHit(found);
        }
    }
    // The tail shorter than a block goes one unit at a time.
    while (from < text.size() && !isBracketOrQuote(text[from]))
        ++from;
    return from;
}

} // namespace

bool bracketsBalanced(QStringView text, QStringView language)
{
    const std::span<const SignPair> quotes = quotesOf(language);
    // The pair that `unit` opens, or nullptr.
    const auto opened = [quotes](QChar unit) -> const SignPair * {
        for (const std::span<const SignPair> pairs :
             {std::span<const SignPair>(everywhere), quotes}) {
            for (const SignPair &pair : pairs) {
                if (pair.open == unit)
                    return &pair;
            }
        }
        return nullptr;
    };
    const auto closes = [quotes](QChar unit) {
        const auto closedBy = [unit](const SignPair &pair) {
            return pair.close == unit;
        };
        return std::any_of(std::begin(everywhere), std::end(everywhere), closedBy) ||
               std::any_of(quotes.begin(), quotes.end(), closedBy);
    };
    // The signs that close what is open, innermost last.
    QVarLengthArray<char16_t, 16> expected;
    for (qsizetype at = nextSign(text, 0); at < text.size(); at = nextSign(text, at + 1)) {
        const QChar unit = text[at];
        // An apostrophe between letters, as in "don't", is skipped whatever is open.
        if (isApostropheSign(unit) && letterBefore(text, at) && letterAfter(text, at))
            continue;
        // Testing the innermost expected closer first lets a straight quote close its own opening.
        if (!expected.isEmpty() && expected.back() == unit.unicode()) {
            expected.pop_back();
        } else if (isApostropheSign(unit) && letterBefore(text, at)) {
            continue;
        } else if (const SignPair *pair = opened(unit)) {
            expected.append(pair->close);
        } else if (closes(unit)) {
            return false;
        }
    }
    // Anything still open fails the check, as in "(a".
    return expected.isEmpty();
}

QString bracketSignsOf(QStringView text)
{
    // The signs in text order, separated by spaces: `say "hi" (now)` gives `" " ( )`. An
    // apostrophe after a letter but not before one stays in the list, unlike in bracketsBalanced.
    QString signs;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar unit = text[at];
        if (!isBracketOrQuote(unit) ||
            (isApostropheSign(unit) && letterBefore(text, at) && letterAfter(text, at)))
            continue;
        if (!signs.isEmpty())
            signs += u' ';
        signs += unit;
    }
    return signs;
}

} // namespace Quillet
