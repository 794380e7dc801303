#include "wordlistfile.h"

#include "atomicfilewriter.h"
#include "filereader.h"

#include <QIODevice>
#include <QSet>

namespace Quillet {

namespace {

// Far more than any project accepts beyond its dictionary (a whole language's dictionary is a few
// megabytes), so that a pipe or a file of something else ends the read rather than filling memory.
constexpr qint64 wordListMaxFileSize = 64 * 1024 * 1024;

const QString wordListSuffix = QStringLiteral(".words.txt");

QStringList wordsOf(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    QStringList words;
    QSet<QStringView> seen;
    for (const QStringView line : QStringView(text).tokenize(u'\n')) {
        const QStringView word = line.trimmed();
        if (!word.isEmpty() && !seen.contains(word)) {
            seen.insert(word);
            words.append(word.toString());
        }
    }
    return words;
}

} // namespace

QString WordListFile::pathFor(const QString &tablePath)
{
    return tablePath + wordListSuffix;
}

ReadResult WordListFile::read(const QString &path)
{
    QByteArray bytes;
    const ReadResult result = readFile(path, [&bytes](QIODevice &device) {
        // A pipe gives its data a piece at a time.
        for (QByteArray piece; bytes.size() <= wordListMaxFileSize; bytes += piece) {
            piece = device.read(wordListMaxFileSize + 1 - bytes.size());
            if (piece.isEmpty())
                break;
        }
        if (bytes.size() > wordListMaxFileSize)
            return ReadResult::failure(
                ReadFailure::TooLarge,
                QStringLiteral("the word list goes on past %1 bytes").arg(wordListMaxFileSize));
        return ReadResult::success();
    });
    if (!result.ok) {
        if (result.reason == ReadFailure::CannotOpen && result.cause == SystemCause::Missing) {
            list.clear();
            return ReadResult::success();
        }
        return result;
    }
    list = wordsOf(bytes);
    return result;
}

WriteResult WordListFile::addAndSave(const QString &word, const QString &path)
{
    if (!list.contains(word))
        list.append(word);
    QByteArray bytes;
    for (const QString &each : std::as_const(list)) {
        bytes += each.toUtf8();
        bytes += '\n';
    }
    return writeFileAtomically(path, [&bytes](QIODevice &device) {
        return writeAll(device, bytes.constData(), bytes.size());
    });
}

} // namespace Quillet
