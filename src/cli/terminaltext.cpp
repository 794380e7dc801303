#include "terminaltext.h"

namespace Quillet {

bool actsOnTerminal(char16_t unit)
{
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F) || (unit >= 0x202A && unit <= 0x202E) ||
           (unit >= 0x2066 && unit <= 0x2069);
}

void appendUnitEscape(QString &out, char16_t unit)
{
    out += QStringLiteral("\\u") + QString::number(unit, 16).toUpper().rightJustified(4, u'0');
}

QString singleLineText(QStringView text)
{
    QString line;
    line.reserve(text.size());
    for (const QChar unit : text) {
        // Units that pass straight through keep their place; escapes grow the line beyond the size
        // reserved for it.
        if (!actsOnTerminal(unit.unicode()))
            line += unit;
        else if (unit == u'\n')
            line += QStringLiteral("\\n");
        else if (unit == u'\r')
            line += QStringLiteral("\\r");
        else if (unit == u'\0')
            line += QStringLiteral("\\0");
        else
            appendUnitEscape(line, unit.unicode());
    }
    return line;
}

} // namespace Quillet
