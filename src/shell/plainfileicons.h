#pragma once

#include <QFileIconProvider>

namespace Quillet {

// Icons and type names for the file requesters that come from a file's name and kind alone. Qt's
// own provider reads a file's first bytes to guess its type, and reading some files blocks for
// good (/proc/kmsg, a FIFO without a writer), which would freeze the requester and the editor.
class PlainFileIcons : public QFileIconProvider
{
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;
};

} // namespace Quillet
