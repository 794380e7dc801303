#include "commandfiles.h"
#include "entrymessages.h"
#include "table/stringtable.h"
#include "toolcommand.h"

#include <QHash>

#include <algorithm>
#include <bit>
#include <span>
#include <vector>

namespace Quillet {

namespace {

// Where one key stands in the two tables.
struct KeyPlaces
{
    QStringView key;
    const StringEntry *firstA = nullptr;
    const StringEntry *firstB = nullptr;
    qsizetype placeInB = -1; // among B's first entries of the keys A also has
    qsizetype repeats = -1;  // where the key repeats: its place among the keys' repeats
    bool moved = false;
};

// The entries after the first, for a key that repeats in either table.
struct Repeats
{
    std::vector<const StringEntry *> laterA;
    std::vector<const StringEntry *> laterB;
};

// Both tables by key, built in one walk of each: every key once, A's keys first in A's order,
// then those only B has in B's order. The keys are found through an open-addressing index of
// places, a power of two at least twice the entries, so a look-up is a hash and a compare or two
// and nothing is allocated per key.
class KeyedTables
{
public:
    KeyedTables(const StringTable &a, const StringTable &b)
    {
        const std::size_t entries = std::size_t(a.size() + b.size());
        places.reserve(entries);
        buckets.assign(std::bit_ceil(2 * entries + 2), -1);
        for (const StringEntry &entry : a.entries()) {
            KeyPlaces &key = placesOf(entry.key);
            if (key.firstA)
                repeatsOf(key).laterA.push_back(&entry);
            else
                key.firstA = &entry;
        }
        keysOfA = qsizetype(places.size());
        qsizetype sharedKeys = 0;
        for (const StringEntry &entry : b.entries()) {
            KeyPlaces &key = placesOf(entry.key);
            if (key.firstB) {
                repeatsOf(key).laterB.push_back(&entry);
                continue;
            }
            key.firstB = &entry;
            if (key.firstA)
                key.placeInB = sharedKeys++;
        }
    }

    std::span<KeyPlaces> ofA() { return std::span(places).first(std::size_t(keysOfA)); }
    std::span<KeyPlaces> onlyInB() { return std::span(places).subspan(std::size_t(keysOfA)); }
    // The key's repeats; empty when it stands once in each table that has it.
    const Repeats &repeatsOf(const KeyPlaces &key) const
    {
        return key.repeats < 0 ? none : repeats[std::size_t(key.repeats)];
    }

private:
    KeyPlaces &placesOf(QStringView key)
    {
        // Seeded per process, as QHash is, so crafted keys cannot make every look-up collide.
        static const std::size_t seed = QHashSeed::globalSeed();
        const std::size_t mask = buckets.size() - 1;
        for (std::size_t bucket = qHash(key, seed) & mask;; bucket = (bucket + 1) & mask) {
            if (buckets[bucket] < 0) {
                buckets[bucket] = qsizetype(places.size());
                places.push_back({key});
                return places.back();
            }
            KeyPlaces &found = places[std::size_t(buckets[bucket])];
            if (found.key == key)
                return found;
        }
    }
    Repeats &repeatsOf(KeyPlaces &key)
    {
        if (key.repeats < 0) {
            key.repeats = qsizetype(repeats.size());
            repeats.emplace_back();
        }
        return repeats[std::size_t(key.repeats)];
    }

    std::vector<KeyPlaces> places;  // reserved for every entry, so a place never moves
    std::vector<qsizetype> buckets; // an index into `places`, or -1
    std::vector<Repeats> repeats;
    qsizetype keysOfA = 0;
    const Repeats none;
};

bool sameValues(const std::vector<const StringEntry *> &a,
                const std::vector<const StringEntry *> &b)
{
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const StringEntry *x, const StringEntry *y) { return x->value == y->value; });
}

// Marks the keys, among those both tables hold, that stand elsewhere in B: all but a longest run
// that keeps its order, so a key moved from the end to the top counts as one move, not as every
// key it passed. `shared` holds those keys in A's order.
void markMovedKeys(const std::vector<KeyPlaces *> &shared)
{
    // Longest increasing run of places (patience sorting), remembering each element's predecessor.
    std::vector<qsizetype> tails; // index into `shared` of the smallest tail of each length
    std::vector<qsizetype> before(shared.size(), -1);
    for (qsizetype i = 0; i < qsizetype(shared.size()); ++i) {
        const auto at = std::lower_bound(
            tails.begin(), tails.end(), shared[i]->placeInB,
            [&](qsizetype t, qsizetype place) { return shared[t]->placeInB < place; });
        if (at != tails.begin())
            before[i] = *(at - 1);
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    for (KeyPlaces *places : shared)
        places->moved = true;
    for (qsizetype i = tails.empty() ? -1 : tails.back(); i >= 0; i = before[i])
        shared[i]->moved = false;
}

bool identical(const StringTable &a, const StringTable &b)
{
    if (a.size() != b.size())
        return false;
    const auto entriesOfB = b.entries();
    auto other = entriesOfB.begin();
    for (const StringEntry &entry : a.entries()) {
        if (entry.key != other->key || entry.value != other->value)
            return false;
        ++other;
    }
    return true;
}

QCommandLineOption valuesOption()
{
    return QCommandLineOption(QStringLiteral("values"),
                              QStringLiteral("Show the old and the new value under each changed "
                                             "key, escaped as dump escapes them."));
}

} // namespace

ToolCommand diffCommand()
{
    ToolCommand command;
    command.name = QStringLiteral("diff");
    command.synopsis = QStringLiteral("[--values] A B");
    command.description = QStringLiteral(
        "Compares two tables and prints one line per way they would save differently: \"- KEY\" "
        "for a key only in A, \"+ KEY\" for a key only in B, \"~ KEY\" for a key whose value "
        "differs (the first entry of each key counts), \"> KEY\" for a key that moved among the "
        "keys both tables hold, and \"* KEY (N in A, M in B)\" for a key whose repeated entries "
        "were added, dropped or changed. CR, LF and U+0000 in a key are shown as \\r, \\n and "
        "\\0, other terminal controls and bidirectional overrides as \\u and four hex digits. "
        "Lines for A's keys come first, in A's order, then B's new keys in B's order; when "
        "only the places of later repeated entries differ, one line says so. Exits with 0 only "
        "when the tables are identical entry for entry, else 1.");
    command.options = {valuesOption()};
    command.arguments = {{QStringLiteral("A"), QStringLiteral("The old table.")},
                         {QStringLiteral("B"), QStringLiteral("The new table.")}};
    command.minimumArguments = 2;
    command.maximumArguments = 2;
    command.run = [](const QCommandLineParser &parser, ToolConsole &console) {
        const QStringList paths = parser.positionalArguments();
        const bool showValues = parser.isSet(valuesOption());
        StringTable a;
        StringTable b;
        if (!readInputTable(paths[0], a, console) || !readInputTable(paths[1], b, console))
            return ExitFailure;
        if (identical(a, b))
            return ExitSuccess;
        KeyedTables keyed(a, b);
        std::vector<KeyPlaces *> shared;
        for (KeyPlaces &places : keyed.ofA()) {
            if (places.firstB)
                shared.push_back(&places);
        }
        markMovedKeys(shared);
        bool printed = false;
        const auto print = [&](QStringView mark, QStringView key, const QString &note = {}) {
            console.printLine(QString(mark.toString() + singleLineText(key) + note));
            printed = true;
        };
        for (const KeyPlaces &places : keyed.ofA()) {
            const QStringView key = places.key;
            if (!places.firstB) {
                print(u"- ", key);
                continue;
            }
            if (places.firstB->value != places.firstA->value) {
                print(u"~ ", key);
                if (showValues) {
                    console.printLine(QString(u"  - " + singleLineText(places.firstA->value)));
                    console.printLine(QString(u"  + " + singleLineText(places.firstB->value)));
                }
            }
            if (places.moved)
                print(u"> ", key);
            const Repeats &repeats = keyed.repeatsOf(places);
            if (!sameValues(repeats.laterA, repeats.laterB))
                print(u"* ", key,
                      QStringLiteral(" (%1 in A, %2 in B)")
                          .arg(repeats.laterA.size() + 1)
                          .arg(repeats.laterB.size() + 1));
        }
        for (const KeyPlaces &places : keyed.onlyInB())
            print(u"+ ", places.key);
        // Same keys, values and repeats, in the same order by first entries: only where the later
        // entries of repeated keys stand differs.
        if (!printed)
            console.printLine(u"> (repeated entries stand in another order)");
        return ExitFound;
    };
    return command;
}

} // namespace Quillet
