#pragma once

#include <QByteArray>

namespace Quillet {

// The one replacement file being written, which a signal that ends the process removes first.
void rememberPending(const QByteArray &name);
void forgetPending();

// A name of its own in `folder`, short whatever the target's name (a name of 250 bytes plus a
// suffix would pass the file system's limit of 255), hidden, and unlikely to be taken:
// ".quillet-" and ten letters or digits, then ".tmp".
QByteArray temporaryNameIn(const QByteArray &folder);

} // namespace Quillet
