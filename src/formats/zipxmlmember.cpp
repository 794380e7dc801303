#include "zipxmlmember.h"

#include "readbounds.h"
#include "ziparchive.h"

namespace Quillet {

namespace {

constexpr qint64 pieceSize = qint64(1) << 16;

ReadResult memberFault(const QString &name, ReadFailure reason, const QString &what)
{
    return ReadResult::failure(reason, name + QStringLiteral(": ") + what);
}

ReadResult tooLarge(const QString &name, qint64 bound)
{
    return memberFault(name, ReadFailure::TooLarge,
                       QStringLiteral("inflates to more than %1 bytes, more than a workbook of "
                                      "the largest table holds")
                           .arg(bound));
}

// Qt's own words for what is wrong with the XML, as the rest of the error texts: a lower-case
// start and no full stop.
QString xmlErrorText(const QXmlStreamReader &xml)
{
    QString text = xml.errorString();
    if (text.endsWith(u'.'))
        text.chop(1);
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

// The XML reader fed a piece at a time and how deep it stands in the elements: fed so, it cannot
// tell the end of the bytes from a pause, so the document is whole when its root element closed.
struct PieceReader
{
    QXmlStreamReader xml;
    int depth = 0;
    bool rootClosed = false;
    qint64 tokens = 0; // how many were handed on

    // Hands the tokens parsed so far to `onToken`; stops where the XML needs more bytes.
    ReadResult handTokens(const QString &name, const XmlTokenHandler &onToken)
    {
        while (!xml.atEnd()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::Invalid:
                return ReadResult::success();
            case QXmlStreamReader::DTD:
                return xmlMemberFault(name, xml, ReadFailure::NotATable,
                                      QStringLiteral("a document type declaration, which no "
                                                     "workbook holds"));
            case QXmlStreamReader::StartElement:
                ++depth;
                break;
            case QXmlStreamReader::EndElement:
                rootClosed = --depth == 0;
                break;
            default:
                break;
            }
            ++tokens;
            if (const ReadResult handled = onToken(xml); !handled.ok)
                return handled;
        }
        return ReadResult::success();
    }

    bool waitsForMore() const
    {
        return !xml.hasError() || xml.error() == QXmlStreamReader::PrematureEndOfDocumentError;
    }
};

// The member open for inflating, closed however the read ends. Closing after the last piece is
// where minizip compares the checksum.
class OpenMember
{
public:
    explicit OpenMember(unzFile archive)
        : archive(archive), open(unzOpenCurrentFile(archive) == UNZ_OK)
    {}
    ~OpenMember()
    {
        if (open)
            unzCloseCurrentFile(archive);
    }
    OpenMember(const OpenMember &) = delete;
    OpenMember &operator=(const OpenMember &) = delete;

    bool isOpen() const { return open; }
    int read(QByteArray &piece)
    {
        return unzReadCurrentFile(archive, piece.data(), unsigned(piece.size()));
    }
    // Whether the whole member inflated to what its checksum says.
    bool closeChecked()
    {
        open = false;
        return unzCloseCurrentFile(archive) == UNZ_OK;
    }

private:
    unzFile archive;
    bool open;
};

} // namespace

bool hasZipMember(ZipArchive &archive, const QString &name)
{
    constexpr int caseInsensitive = 2;
    return unzLocateFile(archive.handle(), name.toUtf8().constData(), caseInsensitive) == UNZ_OK;
}

ReadResult xmlMemberFault(const QString &name, const QXmlStreamReader &xml, ReadFailure reason,
                          const QString &what)
{
    return memberFault(
        name, reason,
        QStringLiteral("line %1, column %2: ").arg(xml.lineNumber()).arg(xml.columnNumber()) +
            what);
}

ReadResult readZipXmlMember(ZipArchive &archive, const QString &name, qint64 bound,
                            const XmlTokenHandler &onToken)
{
    unz_file_info64 info{};
    if (!hasZipMember(archive, name) || unzGetCurrentFileInfo64(archive.handle(), &info, nullptr, 0,
                                                                nullptr, 0, nullptr, 0) != UNZ_OK)
        return memberFault(name, ReadFailure::NotATable,
                           QStringLiteral("missing from the archive, which every workbook has"));
    if (info.uncompressed_size > quint64(bound))
        return tooLarge(name, bound);
    constexpr uLong encryptedFlag = 1;
    if (info.flag & encryptedFlag)
        return memberFault(name, ReadFailure::NotATable,
                           QStringLiteral("cannot be inflated: it is encrypted"));
    OpenMember member(archive.handle());
    if (!member.isOpen())
        return memberFault(name, ReadFailure::NotATable,
                           QStringLiteral("cannot be inflated: it is damaged"));
    const qint64 expected = qint64(info.uncompressed_size);
    PieceReader reader;
    QByteArray piece(pieceSize, Qt::Uninitialized);
    qint64 inflated = 0;
    qint64 inflatedAtLastToken = 0;
    while (reader.waitsForMore()) {
        const int got = member.read(piece);
        if (got < 0)
            return memberFault(name, ReadFailure::NotATable,
                               QStringLiteral("cannot be inflated: it is damaged"));
        if (got == 0)
            break;
        inflated += got;
        // minizip itself stops at the header's size; counting here keeps both bounds whatever
        // the library does.
        if (inflated > bound)
            return tooLarge(name, bound);
        if (inflated > expected)
            return memberFault(name, ReadFailure::TooLarge,
                               QStringLiteral("inflates to more than the %1 bytes its header "
                                              "gives")
                                   .arg(expected));
        reader.xml.addData(piece.first(got));
        const qint64 tokensBefore = reader.tokens;
        if (const ReadResult handled = reader.handTokens(name, onToken); !handled.ok)
            return handled;
        // The XML reader keeps an unfinished token whole and parses it again with every piece:
        // one longer than any a workbook of the largest table holds would cost memory and time
        // without end.
        if (reader.tokens != tokensBefore)
            inflatedAtLastToken = inflated;
        else if (inflated - inflatedAtLastToken > xlsxReaderMaxPieceSize)
            return memberFault(name, ReadFailure::TooLarge,
                               QStringLiteral("a text, comment or tag goes on past %1 bytes, "
                                              "more than any a workbook of the largest table "
                                              "holds")
                                   .arg(xlsxReaderMaxPieceSize));
    }
    if (!reader.waitsForMore())
        return xmlMemberFault(name, reader.xml, ReadFailure::NotATable, xmlErrorText(reader.xml));
    if (!member.closeChecked())
        return memberFault(name, ReadFailure::NotATable,
                           QStringLiteral("its checksum does not match: the archive is damaged"));
    if (!reader.rootClosed)
        return xmlMemberFault(name, reader.xml, ReadFailure::NotATable,
                              QStringLiteral("the XML ends before its root element closes"));
    return ReadResult::success();
}

} // namespace Quillet
