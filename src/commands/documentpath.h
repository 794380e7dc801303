#pragma once

#include <QString>
#include <QStringView>

namespace Quillet {

// Where a path's folder ends, for the document commands and the file requesters.

// The position of the last folder separator in `path` ("/", and on Windows "\" too), or -1.
qsizetype lastPathSeparator(QStringView path);

// The text of `path` up to and including its last folder separator; empty when it has none.
QString folderPart(const QString &path);

} // namespace Quillet
