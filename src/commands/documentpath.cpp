#include "documentpath.h"

#include "tools/textmatch.h"

namespace Quillet {

bool hasBinaryTableEnding(QStringView path)
{
    return path.size() >= binaryTableEnding.size() &&
           lowerText(path.right(binaryTableEnding.size())) == binaryTableEnding;
}

QString documentBaseOf(const QString &path)
{
    return hasBinaryTableEnding(path) ? path.chopped(binaryTableEnding.size()) : path;
}

qsizetype lastPathSeparator(QStringView path)
{
    qsizetype position = path.lastIndexOf(u'/');
#ifdef Q_OS_WIN
    position = qMax(position, path.lastIndexOf(u'\\'));
#endif
    return position;
}

QString folderPart(const QString &path)
{
    return path.left(lastPathSeparator(path) + 1);
}

} // namespace Quillet
