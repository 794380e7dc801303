#pragma once

// What the tests of the XLIFF and PO files share: a document written to bytes and read back, and
// the awkward texts every exchange file must carry unchanged.

#include "formats/exchangeformat.h"
#include "table/exchangedocument.h"

#include <QBuffer>
#include <QList>
#include <QMetaType>
#include <QTest>

namespace Quillet {

// The document written in `format`; empty, with the failure in `result`, when the writer refuses.
inline QByteArray writtenBytes(ExchangeFormat format, const ExchangeDocument &document,
                               WriteResult *result = nullptr)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const WriteResult written = writeExchange(format, buffer, document);
    if (result)
        *result = written;
    return written.ok ? buffer.data() : QByteArray();
}

inline ReadResult readBytes(ExchangeFormat format, const QByteArray &bytes,
                            ExchangeDocument &document)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readExchange(format, buffer, document);
}

// A unit as the readers give it back: key, source and translation.
using UnitTexts = QList<std::array<QString, 3>>;

inline UnitTexts unitTexts(const ExchangeDocument &document)
{
    UnitTexts texts;
    for (const ExchangeUnit &unit : document.units)
        texts.append({unit.key, unit.source, unit.translation});
    return texts;
}

inline ExchangeUnit doneUnit(const QString &key, const QString &source, const QString &translation)
{
    return {key, source, translation, ExchangeStatus::Done, {}};
}

// Texts that trip up a writer or a reader: markup, quotes, the end of CDATA, every line break,
// white space at the ends, empty texts, characters beyond the BMP and the escapes' own backslash.
inline QList<std::pair<const char *, QString>> awkwardTexts()
{
    return {
        {"quotes", QStringLiteral("say \"hi\" and 'bye'")},
        {"markup", QStringLiteral("<b>&amp; a < b > c & d</b>")},
        {"end of CDATA", QStringLiteral("a ]]> b ]] > c")},
        {"line feed", QStringLiteral("one\ntwo\n")},
        {"carriage return", QStringLiteral("one\rtwo\r")},
        {"CRLF", QStringLiteral("one\r\ntwo\r\n")},
        {"tabs", QStringLiteral("\tcol\tcol\t")},
        {"spaces at the ends", QStringLiteral("  padded  ")},
        {"only spaces", QStringLiteral("   ")},
        {"empty", QString()},
        {"beyond the BMP", QStringLiteral("smile \U0001F600 and \U00010348")},
        {"backslashes", QStringLiteral("C:\\path\\n\\\\ \\\" \\t")},
        {"placeholders", QStringLiteral("%1 of %2, %s, {name}, %(count)d")},
        {"leading line feed", QStringLiteral("\nafter")},
        {"long line",
         QStringLiteral("A fairly long sentence that goes on well past the width of a line, "
                        "so that the writer has to break it somewhere near a space, twice even, "
                        "before it ends.")},
        {"long word", QString(200, u'x')},
        {"non-ASCII", QStringLiteral("Grüße, «élan», „Zitat“, 日本語")},
    };
}

// A pipe that never ends, held in memory: `start` once, then `repeated` without end.
class EndlessDevice : public QIODevice
{
public:
    EndlessDevice(const QByteArray &start, const QByteArray &repeated)
        : pending(start), repeated(repeated)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        while (pending.size() < maxSize)
            pending.append(repeated);
        std::copy_n(pending.constData(), maxSize, data);
        pending.remove(0, maxSize);
        return maxSize;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray pending;
    const QByteArray repeated;
};

} // namespace Quillet

Q_DECLARE_METATYPE(Quillet::ExchangeDocument)
Q_DECLARE_METATYPE(Quillet::ExchangeUnit)
Q_DECLARE_METATYPE(Quillet::ExchangeFormat)
