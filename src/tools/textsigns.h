#pragma once

#include <QChar>
#include <QFlags>
#include <QStringView>

namespace Quillet {

// The signs that the comparisons of a translation with its reference start from, found in one
// quick pass over a text. A text without any of them passes those comparisons untouched: most
// values of a table hold no digit, no markup, no URL and no bracket.
enum class TextSign {
    Digits = 0x01,      // a decimal digit of any script
    Markup = 0x02,      // a "<" or a "&", which may start a tag or an entity
    UrlStart = 0x04,    // a ":", an "@" or a "www.", without which no URL or e-mail address is
    Brackets = 0x08,    // a bracket or a quote of any language, an apostrophe included
    DoubleSpace = 0x10, // two spaces (U+0020) in a row
};
Q_DECLARE_FLAGS(TextSigns, TextSign)
Q_DECLARE_OPERATORS_FOR_FLAGS(TextSigns)

TextSigns signsOf(QStringView text);

// A quote sign of any language the checks know: the ASCII ones, the typographic double and single
// quotes (high, low and reversed), the angle quotes and the corner brackets.
inline bool isQuoteSign(char16_t unit)
{
    if (unit < 0x80)
        return unit == u'"' || unit == u'\'';
    if (unit < 0x2018)
        return unit == 0x00AB || unit == 0x00BB; // « »
    if (unit <= 0x201F)
        return true; // ‘ ’ ‚ ‛ “ ” „ ‟
    return unit == 0x2039 || unit == 0x203A ||
           (unit >= 0x300C && unit <= 0x300F); // ‹ › 「 」 『 』
}

// A decimal digit of any script, as QChar::isDigit() has it, without a look-up in Unicode's
// tables for the many units no script uses as a digit: those below U+0660 but ASCII's, the kana,
// the CJK ideographs and the Hangul syllables.
inline bool isDigitUnit(char16_t unit)
{
    if (unit < 0x0660)
        return unit >= u'0' && unit <= u'9';
    if ((unit >= 0x3040 && unit < 0xA000) || (unit >= 0xAC00 && unit < 0xD800))
        return false;
    return QChar::isDigit(unit);
}

} // namespace Quillet
