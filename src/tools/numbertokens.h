#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace Quillet {

// A number of a text: as written, and its value in a form that does not depend on how a language
// writes it ("1000.5" for "1,000.5", "1 000,5", "1.000,5" and "1'000.5").
struct NumberToken
{
    QStringView text;
    QString value;
};

// The numbers of `text`, in the order they stand; digits inside a placeholder ("%1", "%2$s",
// "{0}"), a tag, an entity ("&#160;"), a URL or an e-mail address are none. Digits of every
// script count, by their values; signs before a number do not.
//
// A number is a run of digits, and further runs joined to it by one sign each: "." or ",", or a
// space (U+0020, U+00A0, U+202F, U+2009) or an apostrophe (' or ’) before exactly three digits.
// The spaces and apostrophes always group digits. Of "." and ",":
//   - where the last of them is the only one of its kind and other signs stand before it, it is
//     the decimal sign ("1,000.5", "1.000,5", "1 000,5", "1'000.50");
//   - alone in a number, it groups digits when exactly three digits follow it and one to three
//     digits, not a lone zero, come before it ("1,000" = "1.000" = 1000); otherwise it is the
//     decimal sign ("1.5", "1,25", "0,500", "1234.567");
//   - repeated, the signs group digits ("1.000.000").
// A number whose groups after the first are not all of three digits ("1.2.3", "192.168.0.1",
// "05.01.2024") is a list of numbers instead, one per run of digits. The value has no leading
// zeros and no trailing zeros after the decimal sign, which is a "." in it.
QList<NumberToken> numbersIn(QStringView text);

} // namespace Quillet
