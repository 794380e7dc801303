#include "commandfiles.h"
#include "entrymessages.h"
#include "table/stringtable.h"
#include "toolcommand.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace Quillet {

namespace {

// What one table holds under each key: its entries in table order; the first one counts for the
// key's value.
using EntriesByKey = QHash<QStringView, std::vector<const StringEntry *>>;

EntriesByKey entriesByKey(const StringTable &table)
{
    EntriesByKey byKey;
    byKey.reserve(table.size());
    for (const StringEntry &entry : table.entries())
        byKey[entry.key].push_back(&entry);
    return byKey;
}

bool sameValues(const std::vector<const StringEntry *> &a,
                const std::vector<const StringEntry *> &b)
{
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const StringEntry *x, const StringEntry *y) { return x->value == y->value; });
}

// The keys of `a` (first entries only) that B also has but that stand elsewhere among the keys
// both share: all but a longest run that keeps its order, so a key moved from the end to the top
// counts as one move, not as every key it passed.
QSet<QStringView> movedKeys(const StringTable &a, const EntriesByKey &inA, const StringTable &b)
{
    QHash<QStringView, qsizetype> placeInB;
    for (const StringEntry &entry : b.entries()) {
        if (inA.contains(entry.key) && !placeInB.contains(entry.key))
            placeInB.insert(entry.key, placeInB.size());
    }
    std::vector<QStringView> shared;
    std::vector<qsizetype> places;
    for (const StringEntry &entry : a.entries()) {
        if (inA.value(entry.key).front() == &entry && placeInB.contains(entry.key)) {
            shared.push_back(entry.key);
            places.push_back(placeInB.value(entry.key));
        }
    }
    // Longest increasing run of places (patience sorting), remembering each element's predecessor.
    std::vector<qsizetype> tails; // index into `places` of the smallest tail of each length
    std::vector<qsizetype> before(places.size(), -1);
    for (qsizetype i = 0; i < qsizetype(places.size()); ++i) {
        const auto at =
            std::lower_bound(tails.begin(), tails.end(), places[i],
                             [&](qsizetype t, qsizetype place) { return places[t] < place; });
        if (at != tails.begin())
            before[i] = *(at - 1);
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<bool> kept(places.size(), false);
    for (qsizetype i = tails.empty() ? -1 : tails.back(); i >= 0; i = before[i])
        kept[i] = true;
    QSet<QStringView> moved;
    for (std::size_t i = 0; i < shared.size(); ++i) {
        if (!kept[i])
            moved.insert(shared[i]);
    }
    return moved;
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
        const EntriesByKey inA = entriesByKey(a);
        const EntriesByKey inB = entriesByKey(b);
        const QSet<QStringView> moved = movedKeys(a, inA, b);
        bool printed = false;
        const auto print = [&](QStringView mark, QStringView key, const QString &note = {}) {
            console.printLine(QString(mark.toString() + singleLineText(key) + note));
            printed = true;
        };
        for (const StringEntry &entry : a.entries()) {
            const std::vector<const StringEntry *> &ofA = inA.value(entry.key);
            if (ofA.front() != &entry)
                continue; // a repeated key is reported once, at its first entry
            const auto found = inB.constFind(entry.key);
            if (found == inB.cend()) {
                print(u"- ", entry.key);
                continue;
            }
            const std::vector<const StringEntry *> &ofB = *found;
            if (ofB.front()->value != entry.value) {
                print(u"~ ", entry.key);
                if (showValues) {
                    console.printLine(QString(u"  - " + singleLineText(entry.value)));
                    console.printLine(QString(u"  + " + singleLineText(ofB.front()->value)));
                }
            }
            if (moved.contains(entry.key))
                print(u"> ", entry.key);
            if ((ofA.size() > 1 || ofB.size() > 1) &&
                !sameValues({ofA.begin() + 1, ofA.end()}, {ofB.begin() + 1, ofB.end()}))
                print(u"* ", entry.key,
                      QStringLiteral(" (%1 in A, %2 in B)").arg(ofA.size()).arg(ofB.size()));
        }
        for (const StringEntry &entry : b.entries()) {
            if (inB.value(entry.key).front() == &entry && !inA.contains(entry.key))
                print(u"+ ", entry.key);
        }
        if (identical(a, b))
            return ExitSuccess;
        // Same keys, values and repeats, in the same order by first entries: only where the later
        // entries of repeated keys stand differs.
        if (!printed)
            console.printLine(u"> (repeated entries stand in another order)");
        return ExitFound;
    };
    return command;
}

} // namespace Quillet
