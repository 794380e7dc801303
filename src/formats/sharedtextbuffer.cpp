#include "sharedtextbuffer.h"

#include "platform/hugepages.h"

#include <QtEndian>

#include <algorithm>
#include <cstdint>

// A text is cut out of the storage through QString::DataPointer, Qt's own array pointer rather
// than its stable interface. It was written against Qt 6.4 and holds for the Qt 6 series; a new
// major version must be checked again (tst_sharedtexts is the test of it).
static_assert(QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(7, 0, 0),
              "check SharedTextBuffer::text against this Qt's QString::DataPointer");

namespace Quillet {

namespace {

constexpr qint64 hugePage = qint64(hugePageSize);

} // namespace

char *SharedTextBuffer::reserve(qint64 count)
{
    // One unit more than the bytes need, so an odd last byte has a high byte to clear.
    const qsizetype units = firstUnit + qsizetype(count / 2 + 1);
    if (storage.size() < units)
        storage.resize(std::max(units, 2 * storage.size()));
    return reinterpret_cast<char *>(storage.data() + firstUnit);
}

char *SharedTextBuffer::reserveWhole(qint64 count)
{
    // Every 4 KiB page touched for the first time is a page fault, and on a virtual machine each
    // costs far more than copying the page: reading a large file into fresh memory spent most of
    // its time there. Huge pages cut those faults 512-fold. The bytes start at the first huge-page
    // boundary inside the storage, which holds two huge pages more than the file so that the
    // whole file lies in aligned huge pages; the slack is never touched, so it takes no memory.
    if (storage.isEmpty() && count >= hugePage) {
        storage.resize(qsizetype((count + 2 * hugePage) / 2 + 1));
        char *raw = reinterpret_cast<char *>(storage.data());
        const auto address = reinterpret_cast<std::uintptr_t>(raw);
        const std::uintptr_t aligned = (address + hugePage - 1) & ~std::uintptr_t(hugePage - 1);
        firstUnit = qsizetype(aligned - address) / 2;
        // Only advice: where the system has no huge pages the read works the same, page by page.
        adviseHugePages(reinterpret_cast<void *>(aligned), size_t(count + 2));
        return raw + 2 * firstUnit;
    }
    return reserve(count);
}

void SharedTextBuffer::setSize(qint64 count)
{
    byteCount = count;
    if (count % 2 != 0)
        reinterpret_cast<char *>(storage.data() + firstUnit)[count] = 0;
}

int SharedTextBuffer::word(qint64 offset) const
{
    if (offset + 2 <= byteCount)
        return qint16(qFromLittleEndian<quint16>(bytes() + offset));
    if (offset + 1 == byteCount)
        return uchar(bytes()[offset]);
    return 0;
}

QString SharedTextBuffer::text(qint64 offset, qsizetype units) const
{
    units = std::min<qint64>(units, std::max<qint64>(byteCount - offset + 1, 0) / 2);
    const char16_t *start =
        reinterpret_cast<const char16_t *>(storage.constData()) + firstUnit + offset / 2;
    // Qt's own search: a block scan of our own took only 8% off reading the max table.
    if (const qsizetype zero = QStringView(start, units).indexOf(QChar(0)); zero >= 0)
        units = zero;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // A copy of the storage's pointer takes one more reference; narrowing it to the text makes it
    // a string of its own that shares the buffer.
    QString::DataPointer shared = storage.data_ptr();
    shared.setBegin(const_cast<char16_t *>(start));
    shared.size = units;
    return QString(std::move(shared));
#else
    QString copy(units, Qt::Uninitialized);
    qFromLittleEndian<quint16>(start, units, copy.data());
    return copy;
#endif
}

} // namespace Quillet
