#include "xlifffile.h"

#include "atomicfilewriter.h"
#include "exchangewriting.h"
#include "table/exchangedocument.h"

#include <QByteArray>
#include <QStringView>

namespace Quillet {

namespace {

constexpr qsizetype chunkSize = 256 * 1024;

// The characters XML 1.0 can hold, as text or as a character reference: tab, line feed, carriage
// return, and everything from U+0020 on but the surrogates and U+FFFE and U+FFFF.
bool isXmlChar(char32_t codePoint)
{
    return codePoint == 0x9 || codePoint == 0xA || codePoint == 0xD ||
           (codePoint >= 0x20 && codePoint <= 0xD7FF) ||
           (codePoint >= 0xE000 && codePoint <= 0xFFFD) ||
           (codePoint >= 0x10000 && codePoint <= 0x10FFFF);
}

// Calls `visit` with each code point of `text`; a surrogate without its partner comes as itself.
template <typename Visit> void forEachCodePoint(QStringView text, Visit visit)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < size && text[i + 1].isLowSurrogate()) {
            visit(QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
            ++i;
        } else {
            visit(char32_t(unit));
        }
    }
}

// The first character of `text` XML 1.0 cannot hold, or none.
std::optional<char32_t> firstNonXmlChar(QStringView text)
{
    std::optional<char32_t> found;
    forEachCodePoint(text, [&found](char32_t codePoint) {
        if (!found && !isXmlChar(codePoint))
            found = codePoint;
    });
    return found;
}

// `text` with what XML cannot hold as U+FFFD: for notes, which are for the translator to read and
// never come back, and for keys named in an error.
QString readableText(const QString &note)
{
    QString readable;
    forEachCodePoint(note, [&readable](char32_t codePoint) {
        if (isXmlChar(codePoint))
            readable.append(QString::fromUcs4(&codePoint, 1));
        else
            readable.append(QChar::ReplacementCharacter);
    });
    return readable;
}

// XML 1.0 has no way at all to carry a control character (but tab and the line breaks), a lone
// surrogate, U+FFFE or U+FFFF, not even as a character reference. Rather than send a text that
// would come back changed, the writer refuses the whole document and names the entry.
WriteResult checkCarried(const ExchangeDocument &document)
{
    for (const ExchangeUnit &unit : document.units) {
        const std::pair<const char *, const QString *> texts[] = {
            {"key", &unit.key}, {"source", &unit.source}, {"translation", &unit.translation}};
        for (const auto &[what, text] : texts) {
            if (const std::optional<char32_t> bad = firstNonXmlChar(*text)) {
                return WriteResult::failure(
                    WriteFailure::WouldLose,
                    QStringLiteral("the %1 of the entry \"%2\" holds %3, which XML 1.0 cannot "
                                   "carry")
                        .arg(QString::fromLatin1(what), readableText(unit.key),
                             codePointName(*bad)));
            }
        }
    }
    if (const std::optional<QString> repeated = firstRepeatedKey(document))
        return WriteResult::failure(WriteFailure::WouldLose,
                                    QStringLiteral("the key \"%1\" comes more than once; XLIFF "
                                                   "names each unit once")
                                        .arg(*repeated));
    return WriteResult::success();
}

// Appends `text` escaped for XML. Markup characters become references, and so does ">" always,
// so that "]]>" never ends up in the text. A carriage return is written as a reference, since a
// reader turns a literal one into a line feed; in an attribute, tab and line feed are too, since
// a reader turns those into spaces. Characters XML cannot hold do not reach here.
void appendEscaped(QByteArray &out, QStringView text, bool inAttribute)
{
    QString escaped;
    escaped.reserve(text.size() + 16);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            escaped.append(u"&amp;");
            break;
        case u'<':
            escaped.append(u"&lt;");
            break;
        case u'>':
            escaped.append(u"&gt;");
            break;
        case u'\r':
            escaped.append(u"&#13;");
            break;
        case u'"':
            escaped.append(inAttribute ? QStringView(u"&quot;") : QStringView(u"\""));
            break;
        case u'\n':
            escaped.append(inAttribute ? QStringView(u"&#10;") : QStringView(u"\n"));
            break;
        case u'\t':
            escaped.append(inAttribute ? QStringView(u"&#9;") : QStringView(u"\t"));
            break;
        default:
            escaped.append(c);
        }
    }
    out.append(escaped.toUtf8());
}

// Written when the source language is unknown: XLIFF requires one, and "und" (undetermined) is the
// language tag that says so, where any real language would be a guess a CAT tool trusts.
const QString undeterminedLanguage = QStringLiteral("und");

void appendHeader(QByteArray &out, const ExchangeDocument &document)
{
    out.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<xliff version=\"1.2\" xmlns=\"urn:oasis:names:tc:xliff:document:1.2\">\n"
               "  <file original=\"quillet\" source-language=\"");
    appendEscaped(
        out, document.sourceLanguage.isEmpty() ? undeterminedLanguage : document.sourceLanguage,
        true);
    out.append('"');
    // The target language is optional in XLIFF, so an unknown one is left out.
    if (!document.targetLanguage.isEmpty()) {
        out.append(" target-language=\"");
        appendEscaped(out, document.targetLanguage, true);
        out.append('"');
    }
    out.append(" datatype=\"plaintext\">\n    <body>\n");
}

// Placeholders such as %1, %s and {name} stay plain text. CAT tools find and protect them by their
// own rules, and wrapping them in <ph> elements would give back, after a round trip through a tool
// that rewrites inline codes, a text that differs from the one sent out.
void appendUnit(QByteArray &out, const ExchangeUnit &unit)
{
    out.append("      <trans-unit id=\"");
    appendEscaped(out, unit.key, true);
    out.append("\" resname=\"");
    appendEscaped(out, unit.key, true);
    out.append("\" xml:space=\"preserve\">\n        <source>");
    appendEscaped(out, unit.source, false);
    out.append("</source>\n");
    // An empty translation has no target at all: tools read a missing target as untranslated, but
    // some take an empty one for a translation that is meant to be empty.
    if (!unit.translation.isEmpty()) {
        out.append(unit.status == ExchangeStatus::NeedsWork
                       ? "        <target state=\"needs-translation\">"
                       : "        <target state=\"translated\">");
        appendEscaped(out, unit.translation, false);
        out.append("</target>\n");
    }
    for (const QString &note : unit.notes) {
        out.append("        <note from=\"quillet\">");
        appendEscaped(out, readableText(note), false);
        out.append("</note>\n");
    }
    out.append("      </trans-unit>\n");
}

} // namespace

WriteResult writeXliff(QIODevice &device, const ExchangeDocument &document)
{
    if (WriteResult carried = checkCarried(document); !carried.ok)
        return carried;
    QByteArray buffer;
    buffer.reserve(chunkSize + 1024);
    appendHeader(buffer, document);
    for (const ExchangeUnit &unit : document.units) {
        appendUnit(buffer, unit);
        if (buffer.size() >= chunkSize) {
            if (WriteResult result = writeAll(device, buffer.constData(), buffer.size());
                !result.ok)
                return result;
            buffer.clear();
        }
    }
    buffer.append("    </body>\n  </file>\n</xliff>\n");
    return writeAll(device, buffer.constData(), buffer.size());
}

} // namespace Quillet
