#include "dumpline.h"

#include "terminaltext.h"

namespace Quillet {

namespace {

enum class Part { Key, Value };

bool isLoneSurrogate(QStringView text, qsizetype i)
{
    const QChar unit = text[i];
    if (unit.isHighSurrogate())
        return i + 1 == text.size() || !text[i + 1].isLowSurrogate();
    if (unit.isLowSurrogate())
        return i == 0 || !text[i - 1].isHighSurrogate();
    return false;
}

// A line feed is the one unit that acts on a terminal with an escape of its own.
bool needsUnitEscape(QStringView text, qsizetype i, Part part)
{
    const char16_t unit = text[i].unicode();
    return (actsOnTerminal(unit) && unit != u'\n') || isLoneSurrogate(text, i) ||
           (part == Part::Key && unit == u'}');
}

// Whether the unit at `i` is written beginning with a backslash, or as a letter that a backslash
// before it would turn into an escape.
bool clashesWithBackslash(QStringView text, qsizetype i, Part part)
{
    if (i == text.size())
        return false;
    const QChar unit = text[i];
    return unit == u'n' || unit == u'u' || unit == u'\\' || unit == u'\n' ||
           needsUnitEscape(text, i, part);
}

void appendEscaped(QString &out, QStringView text, Part part)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (unit == u'\n')
            out += QStringLiteral("\\n");
        else if (needsUnitEscape(text, i, part))
            appendUnitEscape(out, unit.unicode());
        else if (unit == u'\\' && clashesWithBackslash(text, i + 1, part))
            out += QStringLiteral("\\\\");
        else
            out += unit;
    }
}

} // namespace

QString dumpLine(QStringView key, QStringView value)
{
    QString line;
    line.reserve(key.size() + value.size() + 2);
    line += u'{';
    appendEscaped(line, key, Part::Key);
    line += u'}';
    appendEscaped(line, value, Part::Value);
    return line;
}

} // namespace Quillet
