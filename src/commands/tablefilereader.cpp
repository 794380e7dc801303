#include "tablefilereader.h"

#include "failurereport.h"
#include "failuretext.h"
#include "formats/binaryformat.h"
#include "formats/filereader.h"
#include "formats/textformat.h"
#include "interfacetext.h"
#include "requesters.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

// Why a table read whole cannot become the document, or join it: the binary format, and so Save,
// could not hold the result. Empty when it fits.
QStringView limitFailureKey(const StringTable &table, int entriesBesides)
{
    if (table.size() > binaryFormatMaxCount)
        return u"REASON_TOO_MANY_ENTRIES";
    if (qsizetype(table.size()) + entriesBesides > binaryFormatMaxCount)
        return u"REASON_MERGED_TOO_MANY";
    for (const StringEntry &entry : table.entries()) {
        if (entry.key.size() > binaryFormatMaxLength || entry.value.size() > binaryFormatMaxLength)
            return u"REASON_TEXT_TOO_LONG";
    }
    return {};
}

// What the first bytes of the file at `path` look like, for the warning about a text file
// without the UTF-16LE mark.
TextEncodingGuess encodingOfFile(const QString &path)
{
    QFile file(path);
    return guessTextEncoding(file.open(QIODevice::ReadOnly) ? file.read(4) : QByteArray());
}

} // namespace

TableFileReader::TableFileReader(const StringTable &catalogue, Requesters &requesters)
    : catalogue(catalogue), requesters(requesters)
{}

QString TableFileReader::text(QStringView key) const
{
    return interfaceText(catalogue, key);
}

FileRead TableFileReader::readBinaryFile(const QString &path, QStringView failureKey,
                                         int entriesBesides, QStringView earlyEndKey)
{
    FileRead read;
    const QString fileName = QDir::toNativeSeparators(path);
    // Asked of the file system first: a pipe without a writer would block the open for good.
    ReadResult result = checkRegularFile(path);
    BinaryReadReport report;
    if (result.ok)
        result = readBinaryTable(path, *read.table, false, &report);
    if (!result.ok) {
        reportFailure(requesters, catalogue, failureKey, fileName,
                      readFailureText(catalogue, result));
        return read;
    }
    // A length word of 32768 or more announces a text longer than the format holds.
    const QStringView limitKey = report.negativeLengths.isEmpty()
                                     ? limitFailureKey(*read.table, entriesBesides)
                                     : u"REASON_TEXT_TOO_LONG";
    if (!limitKey.isEmpty()) {
        reportFailure(requesters, catalogue, failureKey, fileName,
                      text(limitKey).replace(u"%1"_s, QString::number(binaryFormatMaxCount)));
        return read;
    }
    read.accepted = true;
    if (report.headerWords.size() < 3)
        read.earlyEnd = fileName + u'\n' + text(u"TEXT_HEADER_ENDS_EARLY");
    else if (report.endedEarly)
        read.earlyEnd = fileName + u'\n' +
                        text(earlyEndKey)
                            .replace(u"%1"_s, QString::number(read.table->size()))
                            .replace(u"%2"_s, QString::number(report.headerWords[2]));
    return read;
}

FileRead TableFileReader::readTextFile(const QString &path)
{
    FileRead read;
    const QString fileName = QDir::toNativeSeparators(path);
    ReadResult result = checkRegularFile(path);
    if (result.ok)
        result = importText(path, *read.table);
    if (!result.ok) {
        const TextEncodingGuess encoding = result.reason == ReadFailure::NotUtf16Le
                                               ? encodingOfFile(path)
                                               : TextEncodingGuess::EightBit;
        reportFailure(requesters, catalogue, u"TEXT_IMPORT_ERROR", fileName,
                      readFailureText(catalogue, result, encoding));
        return read;
    }
    if (const QStringView limitKey = limitFailureKey(*read.table, 0); !limitKey.isEmpty()) {
        reportFailure(requesters, catalogue, u"TEXT_IMPORT_ERROR", fileName,
                      text(limitKey).replace(u"%1"_s, QString::number(binaryFormatMaxCount)));
        return read;
    }
    read.accepted = true;
    return read;
}

void TableFileReader::warnOfEarlyEnd(const FileRead &read)
{
    if (!read.earlyEnd.isEmpty())
        requesters.showWarning(text(u"WINDOW_WARNING"), read.earlyEnd);
}

} // namespace Quillet
