/*
 * Checks through the window fixture that the editor window can be used from the keyboard alone and
 * that assistive tools get a name for each control. Each test opens a window on a small table with
 * the catalogue below, presses keys on a control, and compares the document table, the fields, the
 * selection or the menu items' texts with what is expected. Focus is set and awaited before keys
 * that depend on it. The window is dropped after each test, so the next test opens its own.
 */
#include "shell/entrylistview.h"
#include "shell/keyfield.h"
#include "shell/valuefield.h"
#include "testfixtures.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// English texts for the catalogue keys the window looks up. The expected strings come from them:
// "Undo %1" with the step "Modify" gives "Undo Modify", and the counter's "%1 of %2" gives "1 of
// 1" for a one-entry table.
const EntryList catalogue{{u"MENU_UNDO"_s, u"Undo %1"_s},
                          {u"MENU_REDO"_s, u"Redo %1"_s},
                          {u"STEP_ADD"_s, u"Add"_s},
                          {u"STEP_MODIFY"_s, u"Modify"_s},
                          {u"NAME_KEYS"_s, u"Keys"_s},
                          {u"NAME_KEY_FIELD"_s, u"Key"_s},
                          {u"NAME_VALUE_FIELD"_s, u"Value"_s},
                          {u"NAME_ADD"_s, u"Add"_s},
                          {u"NAME_MODIFY"_s, u"Modify"_s},
                          {u"NAME_DELETE"_s, u"Delete"_s},
                          {u"NAME_MOVE_UP"_s, u"Move up"_s},
                          {u"NAME_MOVE_DOWN"_s, u"Move down"_s},
                          {u"STATUS_SPOKEN"_s, u"Entries shown: %1 of %2"_s}};

} // namespace

// The whole window works from the keyboard, and a screen reader can name every control.
class TestKeyboard : public WindowFixture
{
    Q_OBJECT

private:
    // setFocus may take effect only once the event loop runs, so the helper waits until the
    // control holds focus; keys pressed before that could reach another widget and act on the
    // table instead of a field.
    void focus(QWidget *control)
    {
        control->setFocus();
        QTRY_VERIFY(control->hasFocus());
    }

private slots:
    // Runs after each test function and each data row, so every test starts without a window and
    // opens its own.
    void cleanup() { window.reset(); }

    void undoInAFieldUndoesTheTyping()
    {
        openWindow({{u"a"_s, u"1"_s}}, catalogue);
        window->clickItem(0);
        window->typeInto(window->keyField(), u"x"_s);
        // Ctrl+Return stores the field as Modify, which makes "Modify" the step name shown in the
        // Undo item.
        QTest::keyClick(window->keyField(), Qt::Key_Return, Qt::ControlModifier); // Modify
        QCOMPARE(state.documentTable.firstEntry()->key, u"ax"_s);
        QCOMPARE(window->menuItem(MenuCommand::Undo)->text(), u"Undo Modify"_s);

        window->typeInto(window->keyField(), u"y"_s);
        QTest::keyClick(window->keyField(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(window->keyText() != u"axy"_s); // the field's typing was undone, not the table
        QCOMPARE(state.documentTable.firstEntry()->key, u"ax"_s);
        // Undo stays enabled because only the field's typing was undone; the table's Modify step
        // is still there to undo.
        QVERIFY(window->menuItem(MenuCommand::Undo)->isEnabled());

        // With the list focused, Ctrl+Z reaches the window's Undo rather than a field's own, and
        // takes back the Modify.
        focus(window->entryList());
        QTest::keyClick(window->entryList(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(state.documentTable.firstEntry()->key, u"a"_s);
        QCOMPARE(window->keyText(), u"a"_s); // the touched entry is shown
        // The Modify was the only step, so nothing is left to undo, and Redo now carries its name.
        QVERIFY(!window->menuItem(MenuCommand::Undo)->isEnabled());
        QCOMPARE(window->menuItem(MenuCommand::Redo)->text(), u"Redo Modify"_s);
        QTest::keyClick(window->entryList(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(state.documentTable.firstEntry()->key, u"ax"_s);
    }

    // Once Modify or Add has stored the fields, their typing is over: Ctrl+Z in a field undoes the
    // table's step, so the field and the list never disagree, and both redo keys redo it. Typing
    // after that is the field's own again, for Ctrl+Z and both redo keys alike.
    void afterStoringTheKeysInAFieldActOnTheTable_data()
    {
        QTest::addColumn<bool>("inValueField");
        QTest::addColumn<bool>("add");
        QTest::newRow("key field, Modify") << false << false;
        QTest::newRow("value field, Modify") << true << false;
        QTest::newRow("key field, Add") << false << true;
        QTest::newRow("value field, Add") << true << true;
    }

    void afterStoringTheKeysInAFieldActOnTheTable()
    {
        QFETCH(bool, inValueField);
        QFETCH(bool, add);
        openWindow({{u"a"_s, u"1"_s}}, catalogue);
        window->clickItem(0);
        QWidget *field = inValueField ? static_cast<QWidget *>(window->valueField())
                                      : static_cast<QWidget *>(window->keyField());
        window->typeInto(field, u"x"_s);
        QTest::keyClick(field, Qt::Key_Return,
                        add ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        // A snapshot of the table after the step: its keys and the last entry's value. It must
        // differ from "a|1", the one-entry table before the step, or the undo checks below would
        // prove nothing.
        const QString stored =
            tableKeys(state.documentTable) + u'|' + state.documentTable.lastEntry()->value;
        const auto tableNow = [this]() -> QString {
            return tableKeys(state.documentTable) + u'|' + state.documentTable.lastEntry()->value;
        };
        const auto fields = [this]() -> QString {
            return window->keyText() + u'|' + window->valueText();
        };
        const QString before = u"a|1"_s;
        QVERIFY(stored != before);

        // Focus is set again before each press, so the key reaches the field whatever undo or redo
        // did with focus.
        focus(field);
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(tableNow(), before);
        if (!add) // the entry the step touched is shown again as it now is
            QCOMPARE(fields(), before);
        focus(field);
        // Ctrl+Shift+Z is one redo key and Ctrl+Y, two presses below, the other; each must bring
        // back the stored table.
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tableNow(), stored);
        focus(field);
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(tableNow(), before);
        focus(field);
        QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(tableNow(), stored);

        focus(field);
        // New typing after the round trip belongs to the field again: Ctrl+Z and Ctrl+Y undo and
        // redo only the "y", and the table stays as stored.
        const QString shown = fields();
        window->typeInto(field, u"y"_s);
        const QString typed = fields();
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(fields(), shown);
        QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(fields(), typed);
        QCOMPARE(tableNow(), stored);
    }

    void controlEnterAddsOrModifies()
    {
        openWindow({{u"a"_s, u"1"_s}}, catalogue);
        window->clickItem(0);
        window->retype(window->valueField(), u"changed"_s);
        QTest::keyClick(window->valueField(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(state.documentTable.firstEntry()->value, u"changed"_s);
        // Still one entry: Modify changed the selected entry in place.
        QCOMPARE(state.documentTable.size(), 1);
        window->retype(window->keyField(), u"b"_s);
        // Ctrl+Shift+Return adds a new entry from the fields, and it ends up last as "b".
        QTest::keyClick(window->keyField(), Qt::Key_Return,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(state.documentTable.size(), 2);
        QCOMPARE(state.documentTable.lastEntry()->key, u"b"_s);
    }

    void tabFollowsWhatTheEyeSees()
    {
        openWindow({{u"a"_s, u"1"_s}}, catalogue);
        focus(window->entryList());
        const QList<QWidget *> expected{window->keyField(),
                                        window->valueField(),
                                        window->button(Control::UpButton),
                                        window->button(Control::DownButton),
                                        window->button(Control::AddButton),
                                        window->button(Control::ModifyButton),
                                        window->button(Control::DeleteButton)};
        for (QWidget *next : expected) {
            // Each Tab is sent from whatever widget holds focus now, so the order is checked one
            // step at a time against the list above.
            QWidget *from = QApplication::focusWidget();
            // In the value field Tab types a tab; Ctrl+Tab leaves it.
            const Qt::KeyboardModifiers keys =
                from == window->valueField() ? Qt::ControlModifier : Qt::NoModifier;
            QTest::keyClick(from, Qt::Key_Tab, keys);
            QTRY_COMPARE(QApplication::focusWidget(), next);
        }
        QCOMPARE(window->valueText(), QString()); // no tab was typed on the way
    }

    void enterPressesTheFocusedButton()
    {
        openWindow({{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}}, catalogue);
        // Selecting the first entry gives Delete something to remove, so the table falls from two
        // entries to one.
        window->clickItem(0);
        QPushButton *remove = window->button(Control::DeleteButton);
        focus(remove);
        QTest::keyClick(remove, Qt::Key_Return);
        QCOMPARE(state.documentTable.size(), 1);
    }

    void arrowsMoveWithAlt()
    {
        openWindow({{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}}, catalogue);
        // With "b" selected, Alt+Up moves it in front of "a" and Alt+Down moves it back.
        window->clickItem(1);
        // A button's shortcut presses it as a short animated click.
        QTest::keyClick(window->entryList(), Qt::Key_Up, Qt::AltModifier);
        QTRY_COMPARE(state.documentTable.firstEntry()->key, u"b"_s);
        QTest::keyClick(window->entryList(), Qt::Key_Down, Qt::AltModifier);
        QTRY_COMPARE(state.documentTable.firstEntry()->key, u"a"_s);
    }

    void firstUpOrDownSelectsAnEnd_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("selected");
        QTest::newRow("Down") << int(Qt::Key_Down) << 0;
        // Of three entries, Down selects index 0 first and Up selects index 2, the last one.
        QTest::newRow("Up") << int(Qt::Key_Up) << 2;
    }

    void firstUpOrDownSelectsAnEnd()
    {
        QFETCH(int, key);
        QFETCH(int, selected);
        openWindow({{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}, {u"c"_s, u"3"_s}}, catalogue);
        focus(window->entryList());
        // Nothing is clicked before the press; the spy counts the window's control events so the
        // test can require exactly one for it.
        QSignalSpy events(window.get(), &MainWindow::controlEventDispatched);
        QTest::keyClick(window->entryList(), Qt::Key(key));
        QCOMPARE(window->selectedIndex(), selected);
        QCOMPARE(events.size(), 1);
        QCOMPARE(window->keyText(), (QStringList{u"a"_s, u"b"_s, u"c"_s}[selected]));
    }

    void findNextAndPreviousWrapAround()
    {
        openWindow({{u"apple"_s, u"1"_s}, {u"b"_s, u"x"_s}, {u"c"_s, u"APPLE pie"_s}}, catalogue);
        // Answers the search requester with "apple", as a user typing it would.
        requesters.searchAnswers = {u"apple"_s};
        QTest::keyClick(window.get(), Qt::Key_F3); // no search text yet: asks for one
        // The listing keeps "apple" by its key and "c" by its value "APPLE pie", so the search
        // ignores case and looks at values too.
        QCOMPARE(window->listedKeys(), (QStringList{u"apple"_s, u"c"_s}));
        // Shows all three entries again, so the F3 presses below walk the whole list.
        window->editor().listing().displayAll();
        // Each press pairs a modifier with the key expected after it: F3 steps forward and
        // Shift+F3 steps back.
        const QList<std::pair<Qt::KeyboardModifiers, QString>> presses{
            {Qt::NoModifier, u"apple"_s},
            {Qt::NoModifier, u"c"_s},
            {Qt::NoModifier, u"apple"_s}, // round the end
            {Qt::ShiftModifier, u"c"_s},  // and back round the start
        };
        for (const auto &[modifiers, key] : presses) {
            QTest::keyClick(window.get(), Qt::Key_F3, modifiers);
            QCOMPARE(window->keyText(), key);
            QCOMPARE(window->entryAt(window->selectedIndex())->key, key);
        }
    }

    void everyControlHasAName()
    {
        openWindow({{u"a"_s, u"1"_s}}, catalogue);
        QStringList unnamed;
        const QList<QWidget *> controls = window->findChildren<QWidget *>();
        for (QWidget *control : controls) {
            // Only controls a keyboard user can reach need a name, so hidden ones and those that
            // never take focus are skipped.
            if (!control->isVisible() || control->focusPolicy() == Qt::NoFocus)
                continue;
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible);
            if (accessible->text(QAccessible::Name).isEmpty())
                unnamed.append(QString::fromLatin1(control->metaObject()->className()));
        }
        QCOMPARE(unnamed, QStringList());
        // The names come from the catalogue: "Keys", "Move up", and the counter's text filled in
        // for one shown entry of one.
        QCOMPARE(window->entryList()->accessibleName(), u"Keys"_s);
        QCOMPARE(window->button(Control::UpButton)->accessibleName(), u"Move up"_s);
        const auto *counter =
            window->statusBar()->findChild<QLabel *>(QStringLiteral("statusCounter"));
        QCOMPARE(counter->accessibleName(), u"Entries shown: 1 of 1"_s);
    }
};

// QTEST_MAIN builds a full QApplication, which the window's widgets need.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
