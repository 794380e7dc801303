#include "documentcommandtest.h"
#include "formats/binaryformat.h"
#include "formats/textformat.h"
#include "testfixtures.h"
#include "tools/translationchecks.h"

#include <QSet>

#include <array>
#include <functional>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// The reference of most cases: an English table as a program would ship it.
// A French translation with one entry of each kind a listing picks, and its English reference.
const EntryList french{{u"MENU_FILE"_s, u"&Fichier"_s}, {u"TEXT_SAVE"_s, u"Enregistrer"_s},
                       {u"UNIT"_s, u"km/h"_s},          {u"EMPTY"_s, QString()},
                       {u"OLD"_s, u"Ancien"_s},         {u"MENU_FILE"_s, u"&Fichier bis"_s},
                       {u"OLD"_s, QString()},           {u"FORMAT"_s, QString(u"Wert\0"_s)}};
const EntryList frenchReference{{u"MENU_FILE"_s, u"&File"_s}, {u"TEXT_SAVE"_s, u"Save %1?"_s},
                                {u"UNIT"_s, u"km/h"_s},       {u"EMPTY"_s, u"Nothing"_s},
                                {u"FORMAT"_s, u"Value"_s},    {u"MISSING"_s, u"Only here"_s}};

const EntryList english{{u"open"_s, u"&Open %1…"_s},
                        {u"quit"_s, u"Quit"_s},
                        {u"lines"_s, u"one\ntwo"_s},
                        {u"open"_s, u"a repeat the reference ignores"_s}};

} // namespace

// The reference table beside the document: choosing and dropping it, the field that shows the
// reference's value for the selected entry, and the findings the status bar puts in words. The
// catalogue here has none of the finding texts, so each shows as its key.
class TestCommandsReference : public Quillet::DocumentCommandTest
{
    Q_OBJECT

    QString referencePath;

    // Stores `reference` and makes it the reference through the menu command; the document
    // `entries` is listed in full.
    void useReference(const EntryList &entries, const EntryList &reference)
    {
        showDocument(entries, QString(), plainTitle);
        referencePath = pathOf(u"en.txt.strings.bin"_s);
        QVERIFY(storeTable(referencePath, reference));
        requesters.pathAnswers = {referencePath};
        editor.reference().chooseReference();
        QVERIFY(view.referenceShown);
    }

    void select(int index)
    {
        view.selected = index;
        editor.selectEntry();
    }

private slots:
    void init()
    {
        QVERIFY(resetDocumentTest());
        fillTable(state.catalogueTable,
                  catalogue + EntryList{{u"FINDING_SEPARATOR"_s, u"; "_s},
                                        {u"TEXT_REFERENCE_LACKS_KEY"_s, u"(none)"_s},
                                        {u"WINDOW_REFERENCE"_s, u"Reference"_s},
                                        {u"TEXT_REFERENCE_ERROR"_s, u"Not read:"_s},
                                        {u"MENU_UNDO"_s, u"Undo %1"_s},
                                        {u"MENU_REDO"_s, u"Redo %1"_s},
                                        {u"TEXT_ADD_MISSING"_s, u"%1 missing"_s}});
        // Each test starts a history of its own, as after Open.
        editor.document().newDocument();
    }

    void choosingAsksForATableBesideTheDocument()
    {
        useReference({}, english);
        QCOMPARE(requesters.requesterKinds(), QList<RequesterKind>{RequesterKind::Open});
        QCOMPARE(requesters.asked[0].title, u"Reference"_s);
        QCOMPARE(requesters.filePatterns(), QStringList{binaryPattern});
        // Nothing is selected yet, so the field and the findings are empty.
        QCOMPARE(view.referenceText, QString());
        QCOMPARE(view.findingsText, QString());
        QCOMPARE(view.windowTitle, plainTitle);
    }

    void fieldAndFindingsFollowTheSelection_data()
    {
        QTest::addColumn<EntryList>("document");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("findings");

        QTest::newRow("translated")
            << EntryList{{u"quit"_s, u"Quitter"_s}} << u"Quit"_s << QString();
        QTest::newRow("untranslated")
            << EntryList{{u"quit"_s, u"Quit"_s}} << u"Quit"_s << u"FINDING_UNTRANSLATED"_s;
        QTest::newRow("empty") << EntryList{{u"quit"_s, QString()}} << u"Quit"_s
                               << u"FINDING_EMPTY"_s;
        QTest::newRow("the first of a repeated key in the reference")
            << EntryList{{u"open"_s, u"&Ouvrir %1…"_s}} << u"&Open %1…"_s << QString();
        QTest::newRow("placeholders, access keys and ending, in check order")
            << EntryList{{u"open"_s, u"Ouvrir %2"_s}} << u"&Open %1…"_s
            << u"FINDING_PLACEHOLDERS; FINDING_ACCESS_KEYS; FINDING_ENDING"_s;
        QTest::newRow("lines and spaces") << EntryList{{u"lines"_s, u"un deux "_s}} << u"one\ntwo"_s
                                          << u"FINDING_LINES; FINDING_SPACES"_s;
        QTest::newRow("a key the reference lacks")
            << EntryList{{u"help"_s, u"Aide"_s}} << u"(none)"_s << u"FINDING_OBSOLETE"_s;
        QTest::newRow("a value neither file can hold")
            << EntryList{{u"quit"_s, QString(u"Quit\0"_s)}} << u"Quit"_s
            << u"FINDING_TEXT_FORMAT; FINDING_BINARY_FORMAT"_s;
    }

    void fieldAndFindingsFollowTheSelection()
    {
        QFETCH(EntryList, document);
        QFETCH(QString, reference);
        QFETCH(QString, findings);
        useReference(EntryList{{u"first"_s, u"x"_s}} + document, english);
        select(1);
        QCOMPARE(view.referenceText, reference);
        QCOMPARE(view.findingsText, findings);
        // The full listing selects nothing, and the field and the findings go blank with it.
        editor.listing().displayAll();
        QCOMPARE(view.referenceText, QString());
        QCOMPARE(view.findingsText, QString());
    }

    void fieldFollowsAModifiedKey()
    {
        useReference({{u"quit"_s, u"Quitter"_s}}, english);
        select(0);
        view.key = u"open"_s;
        view.value = u"&Ouvrir %1…"_s;
        editor.modifyEntry();
        QCOMPARE(view.referenceText, u"&Open %1…"_s);
        view.key = u"gone"_s;
        editor.addEntry();
        QCOMPARE(view.referenceText, u"(none)"_s);
        QCOMPARE(view.findingsText, u"FINDING_OBSOLETE"_s);
        // Undoing the Add selects nothing; undoing the Modify selects the entry as it was.
        editor.history().undo();
        QCOMPARE(view.referenceText, QString());
        editor.history().undo();
        QCOMPARE(view.referenceText, u"Quit"_s);
        QCOMPARE(view.findingsText, QString());
    }

    void aRepeatedKeyIsNamedAsTheTableChanges()
    {
        useReference({{u"quit"_s, u"Quitter"_s}, {u"quit"_s, u"Quit"_s}}, english);
        select(1);
        QCOMPARE(view.findingsText, u"FINDING_REPEATED"_s);
        // Deleting the first makes the second the first of its key.
        select(0);
        editor.deleteEntry();
        QCOMPARE(view.key, u"quit"_s);
        QCOMPARE(view.findingsText, u"FINDING_UNTRANSLATED"_s);
        // Undo puts the first back, and the second repeats its key again.
        editor.history().undo();
        QCOMPARE(view.findingsText, QString());
        select(1);
        QCOMPARE(view.findingsText, u"FINDING_REPEATED"_s);
        // A new key for the first leaves the second the only one of its key.
        select(0);
        view.key = u"open"_s;
        editor.modifyEntry();
        QCOMPARE(view.findingsText, u"FINDING_PLACEHOLDERS; FINDING_ACCESS_KEYS; FINDING_ENDING"_s);
        select(1);
        QCOMPARE(view.findingsText, u"FINDING_UNTRANSLATED"_s);
        // An entry added with the key again repeats it.
        view.key = u"quit"_s;
        view.value = u"Quitter"_s;
        editor.addEntry();
        QCOMPARE(view.findingsText, u"FINDING_REPEATED"_s);
    }

    void droppingHidesTheField()
    {
        useReference({{u"quit"_s, u"Quit"_s}}, english);
        select(0);
        editor.reference().dropReference();
        QVERIFY(!view.referenceShown);
        QCOMPARE(view.referenceText, QString());
        QCOMPARE(view.findingsText, QString());
        // Without a reference, selecting shows no findings at all.
        select(0);
        QCOMPARE(view.findingsText, QString());
    }

    void cancelOrFailureKeepsTheReferenceAsItWas_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("reported");
        QTest::newRow("cancel") << QString() << false;
        QTest::newRow("a file that does not exist") << u"absent.txt.strings.bin"_s << true;
        QTest::newRow("a folder") << u"."_s << true;
    }

    void cancelOrFailureKeepsTheReferenceAsItWas()
    {
        QFETCH(QString, answer);
        QFETCH(bool, reported);
        // Without a reference set: none is set after.
        showDocument({{u"quit"_s, u"Quitter"_s}}, QString(), plainTitle);
        requesters.pathAnswers = {answer.isEmpty() ? answer : pathOf(answer)};
        editor.reference().chooseReference();
        QVERIFY(!view.referenceShown);
        QCOMPARE(requesters.warnings.size(), reported ? 1 : 0);
        if (reported) {
            QCOMPARE(requesters.warnings[0].title, u"Error"_s);
            QVERIFY(requesters.warnings[0].text.startsWith(u"Not read:\n"_s + pathOf(answer)));
        }
        // With one set: it stays, and so does what the field shows.
        useReference({{u"quit"_s, u"Quitter"_s}}, english);
        select(0);
        requesters.pathAnswers = {answer.isEmpty() ? answer : pathOf(answer)};
        editor.reference().chooseReference();
        QVERIFY(view.referenceShown);
        QCOMPARE(view.referenceText, u"Quit"_s);
        select(0);
        QCOMPARE(view.referenceText, u"Quit"_s);
    }

    void listingsPickTheirEntries_data()
    {
        QTest::addColumn<int>("listing");
        QTest::addColumn<QList<int>>("listed"); // positions in `french`
        QTest::newRow("problems") << 0 << QList<int>{1, 3, 4, 5, 6, 7};
        QTest::newRow("untranslated") << 1 << QList<int>{2, 3, 6};
        QTest::newRow("keys the reference lacks") << 2 << QList<int>{4, 6};
    }

    void listingsPickTheirEntries()
    {
        QFETCH(int, listing);
        QFETCH(QList<int>, listed);
        useReference(french, frenchReference);
        const QList<StringEntry *> all = listedEntries();
        view.key = u"typed"_s;
        view.selected = 0;
        const std::array commands{&Listing::showProblems, &Listing::showUntranslated,
                                  &Listing::showKeysReferenceLacks};
        (editor.listing().*commands[listing])();
        QList<StringEntry *> expected;
        for (const int position : listed)
            expected.append(all[position]);
        QCOMPARE(listedEntries(), expected);
        QCOMPARE(view.statusText, u"%1/8"_s.arg(listed.size()));
        QCOMPARE(view.selected, -1);
        QCOMPARE(view.key, QString());
        QCOMPARE(view.windowTitle, plainTitle);
        QCOMPARE(view.statusMessages, QStringList());
    }

    // An empty listing is shown as such, and the status bar says why it is empty.
    void listingWithNothingToListSaysSo_data()
    {
        QTest::addColumn<int>("listing");
        QTest::addColumn<QString>("message");
        QTest::newRow("problems") << 0 << u"STATUS_NO_PROBLEMS"_s;
        QTest::newRow("untranslated") << 1 << u"STATUS_NO_UNTRANSLATED"_s;
        QTest::newRow("keys the reference lacks") << 2 << u"STATUS_NO_KEYS_REFERENCE_LACKS"_s;
    }

    void listingWithNothingToListSaysSo()
    {
        QFETCH(int, listing);
        QFETCH(QString, message);
        useReference({{u"quit"_s, u"Quitter"_s}, {u"lines"_s, u"un\ndeux"_s}}, english);
        const std::array commands{&Listing::showProblems, &Listing::showUntranslated,
                                  &Listing::showKeysReferenceLacks};
        (editor.listing().*commands[listing])();
        QCOMPARE(view.entryCount(), 0);
        QCOMPARE(view.statusText, u"0/2"_s);
        QCOMPARE(view.statusMessages, QStringList{message});
    }

    void problemsAreWhatTheToolFinds()
    {
        useReference(french, frenchReference);
        StringTable reference;
        fillTable(reference, frenchReference);
        QSet<const StringEntry *> failing;
        for (const TranslationFinding &finding : checkTranslation(
                 state.documentTable, &reference, {textFileFormat, binaryFileFormat})) {
            if (finding.entry && finding.check != TranslationCheck::Untranslated)
                failing.insert(finding.entry);
        }
        editor.listing().showProblems();
        const QList<StringEntry *> listed = listedEntries();
        QCOMPARE(QSet<const StringEntry *>(listed.begin(), listed.end()), failing);
    }

    void commandsWorkOnAListingAsAfterASearch()
    {
        useReference(french, frenchReference);
        editor.listing().showKeysReferenceLacks();
        QCOMPARE(view.itemTexts(), (QStringList{u"OLD"_s, u"OLD"_s}));
        view.selected = 0;
        editor.selectEntry();
        editor.deleteEntry();
        QCOMPARE(view.itemTexts(), QStringList{u"OLD"_s});
        QCOMPARE(view.statusText, u"1/7"_s);
        // Modify keeps the item in the listing even when the entry no longer belongs to it.
        view.key = u"UNIT"_s;
        editor.modifyEntry();
        QCOMPARE(view.itemTexts(), QStringList{u"UNIT"_s});
        QCOMPARE(view.referenceText, u"km/h"_s);
        view.key = u"NEW"_s;
        editor.addEntry();
        QCOMPARE(view.itemTexts(), (QStringList{u"UNIT"_s, u"NEW"_s}));
        QCOMPARE(view.statusText, u"2/8"_s);
    }

    void commandsThatNeedAReferenceSaySo_data()
    {
        using Run = std::function<void(Editor &)>;
        QTest::addColumn<Run>("command");
        QTest::newRow("no reference")
            << Run([](Editor &editor) { editor.reference().dropReference(); });
        QTest::newRow("show problems")
            << Run([](Editor &editor) { editor.listing().showProblems(); });
        QTest::newRow("show untranslated")
            << Run([](Editor &editor) { editor.listing().showUntranslated(); });
        QTest::newRow("show keys the reference lacks")
            << Run([](Editor &editor) { editor.listing().showKeysReferenceLacks(); });
        QTest::newRow("add missing keys")
            << Run([](Editor &editor) { editor.referenceSync().addKeysReferenceHas(); });
        QTest::newRow("remove keys the reference lacks")
            << Run([](Editor &editor) { editor.referenceSync().removeKeysReferenceLacks(); });
        QTest::newRow("order like the reference")
            << Run([](Editor &editor) { editor.referenceSync().orderLikeTheReference(); });
    }

    void commandsThatNeedAReferenceSaySo()
    {
        QFETCH(std::function<void(Editor &)>, command);
        showDocument(french, QString(), plainTitle);
        const QList<StringEntry *> before = listedEntries();
        view.selected = 1;
        command(editor);
        QCOMPARE(listedEntries(), before);
        QCOMPARE(tableEntries(state.documentTable), before);
        QCOMPARE(view.statusText, u"8/8"_s);
        QCOMPARE(view.selected, 1);
        QCOMPARE(view.windowTitle, plainTitle);
        QCOMPARE(requesters.asked.size(), 0);
        QCOMPARE(view.statusMessages, QStringList{u"STATUS_NO_REFERENCE"_s});
    }

    void syncCommandsChangeUndoAndRedo_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<PromptAnswer>("answer");
        QTest::addColumn<EntryList>("after");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("shownKey");      // what the fields show after the command
        QTest::addColumn<int>("selectedAfterUndo"); // a position in `french`; -1 for none

        QTest::newRow("add missing keys with the reference's values")
            << 0 << PromptAnswer::Yes << french + EntryList{{u"MISSING"_s, u"Only here"_s}}
            << u"STEP_ADD_MISSING"_s << u"MISSING"_s << -1;
        QTest::newRow("add missing keys with empty values")
            << 0 << PromptAnswer::No << french + EntryList{{u"MISSING"_s, QString()}}
            << u"STEP_ADD_MISSING"_s << u"MISSING"_s << -1;
        EntryList kept = french;
        kept.removeAt(6);
        kept.removeAt(4);
        // Undo selects the first entry it puts back.
        QTest::newRow("remove keys the reference lacks, repeats included")
            << 1 << PromptAnswer::Cancel << kept << u"STEP_REMOVE_OBSOLETE"_s << QString() << 4;
        QTest::newRow("order like the reference, the others after as they stood")
            << 2 << PromptAnswer::Cancel << EntryList{french[0], french[1], french[2], french[3],
                                                      french[7], french[4], french[5], french[6]}
            << u"STEP_ORDER_LIKE_REFERENCE"_s << u"TEXT_SAVE"_s << 1;
    }

    void syncCommandsChangeUndoAndRedo()
    {
        QFETCH(int, command);
        QFETCH(PromptAnswer, answer);
        QFETCH(EntryList, after);
        QFETCH(QString, step);
        QFETCH(QString, shownKey);
        QFETCH(int, selectedAfterUndo);
        useReference(french, frenchReference);
        const QList<StringEntry *> before = listedEntries();
        select(1); // TEXT_SAVE
        requesters.asked.clear();
        requesters.promptAnswers = {answer};
        const std::array commands{&ReferenceSyncCommands::addKeysReferenceHas,
                                  &ReferenceSyncCommands::removeKeysReferenceLacks,
                                  &ReferenceSyncCommands::orderLikeTheReference};
        (editor.referenceSync().*commands[command])();

        QCOMPARE(entriesOf(state.documentTable), after);
        QCOMPARE(view.itemTexts(), keysOf(after));
        QCOMPARE(view.statusText, u"%1/%1"_s.arg(after.size()));
        QCOMPARE(view.key, shownKey);
        QCOMPARE(view.windowTitle, markedTitle);
        QCOMPARE(view.history.undoText, u"Undo "_s + step);
        // Only adding asks, with the count and the two ways worded by the catalogue.
        if (command == 0) {
            QCOMPARE(requesters.requesterKinds(), QList{RequesterKind::Choice});
            QCOMPARE(requesters.asked[0].text, u"1 missing"_s);
            QCOMPARE(requesters.asked[0].pattern, u"BUTTON_REFERENCE_VALUE|BUTTON_EMPTY_VALUE"_s);
        } else {
            QCOMPARE(requesters.asked.size(), 0);
        }

        editor.history().undo();
        QCOMPARE(tableEntries(state.documentTable), before);
        QCOMPARE(entriesOf(state.documentTable), french);
        QCOMPARE(view.selected >= 0 ? view.entryAt(view.selected) : nullptr,
                 selectedAfterUndo >= 0 ? before[selectedAfterUndo] : nullptr);
        QCOMPARE(view.value, selectedAfterUndo >= 0 ? french[selectedAfterUndo].second : QString());
        QCOMPARE(view.windowTitle, plainTitle);
        QCOMPARE(view.history.redoText, u"Redo "_s + step);
        editor.history().redo();
        QCOMPARE(entriesOf(state.documentTable), after);
        QCOMPARE(view.windowTitle, markedTitle);
    }

    void cancellingTheChoiceAddsNothing()
    {
        useReference(french, frenchReference);
        requesters.promptAnswers = {PromptAnswer::Cancel};
        editor.referenceSync().addKeysReferenceHas();
        QCOMPARE(requesters.requesterKinds(), (QList{RequesterKind::Open, RequesterKind::Choice}));
        QCOMPARE(entriesOf(state.documentTable), french);
        QCOMPARE(view.windowTitle, plainTitle);
        QVERIFY(!view.history.canUndo);
    }

    void addingPastTheFormatsLimitIsRefused()
    {
        EntryList full = numbered(u"k"_s, 32766);
        useReference(full, {{u"k1"_s, u"v1"_s}, {u"new1"_s, QString()}, {u"new2"_s, QString()}});
        requesters.asked.clear();
        requesters.promptAnswers = {PromptAnswer::Yes};
        editor.referenceSync().addKeysReferenceHas();
        QCOMPARE(requesters.asked.size(), 0);
        QCOMPARE(requesters.warnings.size(), 1);
        QCOMPARE(requesters.warnings[0].text, u"TEXT_ADD_MISSING_TOO_MANY"_s);
        QCOMPARE(state.documentTable.size(), 32766);
        QCOMPARE(view.windowTitle, plainTitle);
        QVERIFY(!view.history.canUndo);
        // One missing key fits: the table reaches the limit exactly.
        useReference(full, {{u"new1"_s, QString()}});
        requesters.promptAnswers = {PromptAnswer::No};
        editor.referenceSync().addKeysReferenceHas();
        QCOMPARE(state.documentTable.size(), 32767);
    }

    void nothingToDoChangesNothing_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("message");
        QTest::newRow("add missing keys") << 0 << u"STATUS_NO_MISSING_KEYS"_s;
        QTest::newRow("remove keys the reference lacks")
            << 1 << u"STATUS_NO_KEYS_REFERENCE_LACKS"_s;
        QTest::newRow("order like the reference") << 2 << u"STATUS_IN_REFERENCE_ORDER"_s;
    }

    void nothingToDoChangesNothing()
    {
        QFETCH(int, command);
        QFETCH(QString, message);
        // Up to date already: every key of the reference, in its order, and no other.
        useReference(frenchReference, frenchReference);
        view.selected = 2;
        view.key = u"typed"_s;
        const QList<StringEntry *> before = listedEntries();
        const std::array commands{&ReferenceSyncCommands::addKeysReferenceHas,
                                  &ReferenceSyncCommands::removeKeysReferenceLacks,
                                  &ReferenceSyncCommands::orderLikeTheReference};
        (editor.referenceSync().*commands[command])();
        QCOMPARE(requesters.requesterKinds(), QList{RequesterKind::Open});
        QCOMPARE(tableEntries(state.documentTable), before);
        QCOMPARE(listedEntries(), before);
        QCOMPARE(view.selected, 2);
        QCOMPARE(view.key, u"typed"_s);
        QCOMPARE(view.windowTitle, plainTitle);
        QVERIFY(!view.history.canUndo);
        QCOMPARE(view.statusMessages, QStringList{message});
    }

    void anotherReferenceReplacesTheFirst()
    {
        useReference({{u"quit"_s, u"Quitter"_s}}, english);
        const QString german = pathOf(u"de.txt.strings.bin"_s);
        QVERIFY(storeTable(german, {{u"quit"_s, u"Beenden"_s}}));
        requesters.pathAnswers = {german};
        editor.reference().chooseReference();
        select(0);
        QCOMPARE(view.referenceText, u"Beenden"_s);
    }
};

QTEST_GUILESS_MAIN(TestCommandsReference)
#include "tst_commands_reference.moc"
