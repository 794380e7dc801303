#pragma once

#include "formatresult.h"

#include <QIODevice>

namespace Quillet {

class SharedTextBuffer;

// Loads a binary table's bytes from `device` into `buffer`. A file of known size is read whole in
// one go; a pipe is read only as far as the entries its header announces reach (with
// `throughToEnd`, on to its end, the bytes after the closing word counted but not kept).
// `deviceBytes` receives how many bytes the device gave in all. A device that gives more bytes than
// the format's largest file is refused (TooLarge): no reader runs without bound on endless input.
ReadResult loadBinaryFile(QIODevice &device, SharedTextBuffer &buffer, bool throughToEnd,
                          qint64 &deviceBytes);

} // namespace Quillet
