/*
 * Checks, through a WindowFixture window, what a second, earlier reference table changes in the
 * editor: which menu items are enabled, what the status bar names, which entries carry the
 * Outdated mark, and how the reference field shows word changes. The fixed tables hold one entry
 * whose English text changed between the earlier and current reference, and one whose text did
 * not. The catalogue supplies the words the assertions compare. chooseTable stores a table and
 * scripts it as the next file answer, so a menu command picks it without a real dialog. openBoth
 * sets the current reference before the earlier one.
 */
#include "shell/entrylistmodel.h"
#include "shell/entrylistview.h"
#include "shell/markicon.h"
#include "shell/valuefield.h"
#include "testfixtures.h"
#include "windowfixture.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// "open" changed in the reference since the translation was made, "quit" did not.
const EntryList french{{u"open"_s, u"Ouvrir"_s}, {u"quit"_s, u"Quitter"_s}};
// The two English tables differ only in "the" versus "this" under "open", which gives the expected
// field text "Open [-the-]{+this+} file".
const EntryList englishBefore{{u"open"_s, u"Open the file"_s}, {u"quit"_s, u"Quit"_s}};
const EntryList englishNow{{u"open"_s, u"Open this file"_s}, {u"quit"_s, u"Quit"_s}};

// Mark names, status-bar labels, tool tips and the accessible description template, where %1 takes
// the earlier text and %2 the current one.
const EntryList earlierCatalogue{{u"MARK_NEEDS_WORK"_s, u"Needs work"_s},
                                 {u"MARK_PROBLEM"_s, u"Problem"_s},
                                 {u"MARK_DONE"_s, u"Done"_s},
                                 {u"MARK_OUTDATED"_s, u"Outdated"_s},
                                 {u"STATUS_DOCUMENT_FILE"_s, u"Document: %1"_s},
                                 {u"STATUS_REFERENCE_FILE"_s, u"Reference: %1"_s},
                                 {u"STATUS_EARLIER_REFERENCE_FILE"_s, u"Earlier reference: %1"_s},
                                 {u"TIP_REFERENCE_FIELD"_s, u"The reference"_s},
                                 {u"TIP_REFERENCE_CHANGED"_s, u"The reference, changed"_s},
                                 {u"DESCRIPTION_REFERENCE_CHANGED"_s, u"Earlier: %1 Now: %2"_s}};

// The format of the character at `position` of the field's text.
QTextCharFormat formatAt(QPlainTextEdit *field, int position)
{
    QTextCursor cursor(field->document());
    cursor.setPosition(position + 1); // a cursor reports the format of the character before it
    // For example, position 7 places the cursor at 8 and reads the format of character 7.
    return cursor.charFormat();
}

} // namespace

// The earlier reference through the real window: its menu items, its name in the status bar, the
// outdated entries' mark, and the reference field that shows what changed.
class TestEarlierReferenceWindow : public WindowFixture
{
    Q_OBJECT

    void chooseTable(MenuCommand command, const QString &name, const EntryList &table)
    {
        // Writes the table to the folder, then scripts its path so the command's file requester
        // picks it.
        const QString path = pathOf(name);
        QVERIFY(storeTable(path, table));
        requesters.pathAnswers = {path};
        window->chooseMenuItem(command);
    }

    void openBoth()
    {
        openWindow(french, earlierCatalogue);
        chooseTable(MenuCommand::ChooseReference, u"en.txt.strings.bin"_s, englishNow);
        chooseTable(MenuCommand::ChooseEarlierReference, u"en-1.0.txt.strings.bin"_s,
                    englishBefore);
    }

    QString markOf(int row) const
    {
        // Reads the mark column's accessible text, which is the catalogue word for the mark (for
        // example "Done"), rather than its icon.
        return window->entryList()
            ->model()
            ->index(row, EntryListModel::MarkColumn)
            .data(Qt::AccessibleTextRole)
            .toString();
    }

    // The status bar's file-name label, found by its object name.
    QString fileNames() const { return window->findChild<QLabel *>(u"statusFileNames"_s)->text(); }

private slots:
    void init() { QVERIFY(resetWindowTest()); }
    void cleanup() { window.reset(); }

    void itemsAreEnabledAsTheReferencesAreSet()
    {
        openWindow(french, earlierCatalogue);
        QAction *choose = window->menuItem(MenuCommand::ChooseEarlierReference);
        QAction *drop = window->menuItem(MenuCommand::DropEarlierReference);
        QAction *show = window->menuItem(MenuCommand::ShowOutdated);
        // With no reference chosen, none of the three items is enabled.
        QVERIFY(!choose->isEnabled() && !drop->isEnabled() && !show->isEnabled());
        chooseTable(MenuCommand::ChooseReference, u"en.txt.strings.bin"_s, englishNow);
        // A current reference enables choosing an earlier one and showing the outdated, but there
        // is nothing to drop yet.
        QVERIFY(choose->isEnabled() && !drop->isEnabled() && show->isEnabled());
        QVERIFY(!fileNames().contains(u"Earlier"_s));

        chooseTable(MenuCommand::ChooseEarlierReference, u"en-1.0.txt.strings.bin"_s,
                    englishBefore);
        QVERIFY(drop->isEnabled());
        // The status names both files, separated by " · ".
        QVERIFY2(fileNames().endsWith(u"Reference: en.txt.strings.bin  ·  "
                                      u"Earlier reference: en-1.0.txt.strings.bin"_s),
                 qPrintable(fileNames()));
        window->chooseMenuItem(MenuCommand::DropEarlierReference);
        QVERIFY(!drop->isEnabled());
        QVERIFY(!fileNames().contains(u"Earlier"_s));

        // Dropping the reference drops the earlier one with it.
        chooseTable(MenuCommand::ChooseEarlierReference, u"en-1.0.txt.strings.bin"_s,
                    englishBefore);
        window->chooseMenuItem(MenuCommand::DropReference);
        // Dropping the reference disables both earlier-reference items.
        QVERIFY(!choose->isEnabled() && !drop->isEnabled());
        chooseTable(MenuCommand::ChooseReference, u"en.txt.strings.bin"_s, englishNow);
        // Choosing the reference again does not bring the earlier one back, and entry 0 is Done
        // again.
        QVERIFY(!drop->isEnabled());
        QCOMPARE(markOf(0), u"Done"_s);
    }

    void outdatedEntriesHaveAMarkOfTheirOwn()
    {
        openWindow(french, earlierCatalogue);
        chooseTable(MenuCommand::ChooseReference, u"en.txt.strings.bin"_s, englishNow);
        QCOMPARE(markOf(0), u"Done"_s);
        // Selecting row 0 first lets the test check that the field refreshes when the earlier
        // reference arrives.
        window->clickItem(0);
        chooseTable(MenuCommand::ChooseEarlierReference, u"en-1.0.txt.strings.bin"_s,
                    englishBefore);
        // The list shows the new mark at once, without being listed again, and the selected
        // entry's change shows.
        QCOMPARE(markOf(0), u"Outdated"_s);
        // "quit" is the same in both English tables, so it stays Done.
        QCOMPARE(markOf(1), u"Done"_s);
        QCOMPARE(window->entryList()->selectedRow(), 0);
        QCOMPARE(window->referenceField()->toPlainText(), u"Open [-the-]{+this+} file"_s);
        window->chooseMenuItem(MenuCommand::DropEarlierReference);
        QCOMPARE(markOf(0), u"Done"_s);

        // Each mark's icon is a shape of its own.
        QList<QImage> shapes;
        for (const EntryMark mark : {EntryMark::NeedsWork, EntryMark::Problem, EntryMark::Done,
                                     EntryMark::Outdated, EntryMark::Spelling}) {
            // Each mark is drawn at 16×16 and reduced to alpha, so only the shape counts and not
            // the colour; each image must differ from every earlier one.
            const QImage shape =
                markIcon(mark).pixmap(16, 16).toImage().convertToFormat(QImage::Format_Alpha8);
            QVERIFY(!shapes.contains(shape));
            shapes.append(shape);
        }
    }

    void theReferenceFieldShowsWhatChanged()
    {
        openBoth();
        QPlainTextEdit *field = window->referenceField();
        window->clickItem(0);
        const QString shown = field->toPlainText();
        QCOMPARE(shown, u"Open [-the-]{+this+} file"_s);
        // Removed words are struck through, added ones underlined; the signs and the words both
        // share are neither.
        QVERIFY(formatAt(field, int(shown.indexOf(u"the"_s))).fontStrikeOut());
        QVERIFY(!formatAt(field, int(shown.indexOf(u"the"_s))).fontUnderline());
        QVERIFY(formatAt(field, int(shown.indexOf(u"this"_s))).fontUnderline());
        QVERIFY(!formatAt(field, int(shown.indexOf(u"this"_s))).fontStrikeOut());
        for (const QString &plain : {u"Open"_s, u"[-"_s, u"{+"_s, u"file"_s}) {
            const QTextCharFormat format = formatAt(field, int(shown.indexOf(plain)));
            QVERIFY2(!format.fontStrikeOut() && !format.fontUnderline(), qPrintable(plain));
        }
        // The description fills the template with the full earlier and current texts, not the
        // marked-up diff.
        QCOMPARE(field->accessibleDescription(), u"Earlier: Open the file Now: Open this file"_s);
        QCOMPARE(field->toolTip(), u"The reference, changed"_s);

        // Ctrl+B copies the reference as it is now.
        window->valueField()->setFocus();
        // The copied text is the current reference, without the diff signs.
        QTest::keyClick(window->valueField(), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(window->valueText(), u"Open this file"_s);

        // An entry whose reference did not change shows it plain.
        window->clickItem(1);
        QCOMPARE(field->toPlainText(), u"Quit"_s);
        QVERIFY(!formatAt(field, 0).fontStrikeOut());
        QCOMPARE(field->accessibleDescription(), QString());
        QCOMPARE(field->toolTip(), u"The reference"_s);
    }

    void theOutdatedAreListedAndVisited()
    {
        openBoth();
        window->chooseMenuItem(MenuCommand::ShowOutdated);
        // Only "open" is outdated, so one of two entries is listed.
        QCOMPARE(window->listedKeys(), QStringList{u"open"_s});
        QCOMPARE(window->statusText(), u"1/2"_s);
        window->chooseMenuItem(MenuCommand::DisplayAll);
        window->clickItem(1);
        window->entryList()->setFocus();
        // Starting on row 1, Ctrl+J in the list lands on row 0, the only outdated entry, and the
        // field shows its change.
        QTest::keyClick(window->entryList(), Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(window->entryList()->selectedRow(), 0);
        QCOMPARE(window->referenceField()->toPlainText(), u"Open [-the-]{+this+} file"_s);
    }
};

// The moc include is needed for the Q_OBJECT class declared in this .cpp file.
QTEST_MAIN(TestEarlierReferenceWindow)
#include "tst_earlierreferencewindow.moc"
