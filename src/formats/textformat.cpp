#include "textformat.h"

#include "atomicfilewriter.h"
#include "littleendianwriter.h"
#include "table/stringtable.h"
#include "tablelimits.h"
#include "writercursor.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

constexpr QStringView lineEnd = u"\r\n";
constexpr QStringView escapedLineFeed = u"\\n";
constexpr QStringView lineFeed = u"\n";

// Hands `text` to `append` piece by piece with every `pattern` replaced by `replacement`, scanning
// from left to right and going on right after each match, so replacements never overlap and are
// never scanned again. Export streams through it; the two escape functions collect the pieces.
template <typename Append>
void forEachReplacedPiece(QStringView text, QStringView pattern, QStringView replacement,
                          Append append)
{
    // Searching for the first unit alone is much faster than a search for the whole pattern.
    const QChar patternStart = pattern.front();
    qsizetype from = 0;
    const bool oneUnit = pattern.size() == 1; // found whole where its first unit is
    for (qsizetype at = 0; (at = text.indexOf(patternStart, at)) >= 0;) {
        if (!oneUnit && !text.sliced(at).startsWith(pattern)) {
            ++at;
            continue;
        }
        append(text.sliced(from, at - from));
        append(replacement);
        at += pattern.size();
        from = at;
    }
    append(text.sliced(from));
}

QString replaceAll(QStringView text, QStringView pattern, QStringView replacement)
{
    QString result;
    result.reserve(text.size());
    forEachReplacedPiece(text, pattern, replacement,
                         [&result](QStringView piece) { result.append(piece); });
    return result;
}

// What both writers write, to the device they are given.
WriteResult writeTextTable(QIODevice &device, const StringTable &table, LossWatch *watch = nullptr)
{
    LittleEndianWriter writer(device);
    const auto write = [&writer](QStringView text) {
        writer.units(text);
    };
    writer.word(0xFEFF);
    write(textHeaderLine);
    write(lineEnd);
    for (const StringEntry &entry : table.entries()) {
        if (!writer.result().ok)
            break;
        write(u"{");
        write(entry.key);
        write(u"}");
        forEachReplacedPiece(entry.value, lineFeed, escapedLineFeed, write);
        write(lineEnd);
        // Checked once written, while its texts are still in the cache; a refused write keeps
        // none of what it wrote.
        if (watch && !watch->admits(textFileFormat, entry))
            return lossRefused();
    }
    writer.flush();
    return writer.result();
}

} // namespace

WriteResult exportText(QIODevice &device, StringTable &table)
{
    leaveCursorOnLastEntry(table);
    if (WriteResult limits = checkTableLimits(table); !limits.ok)
        return limits;
    return writeTextTable(device, table);
}

WriteResult exportTextToPath(const QString &path, StringTable &table, LossWatch *watch,
                             ReplacePolicy policy)
{
    leaveCursorOnLastEntry(table);
    // Checked before any file is created, so a table the reader would refuse leaves no trace.
    if (WriteResult limits = checkTableLimits(table); !limits.ok)
        return limits;
    return writeFileAtomically(
        path, [&](QIODevice &device) { return writeTextTable(device, table, watch); }, policy);
}

WriteResult exportTextWithEnding(const QString &basePath, StringTable &table, ReplacePolicy policy)
{
    return exportTextToPath(textFileFormat.fileName(basePath), table, nullptr, policy);
}

QString escapeValue(QStringView value)
{
    return replaceAll(value, lineFeed, escapedLineFeed);
}

QString unescapeValue(QStringView value)
{
    return replaceAll(value, escapedLineFeed, lineFeed);
}

} // namespace Quillet
