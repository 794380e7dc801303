/*
 * Tests the panel of the reference's other languages and the row-choice dialog behind the
 * Languages menu item, in a real main window built by WindowFixture. openSet writes five small
 * tables to disk, fills the catalogue with the panel's captions, opens the French table as the
 * document and picks English as the reference through the fake requesters. Each test then clicks
 * entries, panel rows or dialog controls and checks the document base, the selected key and the
 * rows' texts. cleanup drops the window after every test, so the next openSet starts from
 * resetWindowTest.
 */
#include "requestertexts.h"
#include "shell/entrylistview.h"
#include "shell/otherlanguagespanel.h"
#include "shell/rowchoicedialog.h"
#include "shell/valuefield.h"
#include "testfixtures.h"
#include "windowfixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// The tables share their keys, but German leaves "save" the same as English and Italian lacks
// "save" altogether, so the panel shows the lacking-key text in Italian's row.
const EntryList english{{u"title"_s, u"Weather"_s}, {u"save"_s, u"Save"_s}};
const EntryList french{{u"title"_s, u"Météo"_s}, {u"save"_s, u"Enregistrer"_s}};
const EntryList german{{u"title"_s, u"Wetter"_s}, {u"save"_s, u"Save"_s}};
const EntryList spanish{{u"title"_s, u"Tiempo"_s}, {u"save"_s, u"Guardar"_s}};
const EntryList italian{{u"title"_s, u"Meteo"_s}};

// The captions the window looks up: a name for each LANGUAGE_ code, the marks the panel carries as
// accessible descriptions, and the text for a table without the key.
const EntryList languagesCatalogue{{u"LABEL_OTHER_LANGUAGES"_s, u"&Other languages"_s},
                                   {u"LANGUAGE_DE"_s, u"German"_s},
                                   {u"LANGUAGE_ES"_s, u"Spanish"_s},
                                   {u"LANGUAGE_FR"_s, u"French"_s},
                                   {u"LANGUAGE_IT"_s, u"Italian"_s},
                                   {u"MARK_DONE"_s, u"Done"_s},
                                   {u"MARK_NEEDS_WORK"_s, u"Needs work"_s},
                                   {u"TEXT_OTHER_LACKS_KEY"_s, u"(none)"_s}};

// The texts of the panel's rows, language and value: "German=Wetter".
QStringList rowTexts(const QTreeWidget &panel)
{
    QStringList texts;
    // Language and value joined by '=' so a whole panel compares as one list; an empty value
    // leaves nothing after the '=', as in "German=".
    for (int row = 0; row < panel.topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = panel.topLevelItem(row);
        texts.append(item->text(OtherLanguagesPanel::LanguageColumn) + u'=' +
                     item->text(OtherLanguagesPanel::ValueColumn));
    }
    return texts;
}

// The centre of the row's first cell.
QPoint rowCentre(const QTreeWidget &panel, int row)
{
    // visualRect is in viewport coordinates, which is where doubleClickRow sends its mouse events.
    return panel.visualRect(panel.model()->index(row, 0)).center();
}

// A double-click as the window system delivers it: a press and release, then the second press
// as a double-click, which a view takes for one only on the row the first press chose.
void doubleClickRow(QTreeWidget &panel, int row)
{
    // The single click first makes the row current, so the double-click that follows lands on the
    // row the view saw pressed.
    QTest::mouseClick(panel.viewport(), Qt::LeftButton, {}, rowCentre(panel, row));
    QTest::mouseDClick(panel.viewport(), Qt::LeftButton, {}, rowCentre(panel, row));
}

} // namespace

// The reference's other languages in the real window: the panel beside the reference field with a
// row for each table but the document, opening a row's table with the key kept, and the Languages
// table.
class TestLanguagesWindow : public WindowFixture
{
    Q_OBJECT

    // French opened as the document, English chosen as the reference, beside German, Spanish and
    // Italian.
    void openSet()
    {
        // The window and any files of the last test must be reset before the tables are written,
        // so every test starts from the same five files.
        QVERIFY(resetWindowTest());
        const QList<std::pair<QString, EntryList>> tables{{u"app"_s, english},
                                                          {u"app-fr"_s, french},
                                                          {u"app-de"_s, german},
                                                          {u"app-es"_s, spanish},
                                                          {u"app-it"_s, italian}};
        // The tables go to disk before the window starts, since the window opens the French one by
        // path and the reference is then read from the English one.
        for (const auto &[base, entries] : tables)
            QVERIFY(storeTable(pathOf(base + u".txt.strings.bin"_s), entries));
        fillTable(state.catalogueTable, languagesCatalogue);
        startWindow(pathOf(u"app-fr.txt.strings.bin"_s));
        // The queued answer makes the reference requester hand back the English table, so choosing
        // the reference shows no dialog.
        requesters.pathAnswers = {pathOf(u"app.txt.strings.bin"_s)};
        window->chooseMenuItem(MenuCommand::ChooseReference);
        QVERIFY(window->referenceField()->isVisible());
    }

    // Looked up on every call, since each openSet replaces the window.
    OtherLanguagesPanel *panel() const { return window->findChild<OtherLanguagesPanel *>(); }

    QString selectedKey() const
    {
        // selectedRow gives a negative row when nothing is selected, and then the key is empty.
        const int row = window->entryList()->selectedRow();
        return row >= 0 ? window->entryAt(row)->key : QString();
    }

private slots:
    void cleanup() { window.reset(); }

    void thePanelStandsBesideTheReference()
    {
        openSet();
        OtherLanguagesPanel *languages = panel();
        QVERIFY(languages->isVisible());
        // With no entry selected the rows show empty values; French, the document, and English,
        // the reference, get no row.
        QCOMPARE(rowTexts(*languages), (QStringList{u"German="_s, u"Spanish="_s, u"Italian="_s}));
        window->clickItem(1); // save
        QCOMPARE(rowTexts(*languages),
                 (QStringList{u"German=Save"_s, u"Spanish=Guardar"_s, u"Italian=(none)"_s}));
        // Row 0 is German; its mark is carried as the accessible description and its file name as
        // the tool tip of the language cell.
        const QTreeWidgetItem *german = languages->topLevelItem(0);
        QCOMPARE(german->data(OtherLanguagesPanel::LanguageColumn, Qt::AccessibleDescriptionRole)
                     .toString(),
                 u"Needs work"_s);
        QCOMPARE(german->toolTip(OtherLanguagesPanel::LanguageColumn), u"app-de.txt.strings.bin"_s);

        // Beside the reference field, as high, and every row in view.
        const QRect reference = window->referenceField()->geometry();
        QCOMPARE(languages->geometry().top(), reference.top());
        QCOMPARE(languages->geometry().height(), reference.height());
        QVERIFY(languages->geometry().left() > reference.right());
        // Row 2, the last, must lie wholly inside the viewport, so all three rows show without
        // scrolling.
        QVERIFY(languages->viewport()->rect().contains(
            languages->visualItemRect(languages->topLevelItem(2))));
        auto *label = window->findChild<QLabel *>(u"otherLanguagesLabel"_s);
        QVERIFY(label && label->isVisible());
        // The label's buddy is the panel, so the label's &O mnemonic moves the focus to it.
        QCOMPARE(label->buddy(), static_cast<QWidget *>(languages));

        // The value field keeps its place whether the panel shows or not.
        const QRect valuePlace = window->valueField()->geometry();
        // An empty list of other languages hides the panel, and neither the value field's place
        // nor the equal width of the reference and value fields may change with it.
        window->setOtherLanguages({});
        QVERIFY(!languages->isVisible());
        QCOMPARE(window->valueField()->geometry(), valuePlace);
        QCOMPARE(window->referenceField()->width(), window->valueField()->width());
    }

    void aRowOpensItsTableWithTheKeySelected_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("double-click") << false;
        QTest::newRow("Enter") << true;
    }

    void aRowOpensItsTableWithTheKeySelected()
    {
        QFETCH(bool, byKeyboard);
        openSet();
        window->clickItem(1); // save
        OtherLanguagesPanel *languages = panel();
        // The keyboard case makes Spanish, row 1, current with the focus on the panel before
        // Return; the other case double-clicks the same row.
        if (byKeyboard) {
            languages->setFocus();
            languages->setCurrentItem(languages->topLevelItem(1));
            QTest::keyClick(languages, Qt::Key_Return);
        } else {
            doubleClickRow(*languages, 1);
        }
        // Spanish becomes the document with "save" still selected, and French, the former
        // document, now takes the middle row in its place.
        QCOMPARE(state.documentBase, pathOf(u"app-es"_s));
        QCOMPARE(selectedKey(), u"save"_s);
        QCOMPARE(window->valueText(), u"Guardar"_s);
        QCOMPARE(rowTexts(*languages),
                 (QStringList{u"German=Save"_s, u"French=Enregistrer"_s, u"Italian=(none)"_s}));
    }

    void theLanguagesMenuItemOpensTheChosenTable()
    {
        openSet();
        window->clickItem(0); // title
        // The fake requester answers the Languages table with row 0, German; tablesShown records
        // the table, whose four rows are every table but the document.
        requesters.rowAnswers = {0};
        window->chooseMenuItem(MenuCommand::ShowLanguages);
        QCOMPARE(requesters.tablesShown.size(), 1);
        QCOMPARE(requesters.tablesShown.first().rows.size(), 4);
        QCOMPARE(state.documentBase, pathOf(u"app-de"_s));
        QCOMPARE(selectedKey(), u"title"_s);
    }

    void theLanguagesTableChoosesARow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("chosen");
        QTest::newRow("double-click") << u"double-click"_s << 1;
        QTest::newRow("the button") << u"button"_s << 1;
        QTest::newRow("Escape") << u"escape"_s << -1;
    }

    void theLanguagesTableChoosesARow()
    {
        QFETCH(QString, how);
        QFETCH(int, chosen);
        // Headers, then one row per table, then each row's tip for the Entries column: none for
        // German and "(unreadable)" for Spanish, whose count shows as a dash.
        const RowChoice choice{{u"Language"_s, u"File"_s, u"Entries"_s},
                               {{u"German"_s, u"app-de.txt.strings.bin"_s, u"2"_s},
                                {u"Spanish"_s, u"app-es.txt.strings.bin"_s, u"–"_s}},
                               {QString(), u"(unreadable)"_s}};
        RowChoiceDialog dialog(nullptr, u"Languages"_s, u"The tables:"_s, choice, u"&Open"_s,
                               englishDialogTexts.close);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTreeWidget *table = dialog.table();
        QCOMPARE(table->columnCount(), 3);
        QCOMPARE(table->headerItem()->text(2), u"Entries"_s);
        // rowTexts reads the panel's LanguageColumn and ValueColumn indices, which in this table
        // pick the language and file columns.
        QCOMPARE(rowTexts(*table), (QStringList{u"German=app-de.txt.strings.bin"_s,
                                                u"Spanish=app-es.txt.strings.bin"_s}));
        QCOMPARE(table->topLevelItem(1)->toolTip(2), u"(unreadable)"_s);
        QCOMPARE(dialog.chooseButton()->text(), u"&Open"_s);
        if (how == u"double-click") {
            doubleClickRow(*table, 1);
        } else if (how == u"button") {
            table->setCurrentItem(table->topLevelItem(1));
            QTest::mouseClick(dialog.chooseButton(), Qt::LeftButton);
        } else {
            // Escape closes the dialog without a choice, which chosenRow reports as -1.
            QTest::keyClick(table, Qt::Key_Escape);
        }
        // Polled until the dialog hides, so a close that happens after the event returns still
        // passes.
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.chosenRow(), chosen);
    }
};

QTEST_MAIN(TestLanguagesWindow)
#include "tst_languageswindow.moc"
