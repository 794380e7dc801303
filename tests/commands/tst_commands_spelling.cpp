/*
 * Tests the editor's spelling against FakeDictionaries built from dictionaryWords: how a
 * document's language comes from its name or the user's choice, how unknown words show in marks,
 * findings and listings, and how added words are written to a word list beside the table. init
 * builds a fresh Desk (state, view, scripted requesters and the editor on them) and temporary
 * folder for every test function, and cleanup drops the Desk, so a missing dictionary's message
 * counts from zero each time. The helpers store a table and answer the file requester to open it,
 * choose a reference the same way, and select entries by setting the view's index before the
 * editor reads it.
 */
#include "commands/editor.h"
#include "commands/editorstate.h"
#include "fakedictionaries.h"
#include "fakeeditorview.h"
#include "formats/wordlistfile.h"
#include "scriptedrequesters.h"
#include "testfixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// A French dictionary of a few words and a German one of two; no other language has one.
const QMap<QString, QStringList> dictionaryWords{
    {u"fr"_s, {u"ouvrir"_s, u"le"_s, u"fichier"_s, u"enregistrer"_s, u"tout"_s, u"quitter"_s}},
    {u"de"_s, {u"öffnen"_s, u"datei"_s}}};

// The user's words for the texts the tests compare; keys missing here, such as SPELLING_NONE, show
// as the key itself.
const EntryList catalogue{{u"WINDOW_ERROR"_s, u"Error"_s},
                          {u"TEXT_SAVE_ERROR"_s, u"Not saved:"_s},
                          {u"FILE_STRINGS"_s, u"Tables"_s},
                          {u"STATUS_NO_DICTIONARY"_s, u"No dictionary of %1."_s},
                          {u"LANGUAGE_IT"_s, u"Italian"_s},
                          {u"LANGUAGE_FR"_s, u"French"_s},
                          {u"LANGUAGE_DE"_s, u"German"_s},
                          {u"FINDING_SPELLING_WORDS"_s, u"Unknown: %1"_s},
                          {u"WORD_SEPARATOR"_s, u", "_s},
                          {u"FINDING_SEPARATOR"_s, u" | "_s},
                          {u"FINDING_ENDING"_s, u"Ending"_s},
                          {u"FINDING_UNTRANSLATED"_s, u"Untranslated"_s},
                          {u"STATUS_WORD_FOR_RUN"_s, u"%1 for this run."_s}};

} // namespace

// The editor's spelling against a dictionary of a few words: the document's language from its
// name or the user's choice, the marks and findings of entries with unknown words, their listing,
// and the word list beside the table. Each test function has an editor of its own, since a missing
// dictionary is said once a run.
class TestCommandsSpelling : public QObject
{
    Q_OBJECT

    struct Desk
    {
        EditorState state;
        FakeEditorView view;
        ScriptedRequesters requesters;
        // Members are built in declaration order, so the state, view and requesters exist before
        // the editor that is given them.
        Editor editor{state, view, view, requesters};
    };

    // Held by pointer so that init and cleanup can make and drop a new one for each test function.
    std::unique_ptr<Desk> desk;
    std::unique_ptr<QTemporaryDir> folder;

    Editor &editor() { return desk->editor; }
    FakeEditorView &view() { return desk->view; }
    ScriptedRequesters &requesters() { return desk->requesters; }
    Spelling &spelling() { return desk->editor.spelling(); }

    QString pathOf(const QString &name) const { return folder->filePath(name); }

    // Stores `entries` as the table `name` in the test's folder and opens it.
    void open(const QString &name, const EntryList &entries)
    {
        const QString path = pathOf(name);
        // Names can hold a folder, as in "de/app.txt.strings.bin", so the folder is made first.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(storeTable(path, entries));
        // The path answer is what the open command's file requester returns.
        requesters().pathAnswers = {path};
        editor().document().openDocument();
        // The view lists every stored entry once opening succeeded.
        QCOMPARE(view().entryCount(), int(entries.size()));
    }

    void chooseReference(const EntryList &reference)
    {
        // The reference is stored under a folder of its own, so it never adds to the test folder's
        // top-level files.
        const QString path = pathOf(u"reference/en.txt.strings.bin"_s);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(storeTable(path, reference));
        requesters().pathAnswers = {path};
        editor().chooseReference();
        QVERIFY(view().referenceShown);
    }

    void select(int index)
    {
        // selectEntry reads the view's selected index, so it is set first.
        view().selected = index;
        editor().selectEntry();
    }

    QStringList listedKeys() const
    {
        QStringList keys;
        for (const FakeEditorView::Item &item : desk->view.items)
            keys.append(item.entry->key);
        return keys;
    }

private slots:
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        desk = std::make_unique<Desk>();
        fillTable(desk->state.catalogueTable, catalogue);
        // The fake dictionaries are in place before any document opens and its language is looked
        // up.
        spelling().useDictionaries(std::make_unique<FakeDictionaries>(dictionaryWords));
    }

    void cleanup() { desk.reset(); }

    void theLanguageIsTheNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QStringList>("messages");
        // A tag at the end of the name, after "-" or "_", or a folder named by it, gives the
        // language; no tag leaves it empty and spelling off.
        QTest::newRow("tag at the end of the name")
            << u"app-fr.txt.strings.bin"_s << u"fr"_s << true << QStringList();
        QTest::newRow("folder named by the tag")
            << u"de/app.txt.strings.bin"_s << u"de"_s << true << QStringList();
        QTest::newRow("no tag") << u"app.txt.strings.bin"_s << QString() << false << QStringList();
        // Italian has no dictionary, so spelling stays off and the status message names the
        // language in the catalogue's words.
        QTest::newRow("no dictionary of the language")
            << u"app_it.txt.strings.bin"_s << u"it"_s << false
            << QStringList{u"No dictionary of Italian."_s};
    }

    void theLanguageIsTheNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, language);
        QFETCH(bool, checked);
        QFETCH(QStringList, messages);
        open(name, {{u"open"_s, u"Ouvrir"_s}});
        QCOMPARE(spelling().language(), language);
        QCOMPARE(spelling().isOn(), checked);
        QCOMPARE(view().statusMessages, messages);
        // A missing dictionary is no failure.
        QCOMPARE(requesters().warnings.size(), 0);
    }

    void aMissingDictionaryIsSaidOnce()
    {
        // Two Italian documents in one editor, with a French one between them, still give only one
        // message.
        open(u"app-it.txt.strings.bin"_s, {});
        open(u"app-fr.txt.strings.bin"_s, {});
        open(u"other-it.txt.strings.bin"_s, {});
        QCOMPARE(view().statusMessages, QStringList{u"No dictionary of Italian."_s});
    }

    void entryMarks_data()
    {
        QTest::addColumn<TranslationChecks>("found");
        QTest::addColumn<bool>("outdated");
        QTest::addColumn<EntryMark>("mark");
        // Precedence runs from needing work, through a problem and unknown words, to outdated.
        QTest::newRow("unknown words alone")
            << TranslationChecks(TranslationCheck::Spelling) << false << EntryMark::Spelling;
        QTest::newRow("unknown words come before a change of the reference")
            << TranslationChecks(TranslationCheck::Spelling) << true << EntryMark::Spelling;
        QTest::newRow("a problem comes before unknown words")
            << (TranslationCheck::Spelling | TranslationCheck::Placeholders) << false
            << EntryMark::Problem;
        QTest::newRow("needing work comes first")
            << (TranslationCheck::Spelling | TranslationCheck::Untranslated) << false
            << EntryMark::NeedsWork;
        QTest::newRow("nothing found, outdated")
            << TranslationChecks() << true << EntryMark::Outdated;
    }

    void entryMarks()
    {
        QFETCH(TranslationChecks, found);
        QFETCH(bool, outdated);
        QFETCH(EntryMark, mark);
        QCOMPARE(entryMarkOf(found, outdated), mark);
    }

    void theMarkAndTheFindingsNameUnknownWords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withReference");
        QTest::addColumn<QString>("value");
        QTest::addColumn<EntryMark>("mark");
        QTest::addColumn<QString>("findings");
        const QString french = u"app-fr.txt.strings.bin"_s;
        QTest::newRow("known words")
            << french << true << u"Ouvrir le fichier"_s << EntryMark::Done << QString();
        // Each unknown word is named once, in the order it first appears, joined by the
        // catalogue's word separator.
        QTest::newRow("each unknown word once, in order")
            << french << true << u"Ouvrr le fichieer, le fichieer"_s << EntryMark::Spelling
            << u"Unknown: Ouvrr, fichieer"_s;
        // The full stop the reference lacks is a finding of its own, listed before the unknown
        // words and joined by the finding separator.
        QTest::newRow("beside another finding")
            << french << true << u"Ouvrr le fichier."_s << EntryMark::Problem
            << u"Ending | Unknown: Ouvrr"_s;
        // A value equal to the reference counts as untranslated, and its English words are not
        // named as unknown to the French dictionary.
        QTest::newRow("untranslated: in the reference's language")
            << french << true << u"Open the file"_s << EntryMark::NeedsWork << u"Untranslated"_s;
        QTest::newRow("without a reference")
            << french << false << u"Ouvrr le fichier"_s << EntryMark::Done << u"Unknown: Ouvrr"_s;
        // Without a dictionary the unknown word brings no finding.
        QTest::newRow("no dictionary")
            << u"app.txt.strings.bin"_s << true << u"Ouvrr"_s << EntryMark::Done << QString();
    }

    void theMarkAndTheFindingsNameUnknownWords()
    {
        QFETCH(QString, name);
        QFETCH(bool, withReference);
        QFETCH(QString, value);
        QFETCH(EntryMark, mark);
        QFETCH(QString, findings);
        open(name, {{u"open"_s, value}});
        if (withReference) {
            chooseReference({{u"open"_s, u"Open the file"_s}});
            // The mark is read only when a reference is chosen.
            QCOMPARE(editor().reference().markOf(*view().entryAt(0)), mark);
        }
        select(0);
        QCOMPARE(view().findingsText, findings);
    }

    void showSpellingListsEntriesWithUnknownWords_data()
    {
        QTest::addColumn<bool>("withReference");
        QTest::addColumn<QStringList>("listed");
        // With a reference "c" equals it and is left out as untranslated; without one its English
        // words are unknown to the French dictionary, so it is listed.
        QTest::newRow("with a reference: untranslated entries left out")
            << true << QStringList{u"b"_s, u"d"_s};
        QTest::newRow("without a reference") << false << QStringList{u"b"_s, u"c"_s, u"d"_s};
    }

    void showSpellingListsEntriesWithUnknownWords()
    {
        QFETCH(bool, withReference);
        QFETCH(QStringList, listed);
        open(u"app-fr.txt.strings.bin"_s, {{u"a"_s, u"Ouvrir le fichier"_s},
                                           {u"b"_s, u"Ouvrr"_s},
                                           {u"c"_s, u"Open the file"_s},
                                           {u"d"_s, u"tout le fichieer"_s}});
        if (withReference)
            chooseReference({{u"a"_s, u"Open the file"_s},
                             {u"b"_s, u"Open"_s},
                             {u"c"_s, u"Open the file"_s},
                             {u"d"_s, u"the whole file"_s}});
        editor().listing().showSpelling();
        QCOMPARE(listedKeys(), listed);
        // The status shows the listed count over the table's four entries.
        QCOMPARE(view().statusText, u"%1/4"_s.arg(listed.size()));
        QCOMPARE(view().statusMessages, QStringList());
    }

    void showSpellingSaysWhyItListsNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("message");
        // Without a language the listing stays as it was and the status says why; with every word
        // known the listing empties.
        QTest::newRow("no language: the listing stays")
            << u"app.txt.strings.bin"_s << QStringList{u"a"_s} << u"STATUS_NO_SPELLING_LANGUAGE"_s;
        QTest::newRow("every word known")
            << u"app-fr.txt.strings.bin"_s << QStringList() << u"STATUS_NO_SPELLING"_s;
    }

    void showSpellingSaysWhyItListsNothing()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, listed);
        QFETCH(QString, message);
        open(name, {{u"a"_s, u"Ouvrir"_s}});
        editor().listing().showSpelling();
        QCOMPARE(listedKeys(), listed);
        QCOMPARE(view().statusMessages, QStringList{message});
    }

    void theChosenLanguageHoldsForTheDocument()
    {
        open(u"app.txt.strings.bin"_s, {{u"a"_s, u"Ouvrr le fichier"_s}});
        QVERIFY(!spelling().isOn());
        // Row 2 is the third of the shown rows, French.
        requesters().rowAnswers = {2};
        const int refreshes = view().markRefreshes;
        select(0);
        editor().chooseSpellingLanguage();
        QCOMPARE(requesters().tablesShown.size(), 1);
        // None first, then only the languages with a dictionary; Italian has none, so it is not
        // offered.
        const QList<QStringList> rows{{u"SPELLING_NONE"_s}, {u"German"_s}, {u"French"_s}};
        QCOMPARE(requesters().tablesShown[0].rows, rows);
        QCOMPARE(spelling().language(), u"fr"_s);
        // Changing the language refreshes the entries' marks.
        QVERIFY(view().markRefreshes > refreshes);
        QCOMPARE(view().findingsText, u"Unknown: Ouvrr"_s);

        // Closing the table changes nothing; a new name keeps the choice.
        requesters().rowAnswers = {-1};
        editor().chooseSpellingLanguage();
        QCOMPARE(spelling().language(), u"fr"_s);
        // "copy-de" would give German by its name, but the chosen language holds for the document.
        requesters().pathAnswers = {pathOf(u"copy-de.txt.strings.bin"_s)};
        QVERIFY(editor().document().saveDocumentAs());
        QCOMPARE(spelling().language(), u"fr"_s);

        // None turns spelling off; another document takes its name's language again.
        requesters().rowAnswers = {0};
        editor().chooseSpellingLanguage();
        QVERIFY(!spelling().isOn());
        QCOMPARE(view().findingsText, QString());
        open(u"other-de.txt.strings.bin"_s, {});
        // A newly opened document takes its name's language again.
        QCOMPARE(spelling().language(), u"de"_s);
    }

    void addingAWordWritesTheWordListBesideTheTable()
    {
        const QString table = pathOf(u"app-fr.txt.strings.bin"_s);
        open(u"app-fr.txt.strings.bin"_s, {{u"a"_s, u"Ouvrir Quillet"_s}});
        select(0);
        QCOMPARE(view().findingsText, u"Unknown: Quillet"_s);
        const int refreshes = view().spellingRefreshes;
        editor().addToWordList(u"Quillet"_s);
        QCOMPARE(requesters().warnings.size(), 0);
        // The word list's path is derived from the table's path.
        QFile list(WordListFile::pathFor(table));
        QVERIFY(list.open(QIODevice::ReadOnly));
        // Empty parts are skipped, so a closing newline does not count as a word.
        QCOMPARE(QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts),
                 QStringList{u"Quillet"_s});
        QCOMPARE(view().findingsText, QString());
        // Adding the word refreshes the spelling once.
        QCOMPARE(view().spellingRefreshes, refreshes + 1);
        // The added word is now known for that entry's text.
        QVERIFY(!spelling().hasUnknownWords(u"a", u"Ouvrir Quillet"));

        // The list comes back with the table, to a dictionary that never heard the word.
        open(u"app-fr.txt.strings.bin"_s, {{u"a"_s, u"Ouvrir Quillet"_s}});
        QVERIFY(!spelling().hasUnknownWords(u"a", u"Ouvrir Quillet"));
    }

    void anUntitledDocumentKeepsTheWordForTheRun()
    {
        // A new document is untitled, so there is no table beside which a word list could be
        // written.
        editor().document().newDocument();
        // Row 2 picks French, as in the rows shown above.
        requesters().rowAnswers = {2};
        editor().chooseSpellingLanguage();
        editor().addToWordList(u"Quillet"_s);
        QCOMPARE(view().statusMessages, QStringList{u"Quillet for this run."_s});
        QVERIFY(!spelling().hasUnknownWords(u"a", u"Quillet"));
        // The word is kept for the run only, with no file in the folder.
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList());

        // Once saved under a name, the table's word list keeps the word.
        requesters().pathAnswers = {pathOf(u"app-fr"_s)};
        QVERIFY(editor().document().saveDocumentAs());
        WordListFile saved;
        QVERIFY(saved.read(WordListFile::pathFor(pathOf(u"app-fr.txt.strings.bin"_s))).ok);
        QCOMPARE(saved.words(), QStringList{u"Quillet"_s});
    }

    void aWordListThatCannotBeWrittenIsReported()
    {
        const QString table = pathOf(u"app-fr.txt.strings.bin"_s);
        // A folder at the word list's path makes writing the list fail.
        QVERIFY(QDir().mkpath(WordListFile::pathFor(table)));
        open(u"app-fr.txt.strings.bin"_s, {{u"a"_s, u"Quillet"_s}});
        editor().addToWordList(u"Quillet"_s);
        QCOMPARE(requesters().warnings.size(), 1);
        // Reported as an error warning, led by the save heading and the list's native path.
        QVERIFY(requesters().warnings[0].error);
        QVERIFY(requesters().warnings[0].text.startsWith(
            u"Not saved:\n"_s + QDir::toNativeSeparators(WordListFile::pathFor(table))));
        // Accepted for the run all the same.
        QVERIFY(!spelling().hasUnknownWords(u"a", u"Quillet"));
    }
};

// A test main that needs no windowing system.
QTEST_GUILESS_MAIN(TestCommandsSpelling)
#include "tst_commands_spelling.moc"
