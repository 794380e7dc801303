/*
 * Gathers the text of cells from a workbook's XML. RichTextGatherer keeps raw, still-escaped
 * characters from <t> elements outside phonetic runs. readSharedStrings resets it at each <si>,
 * feeds it every token inside, and at </si> unescapes the result once and appends it as the next
 * shared string, so the list's indexes follow the items' order.
 */
#include "xlsxcelltext.h"

#include "readbounds.h"
#include "xlsxtext.h"
#include "zipxmlmember.h"

namespace Quillet {

void RichTextGatherer::take(const QXmlStreamReader &xml)
{
    if (xml.isStartElement()) {
        // A depth rather than a flag, so a <t> anywhere under an <rPh> is left out, however deeply
        // nested.
        if (xml.name() == u"rPh")
            ++phoneticDepth;
        else if (xml.name() == u"t")
            inText = phoneticDepth == 0;
    } else if (xml.isEndElement()) {
        if (xml.name() == u"rPh")
            --phoneticDepth;
        else if (xml.name() == u"t")
            inText = false;
    } else if (inText && xml.isCharacters() && !overflows()) {
        // Once past the bound, further characters are dropped, which keeps memory bounded. What is
        // kept still unescapes to more than a cell holds, so the length check at </si> still
        // fails.
        raw.append(xml.text());
    }
}

bool RichTextGatherer::overflows() const
{
    // An escape "_xHHHH_" is seven units for one.
    return raw.size() > 7 * (readerMaxTextLength + 1);
}

QString RichTextGatherer::text() const
{
    return unescapeXlsxText(raw);
}

ReadResult readSharedStrings(ZipArchive &archive, const QString &part, QStringList &strings)
{
    strings.clear();
    RichTextGatherer item;
    bool inItem = false;
    return readZipXmlMember(archive, part, xlsxReaderMaxPartSize, [&](QXmlStreamReader &xml) {
        if (xml.isStartElement() && xml.name() == u"si") {
            // Checked as the next item starts, so exactly the bound's number of strings is
            // accepted and one more fails.
            if (strings.size() == xlsxReaderMaxSharedStrings)
                return xmlMemberFault(part, xml, ReadFailure::TooManyEntries,
                                      QStringLiteral("more than %1 shared strings, more than "
                                                     "the largest table needs")
                                          .arg(xlsxReaderMaxSharedStrings));
            item.start();
            inItem = true;
        } else if (xml.isEndElement() && xml.name() == u"si") {
            QString text = item.text();
            if (text.size() > readerMaxTextLength)
                return xmlMemberFault(part, xml, ReadFailure::TextTooLong,
                                      QStringLiteral("a shared string longer than %1 "
                                                     "characters, the most a cell holds")
                                          .arg(readerMaxTextLength));
            strings.append(std::move(text));
            inItem = false;
        } else if (inItem) {
            // Only tokens strictly inside an item reach the gatherer; the <si> tags themselves
            // never do.
            item.take(xml);
        }
        return ReadResult::success();
    });
}

} // namespace Quillet
