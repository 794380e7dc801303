/*
 * Lets minizip read an archive held in memory. The constructor passes the cursor's address to
 * unzOpen2_64 as the file name, and openBytes hands it back as the stream. The other callbacks
 * cast that stream back to the cursor and move its position over the bytes. Writes always report
 * zero bytes, and closing and error queries report success.
 */
#include "ziparchive.h"

#include <algorithm>
#include <cstring>

namespace Quillet {

namespace {

ZipArchive::Cursor &cursorOf(voidpf stream)
{
    return *static_cast<ZipArchive::Cursor *>(stream);
}

// minizip hands the "file name" it was opened with to this callback: here it is the cursor.
voidpf openBytes(voidpf, const void *cursor, int mode)
{
    // Any mode other than plain reading gets no stream.
    if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ)
        return nullptr;
    return const_cast<void *>(cursor);
}

uLong readBytes(voidpf, voidpf stream, void *buffer, uLong size)
{
    ZipArchive::Cursor &cursor = cursorOf(stream);
    // Clamped so a read at or past the end copies nothing. For example, with 100 bytes, position
    // 90 and a request of 64, ten bytes are copied.
    const qint64 left = std::max<qint64>(cursor.bytes.size() - cursor.position, 0);
    const qint64 count = std::min<qint64>(qint64(size), left);
    if (count > 0)
        std::memcpy(buffer, cursor.bytes.data() + cursor.position, size_t(count));
    cursor.position += count;
    return uLong(count);
}

uLong writeNothing(voidpf, voidpf, const void *, uLong)
{
    return 0;
}

ZPOS64_T tellBytes(voidpf, voidpf stream)
{
    return ZPOS64_T(cursorOf(stream).position);
}

long seekBytes(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    ZipArchive::Cursor &cursor = cursorOf(stream);
    qint64 base = 0;
    if (origin == ZLIB_FILEFUNC_SEEK_CUR)
        base = cursor.position;
    else if (origin == ZLIB_FILEFUNC_SEEK_END)
        base = cursor.bytes.size();
    else if (origin != ZLIB_FILEFUNC_SEEK_SET)
        return -1;
    // Refusing a large unsigned offset before the signed cast keeps the sum from overflowing. From
    // position 90, a SEEK_CUR of 20 over 100 bytes gives 110, which is refused.
    if (offset > ZPOS64_T(cursor.bytes.size()))
        return -1;
    const qint64 position = base + qint64(offset);
    if (position > cursor.bytes.size())
        return -1;
    cursor.position = position;
    return 0;
}

int closeBytes(voidpf, voidpf)
{
    return 0;
}

int noError(voidpf, voidpf)
{
    return 0;
}

} // namespace

// The cursor must be set before unzOpen2_64 runs, because its address is the stream.
ZipArchive::ZipArchive(QByteArrayView bytes) : cursor{bytes}
{
    zlib_filefunc64_def functions{openBytes, readBytes,  writeNothing, tellBytes,
                                  seekBytes, closeBytes, noError,      nullptr};
    file = unzOpen2_64(&cursor, &functions);
}

ZipArchive::~ZipArchive()
{
    // The handle is null when minizip could not read the archive's directory.
    if (file)
        unzClose(file);
}

} // namespace Quillet
