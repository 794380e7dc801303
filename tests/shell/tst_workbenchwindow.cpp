/*
 * Tests the workbench mode the main window enters once a reference file is chosen. The list gains
 * columns and marks, a filter field appears, labels take access keys, and the status bar names the
 * files. Extra keys store and move on, copy the reference, or take a suggestion. Most tests call
 * openWorkbench, which opens the french document with a small catalogue and then chooses the
 * english table, written to a file, as reference through a queued path answer. init resets the
 * fixture before each test and cleanup destroys the window after it.
 */
#include "shell/elidedlabel.h"
#include "shell/entrylistmodel.h"
#include "shell/entrylistview.h"
#include "shell/filterfield.h"
#include "shell/keyfield.h"
#include "shell/valuefield.h"
#include "testfixtures.h"
#include "windowfixture.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// A French translation: "save" is untranslated, "open" lost its placeholder, the rest are done.
const EntryList french{{u"title"_s, u"Météo"_s},
                       {u"save"_s, u"Save"_s},
                       {u"open"_s, u"Ouvrir"_s},
                       {u"label_wind"_s, u"Vent"_s}};
// The same keys in the same order as french; comparing the two gives row 0 Done, row 1 Needs work
// and row 2 Problem, as the tests check.
const EntryList english{{u"title"_s, u"Weather"_s},
                        {u"save"_s, u"Save"_s},
                        {u"open"_s, u"Open %1"_s},
                        {u"label_wind"_s, u"Wind"_s}};

// The window's texts these tests read: labels with access keys and the marks' words.
const EntryList workbenchCatalogue{{u"LABEL_KEY"_s, u"&Key"_s},
                                   {u"LABEL_VALUE"_s, u"&Value"_s},
                                   {u"LABEL_FILTER"_s, u"F&ilter:"_s},
                                   {u"LABEL_REFERENCE_FILE"_s, u"&Reference: %1"_s},
                                   {u"MARK_NEEDS_WORK"_s, u"Needs work"_s},
                                   {u"MARK_PROBLEM"_s, u"Problem"_s},
                                   {u"MARK_DONE"_s, u"Done"_s},
                                   {u"STATUS_DOCUMENT_FILE"_s, u"Document: %1"_s},
                                   {u"STATUS_REFERENCE_FILE"_s, u"Reference: %1"_s},
                                   {u"STATUS_UNTITLED"_s, u"Untitled"_s}};

} // namespace

// The translator's workbench in the real window: the list's columns and marks, the filter, the
// labels, the files named in the status bar, and the keys that store, move on and copy.
class TestWorkbenchWindow : public WindowFixture
{
    Q_OBJECT

    void openWorkbench(const EntryList &document = french)
    {
        openWindow(document, workbenchCatalogue);
        chooseReference();
    }

    void chooseReference()
    {
        // The ampersand in the reference's file name tests that labels show it literally instead
        // of taking it for an access key.
        const QString referencePath = pathOf(u"en&co.txt.strings.bin"_s);
        QVERIFY(storeTable(referencePath, english));
        // The queued answer is what the path requester returns when ChooseReference asks for the
        // file.
        requesters.pathAnswers = {referencePath};
        window->chooseMenuItem(MenuCommand::ChooseReference);
        // The visible reference field shows that the window switched to the workbench.
        QVERIFY(window->referenceField()->isVisible());
    }

    FilterField *filterField() const { return window->findChild<FilterField *>(); }

    QString markOf(int row) const
    {
        // The mark column's accessible text is the mark's word from the catalogue, such as "Needs
        // work", which the tests compare against.
        return window->entryList()
            ->model()
            ->index(row, EntryListModel::MarkColumn)
            .data(Qt::AccessibleTextRole)
            .toString();
    }

    QLabel *labelFor(QWidget *buddy) const
    {
        // Returns the first label whose buddy is the widget, or nullptr when there is none.
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (label->buddy() == buddy)
                return label;
        }
        return nullptr;
    }

private slots:
    void init() { QVERIFY(resetWindowTest()); }
    void cleanup() { window.reset(); }

    void theListShowsColumnsOnlyInTheWorkbench()
    {
        openWindow(french, workbenchCatalogue);
        EntryListView *list = window->entryList();
        // Without a reference the model has a single column, and the header and filter stay
        // hidden.
        QCOMPARE(list->model()->columnCount(), 1);
        QVERIFY(!list->header()->isVisible());
        QVERIFY(!filterField()->isVisible());

        chooseReference();
        QCOMPARE(list->model()->columnCount(), int(EntryListModel::WorkbenchColumns));
        QVERIFY(list->header()->isVisible());
        QCOMPARE(markOf(0), u"Done"_s);
        QCOMPARE(markOf(1), u"Needs work"_s);
        QCOMPARE(markOf(2), u"Problem"_s);
        // A click on a header sorts nothing: the order is the table's.
        const QStringList order = window->listedKeys();
        QHeaderView *header = list->header();
        // The click lands five pixels into the key column's header, halfway down.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(EntryListModel::KeyColumn) + 5,
                                 header->height() / 2));
        QCOMPARE(window->listedKeys(), order);

        // Dropping the reference goes back to one column and keeps the same order.
        window->chooseMenuItem(MenuCommand::DropReference);
        QCOMPARE(list->model()->columnCount(), 1);
        QVERIFY(!list->header()->isVisible());
        QCOMPARE(window->listedKeys(), order);
    }

    void aMendedEntryGetsItsMarkAtOnceAndStaysListed()
    {
        openWorkbench();
        // ShowProblems leaves only "open", whose value lost its placeholder.
        window->chooseMenuItem(MenuCommand::ShowProblems);
        QCOMPARE(window->listedKeys(), QStringList{u"open"_s});
        window->clickItem(0);
        // Adding " %1" to "Ouvrir" brings the placeholder back, so after Modify the mark becomes
        // Done at once and the entry stays listed even though it no longer matches the problem
        // filter.
        window->typeInto(window->valueField(), u" %1"_s);
        window->clickButton(Control::ModifyButton);
        QCOMPARE(window->listedKeys(), QStringList{u"open"_s});
        QCOMPARE(markOf(0), u"Done"_s);
        // Undo brings the problem mark back, again without dropping the entry from the list.
        window->chooseMenuItem(MenuCommand::Undo);
        QCOMPARE(window->listedKeys(), QStringList{u"open"_s});
        QCOMPARE(markOf(0), u"Problem"_s);
    }

    void theFilterNarrowsAsTheUserTypes()
    {
        openWorkbench();
        FilterField *filter = filterField();
        QVERIFY(filter->isVisible());
        filter->setFocus();
        // Matching ignores case, so "WIN" finds label_wind; the status shows shown over total,
        // here 1/4.
        QTest::keyClicks(filter, u"WIN"_s);
        QCOMPARE(window->listedKeys(), QStringList{u"label_wind"_s});
        QCOMPARE(window->statusText(), u"1/4"_s);
        // Escape empties the filter, and all four entries come back.
        QTest::keyClick(filter, Qt::Key_Escape);
        QCOMPARE(filter->text(), QString());
        QCOMPARE(window->listedKeys().size(), 4);

        // The reference's texts count too, and the field has a clear button.
        QTest::keyClicks(filter, u"weather"_s);
        QCOMPARE(window->listedKeys(), QStringList{u"title"_s});
        QVERIFY(filter->isClearButtonEnabled());
        filter->clear();
        QCOMPARE(window->listedKeys().size(), 4);

        // Display all empties the field.
        QTest::keyClicks(filter, u"save"_s);
        window->chooseMenuItem(MenuCommand::DisplayAll);
        QCOMPARE(filter->text(), QString());
        QCOMPARE(window->listedKeys().size(), 4);
    }

    void labelsNameTheFieldsAndTakeTheirAccessKeys()
    {
        openWorkbench();
        QLabel *key = labelFor(window->keyField());
        QLabel *value = labelFor(window->valueField());
        QLabel *reference = labelFor(window->referenceField());
        QVERIFY(key && value && reference);
        QVERIFY(key->isVisible() && value->isVisible());
        // The file's own ampersand is shown, not taken for an access key.
        QCOMPARE(reference->text(), u"&Reference: en&&co.txt.strings.bin"_s);
        // Alt+V and Alt+K come from the captions "&Value" and "&Key" and move focus to each
        // label's buddy.
        QTest::keyClick(window.get(), Qt::Key_V, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(window->valueField()));
        QTest::keyClick(window.get(), Qt::Key_K, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(window->keyField()));

        auto *names = window->findChild<QLabel *>(u"statusFileNames"_s);
        QVERIFY(names->isVisible());
        QVERIFY(names->text().contains(u"Document: Untitled"_s));
        // The status bar shows the file name with one ampersand, while the label doubles it.
        QVERIFY(names->text().contains(u"Reference: en&co.txt.strings.bin"_s));
        window->chooseMenuItem(MenuCommand::DropReference);
        QVERIFY(!names->isVisible());
        QVERIFY(!key->isVisible());
    }

    void storeAndNextTypesOnWithoutTheMouse()
    {
        openWorkbench();
        window->clickItem(1); // save, untranslated
        window->retype(window->valueField(), u"Enregistrer"_s);
        // Ctrl+Alt+Return stores the field into entry 1 and selects row 2, keeping focus in the
        // value field with its whole text selected.
        QTest::keyClick(window->valueField(), Qt::Key_Return,
                        Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(tableEntries(state.documentTable)[1]->value, u"Enregistrer"_s);
        QCOMPARE(window->entryList()->selectedRow(), 2);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(window->valueField()));
        QCOMPARE(window->valueField()->textCursor().selectedText(), u"Ouvrir"_s);
        // Typing goes on in the field and replaces the selected text.
        QTest::keyClicks(window->valueField(), u"Ouvrir %1"_s);
        QCOMPARE(window->valueText(), u"Ouvrir %1"_s);

        // Ctrl+J from the list goes round to the next entry needing work, Ctrl+Shift+J back.
        window->entryList()->setFocus();
        // With row 1 stored, the search goes round and stops at row 2 again, and focus moves to
        // the value field.
        QTest::keyClick(window->entryList(), Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(window->entryList()->selectedRow(), 2);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(window->valueField()));
    }

    void copyingTheReferenceIsUndoneInTheField()
    {
        openWorkbench();
        window->clickItem(2); // open
        window->valueField()->setFocus();
        // Ctrl+B puts the reference text "Open %1" into the field, with the cursor after its seven
        // characters.
        QTest::keyClick(window->valueField(), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(window->valueText(), u"Open %1"_s);
        QCOMPARE(window->valueField()->textCursor().position(), 7);
        // Ctrl+Z undoes the copy through the field's own undo history.
        QTest::keyClick(window->valueField(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window->valueText(), u"Ouvrir"_s);
        // The table never changed: only the field did.
        QCOMPARE(tableEntries(state.documentTable)[2]->value, u"Ouvrir"_s);
    }

    void aSuggestionIsOneKeyAway()
    {
        // A SUGGESTION_LINE with four placeholders lets the test read the line's parts: it starts
        // with the shortcut and ends with the suggested key and value.
        openWindow({{u"wind"_s, u"Vent fort"_s}, {u"wind2"_s, u"Strong winds"_s}},
                   workbenchCatalogue + EntryList{{u"SUGGESTION_LINE"_s, u"%1 %2 %3 %4"_s}});
        // The reference of both: the same text but for its plural.
        const QString referencePath = pathOf(u"winds.txt.strings.bin"_s);
        // The two reference texts differ only by the final s, so for wind2 the entry wind is
        // offered with its translation "Vent fort".
        QVERIFY(storeTable(referencePath,
                           {{u"wind"_s, u"Strong wind"_s}, {u"wind2"_s, u"Strong winds"_s}}));
        requesters.pathAnswers = {referencePath};
        window->chooseMenuItem(MenuCommand::ChooseReference);
        window->clickItem(1);
        auto *first = window->findChild<ElidedLabel *>(u"suggestion1"_s);
        QVERIFY(first->isVisible());
        // There is only one suggestion, so the second label stays hidden.
        QVERIFY(!window->findChild<ElidedLabel *>(u"suggestion2"_s)->isVisible());
        const QString keys = QKeySequence(Qt::CTRL | Qt::Key_1).toString(QKeySequence::NativeText);
        QVERIFY2(first->text().startsWith(keys + u' '), qPrintable(first->text()));
        QVERIFY(first->text().endsWith(u" wind Vent fort"_s));

        window->valueField()->setFocus();
        // Ctrl+1 puts the first suggestion's value into the field.
        QTest::keyClick(window->valueField(), Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(window->valueText(), u"Vent fort"_s);
        // Entry wind is done, so no suggestion is shown.
        window->clickItem(0); // done: nothing offered
        QVERIFY(!first->isVisible());
    }

    void workbenchKeysClashWithNothing()
    {
        openWorkbench();
        // Every key of the window runs one thing: menu items, the buttons and the window's own.
        QHash<QKeySequence, QString> owners;
        QStringList faults;
        // Records each key sequence's first owner, so any later owner of the same keys is
        // reported; empty sequences are skipped.
        const auto own = [&](const QKeySequence &keys, const QString &owner) {
            if (keys.isEmpty())
                return;
            if (owners.contains(keys))
                faults.append(keys.toString() + u" runs both "_s + owners[keys] + u" and "_s +
                              owner);
            owners.insert(keys, owner);
        };
        for (QAction *action : window->findChildren<QAction *>()) {
            if (action->parent() == filterField())
                continue; // the clear button's, which has no keys
            for (const QKeySequence &keys : action->shortcuts())
                own(keys, action->text().isEmpty() ? u"a window key"_s : action->text());
        }
        // Buttons are named by their accessible name in a fault message.
        for (QPushButton *button : window->buttons())
            own(button->shortcut(), button->accessibleName());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));

        // The workbench's keys are none of the standard keys the fields answer themselves; plain
        // text has no bold, italic or underline, whose keys are free.
        QSet<QKeySequence> standard;
        // Takes every StandardKey value from HelpContents to Cancel and collects all of its
        // bindings on this platform.
        for (int key = QKeySequence::HelpContents; key <= QKeySequence::Cancel; ++key) {
            if (key == QKeySequence::Bold || key == QKeySequence::Italic ||
                key == QKeySequence::Underline)
                continue;
            for (const QKeySequence &keys :
                 QKeySequence::keyBindings(QKeySequence::StandardKey(key)))
                standard.insert(keys);
        }
        for (const MenuCommand command :
             {MenuCommand::StoreAndNext, MenuCommand::NextNeedingWork,
              MenuCommand::PreviousNeedingWork, MenuCommand::CopyReference,
              MenuCommand::UseSuggestion1, MenuCommand::UseSuggestion2,
              MenuCommand::UseSuggestion3}) {
            QAction *item = window->menuItem(command);
            // Each workbench command must have at least one shortcut, and none of its shortcuts
            // may be a standard binding.
            QVERIFY(!item->shortcuts().isEmpty());
            for (const QKeySequence &keys : item->shortcuts())
                QVERIFY2(!standard.contains(keys), qPrintable(keys.toString()));
        }
        // Store-and-next must be Ctrl+Alt+Return, the key the storing test presses.
        QCOMPARE(window->menuItem(MenuCommand::StoreAndNext)->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Return));
    }
};

QTEST_MAIN(TestWorkbenchWindow)
#include "tst_workbenchwindow.moc"
