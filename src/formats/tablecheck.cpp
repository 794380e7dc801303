#include "tablecheck.h"

#include "table/stringtable.h"

#include <QStringList>

namespace {

struct TroubleCharacter
{
    QStringView text;
    QStringView name;
};

// "the key holds "}" and a line feed": the names of those of `characters` that occur in `text`.
QString describeHeld(QStringView what, QStringView text,
                     std::initializer_list<TroubleCharacter> characters)
{
    QStringList held;
    for (const TroubleCharacter &character : characters) {
        if (text.contains(character.text))
            held.append(character.name.toString());
    }
    if (held.isEmpty())
        return {};
    const QString last = held.takeLast();
    const QString names = held.isEmpty() ? last : held.join(QStringLiteral(", ")) +
                                                      QStringLiteral(" and ") + last;
    return QStringLiteral("the ") + what.toString() + QStringLiteral(" holds ") + names;
}

QString joinReasons(const QString &first, const QString &second)
{
    if (first.isEmpty() || second.isEmpty())
        return first + second;
    return first + QStringLiteral("; ") + second;
}

const TroubleCharacter closingBrace{u"}", u"\"}\""};
const TroubleCharacter commentSign{u"¬", u"\"¬\""};
const TroubleCharacter carriageReturn{u"\r", u"a carriage return"};
const TroubleCharacter lineFeed{u"\n", u"a line feed"};
const TroubleCharacter backslashN{u"\\n", u"a backslash-n"};
const char16_t nulUnit[] = {0};
const TroubleCharacter nul{QStringView(nulUnit, 1), u"U+0000"};

} // namespace

QString singleLineText(QStringView text)
{
    QString line;
    line.reserve(text.size());
    for (const QChar unit : text) {
        if (unit == u'\n')
            line += QStringLiteral("\\n");
        else if (unit == u'\r')
            line += QStringLiteral("\\r");
        else
            line += unit;
    }
    return line;
}

QString entryLabel(int number, QStringView key)
{
    return QStringLiteral("entry %1 (\"").arg(number) + singleLineText(key) +
           QStringLiteral("\")");
}

QString textExchangeLoss(const StringEntry &entry)
{
    return joinReasons(
        describeHeld(u"key", entry.key, {closingBrace, commentSign, carriageReturn, lineFeed, nul}),
        describeHeld(u"value", entry.value, {commentSign, carriageReturn, backslashN, nul}));
}

QString binaryFormatLoss(const StringEntry &entry)
{
    return joinReasons(describeHeld(u"key", entry.key, {nul}),
                       describeHeld(u"value", entry.value, {nul}));
}
