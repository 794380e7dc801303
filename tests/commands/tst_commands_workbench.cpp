/*
 * Drives the editor's translation commands while a second table is loaded as a reference, and
 * checks what the recording view shows afterwards. Each test starts from init, which resets the
 * shared fixture, fills the catalogue with the texts that the status bar and history menu need,
 * and opens a new document. Most tests then call useReference, which shows the French table and
 * loads the English one through a queued path answer. The tests act as a user would, by setting
 * the view's fields and calling the editor. They then read back the listed items, the selection,
 * the value field, the status text and messages, and the undo state. Listing indices follow the
 * French table's order: 0 title, 1 save, 2 open, 3 quit, 4 empty, 5 help.
 */
#include "documentcommandtest.h"
#include "testfixtures.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// A French translation against its English reference: "save" and "empty" need work (the same as
// the reference, and empty), "open" has a problem (its placeholder is lost), the rest are done.
const EntryList french{{u"title"_s, u"Météo"_s},  {u"save"_s, u"Save"_s},  {u"open"_s, u"Ouvrir"_s},
                       {u"quit"_s, u"Quitter"_s}, {u"empty"_s, QString()}, {u"help"_s, u"Aide"_s}};
// Same keys in the same order as the French table, so an index names the same key in both. Only
// this table holds "Nothing", which the filter rows use to reach a reference value.
const EntryList english{{u"title"_s, u"Weather"_s}, {u"save"_s, u"Save"_s},
                        {u"open"_s, u"Open %1"_s},  {u"quit"_s, u"Quit"_s},
                        {u"empty"_s, u"Nothing"_s}, {u"help"_s, u"Help"_s}};

} // namespace

// The translator's workbench, while a reference is set: the filter, the moves to the entries that
// need work, storing and going on, copying the reference's value, and listings that stay what they
// were through undo and redo.
class TestCommandsWorkbench : public Quillet::DocumentCommandTest
{
    Q_OBJECT

    void useReference(const EntryList &document, const EntryList &reference)
    {
        // The document is shown under "fr" with no ending; statusBarNamesBothFiles checks the name
        // the view then gets.
        showDocument(document, pathOf(u"fr"_s), plainTitle);
        const QString referencePath = pathOf(u"en.txt.strings.bin"_s);
        QVERIFY(storeTable(referencePath, reference));
        // Queued before chooseReference so that its file prompt is answered with this path and no
        // dialog waits for input.
        requesters.pathAnswers = {referencePath};
        editor.chooseReference();
        // QVERIFY here only returns from this helper, so a failure is recorded but the calling
        // test goes on.
        QVERIFY(view.referenceShown);
    }

    // Sets the view's selection first and then tells the editor, in the same order a click in the
    // listing would.
    void select(int index)
    {
        view.selected = index;
        editor.selectEntry();
    }

    QString selectedKey() const
    {
        // -1 stands for no selection; the key is read through the listed item's entry, not from
        // the key field.
        return view.selected >= 0 ? view.items[view.selected].entry->key : QString();
    }

private slots:
    void init()
    {
        QVERIFY(resetDocumentTest());
        // MENU_UNDO and STEP_MODIFY together form the "Undo Modify" text checked in
        // storeAndNextStoresOnlyWhatChanged.
        fillTable(state.catalogueTable,
                  catalogue + EntryList{{u"FINDING_SEPARATOR"_s, u"; "_s},
                                        {u"WINDOW_REFERENCE"_s, u"Reference"_s},
                                        {u"STEP_MODIFY"_s, u"Modify"_s},
                                        {u"MENU_UNDO"_s, u"Undo %1"_s},
                                        {u"MENU_REDO"_s, u"Redo %1"_s}});
        // Each test starts on a fresh document, so the history holds no steps from an earlier
        // test.
        editor.document().newDocument();
    }

    void statusBarNamesBothFiles()
    {
        useReference(french, english);
        // The file ending is added to the "fr" path the document was shown under.
        QCOMPARE(view.documentFileName, u"fr.txt.strings.bin"_s);
        QCOMPARE(view.referenceFileName, u"en.txt.strings.bin"_s);
        // Dropping the reference empties its name in the status bar.
        editor.dropReference();
        QCOMPARE(view.referenceFileName, QString());
    }

    void filterNarrowsTheListing_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("keys");
        // Upper-case "TIT" still matches the key "title", so the match ignores case.
        QTest::newRow("a key, folded as Search folds") << u"TIT"_s << QStringList{u"title"_s};
        QTest::newRow("a translation") << u"ouvr"_s << QStringList{u"open"_s};
        // "nothing" occurs only in the English "Nothing", so reference values are searched too,
        // with case folded.
        QTest::newRow("a reference value only") << u"nothing"_s << QStringList{u"empty"_s};
        // "qu" matches quit's key, its "Quitter" and the reference's "Quit", yet quit is listed
        // once.
        QTest::newRow("in several columns") << u"qu"_s << QStringList{u"quit"_s};
        QTest::newRow("nothing matches") << u"zzz"_s << QStringList{};
        // An empty filter lists all six entries in table order.
        QTest::newRow("the empty text narrows nothing")
            << QString()
            << QStringList{u"title"_s, u"save"_s, u"open"_s, u"quit"_s, u"empty"_s, u"help"_s};
    }

    void filterNarrowsTheListing()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, keys);
        useReference(french, english);
        editor.listing().filterEntries(filter);
        QCOMPARE(view.itemTexts(), keys);
        // The status shows listed over total, e.g. "1/6" for the "TIT" row.
        QCOMPARE(view.statusText, QString::number(keys.size()) + u"/6"_s);
    }

    void filterKeepsTheSelectionAndNarrowsOtherListings()
    {
        useReference(french, english);
        select(2); // open
        // "o" matches title through "Météo", open through its key, and empty through the
        // reference's "Nothing"; open stays listed, so the selection survives.
        editor.listing().filterEntries(u"o"_s);
        QCOMPARE(view.itemTexts(), (QStringList{u"title"_s, u"open"_s, u"empty"_s}));
        QCOMPARE(selectedKey(), u"open"_s);
        QCOMPARE(view.key, u"open"_s);
        // Show untranslated under the filter lists what both pick.
        editor.listing().showUntranslated();
        QCOMPARE(view.itemTexts(), QStringList{u"empty"_s});
        // Display all empties the field and lists the whole table.
        const int clearsBefore = view.filterClears;
        editor.listing().displayAll();
        // displayAll clears the filter field once, as the counter shows.
        QCOMPARE(view.filterClears, clearsBefore + 1);
        QCOMPARE(view.items.size(), 6);
    }

    // Entries needing work are save (1), open (2) and empty (4). Forward from nothing finds the
    // first of these and backward finds the last; from 4 forward the search wraps to save, and
    // from 0 backward it wraps to empty.
    void nextNeedingWorkGoesRoundTheListing_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing selected, forward") << -1 << true << u"save"_s;
        QTest::newRow("nothing selected, backward") << -1 << false << u"empty"_s;
        QTest::newRow("from an entry that needs work") << 1 << true << u"open"_s;
        QTest::newRow("a problem counts") << 2 << true << u"empty"_s;
        QTest::newRow("round the end") << 4 << true << u"save"_s;
        QTest::newRow("backward round the start") << 0 << false << u"empty"_s;
    }

    void nextNeedingWorkGoesRoundTheListing()
    {
        QFETCH(int, from);
        QFETCH(bool, forward);
        QFETCH(QString, expected);
        useReference(french, english);
        if (from >= 0)
            select(from);
        editor.goToNeedingWork(forward ? FindDirection::Forward : FindDirection::Backward);
        QCOMPARE(selectedKey(), expected);
        QCOMPARE(view.key, expected);
        // The whole value is selected so that typing replaces it; a successful move leaves no
        // status message.
        QCOMPARE(view.valueFocus, ValueCursor::SelectAll);
        QVERIFY(view.statusMessages.isEmpty());
    }

    void nothingNeedingWorkIsSaid()
    {
        // The one entry differs from its reference and is not empty, so nothing needs work; the
        // selection stays at -1 and the editor says so.
        useReference({{u"title"_s, u"Météo"_s}}, english);
        editor.goToNeedingWork(FindDirection::Forward);
        QCOMPARE(view.selected, -1);
        QCOMPARE(view.statusMessages, QStringList{u"STATUS_NOTHING_NEEDS_WORK"_s});
    }

    void storeAndNextStoresOnlyWhatChanged()
    {
        useReference(french, english);
        select(1); // save, untranslated
        // Typed into the view only; storeAndNext writes it to the table and then moves on to the
        // next entry needing work, open.
        view.value = u"Enregistrer"_s;
        editor.storeAndNext();
        // The count stays at six, so the stored value changed an existing entry rather than adding
        // one.
        QCOMPARE(state.documentTable.size(), 6);
        QCOMPARE(tableEntries(state.documentTable)[1]->value, u"Enregistrer"_s);
        QCOMPARE(selectedKey(), u"open"_s);
        QCOMPARE(view.value, u"Ouvrir"_s);
        QCOMPARE(view.valueFocus, ValueCursor::SelectAll);
        QVERIFY(view.history.canUndo);
        // Built from the catalogue's "Undo %1" and the step name "Modify".
        QCOMPARE(view.history.undoText, u"Undo Modify"_s);

        // Fields as the entry has them: nothing is stored, and no step is added for it.
        editor.history().undo();
        QVERIFY(!view.history.canUndo);
        select(2);
        // open's fields still hold "Ouvrir", so no step is added; the move to empty still happens.
        editor.storeAndNext();
        QVERIFY(!view.history.canUndo);
        QCOMPARE(selectedKey(), u"empty"_s);
    }

    void copyingTheReferenceTypesIntoTheValueField()
    {
        // Index 6, "own", has no key in the English table.
        useReference(french + EntryList{{u"own"_s, u"Propre"_s}}, english);
        select(4); // empty
        editor.copyReferenceValue();
        // typedValues records text typed into the field; the cursor is left after it.
        QCOMPARE(view.typedValues, QStringList{u"Nothing"_s});
        QCOMPARE(view.valueFocus, ValueCursor::AtEnd);
        // Typing only: the table is as it was until the user stores the fields.
        QCOMPARE(tableEntries(state.documentTable)[4]->value, QString());

        select(6); // a key the reference lacks
        editor.copyReferenceValue();
        // Still one typed value, so nothing was typed for the missing key.
        QCOMPARE(view.typedValues.size(), 1);
        QCOMPARE(view.statusMessages, QStringList{u"STATUS_REFERENCE_LACKS_KEY"_s});
    }

    void suggestionsComeFromTheTablesOwnTranslations()
    {
        // save_files has the same text as its reference, which makes it untranslated. Its
        // reference text is close to save_file's "Save the file", so save_file's translation is
        // the one suggestion; quit is not offered.
        useReference({{u"save_file"_s, u"Enregistrer le fichier"_s},
                      {u"save_files"_s, u"Save the files"_s},
                      {u"quit"_s, u"Quitter"_s}},
                     {{u"save_file"_s, u"Save the file"_s},
                      {u"save_files"_s, u"Save the files"_s},
                      {u"quit"_s, u"Quit"_s}});
        select(1); // untranslated
        QCOMPARE(view.suggestions.size(), 1);
        QCOMPARE(view.suggestions[0].key, u"save_file"_s);
        QCOMPARE(view.suggestions[0].translation, u"Enregistrer le fichier"_s);
        QVERIFY(view.suggestions[0].percent >= 75 && view.suggestions[0].percent < 100);

        editor.useSuggestion(0);
        QCOMPARE(view.typedValues, QStringList{u"Enregistrer le fichier"_s});
        QCOMPARE(view.valueFocus, ValueCursor::AtEnd);
        // Index 1 is past the single suggestion: nothing is typed and a message is shown.
        editor.useSuggestion(1);
        QCOMPARE(view.typedValues.size(), 1);
        QCOMPARE(view.statusMessages, QStringList{u"STATUS_NO_SUGGESTION"_s});

        // A change of the table is in the next suggestions.
        select(0);
        QVERIFY(view.suggestions.isEmpty()); // done: nothing is offered
        view.value = u"Enregistrer ce fichier"_s;
        // Stores the new value in the table; the suggestions made on the next selection use it, so
        // they are computed from the table when an entry is selected.
        editor.modifyEntry();
        select(1);
        QCOMPARE(view.suggestions.size(), 1);
        QCOMPARE(view.suggestions[0].translation, u"Enregistrer ce fichier"_s);

        // Without a reference there is no text to compare against, and the suggestions are
        // cleared.
        editor.dropReference();
        QVERIFY(view.suggestions.isEmpty());
    }

    void undoKeepsTheListing()
    {
        useReference(french, english);
        // open has lost its placeholder; empty is listed as well.
        editor.listing().showProblems();
        QCOMPARE(view.itemTexts(), (QStringList{u"open"_s, u"empty"_s}));
        select(0);
        // Restores the placeholder, which mends open's problem.
        view.value = u"Ouvrir %1"_s;
        editor.modifyEntry();
        // Mended, it stays listed with its new text, and undo and redo keep the listing.
        const QStringList listed{u"open"_s, u"empty"_s};
        // Modifying does not rebuild the listing, so the mended entry stays listed.
        QCOMPARE(view.itemTexts(), listed);
        editor.history().undo();
        QCOMPARE(view.itemTexts(), listed);
        QCOMPARE(selectedKey(), u"open"_s);
        QCOMPARE(view.value, u"Ouvrir"_s);
        editor.history().redo();
        QCOMPARE(view.itemTexts(), listed);
        QCOMPARE(view.value, u"Ouvrir %1"_s);
        // The listing still counts two of six after the undo and the redo.
        QCOMPARE(view.statusText, u"2/6"_s);
        // Asked for anew, the listing leaves the mended entry out.
        editor.listing().showProblems();
        QCOMPARE(view.itemTexts(), QStringList{u"empty"_s});
    }

    void undoInAFilteredListingKeepsTheFilter()
    {
        useReference(french, english);
        editor.listing().filterEntries(u"q"_s);
        select(0); // quit
        // Renames the key in the field; after the redo, "leave" is still listed although it no
        // longer contains "q".
        view.key = u"leave"_s;
        editor.modifyEntry();
        editor.history().undo();
        QCOMPARE(view.itemTexts(), QStringList{u"quit"_s});
        editor.history().redo();
        QCOMPARE(view.itemTexts(), QStringList{u"leave"_s});
    }
};

// Runs the tests with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(TestCommandsWorkbench)
#include "tst_commands_workbench.moc"
