/*
 * Tests editor commands outside the entry list: looking up interface text in the catalogue table,
 * the about box, choosing the help file by catalogue language, quitting, and opening a document
 * named at start-up. Each test fills the catalogue table or writes files into a temporary folder,
 * runs one command through `editor`, then checks what `view`, `requesters` and `state` recorded.
 * Tests that depend on relative names first make the temporary folder the working folder through
 * `WorkingFolderGuard`, so lookups by bare file name land there.
 */
#include "commands/interfacetext.h"
#include "commandtest.h"
#include "formats/binaryformat.h"
#include "quilletversion.h"
#include "testbytes.h"
#include "testfixtures.h"
#include "workingfolderguard.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Quillet;

class TestCommandsEditor : public Quillet::CommandTest
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and before each data row, so every row starts
    // from `resetEditor`.
    void init() { resetEditor(); }

    void interfaceText_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shown");
        // Two rows share MENU_FILE; the first one's value, "&File", is the one expected.
        QTest::newRow("first of two equal keys")
            << QStringLiteral("MENU_FILE") << QStringLiteral("&File");
        // An empty value is returned as empty, not replaced by the key.
        QTest::newRow("empty value honoured") << QStringLiteral("MENU_NEW") << QString();
        // Keys match by case: the table holds menu_open, so MENU_OPEN finds nothing and shows its
        // own text.
        QTest::newRow("lower-case key does not match")
            << QStringLiteral("MENU_OPEN") << QStringLiteral("MENU_OPEN");
        QTest::newRow("missing key shows itself")
            << QStringLiteral("MENU_QUIT") << QStringLiteral("MENU_QUIT");
    }

    void interfaceText()
    {
        QFETCH(QString, key);
        QFETCH(QString, shown);
        fillTable(state.catalogueTable, {{QStringLiteral("MENU_FILE"), QStringLiteral("&File")},
                                         {QStringLiteral("MENU_FILE"), QStringLiteral("Second")},
                                         {QStringLiteral("MENU_NEW"), QString()},
                                         {QStringLiteral("menu_open"), QStringLiteral("Open")}});
        // The leading `::` reaches the free function, not this test slot of the same name.
        QCOMPARE(::interfaceText(state.catalogueTable, key), shown);
    }

    void aboutShowsTheNameFollowedByTheCatalogueText_data()
    {
        QTest::addColumn<EntryList>("catalogue");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        // The message is the program name and version joined directly to TEXT_ABOUT's value, whose
        // leading newline is the only separator.
        QTest::newRow("catalogue")
            << EntryList{{QStringLiteral("WINDOW_ABOUT"), QStringLiteral("About")},
                         {QStringLiteral("TEXT_ABOUT"), QStringLiteral("\nHi")}}
            << QStringLiteral("About") << QStringLiteral("Quillet v" QUILLET_VERSION_TEXT "\nHi");
        // With no catalogue, both lookups fall back to their keys, so "TEXT_ABOUT" follows the
        // version with nothing between them.
        QTest::newRow("no catalogue")
            << EntryList{} << QStringLiteral("WINDOW_ABOUT")
            << QStringLiteral("Quillet v" QUILLET_VERSION_TEXT "TEXT_ABOUT");
    }

    void aboutShowsTheNameFollowedByTheCatalogueText()
    {
        QFETCH(EntryList, catalogue);
        QFETCH(QString, title);
        QFETCH(QString, message);
        fillTable(state.catalogueTable, catalogue);
        editor.showAbout();
        // Exactly one information requester is expected, carrying both the title and the text.
        QCOMPARE(requesters.informations.size(), 1);
        QCOMPARE(requesters.informations[0].title, title);
        QCOMPARE(requesters.informations[0].text, message);
    }

    // Help opens the help file of the catalogue's language in the working folder, which start-up
    // makes the program's, or the English one where that language has none.
    void helpOpensTheFileOfTheCatalogueLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("opened");
        const QString english = QStringLiteral("README.txt");
        const QString french = QStringLiteral("README-fr.txt");
        const QStringList shipped{english, french, QStringLiteral("README-de.txt"),
                                  QStringLiteral("README-es.txt")};
        QTest::newRow("English") << QStringLiteral("en") << shipped << english;
        QTest::newRow("French") << QStringLiteral("fr") << shipped << french;
        QTest::newRow("Spanish") << QStringLiteral("es") << shipped
                                 << QStringLiteral("README-es.txt");
        // No README-fr_CA.txt is shipped here, so the language part "fr" picks README-fr.txt.
        QTest::newRow("a territory takes its language's")
            << QStringLiteral("fr_CA") << shipped << french;
        // Once README-fr_CA.txt exists, the full territory name wins over the language.
        QTest::newRow("a territory's own comes first")
            << QStringLiteral("fr_CA") << shipped + QStringList{QStringLiteral("README-fr_CA.txt")}
            << QStringLiteral("README-fr_CA.txt");
        QTest::newRow("a language without help gets English")
            << QStringLiteral("de") << QStringList{english, french} << english;
        // An empty language selects the English README.txt.
        QTest::newRow("the administrator's catalogue gets English")
            << QString() << shipped << english;
        // README-fr.txt is a folder here, so it is skipped and English is chosen.
        QTest::newRow("a folder named like the help is passed over")
            << QStringLiteral("fr") << QStringList{english, french + u'/'} << english;
    }

    void helpOpensTheFileOfTheCatalogueLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, files);
        QFETCH(QString, opened);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const QString &name : files) {
            // Names ending in a slash are created as folders; all others become files holding a
            // short text.
            if (name.endsWith(u'/'))
                QVERIFY(QDir(folder.path()).mkdir(name));
            else
                QVERIFY(writeWholeFile(folder.filePath(name), "help\n"));
        }
        WorkingFolderGuard workingFolder;
        QVERIFY(workingFolder.enter(folder.path()));
        state.catalogueLanguage = language;
        editor.showHelp();
        // The expected entry is the bare file name, as found in the working folder.
        QCOMPARE(view.openedFiles, QStringList{opened});
    }

    void quitEndsOnlyWithoutUnsavedChanges()
    {
        // A freshly reset editor quits at once, with no prompt answer queued.
        editor.document().quitProgram();
        QVERIFY(view.ended);
        // The second half starts again from the reset state rather than from an ended one.
        resetEditor();
        // With a marked title and Cancel as the prompt answer, quitting must not end and the title
        // stays marked.
        view.windowTitle = markedTitle;
        requesters.promptAnswers = {PromptAnswer::Cancel};
        editor.document().quitProgram();
        QVERIFY(!view.ended);
        QCOMPARE(view.windowTitle, markedTitle);
    }

    void startupDocument_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QString>("documentBase");
        QTest::newRow("exact ending")
            << QStringLiteral("menu.txt.strings.bin") << QStringLiteral("menu.txt.strings.bin")
            << true << QStringLiteral("menu");
        // The ending is matched without regard to case; documentBase is the name with that ending
        // cut off, keeping the base's own case.
        QTest::newRow("ending in capitals")
            << QStringLiteral("MENU.TXT.STRINGS.BIN") << QStringLiteral("MENU.TXT.STRINGS.BIN")
            << true << QStringLiteral("MENU");
        QTest::newRow("mixed case keeps the base's case")
            << QStringLiteral("Menu.Txt.Strings.Bin") << QStringLiteral("Menu.Txt.Strings.Bin")
            << true << QStringLiteral("Menu");
        // The file on disk is menu, but the parameter names a file that is absent: nothing loads
        // and a warning is expected.
        QTest::newRow("missing file")
            << QStringLiteral("menu.txt.strings.bin") << QStringLiteral("other.txt.strings.bin")
            << false << QString();
        QTest::newRow("no parameter")
            << QStringLiteral("menu.txt.strings.bin") << QString() << false << QString();
        // menu.dat exists but lacks the ending, so it is not loaded and a warning is still given.
        QTest::newRow("other ending")
            << QStringLiteral("menu.dat") << QStringLiteral("menu.dat") << false << QString();
    }

    // A relative parameter is read from the working folder, which start-up makes the program's.
    void startupDocument()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, parameter);
        QFETCH(bool, loads);
        QFETCH(QString, documentBase);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        StringTable stored;
        fillTable(stored, {{QStringLiteral("a"), QStringLiteral("1")},
                           {QStringLiteral("b"), QStringLiteral("2")}});
        const WriteResult written = writeBinaryTableToPath(folder.filePath(fileName), stored);
        QVERIFY2(written.ok, qPrintable(written.error));
        WorkingFolderGuard workingFolder;
        QVERIFY(workingFolder.enter(folder.path()));
        editor.document().openStartupDocument(parameter);

        QCOMPARE(state.documentBase, documentBase);
        // When nothing loads, the document table must be left with no entries.
        QCOMPARE(entriesOf(state.documentTable), loads ? entriesOf(stored) : EntryList{});
        QCOMPARE(view.windowTitle, plainTitle);
        // Only the absent parameter is silent.
        QCOMPARE(requesters.warnings.isEmpty(), loads || parameter.isEmpty());
    }

    void startupDocumentByAbsolutePath()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        StringTable stored;
        fillTable(stored, {{QStringLiteral("k"), QStringLiteral("v")}});
        // `base` has no ending; the writer adds it, and `binaryFileFormat.fileName(base)` must
        // build the same full name for the parameter to find it.
        const QString base = folder.filePath(QStringLiteral("table"));
        QVERIFY(writeBinaryTableWithEnding(base, stored).ok);
        editor.document().openStartupDocument(binaryFileFormat.fileName(base));
        // documentBase keeps the whole absolute path, not only the last name.
        QCOMPARE(state.documentBase, base);
        QCOMPARE(entriesOf(state.documentTable), entriesOf(stored));
    }
};

// Runs the tests under a QCoreApplication, with no widgets.
QTEST_GUILESS_MAIN(TestCommandsEditor)
#include "tst_commands_editor.moc"
