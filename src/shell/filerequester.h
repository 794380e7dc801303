#pragma once

#include <QString>

class QWidget;

enum class FileRequesterKind { Open, Save };

// Qt's own file dialog, modal over `parent`, the same on every desktop. It opens in the folder part
// of `defaultPath` and proposes the rest as the file name (unless that holds a character no file
// name may have), offers the one file type of `pattern` ("description|filter"), returns a typed
// name of a missing file unchanged (also when opening), adds no ending, never asks before
// overwriting and leaves the working folder alone. Returns the chosen path, or the empty text when
// cancelled.
QString askFilePath(QWidget *parent, FileRequesterKind kind, const QString &title,
                    const QString &defaultPath, const QString &pattern);
