#pragma once

#include <QString>
#include <QStringView>

namespace Quillet {

// How the document commands take a path apart: the document's ending and the folder part.

// The ending of every binary table file; the writers append it to the document's base path.
inline constexpr QStringView binaryTableEnding = u".txt.strings.bin";

// True when `path` ends in ".txt.strings.bin" with the letters A-Z in any case.
bool hasBinaryTableEnding(QStringView path);

// The base path of the document read from `path`: the path less its ending when it has one (in any
// letter case), else the whole path, so that a save never lands on a name the user did not choose.
QString documentBaseOf(const QString &path);

// The position of the last folder separator in `path` ("/", and on Windows "\" too), or -1.
qsizetype lastPathSeparator(QStringView path);

// The text of `path` up to and including its last folder separator; empty when it has none.
QString folderPart(const QString &path);

} // namespace Quillet
