#include "entrymessages.h"

#include "formats/binaryformat.h"
#include "formats/textformat.h"
#include "table/stringtable.h"
#include "table/textmatch.h"

#include <QHash>

#include <span>

namespace Quillet {

namespace {

// What a message calls a text that a format cannot carry.
QString troubleName(QStringView text)
{
    if (text == u"\r")
        return QStringLiteral("a carriage return");
    if (text == u"\n")
        return QStringLiteral("a line feed");
    if (text == u"\\n")
        return QStringLiteral("a backslash-n");
    if (text == nulText)
        return QStringLiteral("U+0000");
    return QStringLiteral("\"") + text + QStringLiteral("\"");
}

// "the key holds "}" and a line feed": the names of those of `troubles` that occur in `text`.
QString describeHeld(QStringView what, QStringView text, std::span<const QStringView> troubles)
{
    QStringList held;
    for (const QStringView trouble : troubles) {
        if (containsText(text, trouble))
            held.append(troubleName(trouble));
    }
    if (held.isEmpty())
        return {};
    const QString last = held.takeLast();
    const QString names =
        held.isEmpty() ? last : held.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    return QStringLiteral("the ") + what.toString() + QStringLiteral(" holds ") + names;
}

QString joinReasons(const QString &first, const QString &second)
{
    if (first.isEmpty() || second.isEmpty())
        return first + second;
    return first + QStringLiteral("; ") + second;
}

} // namespace

QString entryLabel(int number, QStringView key)
{
    return QStringLiteral("entry %1 (\"").arg(number) + singleLineText(key) + QStringLiteral("\")");
}

QString lossIn(const FileFormat &format, const StringEntry &entry)
{
    // Nearly every entry is carried: one pass over each text settles it before any naming.
    if (format.carries(entry))
        return {};
    return joinReasons(describeHeld(u"key", entry.key, format.keyCannotHold),
                       describeHeld(u"value", entry.value, format.valueCannotHold));
}

QStringList entriesLostIn(const FileFormat &format, const StringTable &table)
{
    QStringList losses;
    int number = 0;
    for (const StringEntry &entry : table.entries()) {
        ++number;
        if (const QString loss = lossIn(format, entry); !loss.isEmpty())
            losses.append(entryLabel(number, entry.key) + QStringLiteral(": ") + loss);
    }
    return losses;
}

QStringList entryProblems(const StringTable &table)
{
    QStringList problems;
    // The views point into the keys of the table's entries, which outlive the hash.
    QHash<QStringView, int> firstNumberOfKey;
    firstNumberOfKey.reserve(table.size());
    int number = 0;
    for (const StringEntry &entry : table.entries()) {
        ++number;
        const QString label = entryLabel(number, entry.key);
        if (const QString loss = lossIn(textFileFormat, entry); !loss.isEmpty())
            problems.append(label +
                            QStringLiteral(" would not survive the text exchange format: ") + loss);
        if (const QString loss = lossIn(binaryFileFormat, entry); !loss.isEmpty())
            problems.append(label + QStringLiteral(" would not survive the binary format: ") +
                            loss);
        if (const auto first = firstNumberOfKey.constFind(entry.key);
            first != firstNumberOfKey.constEnd())
            problems.append(label + QStringLiteral(": the key repeats entry %1").arg(*first));
        else
            firstNumberOfKey.insert(entry.key, number);
    }
    return problems;
}

} // namespace Quillet
