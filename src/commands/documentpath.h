#pragma once

#include <QString>
#include <QStringView>

namespace Quillet {

// How the document commands take a path apart into its folder and its name.

// The position of the last folder separator in `path` ("/", and on Windows "\" too), or -1.
qsizetype lastPathSeparator(QStringView path);

// The text of `path` up to and including its last folder separator; empty when it has none.
QString folderPart(const QString &path);

} // namespace Quillet
