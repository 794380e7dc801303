/*
 * Tests the other-languages panel. It shows, beside the reference, the tables in the reference's
 * folder that extend its base name with a language tag. openSet stores an English reference and
 * its French, German and Spanish tables, opens French as the document and chooses English as the
 * reference. The editor then fills view.otherLanguages with one row per other table: value for the
 * selected key plus a mark. shownRows flattens these through rowText for comparison. The fixture
 * from DocumentCommandTest supplies the editor, view, state, scripted requesters and folder paths;
 * init resets it and adds the language texts to the catalogue. Further tests cover language
 * naming, the Languages table of counts, opening a row's table with the key kept, and rereading a
 * table changed on disk.
 */
#include "commands/languagenames.h"
#include "documentcommandtest.h"
#include "testfixtures.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// A program's English reference and its French, German and Spanish tables: "title" is done
// everywhere, "save" is untranslated in German, "open" lost its placeholder in Spanish, and
// "quit" is missing from German.
const EntryList english{{u"title"_s, u"Weather"_s},
                        {u"save"_s, u"Save"_s},
                        {u"open"_s, u"Open %1"_s},
                        {u"quit"_s, u"Quit"_s}};
// Opened as the document in openSet, so it never shows among the rows.
const EntryList french{{u"title"_s, u"Météo"_s},
                       {u"save"_s, u"Enregistrer"_s},
                       {u"open"_s, u"Ouvrir %1"_s},
                       {u"quit"_s, u"Quitter"_s}};
const EntryList german{
    {u"title"_s, u"Wetter"_s}, {u"save"_s, u"Save"_s}, {u"open"_s, u"%1 öffnen"_s}};
const EntryList spanish{{u"title"_s, u"Tiempo"_s},
                        {u"save"_s, u"Guardar"_s},
                        {u"open"_s, u"Abrir"_s},
                        {u"quit"_s, u"Salir"_s}};

// Names for the language tags, the value shown when a table lacks the key, the text wrapping a
// read failure's reason, and the percent format for the Languages table.
const EntryList languageCatalogue{{u"LANGUAGE_DE"_s, u"German"_s},
                                  {u"LANGUAGE_ES"_s, u"Spanish"_s},
                                  {u"LANGUAGE_FR"_s, u"French"_s},
                                  {u"LANGUAGE_PT"_s, u"Portuguese"_s},
                                  {u"LANGUAGE_ZH"_s, u"Chinese"_s},
                                  {u"TEXT_OTHER_LACKS_KEY"_s, u"(none)"_s},
                                  {u"TEXT_OTHER_UNREADABLE"_s, u"(unreadable: %1)"_s},
                                  {u"REASON_NEGATIVE_COUNT"_s, u"negative count"_s},
                                  {u"TEXT_PERCENT"_s, u"%1 %"_s}};

// A row as the view shows it, for comparing: "German=Save/needs work".
QString rowText(const OtherLanguageRow &row)
{
    // Indexed by the mark's enum value, so the order here must follow that enum; a row without a
    // mark prints "none".
    static const QStringList marks{u"needs work"_s, u"problem"_s, u"done"_s};
    return row.language + u'=' + row.value + u'/' + (row.mark ? marks[int(*row.mark)] : u"none"_s);
}

} // namespace

// The reference's tables in other languages beside the reference field: what each holds for the
// selected key and its mark, the document never shown beside itself, a table that cannot be read,
// opening one in place of the document with the key kept, the Languages table and the tables read
// again when another program changes them.
class TestCommandsLanguages : public Quillet::DocumentCommandTest
{
    Q_OBJECT

    // The set in the test's folder, French opened as the document, English chosen as reference.
    void openSet()
    {
        QVERIFY(storeTable(pathOf(u"app.txt.strings.bin"_s), english));
        QVERIFY(storeTable(pathOf(u"app-fr.txt.strings.bin"_s), french));
        QVERIFY(storeTable(pathOf(u"app-de.txt.strings.bin"_s), german));
        QVERIFY(storeTable(pathOf(u"app-es.txt.strings.bin"_s), spanish));
        // French must be the document before the reference is chosen, since rows are built
        // relative to both.
        QVERIFY(editor.document().openTable(pathOf(u"app-fr.txt.strings.bin"_s)));
        // The next path requester, the one chooseReference opens, is answered with the English
        // table.
        requesters.pathAnswers = {pathOf(u"app.txt.strings.bin"_s)};
        editor.chooseReference();
        QVERIFY(view.referenceShown);
    }

    void selectKey(const QString &key) { QVERIFY(editor.listing().selectKey(key)); }

    QStringList shownRows() const
    {
        QStringList texts;
        for (const OtherLanguageRow &row : view.otherLanguages)
            texts.append(rowText(row));
        return texts;
    }

    QString selectedKey() const
    {
        // view.selected indexes view.items, so a negative value means nothing is selected.
        return view.selected >= 0 ? view.items[view.selected].entry->key : QString();
    }

private slots:
    void init()
    {
        QVERIFY(resetDocumentTest());
        // The fixture's own catalogue plus the language texts these tests compare against.
        fillTable(state.catalogueTable, catalogue + languageCatalogue);
    }

    void languageNames_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("name");
        QTest::newRow("a language the catalogue names") << u"fr"_s << u"French"_s;
        // The region's name is added in brackets after the catalogue's language name.
        QTest::newRow("with its region") << u"fr-CA"_s << u"French (Canada)"_s;
        QTest::newRow("the region as its speakers write it")
            << u"pt_BR"_s << u"Portuguese (Brasil)"_s;
        // The script is not named; the full tag goes in brackets instead.
        QTest::newRow("a script is shown as the tag") << u"zh-Hant"_s << u"Chinese (zh-Hant)"_s;
        QTest::newRow("a region QLocale has no data of") << u"fr-AQ"_s << u"French (fr-AQ)"_s;
        // A name still appears, though not from the catalogue, and the tag follows in brackets.
        QTest::newRow("a language the catalogue lacks") << u"sw"_s << u"Kiswahili (sw)"_s;
        // With nothing to name it, the tag itself is returned.
        QTest::newRow("a tag nothing knows") << u"qq"_s << u"qq"_s;
    }

    void languageNames()
    {
        QFETCH(QString, tag);
        QFETCH(QString, name);
        QCOMPARE(languageName(state.catalogueTable, tag), name);
    }

    void rowsShowEachOtherLanguageOfTheKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("rows");
        // Rows exist before any key is selected, with empty values and no marks. The expected
        // orders throughout follow the file names: app-de, app-es, app-fr, app-pt.
        QTest::newRow("nothing selected")
            << QString() << QStringList{u"German=/none"_s, u"Spanish=/none"_s};
        QTest::newRow("done in both")
            << u"title"_s << QStringList{u"German=Wetter/done"_s, u"Spanish=Tiempo/done"_s};
        // German keeps the English text, which marks it as needing work.
        QTest::newRow("untranslated")
            << u"save"_s << QStringList{u"German=Save/needs work"_s, u"Spanish=Guardar/done"_s};
        // Spanish dropped the %1 that English has, which marks a problem; German moved it but kept
        // it, so it is done.
        QTest::newRow("a lost placeholder")
            << u"open"_s << QStringList{u"German=%1 öffnen/done"_s, u"Spanish=Abrir/problem"_s};
        // A key missing from a table shows the catalogue's TEXT_OTHER_LACKS_KEY text and needs
        // work.
        QTest::newRow("a missing key")
            << u"quit"_s << QStringList{u"German=(none)/needs work"_s, u"Spanish=Salir/done"_s};
    }

    void rowsShowEachOtherLanguageOfTheKey()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, rows);
        openSet();
        if (!key.isEmpty())
            selectKey(key);
        QCOMPARE(shownRows(), rows);
        QCOMPARE(view.otherLanguages.first().fileName, u"app-de.txt.strings.bin"_s);
        // Building the rows opens no warning requester.
        QVERIFY(requesters.warnings.isEmpty());
    }

    void anUnreadableTableShowsWhy()
    {
        QFile damaged(pathOf(u"app-pt.txt.strings.bin"_s));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // The header with an entry count of -1.
        QVERIFY(damaged.write(QByteArray::fromHex("02000008ffff0000")) == 8);
        damaged.close();
        openSet();
        selectKey(u"title"_s);
        // The reason is filled into TEXT_OTHER_UNREADABLE's %1, and the row carries no mark.
        QCOMPARE(shownRows(), (QStringList{u"German=Wetter/done"_s, u"Spanish=Tiempo/done"_s,
                                           u"Portuguese=(unreadable: negative count)/none"_s}));
        // A table that cannot be read is reported in its row, not by a warning.
        QVERIFY(requesters.warnings.isEmpty());
    }

    void droppingTheReferenceHidesThem()
    {
        openSet();
        // German and Spanish; French is the document.
        QCOMPARE(view.otherLanguages.size(), 2);
        editor.dropReference();
        QVERIFY(view.otherLanguages.isEmpty());
    }

    void aReferenceWithoutASetShowsNone()
    {
        QVERIFY(storeTable(pathOf(u"alone.txt.strings.bin"_s), english));
        // A document in a different folder from the reference, which has no tables beside it.
        showDocument(french, pathOf(u"fr"_s), plainTitle);
        requesters.pathAnswers = {pathOf(u"alone.txt.strings.bin"_s)};
        editor.chooseReference();
        QVERIFY(view.otherLanguages.isEmpty());
        editor.showLanguages();
        // showLanguages only reports the lack of other tables.
        QCOMPARE(view.statusMessages, QStringList{u"STATUS_NO_OTHER_LANGUAGES"_s});
        // That one request is the reference choice; showLanguages asked nothing.
        QVERIFY(requesters.asked.size() == 1); // the reference's requester alone
    }

    void openingARowKeepsTheKey_data()
    {
        // row indexes the panel's rows before opening: 0 is German, 1 is Spanish.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QStringList>("rowsAfter");
        QTest::newRow("German, a key it has")
            << 0 << u"open"_s << u"app-de"_s
            << QStringList{u"Spanish=Abrir/problem"_s, u"French=Ouvrir %1/done"_s};
        QTest::newRow("German, a key it lacks")
            << 0 << u"quit"_s << u"app-de"_s << QStringList{u"Spanish=/none"_s, u"French=/none"_s};
        QTest::newRow("Spanish") << 1 << u"save"_s << u"app-es"_s
                                 << QStringList{u"German=Save/needs work"_s,
                                                u"French=Enregistrer/done"_s};
    }

    void openingARowKeepsTheKey()
    {
        QFETCH(int, row);
        QFETCH(QString, key);
        QFETCH(QString, opened);
        QFETCH(QStringList, rowsAfter);
        openSet();
        selectKey(key);
        // Opens the row's table as the document and keeps the same reference.
        editor.openOtherLanguage(row);
        QCOMPARE(state.documentBase, pathOf(opened));
        // Only German lacks a key here (quit), so every other case keeps the key selected and in
        // the field.
        const bool kept = keysOf(german).contains(key) || opened != u"app-de"_s;
        QCOMPARE(selectedKey(), kept ? key : QString());
        QCOMPARE(view.key, kept ? key : QString());
        QCOMPARE(shownRows(), rowsAfter);
        QVERIFY(view.referenceShown);
    }

    void openingAsksAboutUnsavedChanges()
    {
        openSet();
        selectKey(u"title"_s);
        // The marked title stands for unsaved changes, which makes the open ask first.
        view.windowTitle = markedTitle;
        requesters.promptAnswers = {PromptAnswer::Cancel};
        editor.openOtherLanguage(0);
        // The Open request is the reference choice in openSet; the YesNoCancel request is the
        // question about unsaved changes.
        QCOMPARE(requesters.requesterKinds(),
                 (QList<RequesterKind>{RequesterKind::Open, RequesterKind::YesNoCancel}));
        // Cancel leaves French open and the key still selected.
        QCOMPARE(state.documentBase, pathOf(u"app-fr"_s));
        QCOMPARE(selectedKey(), u"title"_s);
    }

    void theLanguagesTableCountsEachTable()
    {
        openSet();
        selectKey(u"title"_s);
        // An unsaved change counts: the document's row is what the user sees.
        state.documentTable.firstEntry()->value = u"Weather"_s;
        // -1 closes the table without choosing a row.
        requesters.rowAnswers = {-1};
        editor.showLanguages();
        QCOMPARE(requesters.tablesShown.size(), 1);
        const RowChoice &shown = requesters.tablesShown.first();
        QCOMPARE(shown.headers.size(), 9);
        // The percent is the share of the reference's four keys translated: German 2 of 4 is 50 %,
        // and Spanish 4 of 4 is 100 % despite its lost placeholder.
        const QList<QStringList> expected{{u"German"_s, u"app-de.txt.strings.bin"_s, u"3"_s, u"2"_s,
                                           u"1"_s, u"0"_s, u"1"_s, u"0"_s, u"50 %"_s},
                                          {u"Spanish"_s, u"app-es.txt.strings.bin"_s, u"4"_s,
                                           u"4"_s, u"0"_s, u"0"_s, u"0"_s, u"1"_s, u"100 %"_s},
                                          {u"French"_s, u"app-fr.txt.strings.bin"_s, u"4"_s, u"3"_s,
                                           u"1"_s, u"0"_s, u"0"_s, u"0"_s, u"75 %"_s}};
        QCOMPARE(shown.rows, expected);
        // Closing the table leaves the document as it was.
        QCOMPARE(state.documentBase, pathOf(u"app-fr"_s));
    }

    void theLanguagesTableOpensTheChosenTable_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("document");
        QTest::newRow("German") << 0 << u"app-de"_s;
        // Row 2 is French, the document itself, so choosing it opens nothing new.
        QTest::newRow("the document's own row") << 2 << u"app-fr"_s;
        QTest::newRow("closed") << -1 << u"app-fr"_s;
    }

    void theLanguagesTableOpensTheChosenTable()
    {
        QFETCH(int, chosen);
        QFETCH(QString, document);
        openSet();
        selectKey(u"title"_s);
        requesters.rowAnswers = {chosen};
        editor.showLanguages();
        QCOMPARE(state.documentBase, pathOf(document));
        // The key stays selected whether a table was opened or not.
        QCOMPARE(selectedKey(), u"title"_s);
        QCOMPARE(requesters.requesterKinds().count(RequesterKind::Row), 1);
    }

    void aTableChangedOnDiskIsReadAgain()
    {
        openSet();
        selectKey(u"quit"_s);
        QCOMPARE(shownRows().first(), u"German=(none)/needs work"_s);
        // A longer file, so its stamp differs whatever the clock's resolution.
        QVERIFY(storeTable(pathOf(u"app-de.txt.strings.bin"_s),
                           german + EntryList{{u"quit"_s, u"Beenden"_s}}));
        // QTRY_COMPARE polls while the event loop runs, giving the editor time to notice the
        // change and reread the table.
        QTRY_COMPARE(shownRows().first(), u"German=Beenden/done"_s);
        // A file removed is listed with why it cannot be read.
        QVERIFY(QFile::remove(pathOf(u"app-de.txt.strings.bin"_s)));
        // The removal is noticed the same way, and the row then shows a read failure.
        QTRY_VERIFY(shownRows().first().startsWith(u"German=(unreadable: "_s));
    }
};

QTEST_GUILESS_MAIN(TestCommandsLanguages)
#include "tst_commands_languages.moc"
