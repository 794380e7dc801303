#include "commandfiles.h"
#include "entrymessages.h"
#include "table/stringtable.h"
#include "toolcommand.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace Quillet {

namespace {

// Where one key stands in the two tables.
struct KeyPlaces
{
    const StringEntry *firstA = nullptr;
    const StringEntry *firstB = nullptr;
    // The entries after the first, where the key repeats; empty for most keys.
    std::vector<const StringEntry *> laterA;
    std::vector<const StringEntry *> laterB;
    qsizetype placeInB = -1; // among B's first entries of the keys A also has
    bool moved = false;
};

// Both tables by key, built in one walk of each; the keys only B has, in B's order.
struct KeyedTables
{
    QHash<QStringView, KeyPlaces> keys;
    std::vector<QStringView> onlyInB;
};

KeyedTables keyTables(const StringTable &a, const StringTable &b)
{
    KeyedTables keyed;
    keyed.keys.reserve(a.size() + b.size());
    for (const StringEntry &entry : a.entries()) {
        KeyPlaces &places = keyed.keys[entry.key];
        if (places.firstA)
            places.laterA.push_back(&entry);
        else
            places.firstA = &entry;
    }
    qsizetype sharedKeys = 0;
    for (const StringEntry &entry : b.entries()) {
        KeyPlaces &places = keyed.keys[entry.key];
        if (places.firstB) {
            places.laterB.push_back(&entry);
            continue;
        }
        places.firstB = &entry;
        if (places.firstA)
            places.placeInB = sharedKeys++;
        else
            keyed.onlyInB.push_back(entry.key);
    }
    return keyed;
}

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
        "\\0. Lines for A's keys come first, in A's order, then B's new keys in B's order; when "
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
        KeyedTables keyed = keyTables(a, b);
        // A's keys in A's order, each once; the pointers stay valid since no key is added now.
        std::vector<KeyPlaces *> keysOfA;
        std::vector<KeyPlaces *> shared;
        for (const StringEntry &entry : a.entries()) {
            KeyPlaces &places = *keyed.keys.find(entry.key);
            if (places.firstA != &entry)
                continue; // a repeated key is reported once, at its first entry
            keysOfA.push_back(&places);
            if (places.firstB)
                shared.push_back(&places);
        }
        markMovedKeys(shared);
        bool printed = false;
        const auto print = [&](QStringView mark, QStringView key, const QString &note = {}) {
            console.printLine(QString(mark.toString() + singleLineText(key) + note));
            printed = true;
        };
        for (const KeyPlaces *places : keysOfA) {
            const QStringView key = places->firstA->key;
            if (!places->firstB) {
                print(u"- ", key);
                continue;
            }
            if (places->firstB->value != places->firstA->value) {
                print(u"~ ", key);
                if (showValues) {
                    console.printLine(QString(u"  - " + singleLineText(places->firstA->value)));
                    console.printLine(QString(u"  + " + singleLineText(places->firstB->value)));
                }
            }
            if (places->moved)
                print(u"> ", key);
            if (!sameValues(places->laterA, places->laterB))
                print(u"* ", key,
                      QStringLiteral(" (%1 in A, %2 in B)")
                          .arg(places->laterA.size() + 1)
                          .arg(places->laterB.size() + 1));
        }
        for (QStringView key : keyed.onlyInB)
            print(u"+ ", key);
        // Same keys, values and repeats, in the same order by first entries: only where the later
        // entries of repeated keys stand differs.
        if (!printed)
            console.printLine(u"> (repeated entries stand in another order)");
        return ExitFound;
    };
    return command;
}

} // namespace Quillet
