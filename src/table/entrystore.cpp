#include "entrystore.h"

#include "platform/hugepages.h"

#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define QUILLET_ENTRIES_ON_THE_HEAP
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLET_ENTRIES_ON_THE_HEAP
#endif
#endif

namespace Quillet {

#ifdef QUILLET_ENTRIES_ON_THE_HEAP

void *takeEntryPlace(std::size_t size)
{
    return ::operator new(size);
}

void giveBackEntryPlace(void *place)
{
    ::operator delete(place);
}

#else

namespace {

// One huge page: its first touch maps all of it at once, where 4 KiB pages fault 512 times.
constexpr std::size_t slabSize = hugePageSize;

struct FreePlace
{
    FreePlace *next;
};

// The slabs are kept for the life of the process; freed places are reused, never returned.
struct EntryStore
{
    std::mutex guard;
    FreePlace *freePlaces = nullptr;
    char *slabNext = nullptr;
    char *slabEnd = nullptr;
};

EntryStore &store()
{
    static EntryStore *const theStore = new EntryStore; // lives as long as the entries in it
    return *theStore;
}

} // namespace

void *takeEntryPlace(std::size_t size)
{
    // Every entry takes the same size, so a freed place fits any later entry.
    size = (size + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
    EntryStore &entries = store();
    const std::lock_guard lock(entries.guard);
    if (FreePlace *place = entries.freePlaces) {
        entries.freePlaces = place->next;
        return place;
    }
    if (entries.slabNext == nullptr || std::size_t(entries.slabEnd - entries.slabNext) < size) {
        void *slab = takeHugePages(slabSize);
        entries.slabNext = static_cast<char *>(slab);
        entries.slabEnd = entries.slabNext + slabSize;
    }
    void *place = entries.slabNext;
    entries.slabNext += size;
    return place;
}

void giveBackEntryPlace(void *place)
{
    if (!place)
        return;
    EntryStore &entries = store();
    const std::lock_guard lock(entries.guard);
    entries.freePlaces = new (place) FreePlace{entries.freePlaces};
}

#endif

} // namespace Quillet
