#include "textsigns.h"

#include "table/unitblock.h"

namespace Quillet {

namespace {

bool endsWww(QStringView text, qsizetype dot)
{
    return dot >= 3 && text.sliced(dot - 3, 3).compare(u"www", Qt::CaseInsensitive) == 0;
}

// The sign of the unit at `at`, which a block scan picked as a possible one.
TextSigns signAt(QStringView text, qsizetype at)
{
    const char16_t unit = text[at].unicode();
    if (isDigitUnit(unit))
        return TextSign::Digits;
    switch (unit) {
    case u'<':
    case u'&':
        return TextSign::Markup;
    case u':':
    case u'@':
        return TextSign::UrlStart;
    case u'.':
        return endsWww(text, at) ? TextSign::UrlStart : TextSigns();
    case u'(':
    case u')':
    case u'[':
    case u']':
    case u'{':
    case u'}':
        return TextSign::Brackets;
    default:
        break;
    }
    if (isQuoteSign(unit))
        return TextSign::Brackets;
    return {};
}

} // namespace

TextSigns signsOf(QStringView text)
{
    TextSigns signs;
    const qsizetype size = text.size();
    const char16_t *units = text.utf16();
    // A block at a time: most blocks of prose hold only letters and spaces, outside the range of
    // ASCII signs looked at ('"' to '@', the brackets) and the ranges where other scripts' digits
    // and quotes are, and pass with a few compares. The units within those are looked at alone.
    const UnitBlock space = UnitBlock::filled(u' ');
    const UnitBlock none = UnitBlock::filled(0);
    const auto above = [none](UnitBlock unit, char16_t limit) {
        return unit.atMost(UnitBlock::filled(limit)).equals(none);
    };
    const auto within = [none](UnitBlock unit, char16_t first, char16_t last) {
        return unit.atMost(UnitBlock::filled(last)) &
               unit.atMost(UnitBlock::filled(char16_t(first - 1))).equals(none);
    };
    const auto outside = [none](UnitBlock inRange) {
        return inRange.equals(none);
    };
    const UnitBlock squareOpen = UnitBlock::filled(u'[');
    const UnitBlock squareClose = UnitBlock::filled(u']');
    const UnitBlock braceOpen = UnitBlock::filled(u'{');
    const UnitBlock braceClose = UnitBlock::filled(u'}');
    const UnitBlock leftAngleQuote = UnitBlock::filled(u'\u00AB');
    const UnitBlock rightAngleQuote = UnitBlock::filled(u'\u00BB');
    bool spaceBefore = false;
    qsizetype at = 0;
    for (; at + UnitBlock::units <= size; at += UnitBlock::units) {
        const UnitBlock unit = UnitBlock::load(units + at);
        // Past U+065F, leaving out the kana, CJK ideographs and Hangul syllables, which hold no
        // digit and no quote.
        const UnitBlock otherScripts = above(unit, 0x065F) & outside(within(unit, 0x3040, 0x9FFF)) &
                                       outside(within(unit, 0xAC00, 0xD7FF));
        const UnitBlock candidates = within(unit, u'"', u'@') | unit.equals(squareOpen) |
                                     unit.equals(squareClose) | unit.equals(braceOpen) |
                                     unit.equals(braceClose) | unit.equals(leftAngleQuote) |
                                     unit.equals(rightAngleQuote) | otherScripts;
        for (uint found = candidates.hits(); found != 0; found &= found - 1)
            signs |= signAt(text, at + firstHit(found));
        const uint spaces = unit.equals(space).hits();
        if ((spaces & (spaces >> 1)) != 0 || (spaceBefore && (spaces & 1) != 0))
            signs |= TextSign::DoubleSpace;
        spaceBefore = (spaces >> (UnitBlock::units - 1)) != 0;
    }
    for (; at < size; ++at) {
        const bool isSpace = text[at] == u' ';
        if (isSpace && spaceBefore)
            signs |= TextSign::DoubleSpace;
        spaceBefore = isSpace;
        signs |= signAt(text, at);
    }
    return signs;
}

} // namespace Quillet
