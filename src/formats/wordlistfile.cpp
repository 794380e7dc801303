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

namespace {

// The bytes of the list at `path`; none, and success, when there is no file yet.
ReadResult readBytes(const QString &path, QByteArray &bytes)
{
    bytes.clear();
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
    if (!result.ok && result.reason == ReadFailure::CannotOpen &&
        result.cause == SystemCause::Missing) {
        bytes.clear();
        return ReadResult::success();
    }
    return result;
}

} // namespace

ReadResult WordListFile::read(const QString &path)
{
    QByteArray bytes;
    const ReadResult result = readBytes(path, bytes);
    if (result.ok)
        list = wordsOf(bytes);
    return result;
}

WriteResult WordListFile::addAndSave(const QString &word, const QString &path)
{
    if (!list.contains(word))
        list.append(word);
    // The file is read again and the word added at its end, so that words another program wrote
    // since it was read stay, and its lines stay as they were, bytes and all. A list that cannot
    // be read is never replaced.
    QByteArray bytes;
    if (const ReadResult read = readBytes(path, bytes); !read.ok)
        return WriteResult::failure(WriteFailure::CannotWrite, read.error, read.cause);
    const QStringList onDisk = wordsOf(bytes);
    for (const QString &each : onDisk) {
        if (!list.contains(each))
            list.append(each);
    }
    if (onDisk.contains(word))
        return WriteResult::success();
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        bytes += '\n';
    bytes += word.toUtf8();
    bytes += '\n';
    return writeFileAtomically(path, [&bytes](QIODevice &device) {
        return writeAll(device, bytes.constData(), bytes.size());
    });
}

} // namespace Quillet
