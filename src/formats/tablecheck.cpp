/*
 * Builds the readable lines that report what a table, or a read of a binary file, would lose or
 * break. describeHeld and joinReasons turn the awkward characters found in a text into phrases
 * such as "the key holds "}" and a line feed", which textExchangeLoss and binaryFormatLoss apply
 * with the characters each reader mishandles. entryProblems walks the table from its start, labels
 * each entry by number and remembers the first number of every key to report repeats.
 * binaryLayoutProblems goes through a BinaryReadReport's fields in order and stops early where
 * later fields would only echo damage already reported.
 */
#include "tablecheck.h"

#include "binaryformat.h"
#include "table/stringtable.h"

#include <QHash>

namespace Quillet {

namespace {

// A unit or sequence to look for in a text, with the words a message uses for it.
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
    // With held = ["}", "a line feed"] this gives "\"}\" and a line feed"; three names give "A, B
    // and C"; a single name stands alone.
    const QString last = held.takeLast();
    const QString names =
        held.isEmpty() ? last : held.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    return QStringLiteral("the ") + what.toString() + QStringLiteral(" holds ") + names;
}

QString joinReasons(const QString &first, const QString &second)
{
    // When either part is empty, plain concatenation returns the other one, so no stray "; "
    // appears.
    if (first.isEmpty() || second.isEmpty())
        return first + second;
    return first + QStringLiteral("; ") + second;
}

const TroubleCharacter closingBrace{u"}", u"\"}\""};
const TroubleCharacter commentSign{u"¬", u"\"¬\""};
const TroubleCharacter carriageReturn{u"\r", u"a carriage return"};
const TroubleCharacter lineFeed{u"\n", u"a line feed"};
const TroubleCharacter backslashN{u"\\n", u"a backslash-n"};
// An explicit one-unit array, so the view holds exactly one U+0000 unit.
const char16_t nulUnit[] = {0};
const TroubleCharacter nul{QStringView(nulUnit, 1), u"U+0000"};

QString hexWord(int word)
{
    // The word is shown as its unsigned 16-bit value: -2 becomes "0xFFFE", and 5 becomes "0x0005".
    return QStringLiteral("0x") +
           QString::number(quint16(word), 16).rightJustified(4, QChar(u'0')).toUpper();
}

QString stringPlace(const BinaryReadReport::StringPlace &place)
{
    // Entries are counted from 1 here, as entryLabel counts them.
    return QStringLiteral("entry %1, %2 at byte %3")
        .arg(place.entry + 1)
        .arg(place.isValue ? QStringLiteral("value") : QStringLiteral("key"))
        .arg(place.offset);
}

QString announcedEntries(int count)
{
    return count == 1
               ? QStringLiteral("the 1 entry its count announces is complete")
               : QStringLiteral("the %1 entries its count announces are complete").arg(count);
}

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
        else if (unit == u'\0')
            line += QStringLiteral("\\0");
        else
            line += unit;
    }
    return line;
}

QString entryLabel(int number, QStringView key)
{
    return QStringLiteral("entry %1 (\"").arg(number) + singleLineText(key) + QStringLiteral("\")");
}

QString textExchangeLoss(const StringEntry &entry)
{
    // A value's line feed is not on its list because the writer escapes it as backslash-n; a
    // backslash-n already in the value is what would come back changed. Only the key is ended by
    // "}".
    return joinReasons(
        describeHeld(u"key", entry.key, {closingBrace, commentSign, carriageReturn, lineFeed, nul}),
        describeHeld(u"value", entry.value, {commentSign, carriageReturn, backslashN, nul}));
}

QString binaryFormatLoss(const StringEntry &entry)
{
    return joinReasons(describeHeld(u"key", entry.key, {nul}),
                       describeHeld(u"value", entry.value, {nul}));
}

QString binaryDamage(const BinaryReadReport &report)
{
    // The count is the third header word; when fewer than three words were read it is taken as 0,
    // so only the size checks below can fire.
    const int count = report.headerWords.size() > 2 ? report.headerWords[2] : 0;
    if (count < 0)
        return QStringLiteral("the entry count ") + hexWord(count) +
               QStringLiteral(" is negative as a signed 16-bit number; the reader refuses the "
                              "file");
    if (report.size < 8)
        return QStringLiteral("the file ends after %1 bytes, inside its 8-byte header")
            .arg(report.size);
    if (report.endedEarly)
        return QStringLiteral("the file ends after %1 bytes, before ").arg(report.size) +
               announcedEntries(count);
    return {};
}

QStringList binaryLayoutProblems(const BinaryReadReport &report)
{
    QStringList problems;
    // Index 2 is the entry count, which is skipped here and judged by binaryDamage. Only the
    // header words that were actually read are compared.
    const int expectedHeader[4] = {2, 2048, 0, 0};
    for (int index : {0, 1, 3}) {
        if (index < report.headerWords.size() && report.headerWords[index] != expectedHeader[index])
            problems.append(QStringLiteral("the header word at byte %1 is %2, not %3")
                                .arg(2 * index)
                                .arg(quint16(report.headerWords[index]))
                                .arg(expectedHeader[index]));
    }
    if (const QString damage = binaryDamage(report); !damage.isEmpty())
        problems.append(damage);
    // A file with a negative count is refused and has no entries read, so there are no per-string
    // lines to add.
    if (report.headerWords.size() > 2 && report.headerWords[2] < 0)
        return problems;
    for (const BinaryReadReport::StringPlace &place : report.negativeLengths)
        problems.append(stringPlace(place) + QStringLiteral(": the length word ") +
                        hexWord(place.lengthWord) +
                        QStringLiteral(" is negative as a signed 16-bit number; no text is read "
                                       "and the strings after it are read out of step"));
    for (const BinaryReadReport::StringPlace &place : report.textsCutAtZero)
        problems.append(stringPlace(place) +
                        QStringLiteral(": the text holds U+0000, where the reader cuts it (%1 of "
                                       "%2 code units kept)")
                            .arg(place.keptUnits)
                            .arg(place.lengthWord));
    // A file that ended early has no closing word to check, and its shortfall is already reported
    // by binaryDamage.
    if (report.endedEarly)
        return problems;
    // With 0 or 1 bytes left the closing word is missing; with 2 the word is checked against 0;
    // with 5, a wrong word is reported along with "3 bytes follow the closing word".
    if (report.bytesAfterEntries < 2)
        problems.append(QStringLiteral("the closing word 0 after the last entry is missing"));
    else if (report.closingWord != 0)
        problems.append(
            QStringLiteral("the word after the last entry is %1, not the closing word 0")
                .arg(quint16(report.closingWord)));
    if (report.bytesAfterEntries > 2)
        problems.append(
            QStringLiteral("%1 bytes follow the closing word").arg(report.bytesAfterEntries - 2));
    return problems;
}

QStringList entryProblems(StringTable &table)
{
    QStringList problems;
    // The views point into the keys of the table's entries, which outlive the hash.
    QHash<QStringView, int> firstNumberOfKey;
    firstNumberOfKey.reserve(table.size());
    int number = 0;
    // The walk uses the table's own cursor from rewind, which is why the table is taken non-const.
    table.rewind();
    while (const StringEntry *entry = table.next()) {
        ++number;
        const QString label = entryLabel(number, entry->key);
        if (const QString loss = textExchangeLoss(*entry); !loss.isEmpty())
            problems.append(label +
                            QStringLiteral(" would not survive the text exchange format: ") + loss);
        if (const QString loss = binaryFormatLoss(*entry); !loss.isEmpty())
            problems.append(label + QStringLiteral(" would not survive the binary format: ") +
                            loss);
        // Only the first entry with a key is recorded, so for keys a, b, a, a both entry 3 and
        // entry 4 report that they repeat entry 1.
        if (const auto first = firstNumberOfKey.constFind(entry->key);
            first != firstNumberOfKey.constEnd())
            problems.append(label + QStringLiteral(": the key repeats entry %1").arg(*first));
        else
            firstNumberOfKey.insert(entry->key, number);
    }
    return problems;
}

} // namespace Quillet
