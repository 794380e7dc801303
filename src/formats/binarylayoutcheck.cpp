/*
 * Puts what a read of a binary table met, as gathered in a BinaryReadReport, into sentences for a
 * validator. binaryDamage picks one cause of damage, checked in a fixed order: a negative entry
 * count, then a header cut short, then entries cut short. binaryLayoutProblems lists header words
 * that differ, then that damage, then each negative length word and each text cut at U+0000, and
 * finally the closing word and any bytes after it. It stops early where the report holds nothing
 * further: after a negative count, since the reader read no strings, and after data that ended
 * early, since nothing after the entries was measured.
 */
#include "binarylayoutcheck.h"

#include "binaryformat.h"

namespace Quillet {

namespace {

// The quint16 cast shows a negative word by its unsigned bits, so -1 becomes "0xFFFF" and 32
// becomes "0x0020".
QString hexWord(int word)
{
    return QStringLiteral("0x") +
           QString::number(quint16(word), 16).rightJustified(4, QChar(u'0')).toUpper();
}

// The report counts entries from 0; the text counts from 1.
QString stringPlace(const BinaryReadReport::StringPlace &place)
{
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

QString binaryDamage(const BinaryReadReport &report)
{
    // With fewer than three header words the count is taken as 0, and the size check below reports
    // the short header instead.
    const int count = report.headerWords.size() > 2 ? report.headerWords[2] : 0;
    if (count < 0)
        return QStringLiteral("the entry count ") + hexWord(count) +
               QStringLiteral(" is negative as a signed 16-bit number; the reader refuses the "
                              "file");
    // The reader leaves size at 8 once the header is whole, so anything less means the file ended
    // inside it.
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
    // Index 2, the entry count, is never compared: any count is allowed, and its 0 only fills the
    // slot.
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
    // When the data ended early, bytesAfterEntries and closingWord stay 0 and would wrongly report
    // a missing closing word.
    if (report.endedEarly)
        return problems;
    // Fewer than two bytes after the entries, one stray byte included, cannot hold the closing
    // word.
    if (report.bytesAfterEntries < 2)
        problems.append(QStringLiteral("the closing word 0 after the last entry is missing"));
    else if (report.closingWord != 0)
        problems.append(
            QStringLiteral("the word after the last entry is %1, not the closing word 0")
                .arg(quint16(report.closingWord)));
    // Only the bytes past the closing word count: 5 bytes after the entries give "3 bytes follow
    // the closing word".
    if (report.bytesAfterEntries > 2)
        problems.append(
            QStringLiteral("%1 bytes follow the closing word").arg(report.bytesAfterEntries - 2));
    return problems;
}

} // namespace Quillet
