/*
 * Finds the last folder separator and cuts a path just after it.
 */
#include "documentpath.h"

namespace Quillet {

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
    // With no separator, -1 plus 1 gives left(0): empty.
    return path.left(lastPathSeparator(path) + 1);
}

} // namespace Quillet
