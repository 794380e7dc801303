#include "pofile.h"

#include "atomicfilewriter.h"
#include "exchangewriting.h"
#include "table/exchangedocument.h"

#include <QByteArray>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

namespace Quillet {

namespace {

constexpr qsizetype chunkSize = 256 * 1024;
// gettext's tools wrap lines at 79 columns; so do we, so that a catalogue msgmerge or Poedit
// saves again differs from ours only where a translation does.
constexpr qsizetype wrapWidth = 79;

// `text` as the inside of a C string, as gettext reads it. Control characters without a letter
// escape go out in octal, three digits, so that a digit after one is not taken into it.
QString escaped(QStringView text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        switch (unit) {
        case u'\\':
            out.append(u"\\\\");
            break;
        case u'"':
            out.append(u"\\\"");
            break;
        case u'\n':
            out.append(u"\\n");
            break;
        case u'\t':
            out.append(u"\\t");
            break;
        case u'\r':
            out.append(u"\\r");
            break;
        case u'\a':
            out.append(u"\\a");
            break;
        case u'\b':
            out.append(u"\\b");
            break;
        case u'\f':
            out.append(u"\\f");
            break;
        case u'\v':
            out.append(u"\\v");
            break;
        default:
            if (unit < 0x20 || unit == 0x7F) {
                out.append(u'\\');
                out.append(QString::number(unit, 8).rightJustified(3, u'0'));
            } else {
                out.append(c);
            }
        }
    }
    return out;
}

// The lines of `text`, escaped, as gettext lays them out: a break after every line feed, and a
// long piece broken after a space so that its line keeps within the width where it can.
QStringList wrapped(QStringView text, qsizetype firstLineRoom)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype lineFeed = text.indexOf(u'\n', start);
        const qsizetype end = lineFeed < 0 ? text.size() : lineFeed + 1;
        const QString piece = escaped(text.mid(start, end - start));
        QStringView rest(piece);
        const qsizetype room = wrapWidth - 2;
        while (rest.size() > room) {
            qsizetype cut = rest.left(room).lastIndexOf(u' ');
            if (cut < 0)
                cut = rest.indexOf(u' ', room);
            if (cut < 0 || cut + 1 == rest.size())
                break;
            lines.append(rest.left(cut + 1).toString());
            rest = rest.mid(cut + 1);
        }
        lines.append(rest.toString());
        start = end;
    }
    // A text of more than one line starts on the line after its keyword, with an empty string on
    // the keyword's line, and so does one line that fits the width only on a line of its own. A
    // line too long for either, with no space to break it at, stays beside its keyword.
    const bool oneLineBesideKeyword =
        lines.size() == 1 &&
        (lines.first().size() + 2 <= firstLineRoom || lines.first().size() + 2 > wrapWidth);
    if (!oneLineBesideKeyword)
        lines.prepend(QString());
    return lines;
}

void appendString(QString &out, QStringView keyword, QStringView text)
{
    const QStringList lines = wrapped(text, wrapWidth - keyword.size() - 1);
    out.append(keyword);
    out.append(u' ');
    for (const QString &line : lines) {
        out.append(u'"');
        out.append(line);
        out.append(u"\"\n");
    }
}

// A text UTF-8 can carry, that is, one without a surrogate that lacks its partner.
std::optional<qsizetype> firstLoneSurrogate(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return i;
    }
    return std::nullopt;
}

QString withoutLoneSurrogates(QString text)
{
    while (const std::optional<qsizetype> at = firstLoneSurrogate(text))
        text[*at] = QChar::ReplacementCharacter;
    return text;
}

// A note line as a comment can hold it: no escapes work there, so a control character but the tab
// becomes U+FFFD, as does a lone surrogate. Notes are for reading and never come back.
QString commentText(const QString &line)
{
    QString text = withoutLoneSurrogates(line);
    for (QChar &c : text)
        if ((c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7F)
            c = QChar::ReplacementCharacter;
    return text;
}

// A PO file is UTF-8, which has no form for a lone surrogate: rather than send a text that would
// come back changed, the writer refuses the document and names the entry.
WriteResult checkCarried(const ExchangeDocument &document)
{
    for (const ExchangeUnit &unit : document.units) {
        const std::pair<const char *, const QString *> texts[] = {
            {"key", &unit.key}, {"source", &unit.source}, {"translation", &unit.translation}};
        for (const auto &[what, text] : texts)
            if (const std::optional<qsizetype> at = firstLoneSurrogate(*text))
                return WriteResult::failure(
                    WriteFailure::WouldLose,
                    QStringLiteral("the %1 of the entry \"%2\" holds the lone surrogate %3, which "
                                   "UTF-8 cannot carry")
                        .arg(QString::fromLatin1(what), withoutLoneSurrogates(unit.key),
                             codePointName(text->at(*at).unicode())));
    }
    if (const std::optional<QString> repeated = firstRepeatedKey(document))
        return WriteResult::failure(WriteFailure::WouldLose,
                                    QStringLiteral("the key \"%1\" comes more than once; msgfmt "
                                                   "refuses a repeated msgctxt")
                                        .arg(*repeated));
    return WriteResult::success();
}

// gettext's language names join language and country with "_" where a language tag has "-".
QString gettextLanguage(QString tag)
{
    return tag.replace(u'-', u'_');
}

// The header gettext's tools look for. The language has no plural forms here: a table has none,
// so every entry is a single msgstr.
void appendHeader(QString &out, const ExchangeDocument &document)
{
    out.append(u"msgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: \\n\"\n\"PO-Revision-Date: ");
    out.append(QDateTime::currentDateTimeUtc().toString(u"yyyy-MM-dd HH:mm+0000"));
    out.append(u"\\n\"\n\"Last-Translator: \\n\"\n\"Language-Team: \\n\"\n\"Language: ");
    out.append(escaped(gettextLanguage(document.targetLanguage)));
    out.append(u"\\n\"\n\"MIME-Version: 1.0\\n\"\n"
               u"\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
               u"\"Content-Transfer-Encoding: 8bit\\n\"\n"
               u"\"Plural-Forms: nplurals=1; plural=0;\\n\"\n");
    // PO has no field for the language translated from; this one is our own, as "X-" allows.
    if (!document.sourceLanguage.isEmpty()) {
        out.append(u"\"X-Source-Language: ");
        out.append(escaped(gettextLanguage(document.sourceLanguage)));
        out.append(u"\\n\"\n");
    }
}

// `msgfmt -c` wants a translation to begin and end with a line feed exactly where its source
// does.
bool lineBreaksAtEndsMatch(const QString &source, const QString &translation)
{
    return source.startsWith(u'\n') == translation.startsWith(u'\n') &&
           source.endsWith(u'\n') == translation.endsWith(u'\n');
}

void appendUnit(QString &out, const ExchangeUnit &unit)
{
    out.append(u'\n');
    // Notes are for the translator to read and never come back; a comment runs to the end of its
    // line, so each line of a note is a comment of its own.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    for (const QString &note : unit.notes) {
        for (const QString &line : note.split(lineBreak)) {
            out.append(line.isEmpty() ? QStringView(u"#.") : QStringView(u"#. "));
            out.append(commentText(line));
            out.append(u'\n');
        }
    }
    const QString translation =
        unit.status == ExchangeStatus::NeedsWork ? QString() : unit.translation;
    // A translation whose line breaks at the ends differ from its source's would fail `msgfmt
    // -c`. It goes out as fuzzy: the translator sees it as a suggestion to review, msgfmt passes
    // over it, and a fuzzy translation read back counts as none.
    if (!translation.isEmpty() && !lineBreaksAtEndsMatch(unit.source, translation))
        out.append(u"#, fuzzy\n");
    appendString(out, u"msgctxt", unit.key);
    appendString(out, u"msgid", unit.source);
    appendString(out, u"msgstr", translation);
}

} // namespace

WriteResult writePo(QIODevice &device, const ExchangeDocument &document)
{
    if (WriteResult carried = checkCarried(document); !carried.ok)
        return carried;
    QString text;
    appendHeader(text, document);
    for (const ExchangeUnit &unit : document.units) {
        appendUnit(text, unit);
        if (text.size() >= chunkSize) {
            const QByteArray bytes = text.toUtf8();
            if (WriteResult result = writeAll(device, bytes.constData(), bytes.size()); !result.ok)
                return result;
            text.clear();
        }
    }
    const QByteArray bytes = text.toUtf8();
    return writeAll(device, bytes.constData(), bytes.size());
}

} // namespace Quillet
