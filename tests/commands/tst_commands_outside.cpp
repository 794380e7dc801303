/*
 * Checks how the editor reacts when another program rewrites, replaces or removes the document's
 * file, and when files are dropped on the window. Outside changes are made directly on disk, and
 * the editor learns of them through the event loop, so those slots wait with `QTRY_COMPARE` before
 * checking the question asked. A Save checks the file on its own, which catches a change the loop
 * has not yet reported. `openStored` opens a stored table through the Open command and clears the
 * recorded requests, so each slot counts only its own questions. Dropped files go through
 * `openDroppedFiles`, which refuses several at once and unknown endings, and otherwise asks about
 * unsaved changes like Open.
 */
#include "documentcommandtest.h"
#include "testfixtures.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// How another program changes the document's file.
enum class OutsideChange { RewrittenInPlace, ReplacedByRename };

// A failing QVERIFY here returns from this helper only; the failure is still recorded for the
// calling slot.
void changeOutside(OutsideChange change, const QString &path, const EntryList &entries)
{
    if (change == OutsideChange::ReplacedByRename) {
        QVERIFY(storeTable(path, entries)); // a new file renamed over the old, as editors save
        return;
    }
    // Rewriting in place truncates and writes the same file, so its identity on disk stays the
    // same. The QFile closes when it goes out of scope.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(file.write(binaryTableBytes(entries)) > 0);
}

} // namespace

// The document's file changed or removed by another program, a file dropped on the window: the
// editor notices, asks, and never loses the user's work nor replaces the other program's.
class TestCommandsOutside : public Quillet::DocumentCommandTest
{
    Q_OBJECT

private slots:
    // The added catalogue texts fill %1 with the file name, for example "menu.txt.strings.bin
    // changed.".
    void init()
    {
        QVERIFY(resetDocumentTest());
        fillTable(state.catalogueTable,
                  catalogue + EntryList{{u"TEXT_CHANGED_OUTSIDE"_s, u"%1 changed."_s},
                                        {u"TEXT_REMOVED_OUTSIDE"_s, u"%1 removed."_s},
                                        {u"TEXT_REPLACE_CHANGED"_s, u"%1 changed; replace?"_s},
                                        {u"TEXT_DROP_REFUSED"_s, u"Not a table: %1"_s},
                                        {u"TEXT_DROP_SEVERAL"_s, u"One at a time, not %1"_s}});
    }

    // Two kinds of change times two answers give four rows.
    void changeOutsideAsksToReload_data()
    {
        QTest::addColumn<OutsideChange>("change");
        QTest::addColumn<PromptAnswer>("answer");
        for (const auto &[name, change] :
             {std::pair{"in place", OutsideChange::RewrittenInPlace},
              std::pair{"by rename", OutsideChange::ReplacedByRename}}) {
            QTest::addRow("%s, reload", name) << change << PromptAnswer::Yes;
            QTest::addRow("%s, keep editing", name) << change << PromptAnswer::No;
        }
    }

    void changeOutsideAsksToReload()
    {
        QFETCH(OutsideChange, change);
        QFETCH(PromptAnswer, answer);
        // Three "mine" entries are opened from menu.txt.strings.bin.
        const QString file = openStored(numbered(u"mine"_s, 3));
        requesters.promptAnswers = {answer};

        changeOutside(change, file, numbered(u"theirs"_s, 2));
        // The change is reported through the event loop, so the slot waits for exactly one YesNo
        // question.
        QTRY_COMPARE(requesters.requesterKinds(), QList{RequesterKind::YesNo});
        QCOMPARE(requesters.asked[0].text, u"menu.txt.strings.bin changed."_s);
        const EntryList expected =
            answer == PromptAnswer::Yes ? numbered(u"theirs"_s, 2) : numbered(u"mine"_s, 3);
        QCOMPARE(entriesOf(state.documentTable), expected);
        QCOMPARE(view.itemTexts(), keysOf(expected));
        // Kept, the table differs from the file, and no undo brings back a saved point.
        QCOMPARE(view.windowTitle, answer == PromptAnswer::Yes ? plainTitle : markedTitle);
        // Deleting and undoing would return to the saved point, yet the mark must stay because the
        // file no longer matches that point.
        if (answer == PromptAnswer::No) {
            view.selected = 0;
            editor.deleteEntry();
            editor.history().undo();
            QCOMPARE(view.windowTitle, markedTitle);
        }

        // A Save over the change the user kept asks again.
        requesters.promptAnswers = {PromptAnswer::No};
        // Save succeeds only after a reload. After keeping, Save asks whether to replace the
        // changed file, the queued No refuses, and Save returns false, leaving the file as the
        // other program wrote it.
        QCOMPARE(editor.document().saveDocument(), answer == PromptAnswer::Yes);
        QCOMPARE(readWholeFile(file), binaryTableBytes(numbered(u"theirs"_s, 2)));
    }

    void ownSaveIsNoChangeFromOutside()
    {
        const QString file = openStored(numbered(u"mine"_s, 3));
        // The mark is set so that Save has changes to write.
        view.windowTitle = markedTitle;
        QVERIFY(editor.document().saveDocument());
        // After its own save, the watcher treats the written file as known and not as changed from
        // outside.
        QVERIFY(!editor.document().documentFileWatcher().changedSinceKnown());

        // The notifications of the own save come before those of the change that follows it, so
        // the one question asked by the time the change is reloaded is the change's.
        requesters.promptAnswers = {PromptAnswer::Yes};
        changeOutside(OutsideChange::ReplacedByRename, file, numbered(u"theirs"_s, 1));
        // The slot waits until the reload has put the other program's single entry in the table.
        QTRY_COMPARE(entriesOf(state.documentTable), numbered(u"theirs"_s, 1));
        // One question in total shows that the own save raised none.
        QCOMPARE(requesters.requesterKinds(), QList{RequesterKind::YesNo});
    }

    void removalOutsideKeepsTheTableAndMarksIt()
    {
        const QString file = openStored(numbered(u"mine"_s, 3));
        // Removing the file outside raises an information message, not a question.
        QVERIFY(QFile::remove(file));
        QTRY_COMPARE(requesters.informations.size(), 1);
        QCOMPARE(requesters.informations[0].text, u"menu.txt.strings.bin removed."_s);
        QVERIFY(requesters.asked.isEmpty());
        QCOMPARE(entriesOf(state.documentTable), numbered(u"mine"_s, 3));
        // Quit now asks, as the table on screen is the only copy left, and goes on asking after a
        // change is undone: the saved point of the history is no longer on disk.
        QCOMPARE(view.windowTitle, markedTitle);
        view.selected = 0;
        editor.deleteEntry();
        editor.history().undo();
        QCOMPARE(view.windowTitle, markedTitle);
        // Saving writes the file again and clears the mark.
        QVERIFY(editor.document().saveDocument());
        QCOMPARE(view.windowTitle, plainTitle);
        QCOMPARE(readWholeFile(file), binaryTableBytes(numbered(u"mine"_s, 3)));
    }

    // Each row gives the answer to the question asked when saving over a file changed on disk.
    void saveOverAChangedFileAsks_data()
    {
        QTest::addColumn<PromptAnswer>("answer");
        QTest::newRow("replace") << PromptAnswer::Yes;
        QTest::newRow("keep theirs") << PromptAnswer::No;
    }

    void saveOverAChangedFileAsks()
    {
        QFETCH(PromptAnswer, answer);
        const QString file = openStored(numbered(u"mine"_s, 3));
        view.windowTitle = markedTitle;
        // Changed and saved over before the event loop could report the change.
        changeOutside(OutsideChange::RewrittenInPlace, file, numbered(u"theirs"_s, 2));
        requesters.promptAnswers = {answer};
        // Yes replaces the file with "mine" and Save returns true; No leaves "theirs" on disk,
        // Save returns false and the mark stays.
        QCOMPARE(editor.document().saveDocument(), answer == PromptAnswer::Yes);
        QCOMPARE(requesters.requesterKinds(), QList{RequesterKind::YesNo});
        QCOMPARE(requesters.asked[0].text, u"menu.txt.strings.bin changed; replace?"_s);
        QCOMPARE(readWholeFile(file),
                 binaryTableBytes(answer == PromptAnswer::Yes ? numbered(u"mine"_s, 3)
                                                              : numbered(u"theirs"_s, 2)));
        QCOMPARE(view.windowTitle, answer == PromptAnswer::Yes ? plainTitle : markedTitle);
    }

    // An empty base marks a refused drop. The table ending is matched without regard to case, and
    // a ".txt" file is read as text.
    void droppedFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("base"); // empty: refused
        const QByteArray table = binaryTableBytes(numbered(u"dropped"_s, 2));
        const QByteArray text = textFileBytes({u"{dropped0}value 0"_s, u"{dropped1}value 1"_s});
        QTest::newRow("table") << u"drop.txt.strings.bin"_s << table << u"drop"_s;
        QTest::newRow("table, ending in capitals")
            << u"drop.TXT.Strings.Bin"_s << table << u"drop"_s;
        QTest::newRow("text file") << u"drop.txt"_s << text << u"drop"_s;
        QTest::newRow("other file") << u"drop.json"_s << QByteArray("[]") << QString();
    }

    void droppedFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, base);
        const QString path = pathOf(name);
        QFile file(path);
        // The bytes are written as given, so the ".json" file holds text that is not a table.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        // The plain title means dropping asks no question about unsaved changes.
        showDocument(numbered(u"mine"_s, 3), pathOf(u"menu"_s), plainTitle);

        editor.document().openDroppedFiles({path});
        if (base.isEmpty()) {
            QCOMPARE(requesters.warnings.size(), 1);
            // The refusal names the full dropped path.
            QCOMPARE(requesters.warnings[0].text, u"Not a table: "_s + path);
            QCOMPARE(entriesOf(state.documentTable), numbered(u"mine"_s, 3));
            QCOMPARE(state.documentBase, pathOf(u"menu"_s));
            return;
        }
        QVERIFY(requesters.warnings.isEmpty());
        QCOMPARE(keysOf(entriesOf(state.documentTable)),
                 (QStringList{u"dropped0"_s, u"dropped1"_s}));
        QCOMPARE(view.itemTexts(), (QStringList{u"dropped0"_s, u"dropped1"_s}));
        // Both the table and the text file take "drop" as their base.
        QCOMPARE(state.documentBase, pathOf(base));
    }

    // Refused before the question about unsaved changes: none of them would open after it.
    void severalFilesDroppedAtOnceAreRefused_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::newRow("two tables") << QStringList{u"a.txt.strings.bin"_s, u"b.txt.strings.bin"_s};
        QTest::newRow("a table and a text file") << QStringList{u"a.txt.strings.bin"_s, u"b.txt"_s};
        QTest::newRow("three") << QStringList{u"a.txt.strings.bin"_s, u"b.txt"_s, u"c.json"_s};
    }

    void severalFilesDroppedAtOnceAreRefused()
    {
        QFETCH(QStringList, names);
        QStringList paths;
        for (const QString &name : names) {
            paths.append(pathOf(name));
            // Every path is stored as a table whatever its ending, because the count alone refuses
            // the drop.
            QVERIFY(storeTable(paths.last(), numbered(u"dropped"_s, 2)));
        }
        showDocument(numbered(u"mine"_s, 3), pathOf(u"menu"_s), markedTitle);
        editor.document().openDroppedFiles(paths);
        // No question is asked even though the document is marked; the refusal comes first.
        QCOMPARE(requesters.asked.size(), 0);
        QCOMPARE(requesters.warnings.size(), 1);
        QCOMPARE(requesters.warnings[0].title, u"Open"_s);
        // The message carries the number of dropped files.
        QCOMPARE(requesters.warnings[0].text, u"One at a time, not %1"_s.arg(names.size()));
        QCOMPARE(entriesOf(state.documentTable), numbered(u"mine"_s, 3));
        QCOMPARE(state.documentBase, pathOf(u"menu"_s));
        QCOMPARE(view.windowTitle, markedTitle);
    }

    void droppedFileAsksAboutUnsavedChanges()
    {
        const QString path = pathOf(u"drop.txt.strings.bin"_s);
        QVERIFY(storeTable(path, numbered(u"dropped"_s, 2)));
        showDocument(numbered(u"mine"_s, 3), pathOf(u"menu"_s), markedTitle);
        // A marked document asks first, and Cancel leaves the table as it was.
        requesters.promptAnswers = {PromptAnswer::Cancel};
        editor.document().openDroppedFiles({path});
        QCOMPARE(requesters.requesterKinds(), QList{RequesterKind::YesNoCancel});
        QCOMPARE(entriesOf(state.documentTable), numbered(u"mine"_s, 3));

        // No discards the changes and opens the dropped table under base "drop".
        requesters.promptAnswers = {PromptAnswer::No};
        editor.document().openDroppedFiles({path});
        QCOMPARE(entriesOf(state.documentTable), numbered(u"dropped"_s, 2));
        QCOMPARE(state.documentBase, pathOf(u"drop"_s));
    }

    // After No to the question about unsaved changes, the fresh table starts clean: no mark, no
    // history, and the next Quit asks nothing.
    void freshTableStartsClean_data()
    {
        // Each row runs one of four commands that replace the table.
        QTest::addColumn<QString>("command");
        for (const char *command : {"new", "open", "import", "drop"})
            QTest::newRow(command) << QString::fromLatin1(command);
    }

    void freshTableStartsClean()
    {
        QFETCH(QString, command);
        const QString table = pathOf(u"other.txt.strings.bin"_s);
        const QString text = pathOf(u"other.txt"_s);
        QVERIFY(storeTable(table, numbered(u"other"_s, 2)));
        QVERIFY(writeWholeFile(text, textFileBytes({u"{other0}v0"_s})));
        // Opening and then deleting an entry puts the mark on the document.
        openStored(numbered(u"mine"_s, 3));
        view.selected = 0;
        editor.deleteEntry();
        QCOMPARE(view.windowTitle, markedTitle);
        requesters.promptAnswers = {PromptAnswer::No};

        if (command == u"new") {
            editor.document().newDocument();
        } else if (command == u"open") {
            requesters.pathAnswers = {table};
            editor.document().openDocument();
        } else if (command == u"import") {
            requesters.pathAnswers = {text};
            editor.document().importDocument();
        } else {
            editor.document().openDroppedFiles({table});
        }

        // The first request must be the question about unsaved changes, whatever requester follows
        // it.
        QCOMPARE(requesters.requesterKinds().first(), RequesterKind::YesNoCancel);
        QCOMPARE(view.windowTitle, plainTitle);
        QVERIFY(!view.history.canUndo);
        requesters.asked.clear();
        // The recorded requests are cleared, so any question Quit asks would show up; none must.
        editor.document().quitProgram();
        QVERIFY(requesters.asked.isEmpty());
        QVERIFY(view.ended);
    }

private:
    // Opens `entries` stored as menu.txt.strings.bin, the way the user would; returns the file.
    QString openStored(const EntryList &entries)
    {
        // An empty return means the table could not be stored, and the caller's later comparisons
        // then fail.
        const QString file = pathOf(u"menu.txt.strings.bin"_s);
        if (!storeTable(file, entries))
            return {};
        requesters.pathAnswers = {file};
        editor.document().openDocument();
        // The recorded requests are cleared, so the Open requester used here is not counted by the
        // slot.
        requesters.asked.clear();
        return file;
    }
};

// The test runs without a GUI application; the moc include serves the Q_OBJECT class defined in
// this file.
QTEST_GUILESS_MAIN(TestCommandsOutside)
#include "tst_commands_outside.moc"
