/*
 * Gives a FileFormat its ending tests and file names, all built from its one `ending` field, and
 * makes the one failure a writer returns when a LossWatch stops it.
 */
#include "fileformat.h"

#include "table/textmatch.h"

namespace Quillet {

bool FileFormat::hasEnding(QStringView path, EndingCase endingCase) const
{
    if (endingCase == EndingCase::Exact)
        return path.endsWith(ending);
    // The size check comes first so right() never asks for more than the path holds; only that
    // tail is folded and compared with the ending, which is already in small letters.
    return path.size() >= ending.size() && lowerText(path.right(ending.size())) == ending;
}

QString FileFormat::withoutEnding(const QString &path, EndingCase endingCase) const
{
    return hasEnding(path, endingCase) ? path.chopped(ending.size()) : path;
}

QString FileFormat::fileName(const QString &basePath) const
{
    return basePath + ending;
}

QString FileFormat::requesterPattern(const QString &description) const
{
    return description + QStringLiteral(" (*") + ending + QStringLiteral(")|*") + ending;
}

WriteResult lossRefused()
{
    return WriteResult::failure(WriteFailure::WouldLose,
                                QStringLiteral("an entry would not come back unchanged from the "
                                               "format; nothing written"));
}

} // namespace Quillet
