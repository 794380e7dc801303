#pragma once

#include <QString>

namespace Quillet {

// A file's bytes held once, in the storage of a QString, with the texts of the file handed out as
// strings that share that storage instead of each holding a copy. Every shared text counts as a
// reference to the whole buffer, so the buffer lives as long as any text cut from it, copies of
// those texts included, and a text that is changed is copied first by QString's copy-on-write:
// nothing can ever refer to freed memory. Texts are UTF-16LE at even offsets, already the
// machine's order on little-endian hosts; big-endian hosts copy each text in their own order.
//
// A shared text is not followed by U+0000 as a QString's own storage is; code that needs that
// terminator asks for it through QString::utf16() only on strings of its own making.
class SharedTextBuffer
{
public:
    // The bytes held so far.
    qint64 size() const { return byteCount; }
    const char *bytes() const
    {
        return reinterpret_cast<const char *>(storage.constData() + firstUnit);
    }
    // Room for `count` bytes, their content undefined beyond the bytes already held; only before
    // any text is cut, since growing may move the storage.
    char *reserve(qint64 count);
    // The same for an empty buffer that will take a file of `count` bytes whole, laid out so that
    // filling it costs as few page faults as the system allows.
    char *reserveWhole(qint64 count);
    // Marks the first `count` bytes as held.
    void setSize(qint64 count);

    // The little-endian signed word at `offset`; a single last byte is that byte, nothing is 0.
    int word(qint64 offset) const;
    // The text of up to `units` code units at `offset` (even), cut where the bytes end (an odd
    // last byte counts as a unit whose high byte is 0) and at its first U+0000.
    QString text(qint64 offset, qsizetype units) const;

private:
    QString storage;
    qsizetype firstUnit = 0; // where the bytes begin in the storage
    qint64 byteCount = 0;
};

} // namespace Quillet
