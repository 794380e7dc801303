#include "readbounds.h"
#include "table/exchangedocument.h"
#include "xlifffile.h"

#include <QXmlStreamReader>

namespace Quillet {

namespace {

// Bytes handed to the XML reader at a time.
constexpr qint64 chunkSize = 256 * 1024;

// XLIFF 1.0 had no namespace; 1.1 and 1.2 have their own. XLIFF 2 is another format.
bool isXliff1Namespace(QStringView uri)
{
    return uri.isEmpty() || uri == u"urn:oasis:names:tc:xliff:document:1.1" ||
           uri == u"urn:oasis:names:tc:xliff:document:1.2";
}

// A gettext header carried into XLIFF (as Translate Toolkit's po2xliff writes it) is no entry.
const QString gettextHeaderType = QStringLiteral("x-gettext-domain-header");

class XliffReader
{
public:
    explicit XliffReader(QIODevice &device) : device(device) {}

    ReadResult read(ExchangeDocument &document);

private:
    QIODevice &device;
    QXmlStreamReader xml;
    QString xliffNamespace;
    qint64 bytesRead = 0;
    qint64 bytesAtLastToken = 0;
    qint64 elements = 0;
    // The first fault found; the walk stops at it.
    std::optional<ReadResult> fault;

    bool next();
    bool skipElement();
    bool fail(ReadFailure reason, const QString &what);
    bool isXliff(QStringView name) const;
    bool readRoot(ExchangeDocument &document);
    bool readFile(ExchangeDocument &document, bool first);
    bool readUnit(ExchangeDocument &document);
    bool readText(QString &text);
};

// Moves to the next token, feeding the XML reader from the device as it asks for more. A document
// type declaration may name a DTD but never declare entities: nothing is expanded but XML's own
// five and character references.
bool XliffReader::next()
{
    for (;;) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
            const QByteArray chunk = device.read(chunkSize);
            bytesRead += chunk.size();
            if (bytesRead > xliffReaderMaxFileSize)
                return fail(ReadFailure::TooLarge,
                            QStringLiteral("the data goes on past %1 bytes, more than the XLIFF "
                                           "of the largest table")
                                .arg(xliffReaderMaxFileSize));
            if (bytesRead - bytesAtLastToken > xliffReaderMaxPieceSize)
                return fail(ReadFailure::TooLarge,
                            QStringLiteral("a text, comment or tag goes on past %1 bytes, more "
                                           "than any the largest table needs")
                                .arg(xliffReaderMaxPieceSize));
            if (!chunk.isEmpty()) {
                xml.addData(chunk);
                continue;
            }
        }
        if (xml.hasError()) {
            // Qt words its faults as sentences; ours are lower case, without the full stop.
            QString fault = xml.errorString();
            if (fault.endsWith(u'.'))
                fault.chop(1);
            if (!fault.isEmpty())
                fault[0] = fault[0].toLower();
            return fail(ReadFailure::NotATable, QStringLiteral("not well-formed XML: ") + fault);
        }
        bytesAtLastToken = bytesRead;
        if (token == QXmlStreamReader::StartElement && ++elements > xliffReaderMaxElements)
            return fail(ReadFailure::TooLarge,
                        QStringLiteral("more than %1 elements, more than the XLIFF of the "
                                       "largest table holds")
                            .arg(xliffReaderMaxElements));
        if (token == QXmlStreamReader::DTD &&
            (!xml.entityDeclarations().isEmpty() || xml.text().contains(u"<!ENTITY")))
            return fail(ReadFailure::NotATable,
                        QStringLiteral("the document type declares entities, which are not "
                                       "expanded"));
        if (token == QXmlStreamReader::EntityReference)
            return fail(ReadFailure::NotATable,
                        QStringLiteral("the entity &%1; is not one of XML's own").arg(xml.name()));
        return true;
    }
}

// Passes over the element just started and all it holds.
bool XliffReader::skipElement()
{
    int depth = 0;
    while (next()) {
        if (xml.isStartElement())
            ++depth;
        else if (xml.isEndElement() && depth-- == 0)
            return true;
    }
    return false;
}

bool XliffReader::fail(ReadFailure reason, const QString &what)
{
    if (!fault)
        fault = ReadResult::failure(reason, QStringLiteral("line %1, column %2: %3")
                                                .arg(xml.lineNumber())
                                                .arg(xml.columnNumber())
                                                .arg(what));
    return false;
}

bool XliffReader::isXliff(QStringView name) const
{
    return xml.name() == name && xml.namespaceUri() == xliffNamespace;
}

ReadResult XliffReader::read(ExchangeDocument &document)
{
    ExchangeDocument read;
    bool rootRead = false;
    while (next() && !xml.isEndDocument()) {
        // The root element, and after it only what XML allows: comments and white space.
        if (xml.isStartElement() && (rootRead || !readRoot(read)))
            break;
        rootRead = rootRead || xml.isEndElement();
    }
    if (fault)
        return *fault;
    document = std::move(read);
    return ReadResult::success();
}

bool XliffReader::readRoot(ExchangeDocument &document)
{
    if (xml.name() != u"xliff")
        return fail(ReadFailure::NotATable,
                    QStringLiteral("the document is <%1>, not <xliff>").arg(xml.name()));
    if (!isXliff1Namespace(xml.namespaceUri()) ||
        xml.attributes().value(QLatin1StringView("version")).startsWith(u'2'))
        return fail(ReadFailure::NotATable,
                    QStringLiteral("only XLIFF 1.2 and its forerunners are read, not this "
                                   "<xliff> (namespace \"%1\")")
                        .arg(xml.namespaceUri()));
    xliffNamespace = xml.namespaceUri().toString();
    bool first = true;
    // Every <file> is read: its units follow those of the one before. The languages are the first
    // file's.
    while (next()) {
        if (xml.isEndElement())
            return true;
        if (!xml.isStartElement())
            continue;
        if (isXliff(u"file")) {
            if (!readFile(document, first))
                return false;
            first = false;
        } else {
            if (!skipElement())
                return false;
        }
    }
    return false;
}

bool XliffReader::readFile(ExchangeDocument &document, bool first)
{
    if (first) {
        const QXmlStreamAttributes attributes = xml.attributes();
        document.sourceLanguage = attributes.value(QLatin1StringView("source-language")).toString();
        if (document.sourceLanguage == u"und")
            document.sourceLanguage.clear();
        document.targetLanguage = attributes.value(QLatin1StringView("target-language")).toString();
    }
    // Units may sit in <body> directly or in <group> elements of any depth; <header> holds none.
    int depth = 0;
    while (next()) {
        if (xml.isEndElement()) {
            if (depth-- == 0)
                return true;
        } else if (xml.isStartElement()) {
            if (isXliff(u"trans-unit")) {
                if (!readUnit(document))
                    return false;
            } else if (isXliff(u"body") || isXliff(u"group")) {
                ++depth;
            } else if (!skipElement()) {
                return false;
            }
        }
    }
    return false;
}

bool XliffReader::readUnit(ExchangeDocument &document)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    // The resname is the name of the resource, our key; the id may be a tool's own numbering.
    QString key = attributes.hasAttribute(QLatin1StringView("resname"))
                      ? attributes.value(QLatin1StringView("resname")).toString()
                      : attributes.value(QLatin1StringView("id")).toString();
    if (!attributes.hasAttribute(QLatin1StringView("resname")) &&
        !attributes.hasAttribute(QLatin1StringView("id")))
        return fail(ReadFailure::NotATable,
                    QStringLiteral("a <trans-unit> with neither id nor resname"));
    if (key.size() > readerMaxTextLength)
        return fail(ReadFailure::TextTooLong,
                    QStringLiteral("a key longer than %1 characters, the most a table holds")
                        .arg(readerMaxTextLength));
    const bool header = attributes.value(QLatin1StringView("restype")) == gettextHeaderType;
    ExchangeUnit unit;
    unit.key = std::move(key);
    bool haveSource = false;
    bool haveTarget = false;
    while (next()) {
        if (xml.isEndElement())
            break;
        if (!xml.isStartElement())
            continue;
        if (isXliff(u"source") && !haveSource) {
            haveSource = true;
            if (!readText(unit.source))
                return false;
        } else if (isXliff(u"target") && !haveTarget) {
            haveTarget = true;
            const QStringView state = xml.attributes().value(QLatin1StringView("state"));
            if (!readText(unit.translation))
                return false;
            unit.status =
                unit.translation.isEmpty() || state == u"new" || state.startsWith(u"needs-")
                    ? ExchangeStatus::NeedsWork
                    : ExchangeStatus::Done;
        } else {
            // Notes, alternatives, context groups and extensions are not read.
            if (!skipElement())
                return false;
        }
    }
    if (fault)
        return false;
    if (!haveSource)
        return fail(ReadFailure::NotATable,
                    QStringLiteral("the <trans-unit> \"%1\" has no <source>").arg(unit.key));
    if (header)
        return true;
    if (document.units.size() == readerMaxEntries)
        return fail(
            ReadFailure::TooManyEntries,
            QStringLiteral("more than %1 units, the most a table holds").arg(readerMaxEntries));
    document.units.append(std::move(unit));
    return true;
}

// The text of a <source> or <target>. Inline elements (<g>, <mrk>, and the codes <ph>, <bpt>,
// <ept>, <it> with what they stand for) give their text; <x/>, <bx/> and <ex/> stand for a code
// whose text the file does not hold, so a text with one is refused rather than read short.
bool XliffReader::readText(QString &text)
{
    int depth = 0;
    while (next()) {
        if (xml.isCharacters()) {
            if (text.size() + xml.text().size() > readerMaxTextLength)
                return fail(ReadFailure::TextTooLong,
                            QStringLiteral("a text longer than %1 characters, the most a table "
                                           "holds")
                                .arg(readerMaxTextLength));
            text.append(xml.text());
        } else if (xml.isStartElement()) {
            if (xml.name() == u"x" || xml.name() == u"bx" || xml.name() == u"ex")
                return fail(ReadFailure::NotATable,
                            QStringLiteral("an inline <%1/> code, whose text is not in the file")
                                .arg(xml.name()));
            ++depth;
        } else if (xml.isEndElement()) {
            if (depth-- == 0)
                return true;
        }
    }
    return false;
}

} // namespace

ReadResult readXliff(QIODevice &device, ExchangeDocument &document)
{
    return XliffReader(device).read(document);
}

} // namespace Quillet
