/*
 * Drives the real main window through WindowFixture to check the reference table. Choosing one
 * from Tools enables the reference-dependent items and shows a read-only field under the value
 * field, with findings beside the status counter. Dropping it reverses all of this. Each test
 * first calls openTranslation, which opens a fresh window and writes an English table to disk;
 * chooseReference then queues that path as the requester's answer before choosing the item.
 * cleanup destroys the window after every test, so nothing carries over. Expected findings appear
 * as their catalogue keys joined by the "; " separator that openTranslation gives the catalogue.
 */
#include "shell/valuefield.h"
#include "testfixtures.h"
#include "windowfixture.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// The items that need a reference, disabled while none is set.
const MenuCommand referenceCommands[] = {
    MenuCommand::DropReference,       MenuCommand::ShowProblems,
    MenuCommand::ShowUntranslated,    MenuCommand::ShowKeysReferenceLacks,
    MenuCommand::AddKeysReferenceHas, MenuCommand::RemoveKeysReferenceLacks,
    MenuCommand::OrderLikeReference,  MenuCommand::StoreAndNext,
    MenuCommand::NextNeedingWork,     MenuCommand::PreviousNeedingWork,
    MenuCommand::CopyReference,       MenuCommand::UseSuggestion1,
    MenuCommand::UseSuggestion2,      MenuCommand::UseSuggestion3,
    MenuCommand::ShowLanguages,       MenuCommand::ExportForTranslation};

} // namespace

// The translator's reference table through the real window: the Tools items that set and drop
// it, the read-only field under the value field and the findings beside the status counter.
class TestMainWindowReference : public WindowFixture
{
    Q_OBJECT

private:
    // Set by openTranslation to the English table's path in the fixture folder; tests pass it to
    // chooseReference.
    QString referencePath;

    // A fresh window over the French `entries`, listed, shown and active, with an English
    // reference stored beside it but not chosen yet.
    void openTranslation(const EntryList &entries)
    {
        // FINDING_SEPARATOR joins several findings into one line. TEXT_REFERENCE_LACKS_KEY is the
        // text the reference field shows for a key the reference lacks, as the "a key the
        // reference lacks" row expects.
        openWindow(entries, {{u"FINDING_SEPARATOR"_s, u"; "_s},
                             {u"TEXT_REFERENCE_LACKS_KEY"_s, u"(none)"_s}});
        referencePath = pathOf(u"en.txt.strings.bin"_s);
        // MENU_FILE is translated in most documents. TEXT_SAVE carries a %1 placeholder and a '?'
        // ending, so a translation without them draws two findings. UNIT's value "km/h" matches
        // the documents' value, so it counts as untranslated.
        QVERIFY(storeTable(referencePath, {{u"MENU_FILE"_s, u"&File"_s},
                                           {u"TEXT_SAVE"_s, u"Save %1?"_s},
                                           {u"UNIT"_s, u"km/h"_s}}));
    }

    // Queues `path` as the answer to the next path request, then chooses the item; the answer has
    // to be in place before the item runs.
    void chooseReference(const QString &path)
    {
        requesters.pathAnswers = {path};
        window->chooseMenuItem(MenuCommand::ChooseReference);
    }

    // isVisible is true only while the window itself is shown, which openTranslation ensures, so
    // this reflects the field's own state.
    bool referenceShown() const { return window->referenceField()->isVisible(); }

private slots:
    // Runs after every test function and data row; dropping the window leaves the next test a
    // fresh one.
    void cleanup() { window.reset(); }

    void theFieldShowsOnlyWhileAReferenceIsSet()
    {
        openTranslation({{u"MENU_FILE"_s, u"&Fichier"_s}});
        QVERIFY(!referenceShown());
        QVERIFY(window->menuItem(MenuCommand::ChooseReference)->isEnabled());
        for (const MenuCommand command : referenceCommands)
            QVERIFY(!window->menuItem(command)->isEnabled());
        // Taken while no reference is set, so the end of the test can check that the value field
        // returns exactly here.
        const QRect wholeValueField = window->valueField()->geometry();

        chooseReference(referencePath);
        QVERIFY(referenceShown());
        QVERIFY(window->referenceField()->isReadOnly());
        for (const MenuCommand command : referenceCommands)
            QVERIFY(window->menuItem(command)->isEnabled());
        // The workbench: the reference under the value field, in the same column, above the
        // buttons, and room for the list's columns.
        const QRect value = window->valueField()->geometry();
        const QRect reference = window->referenceField()->geometry();
        QCOMPARE(reference.left(), value.left());
        QCOMPARE(reference.width(), value.width());
        // QRect::bottom() is top + height - 1, so a strict comparison means the fields share no
        // pixel row.
        QVERIFY(value.bottom() < reference.top());
        QVERIFY(reference.bottom() < window->button(Control::AddButton)->y());
        QVERIFY(reference.height() >= 40);
        QVERIFY(window->width() >= 900);

        // Dropping must hide the field and disable every item in referenceCommands again.
        window->chooseMenuItem(MenuCommand::DropReference);
        QVERIFY(!referenceShown());
        for (const MenuCommand command : referenceCommands)
            QVERIFY(!window->menuItem(command)->isEnabled());
        // Leaving the workbench, the window takes back its size and its classic places.
        QTRY_COMPARE(window->valueField()->geometry(), wholeValueField);
    }

    // Each row gives one entry of the document, the reference field's text once that entry is
    // selected, and the findings line.
    void selectingShowsTheReferenceAndTheFindings_data()
    {
        QTest::addColumn<EntryList>("document");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("findings");
        QTest::newRow("translated")
            << EntryList{{u"MENU_FILE"_s, u"&Fichier"_s}} << u"&File"_s << QString();
        // "Enregistrer" loses both the %1 and the '?', giving two findings in this order.
        QTest::newRow("a placeholder lost and the ending changed")
            << EntryList{{u"TEXT_SAVE"_s, u"Enregistrer"_s}} << u"Save %1?"_s
            << u"FINDING_PLACEHOLDERS; FINDING_ENDING"_s;
        // The value equals the reference's, so the entry counts as untranslated.
        QTest::newRow("untranslated")
            << EntryList{{u"UNIT"_s, u"km/h"_s}} << u"km/h"_s << u"FINDING_UNTRANSLATED"_s;
        // OLD is not in the reference: the field shows the TEXT_REFERENCE_LACKS_KEY text and the
        // entry is flagged obsolete.
        QTest::newRow("a key the reference lacks")
            << EntryList{{u"OLD"_s, u"Ancien"_s}} << u"(none)"_s << u"FINDING_OBSOLETE"_s;
    }

    void selectingShowsTheReferenceAndTheFindings()
    {
        QFETCH(EntryList, document);
        QFETCH(QString, reference);
        QFETCH(QString, findings);
        // A leading entry puts the tested one at row 1, so clicking it really changes the
        // selection. The counter reads listed/total, here 2/2.
        openTranslation(EntryList{{u"first"_s, u"x"_s}} + document);
        chooseReference(referencePath);
        window->clickItem(1);
        QCOMPARE(window->referenceField()->toPlainText(), reference);
        QCOMPARE(window->findingsText(), findings);
        QCOMPARE(window->statusText(), u"2/2"_s);

        // Dropping the reference clears the findings at once, and a new selection does not bring
        // them back.
        window->chooseMenuItem(MenuCommand::DropReference);
        QCOMPARE(window->findingsText(), QString());
        window->clickItem(1);
        QCOMPARE(window->findingsText(), QString());
    }

    // A command with nothing to do says so beside the counter and the findings, which stay.
    void statusMessageShowsBesideTheCounterAndTheFindings()
    {
        openTranslation({{u"MENU_FILE"_s, u"&Fichier"_s},
                         {u"TEXT_SAVE"_s, u"Enregistrer"_s},
                         {u"UNIT"_s, u"km/h"_s}});
        // Supplies the two status texts the commands report when they have nothing to do.
        fillTable(state.catalogueTable, {{u"FINDING_SEPARATOR"_s, u"; "_s},
                                         {u"STATUS_NO_KEYS_REFERENCE_LACKS"_s, u"None lacking."_s},
                                         {u"STATUS_NO_MISSING_KEYS"_s, u"None missing."_s}});
        chooseReference(referencePath);
        // Selects TEXT_SAVE, whose findings must survive the status message.
        window->clickItem(1);
        const QLabel *message = window->statusMessageField();
        QVERIFY(!message->isVisible());

        // Every key of the document is in the reference, so there is nothing to remove and the
        // command only reports it.
        window->chooseMenuItem(MenuCommand::RemoveKeysReferenceLacks);
        QVERIFY(message->isVisible());
        QCOMPARE(message->text(), u"None lacking."_s);
        QCOMPARE(window->statusText(), u"3/3"_s);
        QCOMPARE(window->findingsText(), u"FINDING_PLACEHOLDERS; FINDING_ENDING"_s);
        // Both labels are found by object name; QVERIFY2 names the one that fails.
        for (const char *name : {"statusCounter", "statusFindings"}) {
            const auto *field = window->statusBar()->findChild<QLabel *>(QLatin1String(name));
            QVERIFY2(field->isVisible() && field->width() > 0, name);
            QVERIFY(!field->geometry().intersects(message->geometry()));
        }
        // The next message takes its place; an empty one takes it away.
        window->chooseMenuItem(MenuCommand::AddKeysReferenceHas);
        // The document already holds every key of the reference, so nothing is missing.
        QCOMPARE(message->text(), u"None missing."_s);
        window->showStatusMessage(QString());
        QVERIFY(!message->isVisible());
    }

    void listingsCountAndEditLikeASearch()
    {
        openTranslation({{u"MENU_FILE"_s, u"&Fichier"_s},
                         {u"TEXT_SAVE"_s, u"Enregistrer"_s},
                         {u"UNIT"_s, u"km/h"_s},
                         {u"OLD"_s, u"Ancien"_s}});
        chooseReference(referencePath);
        // Lists TEXT_SAVE (placeholders and ending) and OLD (obsolete) but not UNIT, so an
        // untranslated value is not a problem here; the counter reads listed/total.
        window->chooseMenuItem(MenuCommand::ShowProblems);
        QCOMPARE(window->listedKeys(), (QStringList{u"TEXT_SAVE"_s, u"OLD"_s}));
        QCOMPARE(window->statusText(), u"2/4"_s);
        window->chooseMenuItem(MenuCommand::ShowUntranslated);
        QCOMPARE(window->listedKeys(), QStringList{u"UNIT"_s});
        QCOMPARE(window->statusText(), u"1/4"_s);
        window->chooseMenuItem(MenuCommand::ShowKeysReferenceLacks);
        QCOMPARE(window->listedKeys(), QStringList{u"OLD"_s});
        // Deleting the only listed entry empties the listing, cuts the total to 3 and marks the
        // document as changed in the title.
        window->clickItem(0);
        QCOMPARE(window->findingsText(), u"FINDING_OBSOLETE"_s);
        window->clickButton(Control::DeleteButton);
        QCOMPARE(window->listedKeys(), QStringList());
        QCOMPARE(window->statusText(), u"0/3"_s);
        QCOMPARE(window->windowTitle(), markedTitle);
    }

    void addMissingKeysIsOneNamedUndoStep()
    {
        // The document holds only UNIT, so MENU_FILE and TEXT_SAVE are missing.
        openTranslation({{u"UNIT"_s, u"km/h"_s}});
        // The undo item's text is MENU_UNDO with the step's name in place of %1.
        fillTable(state.catalogueTable, {{u"MENU_UNDO"_s, u"&Undo %1"_s},
                                         {u"STEP_ADD_MISSING"_s, u"Add missing keys"_s}});
        chooseReference(referencePath);
        // Yes takes the reference's values for the added keys, so TEXT_SAVE gets "Save %1?" and
        // counts as untranslated.
        requesters.promptAnswers = {PromptAnswer::Yes};
        window->chooseMenuItem(MenuCommand::AddKeysReferenceHas);
        QCOMPARE(window->listedKeys(), (QStringList{u"UNIT"_s, u"MENU_FILE"_s, u"TEXT_SAVE"_s}));
        QCOMPARE(window->valueText(), u"Save %1?"_s);
        QCOMPARE(window->findingsText(), u"FINDING_UNTRANSLATED"_s);
        QCOMPARE(window->windowTitle(), markedTitle);
        QCOMPARE(window->menuItem(MenuCommand::Undo)->text(), u"&Undo Add missing keys"_s);

        // Reordering is a step of its own; undoing it and then the adding restores the document
        // and clears the title's change mark.
        window->chooseMenuItem(MenuCommand::OrderLikeReference);
        QCOMPARE(window->listedKeys(), (QStringList{u"MENU_FILE"_s, u"TEXT_SAVE"_s, u"UNIT"_s}));
        window->chooseMenuItem(MenuCommand::Undo);
        window->chooseMenuItem(MenuCommand::Undo);
        QCOMPARE(window->listedKeys(), QStringList{u"UNIT"_s});
        QCOMPARE(window->windowTitle(), plainTitle);
    }

    void aReferenceThatCannotBeReadIsReported()
    {
        openTranslation({{u"MENU_FILE"_s, u"&Fichier"_s}});
        // The file does not exist, so reading it fails.
        chooseReference(folder->filePath(u"absent.txt.strings.bin"_s));
        QCOMPARE(requesters.warnings.size(), 1);
        // The warning begins with the error text's key and a line break.
        QVERIFY(requesters.warnings[0].text.startsWith(u"TEXT_REFERENCE_ERROR\n"_s));
        QVERIFY(!referenceShown());
        QVERIFY(!window->menuItem(MenuCommand::DropReference)->isEnabled());
    }

    void theFieldGrowsWithTheWindow()
    {
        openTranslation({{u"MENU_FILE"_s, u"&Fichier"_s}});
        chooseReference(referencePath);
        const QRect opening = window->referenceField()->geometry();
        // Grows the window by 300 x 200 pixels.
        window->resize(window->size() + QSize(300, 200));
        // The layout follows a resize through the event loop, so QTRY polls until the field has
        // widened.
        QTRY_VERIFY(window->referenceField()->width() > opening.width());
        QVERIFY(window->referenceField()->height() > opening.height());
        QVERIFY(window->valueField()->geometry().bottom() < window->referenceField()->y());
        QVERIFY(window->referenceField()->geometry().bottom() <
                window->button(Control::AddButton)->y());
    }
};

// QTEST_MAIN builds the application object and runs the private slots; the .moc include is needed
// because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestMainWindowReference)
#include "tst_mainwindow_reference.moc"
