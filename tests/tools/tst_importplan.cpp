/*
 * Checks how planImport decides, unit by unit, what an incoming exchange document may do to a
 * translation table, and how applyImport then changes the table. Each plan row fills a translation
 * table and, optionally, a reference table, and turns (key, source, translation) triples into a
 * document. It then plans under two options and compares each item's outcome and table index in
 * file order, the per-outcome counts, the table before and after applying, and whether the plan
 * claims to change it. Two more slots check the reference text carried on a changed source and the
 * order in which added keys land.
 */
#include "table/exchangedocument.h"
#include "table/stringtable.h"
#include "testbytes.h"
#include "tools/importplan.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// An incoming unit as (key, source, translation).
struct Incoming
{
    QString key;
    QString source;
    QString translation;
};
using IncomingList = QList<Incoming>;

// Only key, source and translation are set; the two further members are left empty, so no outcome
// here depends on them.
ExchangeDocument documentOf(const IncomingList &incoming)
{
    ExchangeDocument document;
    for (const Incoming &unit : incoming)
        document.units.append({unit.key, unit.source, unit.translation, {}, {}});
    return document;
}

// Gives each outcome the name the data rows use; RepeatedKey breaks out to the final return, so
// every path returns a string.
QString outcomeName(ImportOutcome outcome)
{
    switch (outcome) {
    case ImportOutcome::Applied:
        return u"applied"_s;
    case ImportOutcome::Added:
        return u"added"_s;
    case ImportOutcome::Unchanged:
        return u"unchanged"_s;
    case ImportOutcome::Empty:
        return u"empty"_s;
    case ImportOutcome::SourceChanged:
        return u"source-changed"_s;
    case ImportOutcome::NotInReference:
        return u"not-in-reference"_s;
    case ImportOutcome::NotInTable:
        return u"not-in-table"_s;
    case ImportOutcome::RepeatedKey:
        break;
    }
    return u"repeated-key"_s;
}

// Every enumerator named in outcomeName. The count check in plan walks this list, so outcomes
// absent from a row are checked to count zero.
const ImportOutcome everyOutcome[] = {ImportOutcome::Applied,       ImportOutcome::Added,
                                      ImportOutcome::Unchanged,     ImportOutcome::Empty,
                                      ImportOutcome::SourceChanged, ImportOutcome::NotInReference,
                                      ImportOutcome::NotInTable,    ImportOutcome::RepeatedKey};

// The reference and the translation most cases start from: "a" translated, "b" empty, "c" left
// as the reference has it, "d" missing.
const EntryList reference{
    {u"a"_s, u"Open"_s}, {u"b"_s, u"Close"_s}, {u"c"_s, u"Save"_s}, {u"d"_s, u"Quit"_s}};
// Lacks "d", which the reference has, so rows can plan a key the table is missing.
const EntryList table{{u"a"_s, u"Ouvrir"_s}, {u"b"_s, u""_s}, {u"c"_s, u"Save"_s}};

} // namespace

// Lets the list of incoming units be a test-data column.
Q_DECLARE_METATYPE(IncomingList)

// Which incoming translations reach a table, matched by key against the reference's sources.
class TestImportPlan : public QObject
{
    Q_OBJECT

private slots:
    // Rules the rows set out: an empty incoming translation never overwrites. Over an empty entry,
    // or over text equal to its source, it is unchanged; for a key the table lacks it is empty and
    // not added. An incoming translation equal to the current one is unchanged even when its
    // source differs. Keys match case-sensitively. The first of a repeated key counts in the file,
    // in the table and in the reference, and later units of that key in the file are repeated-key
    // with the same entry index.
    void plan_data()
    {
        QTest::addColumn<EntryList>("table");
        QTest::addColumn<EntryList>("reference");
        // When false, planImport gets no reference, as in the case-matching row that still fills
        // one; then sources are not compared and any source is taken.
        QTest::addColumn<bool>("withReference");
        QTest::addColumn<IncomingList>("incoming");
        // With this false, a source that differs from the reference's, even by a trailing space,
        // gives source-changed, and a key the reference lacks gives not-in-reference; with it
        // true, the same units are applied or added.
        QTest::addColumn<bool>("acceptChangedSource");
        // With this true, a key the table lacks is added at the end when it carries a translation
        // and its source is not rejected; otherwise it is not-in-table.
        QTest::addColumn<bool>("addMissing");
        QTest::addColumn<QStringList>("outcomes");
        // The index of the table entry the item matched, or -1 when the table lacks the key,
        // whether it is added or not.
        QTest::addColumn<QList<int>>("entryIndexes");
        QTest::addColumn<EntryList>("applied"); // the table after applyImport

        // A lambda's deduced return type would be a copy of the row, so it returns the row's
        // address and each use dereferences it.
        const auto row = [](const char *name) {
            return &QTest::newRow(name);
        };
        *row("a new translation") << table << reference << true
                                  << IncomingList{{u"a"_s, u"Open"_s, u"Ouvrir…"_s}} << false
                                  << false << QStringList{u"applied"_s} << QList<int>{0}
                                  << EntryList{{u"a"_s, u"Ouvrir…"_s},
                                               {u"b"_s, u""_s},
                                               {u"c"_s, u"Save"_s}};
        *row("an empty translation filled")
            << table << reference << true << IncomingList{{u"b"_s, u"Close"_s, u"Fermer"_s}}
            << false << false << QStringList{u"applied"_s} << QList<int>{1}
            << EntryList{{u"a"_s, u"Ouvrir"_s}, {u"b"_s, u"Fermer"_s}, {u"c"_s, u"Save"_s}};
        *row("the translation it is already")
            << table << reference << true
            << IncomingList{{u"a"_s, u"Open"_s, u"Ouvrir"_s}, {u"c"_s, u"Save"_s, u"Save"_s}}
            << false << false << QStringList{u"unchanged"_s, u"unchanged"_s} << QList<int>{0, 2}
            << table;
        *row("empty never overwrites")
            << table << reference << true << IncomingList{{u"a"_s, u"Open"_s, u""_s}} << false
            << false << QStringList{u"empty"_s} << QList<int>{0} << table;
        *row("empty over empty changes nothing")
            << table << reference << true << IncomingList{{u"b"_s, u"Close"_s, u""_s}} << false
            << false << QStringList{u"unchanged"_s} << QList<int>{1} << table;
        *row("empty over the untranslated text changes nothing, as PO sends it back")
            << table << reference << true << IncomingList{{u"c"_s, u"Save"_s, u""_s}} << false
            << false << QStringList{u"unchanged"_s} << QList<int>{2} << table;
        *row("source changed since the export")
            << table << reference << true
            << IncomingList{{u"a"_s, u"Open a file"_s, u"Ouvrir un fichier"_s}} << false << false
            << QStringList{u"source-changed"_s} << QList<int>{0} << table;
        *row("source changed, but nothing new comes back")
            << table << reference << true
            << IncomingList{{u"a"_s, u"Open a file"_s, u"Ouvrir"_s}, {u"b"_s, u"Close it"_s, u""_s}}
            << false << false << QStringList{u"unchanged"_s, u"unchanged"_s} << QList<int>{0, 1}
            << table;
        *row("a changed source accepted")
            << table << reference << true
            << IncomingList{{u"a"_s, u"Open a file"_s, u"Ouvrir un fichier"_s}} << true << false
            << QStringList{u"applied"_s} << QList<int>{0}
            << EntryList{{u"a"_s, u"Ouvrir un fichier"_s}, {u"b"_s, u""_s}, {u"c"_s, u"Save"_s}};
        *row("sources compared exactly")
            << table << reference << true << IncomingList{{u"a"_s, u"Open "_s, u"Ouvert"_s}}
            << false << false << QStringList{u"source-changed"_s} << QList<int>{0} << table;
        *row("a key the table lacks")
            << table << reference << true << IncomingList{{u"d"_s, u"Quit"_s, u"Quitter"_s}}
            << false << false << QStringList{u"not-in-table"_s} << QList<int>{-1} << table;
        *row("keys matched in their case")
            << table << reference << false << IncomingList{{u"A"_s, u"Open"_s, u"Ouvrir…"_s}}
            << false << false << QStringList{u"not-in-table"_s} << QList<int>{-1} << table;
        *row("a missing key added at the end")
            << table << reference << true << IncomingList{{u"d"_s, u"Quit"_s, u"Quitter"_s}}
            << false << true << QStringList{u"added"_s} << QList<int>{-1}
            << EntryList{{u"a"_s, u"Ouvrir"_s},
                         {u"b"_s, u""_s},
                         {u"c"_s, u"Save"_s},
                         {u"d"_s, u"Quitter"_s}};
        *row("a missing key left empty is not added")
            << table << reference << true << IncomingList{{u"d"_s, u"Quit"_s, u""_s}} << false
            << true << QStringList{u"empty"_s} << QList<int>{-1} << table;
        *row("a missing key left empty is not missed")
            << table << reference << true << IncomingList{{u"d"_s, u"Quit"_s, u""_s}} << false
            << false << QStringList{u"empty"_s} << QList<int>{-1} << table;
        *row("a key the reference no longer has")
            << table << EntryList{{u"b"_s, u"Close"_s}} << true
            << IncomingList{{u"a"_s, u"Open"_s, u"Ouvrir…"_s}, {u"d"_s, u"Quit"_s, u"Quitter"_s}}
            << false << true << QStringList{u"not-in-reference"_s, u"not-in-reference"_s}
            << QList<int>{0, -1} << table;
        *row("a key the reference no longer has, accepted")
            << table << EntryList{{u"b"_s, u"Close"_s}} << true
            << IncomingList{{u"a"_s, u"Open"_s, u"Ouvrir…"_s}, {u"d"_s, u"Quit"_s, u"Quitter"_s}}
            << true << true << QStringList{u"applied"_s, u"added"_s} << QList<int>{0, -1}
            << EntryList{{u"a"_s, u"Ouvrir…"_s},
                         {u"b"_s, u""_s},
                         {u"c"_s, u"Save"_s},
                         {u"d"_s, u"Quitter"_s}};
        *row("a missing key with a changed source is not added")
            << table << reference << true << IncomingList{{u"d"_s, u"Exit"_s, u"Sortir"_s}} << false
            << true << QStringList{u"source-changed"_s} << QList<int>{-1} << table;
        *row("a key repeated in the file: the first counts")
            << table << reference << true
            << IncomingList{{u"b"_s, u"Close"_s, u"Fermer"_s}, {u"b"_s, u"Close"_s, u"Clore"_s}}
            << false << false << QStringList{u"applied"_s, u"repeated-key"_s} << QList<int>{1, 1}
            << EntryList{{u"a"_s, u"Ouvrir"_s}, {u"b"_s, u"Fermer"_s}, {u"c"_s, u"Save"_s}};
        *row("a missing key repeated in the file is added once")
            << table << reference << true
            << IncomingList{{u"d"_s, u"Quit"_s, u"Quitter"_s}, {u"d"_s, u"Quit"_s, u"Sortir"_s}}
            << false << true << QStringList{u"added"_s, u"repeated-key"_s} << QList<int>{-1, -1}
            << EntryList{{u"a"_s, u"Ouvrir"_s},
                         {u"b"_s, u""_s},
                         {u"c"_s, u"Save"_s},
                         {u"d"_s, u"Quitter"_s}};
        *row("a key repeated in the table: its first entry takes it")
            << EntryList{{u"x"_s, u"X"_s}, {u"a"_s, u"Ouvrir"_s}, {u"a"_s, u"Ouvre"_s}} << reference
            << true << IncomingList{{u"a"_s, u"Open"_s, u"Ouvrir…"_s}} << false << false
            << QStringList{u"applied"_s} << QList<int>{1}
            << EntryList{{u"x"_s, u"X"_s}, {u"a"_s, u"Ouvrir…"_s}, {u"a"_s, u"Ouvre"_s}};
        *row("a key repeated in the reference: its first value is the source")
            << table << EntryList{{u"a"_s, u"Open"_s}, {u"a"_s, u"Open a file"_s}} << true
            << IncomingList{{u"a"_s, u"Open a file"_s, u"Ouvrir un fichier"_s}} << false << false
            << QStringList{u"source-changed"_s} << QList<int>{0} << table;
        *row("no reference: sources not compared")
            << table << EntryList{} << false
            << IncomingList{{u"a"_s, u"Whatever"_s, u"Ouvrir…"_s},
                            {u"c"_s, u""_s, u"Enregistrer"_s}}
            << false << false << QStringList{u"applied"_s, u"applied"_s} << QList<int>{0, 2}
            << EntryList{{u"a"_s, u"Ouvrir…"_s}, {u"b"_s, u""_s}, {u"c"_s, u"Enregistrer"_s}};
        *row("no reference: a missing key added")
            << table << EntryList{} << false << IncomingList{{u"e"_s, u"Help"_s, u"Aide"_s}}
            << false << true << QStringList{u"added"_s} << QList<int>{-1}
            << EntryList{{u"a"_s, u"Ouvrir"_s},
                         {u"b"_s, u""_s},
                         {u"c"_s, u"Save"_s},
                         {u"e"_s, u"Aide"_s}};
        *row("every outcome in file order")
            << table << reference << true << IncomingList{{u"c"_s, u"Save"_s, u"Enregistrer"_s},
                                                          {u"a"_s, u"Open"_s, u""_s},
                                                          {u"b"_s, u"Closed"_s, u"Fermé"_s},
                                                          {u"z"_s, u"Zoom"_s, u"Zoom"_s},
                                                          {u"c"_s, u"Save"_s, u"Sauver"_s},
                                                          {u"b"_s, u"Close"_s, u"Fermer"_s}}
            << false << false
            << QStringList{u"applied"_s,          u"empty"_s,        u"source-changed"_s,
                           u"not-in-reference"_s, u"repeated-key"_s, u"repeated-key"_s}
            << QList<int>{2, 0, 1, -1, 2, 1}
            << EntryList{{u"a"_s, u"Ouvrir"_s}, {u"b"_s, u""_s}, {u"c"_s, u"Enregistrer"_s}};
        *row("an empty file") << table << reference << true << IncomingList{} << false << false
                              << QStringList{} << QList<int>{} << table;
    }

    void plan()
    {
        QFETCH(EntryList, table);
        QFETCH(EntryList, reference);
        QFETCH(bool, withReference);
        QFETCH(IncomingList, incoming);
        QFETCH(bool, acceptChangedSource);
        QFETCH(bool, addMissing);
        QFETCH(QStringList, outcomes);
        QFETCH(QList<int>, entryIndexes);
        QFETCH(EntryList, applied);

        StringTable translation;
        fillTable(translation, table);
        StringTable referenceTable;
        fillTable(referenceTable, reference);
        ImportOptions options;
        options.acceptChangedSource = acceptChangedSource;
        options.addMissing = addMissing;
        // withReference alone decides whether the reference is passed, whatever the row's
        // reference holds.
        const ImportPlan plan = planImport(translation, withReference ? &referenceTable : nullptr,
                                           documentOf(incoming), options);

        // The plan records whether it had a reference to compare sources against.
        QCOMPARE(plan.sourcesCompared, withReference);
        QStringList names;
        QList<int> indexes;
        for (const ImportItem &item : plan.items) {
            names.append(outcomeName(item.outcome));
            indexes.append(item.entryIndex);
        }
        // In "every outcome in file order", c is applied at 2 and a's empty text is empty at 0.
        // b's "Closed" differs from "Close", so it is source-changed at 1, and z is not in the
        // reference. The second c and second b are repeated-key at 2 and 1, even though the first
        // b was rejected.
        QCOMPARE(names, outcomes);
        QCOMPARE(indexes, entryIndexes);
        // Items run parallel to the incoming units, one for each in file order, and carry the
        // unit's own key, source and translation.
        for (qsizetype i = 0; i < plan.items.size(); ++i) {
            QCOMPARE(plan.items[i].key, incoming[i].key);
            QCOMPARE(plan.items[i].source, incoming[i].source);
            QCOMPARE(plan.items[i].translation, incoming[i].translation);
        }
        // plan.count must agree with how many items have each outcome.
        for (const ImportOutcome outcome : everyOutcome)
            QCOMPARE(plan.count(outcome), outcomes.count(outcomeName(outcome)));
        // Planning leaves the table as it was.
        QCOMPARE(entriesOf(translation), table);

        // applyImport changes the table in place; in these rows only applied and added items alter
        // it.
        applyImport(translation, plan);
        QCOMPARE(entriesOf(translation), applied);
        // changesTable must be true exactly when applying altered the entries.
        QCOMPARE(plan.changesTable(), applied != table);
    }

    // What the reference says now travels with a unit whose source differs from it, for the
    // report to show both.
    void changedSourceNamesTheReference()
    {
        StringTable translation;
        fillTable(translation, table);
        StringTable referenceTable;
        fillTable(referenceTable, reference);
        // Only "a" is in both tables with a different source, and "e" is in neither; default
        // options leave the changed source unaccepted.
        const ImportPlan plan =
            planImport(translation, &referenceTable,
                       documentOf({{u"a"_s, u"Open a file"_s, u"Ouvrir un fichier"_s},
                                   {u"e"_s, u""_s, u"x"_s}}),
                       {});
        QCOMPARE(plan.items.size(), 2);
        QCOMPARE(plan.items[0].outcome, ImportOutcome::SourceChanged);
        // The item carries the reference's current text for the key, "Open", beside the document's
        // "Open a file".
        QCOMPARE(plan.items[0].reference, u"Open"_s);
        // A key the reference lacks carries an empty reference.
        QCOMPARE(plan.items[1].reference, QString());
    }

    // Added keys keep the file's order, after every entry the table had.
    void addedInFileOrder()
    {
        StringTable translation;
        fillTable(translation, table);
        ImportOptions options;
        options.addMissing = true;
        // Without a reference, sources are not compared, so the empty sources are no obstacle; "a"
        // is applied in place, and "z" and "m" are added.
        const ImportPlan plan = planImport(
            translation, nullptr,
            documentOf({{u"z"_s, u""_s, u"Z"_s}, {u"a"_s, u""_s, u"A"_s}, {u"m"_s, u""_s, u"M"_s}}),
            options);
        applyImport(translation, plan);
        // The added keys follow the existing entries in the file's order, z before m, not sorted.
        QCOMPARE(entriesOf(translation), (EntryList{{u"a"_s, u"A"_s},
                                                    {u"b"_s, u""_s},
                                                    {u"c"_s, u"Save"_s},
                                                    {u"z"_s, u"Z"_s},
                                                    {u"m"_s, u"M"_s}}));
    }
};

// Runs the slots with a core application and no GUI.
QTEST_GUILESS_MAIN(TestImportPlan)
#include "tst_importplan.moc"
