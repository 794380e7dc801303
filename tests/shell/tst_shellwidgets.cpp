/*
 * Tests shell widgets and helpers on their own. EntryListModel is checked in its one-column
 * classic form and its workbench form with mark, key, translation and reference columns, and
 * KeyField is checked converting the case of whatever the user puts in, by each input path.
 * SearchRequester's answers, proposed text and layout, ElidedLabel, the controlPlaces geometry and
 * the startup step that enters the program folder and reads the catalogue are covered too.
 * ModelWorkbench feeds the model marks and reference values by simple rules and counts mark
 * requests, so tests see when marks are computed. enterText reaches KeyField through real events.
 */
#include "commands/editorstate.h"
#include "formats/binaryformat.h"
#include "keycasecases.h"
#include "shell/controlplaces.h"
#include "shell/elidedlabel.h"
#include "shell/entrylistmodel.h"
#include "shell/keyfield.h"
#include "shell/searchrequester.h"
#include "shell/startup.h"
#include "testfixtures.h"
#include "workingfolderguard.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace Quillet;

// Needed so that ControlNeeds can be a QTest data column.
Q_DECLARE_METATYPE(Quillet::ControlNeeds)

namespace {

// Only the button texts are set; the tests find the buttons by these texts.
DialogTexts searchTexts()
{
    DialogTexts texts;
    texts.ok = u"OK"_s;
    texts.cancel = u"Cancel"_s;
    return texts;
}

// Returns the first push button whose text matches exactly, or nullptr.
QPushButton *searchButton(const SearchRequester &requester, const QString &text)
{
    for (QPushButton *button : requester.findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// The display text of column 0 for each row, in row order.
QStringList shownTexts(const QAbstractItemModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.index(row, 0).data().toString());
    return texts;
}

// A workbench for the model alone: every value that starts with "?" needs work, every one with "!"
// has a problem, and the reference's value of a key is the key in capitals. It counts the marks it
// is asked for, so a test sees when the model works them out.
struct ModelWorkbench
{
    // Raised by one on each call of the mark function.
    int marksAsked = 0;

    // The mark function reads only the value's first character; the reference function upper-cases
    // the key. The lambda captures this, so the workbench must outlive the model, which the tests
    // ensure by declaring it first.
    EntryListModel::WorkbenchSource source()
    {
        return {[this](const StringEntry *, QStringView, QStringView value) {
                    ++marksAsked;
                    if (value.startsWith(u'?'))
                        return EntryMark::NeedsWork;
                    // For example "?one\ntwo" is NeedsWork, "!" is Problem and "done" is Done.
                    return value.startsWith(u'!') ? EntryMark::Problem : EntryMark::Done;
                },
                [](QStringView key) {
                    return key.toString().toUpper();
                }};
    }

    static EntryListModel::WorkbenchTexts texts()
    {
        // Captions for the four workbench columns, then the mark words and their empty icons in
        // the order NeedsWork, Problem, Done.
        return {{u"Mark"_s, u"Key"_s, u"Translation"_s, u"Reference"_s},
                {u"Needs work"_s, u"Problem"_s, u"Done"_s},
                {QIcon(), QIcon(), QIcon()}};
    }
};

// The ways a user puts text into the key field.
enum class KeyInput { Typing, PasteShortcut, ContextMenuPaste, Drop, InputMethod };

// Puts `text` into `field` at its cursor as the user would by `input`.
void enterText(KeyField &field, KeyInput input, const QString &text)
{
    switch (input) {
    case KeyInput::Typing:
        // toUcs4 walks code points, so a character beyond U+FFFF goes as one key event carrying
        // both UTF-16 halves. Key_unknown leaves the event's text as its only content.
        for (const char32_t character : text.toUcs4())
            QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown,
                                QString::fromUcs4(&character, 1), Qt::NoModifier);
        break;
    case KeyInput::PasteShortcut:
        // The clipboard is filled first, then the paste shortcut is pressed in the field.
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        break;
    case KeyInput::ContextMenuPaste: {
        QGuiApplication::clipboard()->setText(text);
        const QPoint centre = field.rect().center();
        // A mouse-style context menu request at the field's centre opens QLineEdit's standard menu
        // as the active popup.
        QContextMenuEvent request(QContextMenuEvent::Mouse, centre, field.mapToGlobal(centre));
        QApplication::sendEvent(&field, &request);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const QList<QAction *> actions = menu->actions();
        // Matched by prefix, since the action's text can carry its shortcut after a tab.
        const auto paste = std::find_if(actions.begin(), actions.end(), [](QAction *action) {
            return action->text().startsWith(QLineEdit::tr("&Paste"));
        });
        QVERIFY(paste != actions.end());
        // The menu must be on screen before a click at the Paste action's centre can reach it.
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*paste).center());
        break;
    }
    case KeyInput::Drop: {
        QMimeData dragged;
        dragged.setText(text);
        const QPoint centre = field.rect().center();
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        // A drop reaches only a widget that the drag entered.
        QDragEnterEvent enter(centre, actions, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&field, &enter);
        // Dropped at the point the drag entered; acceptance shows the field took the text.
        QDropEvent drop(centre, actions, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&field, &drop);
        QVERIFY(drop.isAccepted());
        break;
    }
    case KeyInput::InputMethod: {
        // A commit string with no preedit, as an input method sends when it finishes composing.
        QInputMethodEvent composed;
        composed.setCommitString(text);
        QApplication::sendEvent(&field, &composed);
        break;
    }
    }
}

} // namespace

class TestShellWidgets : public QObject
{
    Q_OBJECT

private slots:
    void entryListModelKeepsItemsInTheirOrder()
    {
        StringTable table;
        fillTable(table, {{u"b"_s, QString()}, {u"a"_s, QString()}, {u"c"_s, QString()}});
        ModelWorkbench workbench;
        EntryListModel model(ModelWorkbench::texts(), workbench.source());
        // Checks the model's signals and data on every change and fails the test on any breach.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QList<StringEntry *> entries = tableEntries(table);

        // Rows follow the order given, not sorted: b, a, c.
        model.showEntries(entries);
        QCOMPARE(shownTexts(model), (QStringList{u"b"_s, u"a"_s, u"c"_s}));
        QCOMPARE(model.entryAt(1), entries[1]);

        // Appending b gives b, a, c, b. Renaming c then changes nothing shown until setEntryAt,
        // and removing row 0 leaves a, changed, b.
        model.appendEntry(entries[0]);
        entries[2]->key = u"changed"_s;
        QCOMPARE(model.index(2, 0).data().toString(), u"c"_s); // until the item is set again
        model.setEntryAt(2, entries[2]);
        model.removeEntryAt(0);
        QCOMPARE(shownTexts(model), (QStringList{u"a"_s, u"changed"_s, u"b"_s}));
        QCOMPARE(model.entryAt(2), entries[0]);
        // Past the last row, entryAt gives nullptr.
        QCOMPARE(model.entryAt(3), nullptr);

        // Items keep their own texts, so a list not yet refilled never reads a destroyed entry.
        table.clear();
        QCOMPARE(shownTexts(model), (QStringList{u"a"_s, u"changed"_s, u"b"_s}));
        // An empty listing leaves no rows.
        model.showEntries({});
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(workbench.marksAsked, 0); // the classic list has no marks
    }

    // Each row reads one column under one role for an entry keyed "title" with the value
    // "?one\ntwo".
    void workbenchModelShowsColumnsAndMarks_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("mark, accessible text")
            << int(EntryListModel::MarkColumn) << int(Qt::AccessibleTextRole)
            << QVariant(u"Needs work"_s);
        QTest::newRow("mark, tooltip")
            << int(EntryListModel::MarkColumn) << int(Qt::ToolTipRole) << QVariant(u"Needs work"_s);
        // The mark column draws no words; its word goes to the accessible text and the tooltip.
        QTest::newRow("mark, no words drawn")
            << int(EntryListModel::MarkColumn) << int(Qt::DisplayRole) << QVariant();
        QTest::newRow("key") << int(EntryListModel::KeyColumn) << int(Qt::DisplayRole)
                             << QVariant(u"title"_s);
        // The translation column shows only the first line of a multi-line value; the tooltip
        // holds it whole.
        QTest::newRow("translation, first line") << int(EntryListModel::TranslationColumn)
                                                 << int(Qt::DisplayRole) << QVariant(u"?one"_s);
        QTest::newRow("translation, whole in the tooltip")
            << int(EntryListModel::TranslationColumn) << int(Qt::ToolTipRole)
            << QVariant(u"?one\ntwo"_s);
        // The reference column shows the workbench's reference value for the key, here "TITLE".
        QTest::newRow("reference")
            << int(EntryListModel::ReferenceColumn) << int(Qt::DisplayRole) << QVariant(u"TITLE"_s);
        QTest::newRow("the value read as the item's description")
            << int(EntryListModel::KeyColumn) << int(Qt::AccessibleDescriptionRole)
            << QVariant(u"?one\ntwo"_s);
    }

    void workbenchModelShowsColumnsAndMarks()
    {
        QFETCH(int, column);
        QFETCH(int, role);
        QFETCH(QVariant, expected);
        StringTable table;
        fillTable(table, {{u"title"_s, u"?one\ntwo"_s}});
        ModelWorkbench workbench;
        EntryListModel model(ModelWorkbench::texts(), workbench.source());
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.showEntries(tableEntries(table));
        // One column until the workbench is switched on.
        QCOMPARE(model.columnCount(), 1);
        model.setWorkbench(true);
        QCOMPARE(model.columnCount(), int(EntryListModel::WorkbenchColumns));
        QCOMPARE(model.index(0, column).data(role), expected);
    }

    void workbenchMarksFollowChanges()
    {
        StringTable table;
        // Marks by value: "?" needs work, "done" is done and "!" is a problem.
        fillTable(table, {{u"a"_s, u"?"_s}, {u"b"_s, u"done"_s}, {u"c"_s, u"!"_s}});
        const QList<StringEntry *> entries = tableEntries(table);
        ModelWorkbench workbench;
        EntryListModel model(ModelWorkbench::texts(), workbench.source());
        model.setWorkbench(true);
        // Reads each row's mark word through its accessible text, which makes the model compute
        // the mark.
        const auto marks = [&model] {
            QStringList words;
            for (int row = 0; row < model.rowCount(); ++row)
                words.append(model.index(row, EntryListModel::MarkColumn)
                                 .data(Qt::AccessibleTextRole)
                                 .toString());
            return words;
        };

        // A listing costs no mark until its items are drawn: the largest table lists at once.
        model.showEntries(entries);
        // Listing alone asks no marks; reading all three asks three.
        QCOMPARE(workbench.marksAsked, 0);
        QCOMPARE(marks(), (QStringList{u"Needs work"_s, u"Done"_s, u"Problem"_s}));
        QCOMPARE(workbench.marksAsked, 3);
        marks();
        QCOMPARE(workbench.marksAsked, 3); // worked out once

        // An entry mended in place gets its new mark at once, and the others are asked again,
        // since a changed key can change what another entry is.
        entries[0]->value = u"translated"_s;
        // Created before setEntryAt so that it catches the change signal.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setEntryAt(0, entries[0]);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(marks(), (QStringList{u"Done"_s, u"Done"_s, u"Problem"_s}));
        // 6 = the earlier 3 plus all 3 rows asked again, not just the changed one.
        QCOMPARE(workbench.marksAsked, 6);

        // Back in the classic form: one column showing the key, with no header.
        model.setWorkbench(false);
        QCOMPARE(model.columnCount(), 1);
        QCOMPARE(model.index(0, 0).data().toString(), u"a"_s);
        QCOMPARE(model.headerData(0, Qt::Horizontal), QVariant());
    }

    // The rows come from addKeyCaseTypingCases, shared with other tests.
    void keyFieldConvertsWhatIsTyped_data() { addKeyCaseTypingCases(); }

    void keyFieldConvertsWhatIsTyped()
    {
        QFETCH(KeyCase, mode);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        KeyField field;
        field.show();
        // Key events reach the field only once its window is active.
        QVERIFY(QTest::qWaitForWindowActive(&field));
        // The text is set before the mode, and setting the mode leaves existing text as it is;
        // "typed before shown text" keeps its "abcD".
        field.setText(shown);
        field.setCaseMode(mode);
        enterText(field, KeyInput::Typing, typed);
        QCOMPARE(field.text(), result);
    }

    // Every other way in, and typing away from the end of the text.
    void keyFieldConvertsOnlyWhatTheUserPutsIn_data()
    {
        QTest::addColumn<KeyCase>("mode");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<KeyInput>("input");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("result");
        const KeyCase upper = KeyCase::Upper;
        const KeyCase lower = KeyCase::Lower;
        QTest::newRow("typed before shown text")
            << upper << u"abcD"_s << 0 << KeyInput::Typing << u"x"_s << u"XabcD"_s;
        // Only the new 'a' is converted, even beside an identical letter.
        QTest::newRow("typed before the same letter")
            << upper << u"a"_s << 0 << KeyInput::Typing << u"a"_s << u"Aa"_s;
        // The lower-case letter and its capital each take two UTF-16 units, so the cursor ends at
        // 0 + 2 = 2.
        QTest::newRow("letter beyond U+FFFF")
            << upper << QString() << 0 << KeyInput::Typing << u"𐐨"_s << u"𐐀"_s;
        // Inserted at position 1 of "ab": "aXYZb", with the cursor at 1 + 3 = 4.
        QTest::newRow("pasted with Ctrl+V")
            << upper << u"ab"_s << 1 << KeyInput::PasteShortcut << u"xYz"_s << u"aXYZb"_s;
        QTest::newRow("pasted from the context menu")
            << lower << u"AB"_s << 2 << KeyInput::ContextMenuPaste << u"XyZ"_s << u"ABxyz"_s;
        QTest::newRow("dropped") << upper << QString() << 0 << KeyInput::Drop << u"drop"_s
                                 << u"DROP"_s;
        // Lower case turns the committed "ÀB" into "àb" after the existing "Q".
        QTest::newRow("input method")
            << lower << u"Q"_s << 1 << KeyInput::InputMethod << u"ÀB"_s << u"Qàb"_s;
        QTest::newRow("no case: pasted as it is")
            << KeyCase::None << QString() << 0 << KeyInput::PasteShortcut << u"MiX"_s << u"MiX"_s;
    }

    void keyFieldConvertsOnlyWhatTheUserPutsIn()
    {
        QFETCH(KeyCase, mode);
        QFETCH(QString, shown);
        QFETCH(int, cursor);
        QFETCH(KeyInput, input);
        QFETCH(QString, entered);
        QFETCH(QString, result);
        KeyField field;
        field.show();
        QVERIFY(QTest::qWaitForWindowActive(&field));
        field.setText(shown);
        field.setCaseMode(mode);
        field.setCursorPosition(cursor);
        enterText(field, input, entered);
        QCOMPARE(field.text(), result);
        // The cursor ends right after what was put in.
        QCOMPARE(field.cursorPosition(), cursor + entered.size());
    }

    // The D converted earlier and the untouched abc stay as they are when x is typed at the start.
    void keyFieldLeavesEarlierTextAloneAfterAConversion()
    {
        KeyField field;
        field.show();
        QVERIFY(QTest::qWaitForWindowActive(&field));
        field.setText(u"abc"_s);
        field.setCaseMode(KeyCase::Upper);
        enterText(field, KeyInput::Typing, u"d"_s);
        QTest::keyClick(&field, Qt::Key_Home);
        enterText(field, KeyInput::Typing, u"x"_s);
        QCOMPARE(field.text(), u"XabcD"_s);
    }

    // Two typed characters, converted, are undone by one Ctrl+Z and redone with Ctrl+Shift+Z.
    void keyFieldUndoesConvertedTyping()
    {
        KeyField field;
        field.show();
        QVERIFY(QTest::qWaitForWindowActive(&field));
        field.setText(u"abc"_s);
        field.setCaseMode(KeyCase::Upper);
        enterText(field, KeyInput::Typing, u"de"_s);
        QCOMPARE(field.text(), u"abcDE"_s);
        QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field.text(), u"abc"_s);
        QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(field.text(), u"abcDE"_s);
    }

    // The local Ending values are stored as ints, matching the numbered cases in the switch.
    void searchRequesterAnswers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("ending");
        QTest::addColumn<QString>("answer");
        enum Ending { Enter, OkButton, CancelButton, Escape, CloseRequest };
        // Enter returns the text as typed, spaces kept.
        QTest::newRow("Enter") << u"  Ab "_s << int(Enter) << u"  Ab "_s;
        QTest::newRow("Enter on an empty field") << QString() << int(Enter) << QString();
        QTest::newRow("OK button") << u"word"_s << int(OkButton) << u"word"_s;
        // Every way out other than Enter or OK gives an empty answer.
        QTest::newRow("Cancel button") << u"word"_s << int(CancelButton) << QString();
        QTest::newRow("Escape") << u"word"_s << int(Escape) << QString();
        QTest::newRow("close request") << u"word"_s << int(CloseRequest) << QString();
    }

    void searchRequesterAnswers()
    {
        QFETCH(QString, typed);
        QFETCH(int, ending);
        QFETCH(QString, answer);
        SearchRequester requester(nullptr, u"Search"_s, u"Find:"_s, searchTexts());
        requester.show(); // not modal: the test plays the user
        QVERIFY(QTest::qWaitForWindowActive(&requester));
        auto *field = requester.findChild<QLineEdit *>();
        // The field has focus from the start, so typing reaches it without a click.
        QCOMPARE(QApplication::focusWidget(), field);
        QTest::keyClicks(field, typed);
        switch (ending) {
        case 0:
            QTest::keyClick(field, Qt::Key_Return);
            break;
        case 1:
        case 2:
            QTest::mouseClick(searchButton(requester, ending == 1 ? u"OK"_s : u"Cancel"_s),
                              Qt::LeftButton);
            break;
        case 3:
            QTest::keyClick(field, Qt::Key_Escape);
            break;
        default:
            requester.close();
        }
        // Checked without QTRY: each ending closes the requester before returning.
        QVERIFY(!requester.isVisible());
        QCOMPARE(requester.answer(), answer);
    }

    // The last search comes back selected: Enter searches for it again, typing replaces it.
    void searchRequesterProposesItsText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::newRow("Enter at once") << QString() << u"lake"_s;
        QTest::newRow("typed over") << u"sea"_s << u"sea"_s;
    }

    void searchRequesterProposesItsText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        // The last argument is the text proposed when the requester opens.
        SearchRequester requester(nullptr, u"Search"_s, u"Find:"_s, searchTexts(), u"lake"_s);
        requester.show();
        QVERIFY(QTest::qWaitForWindowActive(&requester));
        auto *field = requester.findChild<QLineEdit *>();
        QCOMPARE(field->text(), u"lake"_s);
        // Selected, so the first key typed replaces it.
        QCOMPARE(field->selectedText(), u"lake"_s);
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(requester.answer(), answer);
    }

    void searchRequesterHasATitleBarOnly()
    {
        DialogTexts texts = searchTexts();
        // A different OK text proves the button is found by the text given.
        texts.ok = u"Go"_s;
        SearchRequester requester(nullptr, u"Search"_s, u"Find:"_s, texts);
        QCOMPARE(requester.windowTitle(), u"Search"_s);
        // Neither the close button nor the system menu is offered.
        QVERIFY(!(requester.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(requester.windowFlags() & Qt::WindowSystemMenuHint));
        QPushButton *button = searchButton(requester, u"Go"_s);
        QVERIFY(button);
        // Being the default button, it takes Enter.
        QVERIFY(button->isDefault());
        QVERIFY(searchButton(requester, u"Cancel"_s));
        // A screen reader names the field by the prompt beside it.
        QCOMPARE(requester.findChild<QLineEdit *>()->accessibleName(), u"Find:"_s);
    }

    // However long the prompt, it shows whole: it wraps and the requester grows with it, never
    // narrower than it always was.
    void searchRequesterGrowsWithItsPrompt_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::newRow("short") << u"Find:"_s;
        QTest::newRow("one long line")
            << u"Afficher les entrées dont la clé ou la valeur contient :"_s;
        // Twelve words of 40 x's, each followed by a space, so the prompt can wrap only at those
        // spaces.
        QTest::newRow("many lines") << QString(40, u'x').append(u' ').repeated(12);
    }

    void searchRequesterGrowsWithItsPrompt()
    {
        QFETCH(QString, prompt);
        SearchRequester requester(nullptr, u"Search"_s, prompt, searchTexts());
        requester.show();
        QVERIFY(QTest::qWaitForWindowExposed(&requester));
        const auto *label = requester.findChild<QLabel *>();
        QCOMPARE(label->text(), prompt);
        // At least 300 pixels wide, whatever the prompt.
        QVERIFY(requester.width() >= 300);
        // The label's height covers what its wrapped text needs at its width; the message gives
        // both numbers.
        QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                 qPrintable(u"%1 high, needs %2"_s.arg(label->height())
                                .arg(label->heightForWidth(label->width()))));
        const auto *field = requester.findChild<QLineEdit *>();
        // The prompt sits above the field, and the field lies wholly inside the requester.
        QVERIFY(label->geometry().bottom() < field->geometry().top());
        QVERIFY(requester.rect().contains(field->geometry()));
    }

    void elidedLabelCutsOnlyWhatDoesNotFit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("elided");
        const QString finding = u"Placeholders differ from the reference"_s;
        // 400 pixels hold the finding whole, 60 do not, and an empty text never elides.
        QTest::newRow("fits") << finding << 400 << false;
        QTest::newRow("too long") << finding << 60 << true;
        QTest::newRow("empty") << QString() << 10 << false;
    }

    void elidedLabelCutsOnlyWhatDoesNotFit()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(bool, elided);
        ElidedLabel label;
        // showText keeps the whole text, which text() returns even when elided.
        label.showText(text);
        label.resize(width, label.sizeHint().height());
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        QCOMPARE(label.text(), text);
        QCOMPARE(label.isElided(), elided);
        // The tooltip appears only while the text is cut.
        QCOMPARE(label.toolTip(), elided ? text : QString());
        // Never asks for the whole text's width, so it never widens its window.
        QVERIFY(label.minimumSizeHint().width() <= 60);
        // Made wide enough, it shows the whole text and drops the tooltip.
        label.resize(label.fontMetrics().horizontalAdvance(text) + 20, label.height());
        QVERIFY(!label.isElided());
        QCOMPARE(label.toolTip(), QString());
    }

    void controlPlacesMakeRoomForTheirNeeds_data()
    {
        // Each row gives what the controls need and the growth of the classic area this calls for.
        QTest::addColumn<ControlNeeds>("needs");
        QTest::addColumn<QSize>("growth");
        QTest::newRow("classic") << ControlNeeds() << QSize(0, 0);
        QTest::newRow("wider captions") << ControlNeeds{20, 25, 94, 30} << QSize(83, 0);
        QTest::newRow("wider arrows") << ControlNeeds{20, 28, 80, 30} << QSize(11, 0);
        QTest::newRow("taller controls") << ControlNeeds{26, 25, 80, 34} << QSize(0, 10);
        QTest::newRow("everything") << ControlNeeds{26, 28, 94, 34} << QSize(95, 10);
        // Needs below the classic sizes call for no growth.
        QTest::newRow("smaller than classic") << ControlNeeds{10, 10, 10, 10} << QSize(0, 0);
    }

    // At the growth they need, and larger, controls get at least what they need, the value field
    // keeps its classic height, nothing overlaps and the column ends flush with the fields.
    void controlPlacesMakeRoomForTheirNeeds()
    {
        QFETCH(ControlNeeds, needs);
        QFETCH(QSize, growth);
        // neededGrowth gives the smallest growth; the loops also check larger areas.
        QCOMPARE(neededGrowth(needs), growth);
        // No extra room, one pixel each way, and a larger odd size.
        for (const QSize more : {QSize(0, 0), QSize(1, 1), QSize(201, 97)}) {
            // Each size is placed both without and with the reference field.
            for (const bool reference : {false, true}) {
                const ControlPlaces places = controlPlaces(growth + more, reference, needs);
                const QList<QRect> buttons{places.upButton, places.downButton, places.addButton,
                                           places.modifyButton, places.deleteButton};
                for (qsizetype i = 0; i < buttons.size(); ++i) {
                    QVERIFY(buttons[i].height() >= needs.buttonHeight);
                    // The first two buttons are the up and down arrows; the other three carry
                    // captions.
                    QVERIFY(buttons[i].width() >=
                            (i < 2 ? needs.arrowWidth : needs.captionedWidth));
                    // Buttons run left to right with at least one pixel between them.
                    if (i > 0)
                        QVERIFY(buttons[i - 1].right() < buttons[i].left());
                }
                QVERIFY(places.keyField.height() >= needs.keyFieldHeight);
                const QRect valueArea =
                    reference ? places.valueField.united(places.referenceField) : places.valueField;
                // The value area gets the extra height but none of the growth's, which goes to the
                // taller controls.
                QCOMPARE(valueArea.height(), 180 + more.height());
                QVERIFY(places.keyField.bottom() < places.valueField.top());
                QVERIFY(valueArea.bottom() < places.addButton.top());
                QVERIFY(places.entryList.right() < places.keyField.left());
                QCOMPARE(places.deleteButton.right(), places.keyField.right());
                QCOMPARE(places.entryList.bottom(), places.addButton.bottom());
                // Inside the classic area grown as much.
                const QRect area(QPoint(0, 0), QSize(590, 270) + growth + more);
                QCOMPARE(places.deleteButton.right(), area.right() - 10);
                QCOMPARE(places.entryList.bottom(), area.bottom() - 10);
            }
        }
        // When nothing has to grow, placing by these needs matches placing by the defaults.
        if (growth.isNull()) {
            const ControlPlaces classic = controlPlaces(QSize(0, 0), false);
            const ControlPlaces placed = controlPlaces(QSize(0, 0), false, needs);
            QCOMPARE(placed.keyField, classic.keyField);
            QCOMPARE(placed.upButton, classic.upButton);
            QCOMPARE(placed.deleteButton, classic.deleteButton);
        }
    }

    void catalogueIsReadFromTheProgramFolder()
    {
        QTemporaryDir programFolder;
        QVERIFY(programFolder.isValid());
        StringTable catalogue;
        fillTable(catalogue, {{u"MENU_FILE"_s, u"&Fichier"_s}});
        // The catalogue is written under the name the program looks for in its folder.
        QVERIFY(
            writeBinaryTableToPath(programFolder.filePath(u"quillet.txt.strings.bin"_s), catalogue)
                .ok);
        // Declared before enterProgramFolder changes the working folder.
        const WorkingFolderGuard startFolder;
        EditorState state;
        // Enters the program folder and reads the catalogue there into state.catalogueTable.
        enterProgramFolder(state, programFolder.path());
        const QString workingFolder = QDir::currentPath();
        // Canonical paths are compared because the temporary folder's path can run through a
        // symbolic link.
        QCOMPARE(QFileInfo(workingFolder).canonicalFilePath(),
                 QFileInfo(programFolder.path()).canonicalFilePath());
        QCOMPARE(entriesOf(state.catalogueTable), entriesOf(catalogue));
    }
};

// QTEST_MAIN builds the application object these widget tests need and runs the slots.
QTEST_MAIN(TestShellWidgets)
#include "tst_shellwidgets.moc"
