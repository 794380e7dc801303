/*
 * Converts cell text to and from the "_xHHHH_" form. escapeXlsxText escapes U+0000, U+FFFE, U+FFFF
 * and any underscore that starts a valid pattern, and unescapeXlsxText turns every valid pattern
 * back into its unit. Both use escapedUnitAt to recognise a pattern, so they agree on what counts
 * as one.
 */
#include "xlsxtext.h"

namespace Quillet {

namespace {

constexpr qsizetype escapeLength = 7; // "_xHHHH_"

int hexValue(QChar digit)
{
    const char16_t unit = digit.unicode();
    if (unit >= u'0' && unit <= u'9')
        return unit - u'0';
    if (unit >= u'a' && unit <= u'f')
        return unit - u'a' + 10;
    if (unit >= u'A' && unit <= u'F')
        return unit - u'A' + 10;
    return -1;
}

// The unit that the escape at `at` stands for, or -1 when no escape starts there.
int escapedUnitAt(QStringView text, qsizetype at)
{
    // The length test comes first, so the indexing after it stays within the text. For example,
    // "_x0041_" yields 0x41, which is 'A'.
    if (at + escapeLength > text.size() || text[at] != u'_' || text[at + 1] != u'x' ||
        text[at + escapeLength - 1] != u'_')
        return -1;
    int unit = 0;
    for (qsizetype i = at + 2; i < at + escapeLength - 1; ++i) {
        const int digit = hexValue(text[i]);
        if (digit < 0)
            return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

QString escapeOf(char16_t unit)
{
    // For the underscore, 0x5f becomes "5F" and is padded to "_x005F_".
    return QStringLiteral("_x") +
           QString::number(unit, 16).toUpper().rightJustified(4, QLatin1Char('0')) +
           QStringLiteral("_");
}

} // namespace

QString escapeXlsxText(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // A literal "_x0041_" becomes "_x005F_x0041_", which reads back as "_" followed by
        // "x0041_". A lone "_x12_" is not a pattern, so it stays as it is.
        if (unit == u'_' && escapedUnitAt(text, i) >= 0)
            escaped.append(escapeOf(u'_'));
        else if (unit == 0 || unit == 0xFFFE || unit == 0xFFFF)
            escaped.append(escapeOf(unit));
        else
            escaped.append(text[i]);
    }
    return escaped;
}

QString unescapeXlsxText(QStringView text)
{
    // Without "_x" no pattern can match, so the text is returned whole.
    if (!text.contains(u"_x"))
        return text.toString();
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int unit = escapedUnitAt(text, i);
        if (unit < 0) {
            plain.append(text[i]);
        } else {
            plain.append(QChar(char16_t(unit)));
            // Skips the other six units of the pattern; the loop's ++i makes seven.
            i += escapeLength - 1;
        }
    }
    return plain;
}

} // namespace Quillet
