#include "fuzzbodies.h"

#include "formats/csvfile.h"
#include "formats/xlsxfile.h"
#include "table/exchangedocument.h"

#include <QBuffer>
#include <QList>
#include <QStringList>

#include <cstdlib>

namespace Quillet {

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

using Reader = ReadResult (*)(QIODevice &, ExchangeDocument &);
using Writer = WriteResult (*)(QIODevice &, const ExchangeDocument &);

// What a reader gives of each unit: the status is the export's word, not read back.
QList<QStringList> textsOf(const ExchangeDocument &document)
{
    QList<QStringList> texts;
    for (const ExchangeUnit &unit : document.units)
        texts.append({unit.key, unit.source, unit.translation});
    return texts;
}

ReadResult readFrom(Reader read, const QByteArray &bytes, ExchangeDocument &document)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer, document);
}

bool holdsLoneSurrogate(const ExchangeDocument &document)
{
    for (const ExchangeUnit &unit : document.units)
        for (const QString *text : {&unit.key, &unit.source, &unit.translation})
            if (!text->isValidUtf16())
                return true;
    return false;
}

// A refused input leaves the document as it was and says why in one of the readers' words; an
// accepted one comes back with the same texts through the writer, unless the writer refuses
// what its format cannot carry: a surrogate without its partner (an escape in a workbook can name
// one) or, in a workbook, a text whose escapes make it longer than a cell.
void fuzzSpreadsheetReader(Reader read, Writer write, const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const ExchangeDocument kept{
        QStringLiteral("en"), QStringLiteral("fr"), {{QStringLiteral("kept"), {}, {}, {}, {}}}};
    ExchangeDocument document = kept;
    if (const ReadResult result = readFrom(read, bytes, document); !result.ok) {
        require(!result.error.isEmpty());
        require(result.reason == ReadFailure::NotATable || result.reason == ReadFailure::TooLarge ||
                result.reason == ReadFailure::TooManyEntries ||
                result.reason == ReadFailure::TextTooLong);
        require(textsOf(document) == textsOf(kept));
        return;
    }
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    if (const WriteResult result = write(written, document); !result.ok) {
        require((result.reason == WriteFailure::WouldLose && holdsLoneSurrogate(document)) ||
                (result.reason == WriteFailure::TextTooLong && read == readXlsx));
        return;
    }
    ExchangeDocument again;
    require(readFrom(read, written.data(), again).ok);
    require(textsOf(again) == textsOf(document));
}

} // namespace

void fuzzCsvReader(const std::uint8_t *data, std::size_t size)
{
    fuzzSpreadsheetReader(readCsv, writeCsv, data, size);
}

void fuzzXlsxReader(const std::uint8_t *data, std::size_t size)
{
    fuzzSpreadsheetReader(readXlsx, writeXlsx, data, size);
}

} // namespace Quillet
