/*
 * Tests that editing commands on a string table can be undone and redone, and that the window
 * title's mark follows the saved point. Each test calls start, which builds an Editor over the
 * shared EditorState, a fresh FakeEditorView and fresh ScriptedRequesters. The test then runs
 * commands and compares key=value snapshots of the document table. It also checks the view's
 * title, undo and redo availability and texts, the selection, and the fields. Data rows carry a
 * Command that receives a Hands bundle, so one test body runs every command. The temporary folder
 * holds the files that the save, merge and open cases write.
 */
#include "commands/editor.h"
#include "commands/editorstate.h"
#include "commands/tablesteps.h"
#include "fakeeditorview.h"
#include "formats/binaryformat.h"
#include "scriptedrequesters.h"
#include "testfixtures.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// The table as key=value texts in table order; reads without moving the cursor.
QStringList snapshot(const StringTable &table)
{
    QStringList texts;
    // Comparing key=value texts checks content and order while ignoring entry addresses.
    for (const StringEntry *entry : entriesInOrder(table))
        texts.append(entry->key + u'=' + entry->value);
    return texts;
}

// The history builds its menu texts from these, filling %1 with a step name: MENU_UNDO with
// STEP_DELETE gives "Undo Delete", as deleteUndoneBringsBackTheSameEntry checks.
const EntryList historyCatalogue{{u"MENU_UNDO"_s, u"Undo %1"_s},  {u"MENU_REDO"_s, u"Redo %1"_s},
                                 {u"STEP_ADD"_s, u"Add"_s},       {u"STEP_DELETE"_s, u"Delete"_s},
                                 {u"STEP_MODIFY"_s, u"Modify"_s}, {u"STEP_MERGE"_s, u"Merge"_s}};

} // namespace

// What a command of a data row works with.
struct Hands
{
    // References, so a command acts on the test's own editor, view and requesters.
    Editor &editor;
    FakeEditorView &view;
    ScriptedRequesters &requesters;
};
using Command = std::function<void(const Hands &)>;

// Every change of the table can be undone and redone, any number of steps, and the title mark
// follows the saved point.
class TestCommandsHistory : public QObject
{
    Q_OBJECT

private:
    EditorState state;
    FakeEditorView view;
    ScriptedRequesters requesters;
    // Held by pointer so start can destroy it before reassigning the view and requesters it was
    // built over.
    std::unique_ptr<Editor> editor;
    // Made once for the whole test case; every file written by the save, merge and open cases
    // lives here.
    QTemporaryDir folder;

    // Drops the old editor first, so it never sees the view and requesters being replaced. An
    // empty documentBase means the table has never been saved. displayAll lists every entry, so
    // commands can select rows by index.
    void start(const EntryList &entries)
    {
        editor.reset();
        view = FakeEditorView();
        requesters = ScriptedRequesters();
        state.documentBase.clear();
        fillTable(state.catalogueTable, historyCatalogue);
        fillTable(state.documentTable, entries);
        // The fake view is passed for both view parameters the Editor takes.
        editor = std::make_unique<Editor>(state, view, view, requesters);
        editor->listing().displayAll();
    }

    // The selected item's entry as key=value; empty when nothing is selected.
    QString selectedText() const
    {
        // A negative index means no selection, so entryAt is only called for a real row.
        const int selected = view.selectedIndex();
        const StringEntry *entry = selected >= 0 ? view.entryAt(selected) : nullptr;
        return entry ? entry->key + u'=' + entry->value : QString();
    }

    // What the fields show, as key=value; empty when they are blank.
    QString shownText() const
    {
        return view.key.isEmpty() && view.value.isEmpty() ? QString()
                                                          : view.key + u'=' + view.value;
    }

private slots:
    // Every data function builds paths in the folder, so an unusable folder fails the whole case
    // at once.
    void initTestCase() { QVERIFY(folder.isValid()); }
    // Frees each row's editor before the next test function runs.
    void cleanup() { editor.reset(); }

    void everyCommandUndoesAndRedoes_data()
    {
        QTest::addColumn<EntryList>("entries");
        QTest::addColumn<Command>("command");
        // The entries selected after the undo and after the redo as key=value, or empty for none.
        QTest::addColumn<QString>("touchedAfterUndo");
        QTest::addColumn<QString>("touchedAfterRedo");
        const EntryList abc{{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}, {u"c"_s, u"3"_s}};
        const auto select = [](FakeEditorView &view, int index) {
            view.selectIndex(index);
        };
        // After the undo the added entry is gone, so nothing is selected. After the redo the new
        // entry is selected, with the line feed in its value intact.
        QTest::newRow("Add") << abc << Command([](const Hands &hands) {
            hands.view.key = u"n"_s;
            hands.view.value = u"new\nlines"_s;
            hands.editor.addEntry();
        }) << QString() << u"n=new\nlines"_s;
        // The undo selects row 1 with its old text; the redo shows the new text, trailing carriage
        // return included.
        QTest::newRow("Modify") << abc << Command([select](const Hands &hands) {
            select(hands.view, 1);
            hands.view.key = u"B"_s;
            hands.view.value = u"two\r"_s;
            hands.editor.modifyEntry();
        }) << u"b=2"_s << u"B=two\r"_s;
        // Undoing the delete selects the entry it restores; redoing it leaves nothing selected.
        QTest::newRow("Delete") << abc << Command([select](const Hands &hands) {
            select(hands.view, 1);
            hands.editor.deleteEntry();
        }) << u"b=2"_s << QString();
        // In both move rows the selection follows the moved entry through the undo and the redo.
        QTest::newRow("Move up") << abc << Command([select](const Hands &hands) {
            select(hands.view, 2);
            hands.editor.moveEntryUp();
        }) << u"c=3"_s << u"c=3"_s;
        QTest::newRow("Move down") << abc << Command([select](const Hands &hands) {
            select(hands.view, 0);
            hands.editor.moveEntryDown();
        }) << u"a=1"_s << u"a=1"_s;
        const EntryList unsorted{{u"c"_s, u"3"_s}, {u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}};
        // The selected entry stays selected, wherever the sort and its undo put it.
        QTest::newRow("Sort A to Z") << unsorted << Command([select](const Hands &hands) {
            select(hands.view, 0);
            hands.editor.sortTable(SortDirection::Ascending);
        }) << u"c=3"_s << u"c=3"_s;
        // With nothing selected before the sort, neither the undo nor the redo selects anything.
        QTest::newRow("Sort Z to A") << unsorted << Command([](const Hands &hands) {
            hands.editor.sortTable(SortDirection::Descending);
        }) << QString() << QString();
        // The later a=3 and b=5 are the duplicates; undoing puts both back and selects a=3, the
        // first of them.
        const EntryList repeated{{u"a"_s, u"1"_s},
                                 {u"b"_s, u"2"_s},
                                 {u"a"_s, u"3"_s},
                                 {u"c"_s, u"4"_s},
                                 {u"b"_s, u"5"_s}};
        // Undo selects the first entry it puts back.
        QTest::newRow("Remove duplicate keys")
            << repeated << Command([](const Hands &hands) { hands.editor.removeDuplicates(); })
            << u"a=3"_s << QString();
        const QString other = folder.filePath(u"other.txt.strings.bin"_s);
        // The merged file brings a new key m and a second value for a, so the table changes;
        // neither direction selects anything.
        QTest::newRow("Merge") << abc << Command([other](const Hands &hands) {
            StringTable more;
            fillTable(more, {{u"m"_s, u"9"_s}, {u"a"_s, u"0"_s}});
            // The path goes to the writer without its 16-character .txt.strings.bin ending.
            QVERIFY(writeBinaryTableWithEnding(other.chopped(16), more).ok);
            // Answers the file requester that mergeDocument opens.
            hands.requesters.pathAnswers = {other};
            hands.editor.document().mergeDocument();
        }) << QString() << QString();
    }

    void everyCommandUndoesAndRedoes()
    {
        QFETCH(EntryList, entries);
        QFETCH(Command, command);
        QFETCH(QString, touchedAfterUndo);
        QFETCH(QString, touchedAfterRedo);
        start(entries);
        const QStringList before = snapshot(state.documentTable);
        command({*editor, view, requesters});
        const QStringList after = snapshot(state.documentTable);
        // Guards every row against a command that changes nothing, which would let the undo and
        // redo checks pass trivially.
        QVERIFY(before != after);
        QCOMPARE(view.windowTitle, markedTitle);
        QVERIFY(view.history.canUndo);
        QVERIFY(!view.history.canRedo);

        editor->history().undo();
        QCOMPARE(snapshot(state.documentTable), before);
        QCOMPARE(view.windowTitle, plainTitle);           // back at the point the table was opened
        // Undo relists the whole table: for the abc rows, three items and the status "3/3".
        QCOMPARE(view.itemTexts().size(), before.size()); // the whole table is listed
        QCOMPARE(view.statusText,
                 QString::number(before.size()) + u'/' + QString::number(before.size()));
        QVERIFY(!view.history.canUndo);
        QVERIFY(view.history.canRedo);
        QCOMPARE(selectedText(), touchedAfterUndo);
        QCOMPARE(shownText(), touchedAfterUndo);

        editor->history().redo();
        QCOMPARE(snapshot(state.documentTable), after);
        QCOMPARE(view.windowTitle, markedTitle);
        QCOMPARE(selectedText(), touchedAfterRedo);
        QCOMPARE(shownText(), touchedAfterRedo);

        // A redone step must itself be undoable again, so the history survives a redo.
        editor->history().undo();
        QCOMPARE(snapshot(state.documentTable), before);
    }

    // With an empty history, both undo and redo post a status message and leave the selection and
    // title alone.
    void undoAndRedoWithNothingToDoSaySo()
    {
        start({{u"a"_s, u"1"_s}});
        view.selectIndex(0);
        editor->history().undo();
        editor->history().redo();
        QCOMPARE(view.statusMessages,
                 (QStringList{u"STATUS_NOTHING_TO_UNDO"_s, u"STATUS_NOTHING_TO_REDO"_s}));
        QCOMPARE(view.selectedIndex(), 0);
        QCOMPARE(view.windowTitle, plainTitle);
        // After a step, undo and redo speak no more.
        view.statusMessages.clear();
        // Only this undo reports; after the delete there is a step to undo and then one to redo,
        // so those two calls stay silent.
        editor->history().undo(); // nothing yet
        editor->deleteEntry();
        editor->history().undo();
        editor->history().redo();
        QCOMPARE(view.statusMessages, QStringList{u"STATUS_NOTHING_TO_UNDO"_s});
    }

    void deleteUndoneBringsBackTheSameEntry()
    {
        start({{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}, {u"c"_s, u"3"_s}});
        view.selectIndex(1);
        // The address is taken before the delete, so the comparison after the undo proves the same
        // object came back.
        StringEntry *deleted = view.entryAt(1);
        editor->deleteEntry();
        QCOMPARE(view.history.undoText, u"Undo Delete"_s);
        editor->history().undo();
        QCOMPARE(view.entryAt(view.selectedIndex()), deleted); // the very entry, by address
        QCOMPARE(view.key, u"b"_s);
        QCOMPARE(view.value, u"2"_s);
        QCOMPARE(view.history.redoText, u"Redo Delete"_s);
        // An Add now lands where the history left the cursor, never on a freed entry.
        view.key = u"n"_s;
        editor->addEntry();
        QCOMPARE(state.documentTable.size(), 4);
    }

    void manyStepsBackAndForth()
    {
        start({{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}});
        // states[i] is the table after i steps: the opened table plus four commands gives five
        // snapshots.
        QList<QStringList> states{snapshot(state.documentTable)};
        view.key = u"c"_s;
        editor->addEntry();
        states.append(snapshot(state.documentTable));
        view.selectIndex(0);
        view.key = u"A"_s;
        view.value = u"one"_s;
        editor->modifyEntry();
        states.append(snapshot(state.documentTable));
        view.selectIndex(1);
        editor->deleteEntry();
        states.append(snapshot(state.documentTable));
        editor->sortTable(SortDirection::Descending);
        states.append(snapshot(state.documentTable));
        // Starting at size() - 2 skips the current table: with five snapshots the four undos must
        // give states[3] down to states[0].
        for (qsizetype i = states.size() - 2; i >= 0; --i) {
            editor->history().undo();
            QCOMPARE(snapshot(state.documentTable), states[i]);
        }
        QVERIFY(!view.history.canUndo);
        // An undo past the oldest step must leave the table untouched.
        editor->history().undo(); // nothing left: changes nothing
        QCOMPARE(snapshot(state.documentTable), states[0]);
        // Redo walks forward again through states[1] to states[4], one step each.
        for (qsizetype i = 1; i < states.size(); ++i) {
            editor->history().redo();
            QCOMPARE(snapshot(state.documentTable), states[i]);
        }
        QVERIFY(!view.history.canRedo);
    }

    void saveMarksTheSavedPoint()
    {
        start({{u"a"_s, u"1"_s}});
        // A base in the folder gives the save a place to write.
        state.documentBase = folder.filePath(u"saved"_s);
        view.key = u"b"_s;
        editor->addEntry();
        QVERIFY(editor->document().saveDocument());
        QCOMPARE(view.windowTitle, plainTitle);
        // Undoing the added entry moves away from the saved table, so the mark returns; the redo
        // reaches it again and clears the mark.
        editor->history().undo();
        QCOMPARE(view.windowTitle, markedTitle);
        editor->history().redo();
        QCOMPARE(view.windowTitle, plainTitle);
    }

    void failedSaveMarksNothing()
    {
        start({{u"a"_s, u"1"_s}});
        // A folder taking the name the save writes to makes the save fail.
        QVERIFY(QDir(folder.path()).mkpath(u"taken.txt.strings.bin"_s)); // a folder in the way
        state.documentBase = folder.filePath(u"taken"_s);
        view.key = u"b"_s;
        editor->addEntry();
        QVERIFY(!editor->document().saveDocument());
        QCOMPARE(view.windowTitle, markedTitle);
        view.key = u"c"_s;
        editor->addEntry();
        // One undo drops c, but the table still holds b, which was never saved, so it stays
        // marked.
        editor->history().undo();
        QCOMPARE(view.windowTitle, markedTitle); // the saved point is still the opened table
        // The second undo reaches the opened table, the last state that counts as saved.
        editor->history().undo();
        QCOMPARE(view.windowTitle, plainTitle);
    }

    // The history keeps the last History::defaultUndoLimit steps, and the oldest goes when a new
    // step would pass them. The saved point stays where it was while its step is kept, and
    // nothing counts as saved once the table it marked cannot be reached again.
    void theOldestStepGoesPastTheLimit_data()
    {
        QTest::addColumn<bool>("savedAfterFirstStep");
        QTest::newRow("saved before the step that goes") << false;
        QTest::newRow("saved after the step that goes") << true;
    }

    void theOldestStepGoesPastTheLimit()
    {
        QFETCH(bool, savedAfterFirstStep);
        start({{u"k"_s, u"0"_s}});
        state.documentBase = folder.filePath(u"limit"_s);
        // Each step replaces the one entry's value with the step number, so after step n the table
        // reads k=n.
        const auto modify = [this](int step) {
            view.selectIndex(0);
            view.key = u"k"_s;
            view.value = QString::number(step);
            editor->modifyEntry();
        };
        modify(1);
        if (savedAfterFirstStep)
            QVERIFY(editor->document().saveDocument());
        // The steps run from 1 to defaultUndoLimit + 1, one more than the history keeps, so step 1
        // is dropped.
        for (int step = 2; step <= History::defaultUndoLimit + 1; ++step)
            modify(step);
        int undone = 0;
        while (view.history.canUndo) {
            editor->history().undo();
            ++undone;
        }
        // Only defaultUndoLimit undos remain, and they stop at k=1, since the undo of step 1 went
        // with it.
        QCOMPARE(undone, History::defaultUndoLimit);
        // The first step went, and with it the value it replaced.
        QCOMPARE(snapshot(state.documentTable), QStringList{u"k=1"_s});
        // If the save came after step 1, k=1 is the saved table and the title is plain. If not,
        // the saved point was k=0, which can no longer be reached, so the title stays marked.
        QCOMPARE(view.windowTitle, savedAfterFirstStep ? plainTitle : markedTitle);
        editor->history().redo();
        // k=2 was never saved in either row, so the title is marked.
        QCOMPARE(snapshot(state.documentTable), QStringList{u"k=2"_s});
        QCOMPARE(view.windowTitle, markedTitle);
    }

    void replacingTheTableStartsAFreshHistory_data()
    {
        QTest::addColumn<Command>("command");
        QTest::newRow("New") << Command([](const Hands &hands) {
            // No answers the question about the unsaved Add, so the table is replaced without
            // saving.
            hands.requesters.promptAnswers = {PromptAnswer::No};
            hands.editor.document().newDocument();
        });
        const QString opened = folder.filePath(u"opened.txt.strings.bin"_s);
        QTest::newRow("Open") << Command([opened](const Hands &hands) {
            StringTable table;
            fillTable(table, {{u"o"_s, u"1"_s}});
            // Writes the file under its base, as the merge row does; pathAnswers then picks it in
            // the open requester.
            QVERIFY(writeBinaryTableWithEnding(opened.chopped(16), table).ok);
            hands.requesters.promptAnswers = {PromptAnswer::No};
            hands.requesters.pathAnswers = {opened};
            hands.editor.document().openDocument();
        });
    }

    void replacingTheTableStartsAFreshHistory()
    {
        QFETCH(Command, command);
        start({{u"a"_s, u"1"_s}});
        view.key = u"b"_s;
        editor->addEntry();
        QVERIFY(view.history.canUndo);
        // Runs after an Add, so there is a step the new table must not inherit.
        command({*editor, view, requesters});
        QVERIFY(!view.history.canUndo);
        QVERIFY(!view.history.canRedo);
        const QStringList now = snapshot(state.documentTable);
        // An undo with a fresh history must leave the new table as it is.
        editor->history().undo();
        QCOMPARE(snapshot(state.documentTable), now);
    }
};

QTEST_GUILESS_MAIN(TestCommandsHistory)
#include "tst_commands_history.moc"
