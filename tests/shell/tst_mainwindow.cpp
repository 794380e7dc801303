/*
 * Tests the main window through WindowFixture: captions taken from the catalogue or falling back
 * to their keys, the layout of menus and shortcuts, the places, tab order and growth of the
 * controls, and which user actions raise menu and control events. openWindow builds the window
 * from the given entries and catalogue; spies on menuCommandDispatched and controlEventDispatched
 * count what reaches the dispatcher, while the fake requesters answer or record each dialog from
 * their queues. cleanup resets the window after every test so each one opens a fresh window.
 */
#include "keycasecases.h"
#include "quilletversion.h"
#include "shell/entrylistview.h"
#include "shell/keyfield.h"
#include "shell/valuefield.h"
#include "testfixtures.h"
#include "windowfixture.h"

#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// The control that Tab moves the focus to from `widget`.
QWidget *nextTabStop(QWidget *widget)
{
    // The step comes before the test, so the widget itself is skipped, and every control that
    // takes no Tab focus or is hidden is passed over as Tab would pass it.
    do
        widget = widget->nextInFocusChain();
    while (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisible());
    return widget;
}

// Texts in the actions' order, so a whole menu bar or menu compares at once.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList result;
    for (const QAction *action : actions)
        result.append(action->text());
    return result;
}

} // namespace

class TestMainWindow : public WindowFixture
{
    Q_OBJECT

private:
private slots:
    void cleanup() { window.reset(); }

    void captionsComeFromTheCatalogue()
    {
        // The catalogue holds ADD_ENTRY twice, empty values for MODIFY_ENTRY and MENU_ABOUT, and
        // two keys in lower case, delete_entry and menu_tools.
        openWindow({}, {{QStringLiteral("ADD_ENTRY"), QStringLiteral("Add")},
                        {QStringLiteral("ADD_ENTRY"), QStringLiteral("Second add")},
                        {QStringLiteral("MODIFY_ENTRY"), QString()},
                        {QStringLiteral("delete_entry"), QStringLiteral("Delete")},
                        {QStringLiteral("MENU_FILE"), QStringLiteral("&File")},
                        {QStringLiteral("menu_tools"), QStringLiteral("&Tools")},
                        {QStringLiteral("MENU_SAVE_AS"), QStringLiteral("Save &As…")},
                        {QStringLiteral("MENU_ABOUT"), QString()}});
        // Buttons are Add, Modify, Delete, Up and Down; the first ADD_ENTRY wins, an empty value
        // shows as empty rather than as the key, and a lower-case key matches nothing, so
        // DELETE_ENTRY shows its own key.
        const QList<QPushButton *> controls = window->buttons();
        QCOMPARE(controls.size(), 5);
        QCOMPARE(controls[0]->text(), QStringLiteral("Add"));
        QCOMPARE(controls[1]->text(), QString());
        QCOMPARE(controls[2]->text(), QStringLiteral("DELETE_ENTRY"));
        // MENU_EDIT and MENU_? have no entry and MENU_TOOLS matches only in upper case, so all
        // three show their keys while File takes its caption.
        QCOMPARE(texts(window->menuBar()->actions()),
                 (QStringList{QStringLiteral("&File"), QStringLiteral("MENU_EDIT"),
                              QStringLiteral("MENU_TOOLS"), QStringLiteral("MENU_?")}));
        QCOMPARE(window->menuItem(MenuCommand::SaveAs)->text(), QStringLiteral("Save &As…"));
        // MENU_ABOUT's empty value stays empty, while MENU_NEW, absent from the catalogue, shows
        // its key.
        QCOMPARE(window->menuItem(MenuCommand::About)->text(), QString());
        QCOMPARE(window->menuItem(MenuCommand::New)->text(), QStringLiteral("MENU_NEW"));
    }

    void withoutCatalogueEveryTextShowsItsKey()
    {
        openWindow();
        QCOMPARE(window->windowTitle(), plainTitle);
        QCOMPARE(texts(window->menuBar()->actions()),
                 (QStringList{QStringLiteral("MENU_FILE"), QStringLiteral("MENU_EDIT"),
                              QStringLiteral("MENU_TOOLS"), QStringLiteral("MENU_?")}));
        // menuItems lists the command items of all four menus in menu order, 45 in all, the order
        // the shortcut test below relies on.
        QCOMPARE(texts(window->menuItems()),
                 (QStringList{QStringLiteral("MENU_NEW"),
                              QStringLiteral("MENU_OPEN"),
                              QStringLiteral("MENU_SAVE"),
                              QStringLiteral("MENU_SAVE_AS"),
                              QStringLiteral("MENU_IMPORT"),
                              QStringLiteral("MENU_EXPORT"),
                              QStringLiteral("MENU_EXPORT_TRANSLATION"),
                              QStringLiteral("MENU_IMPORT_TRANSLATIONS"),
                              QStringLiteral("MENU_FUSION"),
                              QStringLiteral("MENU_QUIT"),
                              QStringLiteral("MENU_UNDO"),
                              QStringLiteral("MENU_REDO"),
                              QStringLiteral("MENU_STORE_AND_NEXT"),
                              QStringLiteral("MENU_NEXT_NEEDING_WORK"),
                              QStringLiteral("MENU_PREVIOUS_NEEDING_WORK"),
                              QStringLiteral("MENU_COPY_REFERENCE"),
                              QStringLiteral("MENU_SUGGESTION_1"),
                              QStringLiteral("MENU_SUGGESTION_2"),
                              QStringLiteral("MENU_SUGGESTION_3"),
                              QStringLiteral("MENU_SEARCH"),
                              QStringLiteral("MENU_FIND_NEXT"),
                              QStringLiteral("MENU_FIND_PREVIOUS"),
                              QStringLiteral("MENU_DISPLAY_ALL"),
                              QStringLiteral("MENU_AZ"),
                              QStringLiteral("MENU_ZA"),
                              QStringLiteral("MENU_UPPER"),
                              QStringLiteral("MENU_LOWER"),
                              QStringLiteral("MENU_DUPLICATES"),
                              QStringLiteral("MENU_REFERENCE"),
                              QStringLiteral("MENU_NO_REFERENCE"),
                              QStringLiteral("MENU_EARLIER_REFERENCE"),
                              QStringLiteral("MENU_NO_EARLIER_REFERENCE"),
                              QStringLiteral("MENU_SHOW_PROBLEMS"),
                              QStringLiteral("MENU_SHOW_UNTRANSLATED"),
                              QStringLiteral("MENU_SHOW_OBSOLETE"),
                              QStringLiteral("MENU_SHOW_OUTDATED"),
                              QStringLiteral("MENU_LENGTH_LIMIT"),
                              QStringLiteral("MENU_ADD_MISSING"),
                              QStringLiteral("MENU_REMOVE_OBSOLETE"),
                              QStringLiteral("MENU_ORDER_LIKE_REFERENCE"),
                              QStringLiteral("MENU_LANGUAGES"),
                              QStringLiteral("MENU_SHOW_SPELLING"),
                              QStringLiteral("MENU_SPELLING_LANGUAGE"),
                              QStringLiteral("MENU_HELP"),
                              QStringLiteral("MENU_ABOUT")}));
        QCOMPARE(window->buttons()[0]->text(), QStringLiteral("ADD_ENTRY"));
        // The counter reads shown entries over all entries, and a window without entries has none
        // of either.
        QCOMPARE(window->statusText(), QStringLiteral("0/0"));
    }

    void menusHaveTheirSeparatorsAndCheckMarks()
    {
        openWindow();
        QStringList layout;
        // Each menu becomes one string: "|" for a separator, "c" for a checkable item and "i" for
        // any other, menus in menu bar order File, Edit, Tools, ?.
        for (QAction *menu : window->menuBar()->actions()) {
            QString line;
            for (QAction *item : menu->menu()->actions())
                line += item->isSeparator()   ? QStringLiteral("|")
                        : item->isCheckable() ? u"c"_s
                                              : u"i"_s;
            layout.append(line);
        }
        // Tools holds 24 items; laid against menuItems, its checkable pair is MENU_UPPER and
        // MENU_LOWER, the two key cases.
        QCOMPARE(layout, (QStringList{QStringLiteral("iiii|iiiii|i"), QStringLiteral("ii|iiii|iii"),
                                      QStringLiteral("iiii|ii|cc|i|iiii|iiiii|iii|i|ii"),
                                      QStringLiteral("ii")}));
        // Checking the lower case leaves the upper case unchecked.
        window->setKeyCaseChecked(KeyCase::Lower, true);
        QVERIFY(window->isKeyCaseChecked(KeyCase::Lower));
        QVERIFY(!window->isKeyCaseChecked(KeyCase::Upper));
    }

    void shortcutsRunTheirCommands_data()
    {
        QTest::addColumn<QKeyCombination>("keys");
        QTest::addColumn<MenuCommand>("command");
        QTest::newRow("Ctrl+N") << (Qt::CTRL | Qt::Key_N) << MenuCommand::New;
        QTest::newRow("Ctrl+O") << (Qt::CTRL | Qt::Key_O) << MenuCommand::Open;
        QTest::newRow("Ctrl+S") << (Qt::CTRL | Qt::Key_S) << MenuCommand::Save;
        QTest::newRow("Ctrl+I") << (Qt::CTRL | Qt::Key_I) << MenuCommand::Import;
        QTest::newRow("Ctrl+E") << (Qt::CTRL | Qt::Key_E) << MenuCommand::Export;
        QTest::newRow("Ctrl+Q") << (Qt::CTRL | Qt::Key_Q) << MenuCommand::Quit;
        QTest::newRow("Ctrl+F") << (Qt::CTRL | Qt::Key_F) << MenuCommand::Search;
        // F1 has no modifier, so it is built from the key alone.
        QTest::newRow("F1") << QKeyCombination(Qt::Key_F1) << MenuCommand::Help;
    }

    void shortcutsRunTheirCommands()
    {
        QFETCH(QKeyCombination, keys);
        QFETCH(MenuCommand, command);
        openWindow();
        // Only the dispatch is counted, so the command itself need not run to its end; one
        // dispatch per key shows the shortcut reached exactly one item.
        QSignalSpy dispatched(window.get(), &MainWindow::menuCommandDispatched);
        QTest::keyClick(window.get(), keys.key(), keys.keyboardModifiers());
        QCOMPARE(dispatched.size(), 1);
        QCOMPARE(dispatched[0][0].value<MenuCommand>(), command);
    }

    void onlyTheListedItemsHaveShortcuts()
    {
        openWindow();
        QStringList shortcuts;
        for (const QAction *item : window->menuItems())
            shortcuts.append(item->shortcut().toString(QKeySequence::PortableText));
        // The list lines up with menuItems: the fourth, Save As, has none, Ctrl+B is Copy
        // Reference, F5 Display All, and F1 Help, the second last, before About.
        QCOMPARE(shortcuts, (QStringList{u"Ctrl+N"_s,
                                         u"Ctrl+O"_s,
                                         u"Ctrl+S"_s,
                                         QString(),
                                         u"Ctrl+I"_s,
                                         u"Ctrl+E"_s,
                                         QString(),
                                         QString(),
                                         QString(),
                                         u"Ctrl+Q"_s,
                                         u"Ctrl+Z"_s,
                                         u"Ctrl+Shift+Z"_s,
                                         u"Ctrl+Alt+Return"_s,
                                         u"Ctrl+J"_s,
                                         u"Ctrl+Shift+J"_s,
                                         u"Ctrl+B"_s,
                                         u"Ctrl+1"_s,
                                         u"Ctrl+2"_s,
                                         u"Ctrl+3"_s,
                                         u"Ctrl+F"_s,
                                         u"F3"_s,
                                         u"Shift+F3"_s,
                                         u"F5"_s,
                                         QString(),
                                         QString(),
                                         QString(),
                                         QString(),
                                         QString(),
                                         QString(),
                                         QString(),
                                         QString(),
                                         QString(),
                                         QString(),
                                         QString(),
                                         QString(),
                                         QString(),
                                         QString(),
                                         QString(),
                                         QString(),
                                         QString(),
                                         QString(),
                                         QString(),
                                         QString(),
                                         u"F1"_s,
                                         QString()}));
    }

    void helpAndAboutReachTheirHandlers()
    {
        openWindow({}, {{QStringLiteral("TEXT_ABOUT"), QStringLiteral(" - test")}});
        QTest::keyClick(window.get(), Qt::Key_F1);
        // F1 asks to open README.txt, which openedFiles records as the one file opened.
        QCOMPARE(window->openedFiles, QStringList{QStringLiteral("README.txt")});
        window->menuItem(MenuCommand::About)->trigger();
        QCOMPARE(requesters.informations.size(), 1);
        // The About text is the program name, "v" and the version, then the catalogue's TEXT_ABOUT
        // value as it stands, its leading space included.
        QCOMPARE(requesters.informations[0].text,
                 QStringLiteral("Quillet v" QUILLET_VERSION_TEXT " - test"));
    }

    void controlsStandAtTheirPlacesInTabOrder()
    {
        openWindow();
        // The window opens at 590 by 315, cannot shrink below it and can still be maximised.
        QCOMPARE(window->size(), QSize(590, 315));
        QCOMPARE(window->minimumSize(), QSize(590, 315));
        QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        const QList<QPushButton *> controls = window->buttons();
        // Tab order runs list, key field, value field, then Up and Down, buttons() index 3 and 4,
        // before Add, Modify and Delete at index 0 to 2.
        const QList<QWidget *> order{window->entryList(), window->keyField(), window->valueField(),
                                     controls[3],         controls[4],        controls[0],
                                     controls[1],         controls[2]};
        // The button row spans the key field's width: Up at 270 and Down at 300 are 25 wide, then
        // three 80-wide buttons end at 500 + 80 = 580, the key field's right edge.
        const QList<QRect> places{{10, 10, 250, 250}, {270, 10, 310, 20}, {270, 40, 310, 180},
                                  {270, 230, 25, 30}, {300, 230, 25, 30}, {330, 230, 80, 30},
                                  {415, 230, 80, 30}, {500, 230, 80, 30}};
        for (int i = 0; i < order.size(); ++i) {
            QCOMPARE(order[i]->geometry(), places[i]);
            QVERIFY(order[i]->focusPolicy() & Qt::TabFocus);
            if (i > 0)
                QCOMPARE(nextTabStop(order[i - 1]), order[i]);
        }
        // Every control lies between the menu bar and the status bar.
        const int top = window->centralWidget()->mapTo(window.get(), QPoint(0, 260)).y();
        QVERIFY(top <= window->statusBar()->geometry().top());
        QVERIFY(window->menuBar()->geometry().bottom() <
                window->centralWidget()->mapTo(window.get(), QPoint(0, 10)).y());
        QVERIFY(!controls[3]->icon().isNull());
        QVERIFY(!controls[4]->icon().isNull());
    }

    void controlsGrowWithTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wider") << QSize(891, 315);
        QTest::newRow("taller") << QSize(590, 700);
        QTest::newRow("both") << QSize(1200, 800);
        QTest::newRow("a pixel each way") << QSize(591, 316);
    }

    void controlsGrowWithTheWindow()
    {
        QFETCH(QSize, size);
        openWindow();
        const QList<QPushButton *> controls = window->buttons();
        const QList<QWidget *> widgets{
            window->entryList(), window->keyField(), window->valueField(), controls[3],
            controls[4],         controls[0],        controls[1],          controls[2]};
        QList<QRect> opening;
        for (const QWidget *widget : widgets)
            opening.append(widget->geometry());
        const QRect openingArea = window->centralWidget()->rect();
        window->resize(size);
        QTRY_COMPARE(window->size(), size);
        // The growth in each direction against the opening size of 590 by 315.
        const int wider = size.width() - 590;
        const int taller = size.height() - 315;
        QList<QRect> grown;
        for (const QWidget *widget : widgets)
            grown.append(widget->geometry());

        // The list grows both ways; the fields and the captioned buttons grow in width, the value
        // field in height too; the key field keeps its height and every button its height.
        QCOMPARE(grown[0].topLeft(), opening[0].topLeft());
        QCOMPARE(grown[0].height(), opening[0].height() + taller);
        // The list takes at least half the extra width: 891 wide gives wider 301, so at least 150
        // more pixels.
        QVERIFY(grown[0].width() >= opening[0].width() + wider / 2);
        QCOMPARE(grown[1].height(), opening[1].height());
        QCOMPARE(grown[2].height(), opening[2].height() + taller);
        // The fields and captioned buttons widen by at least one pixel, except where wider is one
        // or less, as in the 591 by 316 case, where no growth is required.
        for (int i : {1, 2, 5, 6, 7})
            QVERIFY(grown[i].width() >= opening[i].width() + (wider > 1 ? 1 : 0));
        // Indices 3 to 7 are the buttons: each keeps its height and moves down by the whole extra
        // height.
        for (int i = 3; i < 8; ++i) {
            QCOMPARE(grown[i].height(), opening[i].height());
            QCOMPARE(grown[i].top(), opening[i].top() + taller);
        }
        // Left to right the buttons keep their order, the fields and the button row share one
        // column flush on both sides, and nothing overlaps.
        for (int i = 4; i < 8; ++i)
            QVERIFY(grown[i - 1].right() < grown[i].left());
        // Up's left edge meets the key field's, and Delete's and the value field's right edges
        // meet the key field's.
        QCOMPARE(grown[3].left(), grown[1].left());
        QCOMPARE(grown[7].right(), grown[1].right());
        QCOMPARE(grown[2].right(), grown[1].right());
        QVERIFY(grown[1].bottom() < grown[2].top());
        QVERIFY(grown[2].bottom() < grown[3].top());
        QVERIFY(grown[0].right() < grown[1].left());
        // Everything lies inside the area between the menu bar and the status bar, with the same
        // margin to its right and bottom edge as when it opened.
        const QRect area = window->centralWidget()->rect();
        // The right and bottom margins match the opening ones, so the layout stretches without
        // drifting away from the window's edges.
        QCOMPARE(area.right() - grown[7].right(), openingArea.right() - opening[7].right());
        QCOMPARE(area.bottom() - grown[0].bottom(), openingArea.bottom() - opening[0].bottom());

        // Shrinking back restores every opening geometry exactly; the list's is polled until the
        // layout has settled.
        window->resize(QSize(590, 315));
        QTRY_COMPARE(window->entryList()->geometry(), opening[0]);
        for (int i = 0; i < widgets.size(); ++i)
            QCOMPARE(widgets[i]->geometry(), opening[i]);
    }

    void listEventsComeFromTheUserOnly()
    {
        openWindow({{QStringLiteral("a"), QString()},
                    {QStringLiteral("b"), QString()},
                    {QStringLiteral("c"), QString()}});
        QSignalSpy events(window.get(), &MainWindow::controlEventDispatched);
        // Selecting from code raises no event; only actions of the user reach the dispatcher.
        window->selectIndex(1);
        QCOMPARE(events.size(), 0);
        QCOMPARE(window->selectedIndex(), 1);

        window->clickItem(1); // the item already selected: only the release counts
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.last()[0].value<Control>(), Control::EntryList);
        QCOMPARE(window->selectedIndex(), 1);

        events.clear();
        window->entryList()->setFocus();
        // The Down key moves the selection from 1 to 2 and raises one event.
        QTest::keyClick(window->entryList(), Qt::Key_Down);
        QCOMPARE(window->selectedIndex(), 2);
        QCOMPARE(events.size(), 1);

        events.clear();
        // The list takes a double click on an item it did not see pressed as a press, which
        // selects the item, and then raises the double click's own event.
        window->doubleClickItem(0);
        QCOMPARE(events.size(), 2);
        QCOMPARE(window->selectedIndex(), 0);
    }

    void dragFromAnItemRaisesTheListEvent()
    {
        openWindow({{QStringLiteral("a"), QString()}});
        window->selectIndex(0);
        EntryListView *list = window->entryList();
        const QRect item = list->visualRect(list->model()->index(0, 0));
        // The press starts inside the item, near its left edge, on the item already selected.
        const QPoint start(item.left() + 5, item.center().y());
        QSignalSpy events(window.get(), &MainWindow::controlEventDispatched);
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, start);
        QCOMPARE(events.size(), 0); // the item was selected already
        QTest::mouseMove(list->viewport(), start + QPoint(2, 0));
        QCOMPARE(events.size(), 0); // not yet a drag
        // Moving past the drag distance turns the press into a drag, which raises the event.
        QTest::mouseMove(list->viewport(),
                         start + QPoint(QApplication::startDragDistance() + 5, 0));
        QCOMPARE(events.size(), 1);
        QTest::mouseMove(list->viewport(),
                         start + QPoint(QApplication::startDragDistance() + 9, 0));
        QCOMPARE(events.size(), 1); // once per drag
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {},
                            start + QPoint(QApplication::startDragDistance() + 9, 0));
        // The release raises its own event, two in all for the drag.
        QCOMPARE(events.size(), 2);
    }

    void buttonsRaiseTheirControlEvents()
    {
        openWindow();
        QSignalSpy events(window.get(), &MainWindow::controlEventDispatched);
        // Clicking the buttons in buttons() order must raise one event each, in that same order.
        for (QPushButton *button : window->buttons())
            QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(events.size(), 5);
        QList<Control> controls;
        for (const QList<QVariant> &event : events)
            controls.append(event[0].value<Control>());
        QCOMPARE(controls,
                 (QList<Control>{Control::AddButton, Control::ModifyButton, Control::DeleteButton,
                                 Control::UpButton, Control::DownButton}));
    }

    void closeBoxRunsTheQuitPath()
    {
        openWindow();
        // With markedTitle set, closing asks about the unsaved changes, and the Cancel answer
        // queued in requesters refuses the close.
        window->setTitle(markedTitle);
        requesters.promptAnswers = {PromptAnswer::Cancel};
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        // With the plain title the close goes through and the window hides.
        window->setTitle(plainTitle);
        QVERIFY(window->close());
        QVERIFY(!window->isVisible());
    }

    void quitCommandEndsWithoutUnsavedChanges()
    {
        openWindow();
        // No prompt answer is queued, and with nothing unsaved Ctrl+Q still ends the window.
        QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!window->isVisible());
    }

    void searchAndDisplayAllThroughTheWindow()
    {
        EntryList entries;
        // Forty keys, key0 to key39, all with empty values.
        for (int i = 0; i < 40; ++i)
            entries.append({QStringLiteral("key%1").arg(i), QString()});
        openWindow(entries);
        QCOMPARE(window->statusText(), QStringLiteral("40/40"));
        // KEY3 in upper case matches key3 and key30 to key39, eleven keys, so the search ignores
        // case; key30 then follows key3 as row 1.
        requesters.searchAnswers = {QStringLiteral("KEY3")};
        QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(window->statusText(), QStringLiteral("11/40"));
        const QAbstractItemModel *model = window->entryList()->model();
        QCOMPARE(model->rowCount(), 11);
        QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("key30"));
        window->menuItem(MenuCommand::DisplayAll)->trigger();
        QCOMPARE(model->rowCount(), 40);
        QCOMPARE(window->statusText(), QStringLiteral("40/40"));
    }

    void valueFieldHandsBackExactlyWhatItShows()
    {
        openWindow();
        // The value mixes characters a text field could alter: a no-break space, a Unicode line
        // separator, a tab, doubled spaces, a newline and trailing spaces.
        const QString value = QStringLiteral("no\u00a0break\u2028line sep\ttab  \nnext line  ");
        window->setValueText(value);
        QCOMPARE(window->valueText(), value);
        window->valueField()->setFocus();
        window->valueField()->moveCursor(QTextCursor::End);
        // Tab is typed into the value field as a tab instead of moving the focus, and Return as a
        // newline, which the focus check at the end confirms.
        QTest::keyClick(window->valueField(), Qt::Key_Tab);
        QTest::keyClick(window->valueField(), Qt::Key_Return);
        QTest::keyClicks(window->valueField(), QStringLiteral("x"));
        QCOMPARE(window->valueText(), value + QStringLiteral("\t\nx"));
        QCOMPARE(QApplication::focusWidget(), window->valueField());
    }

    void keyFieldConvertsOnlyWhatIsTyped_data() { addKeyCaseTypingCases(); }

    void keyFieldConvertsOnlyWhatIsTyped()
    {
        QFETCH(KeyCase, mode);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        openWindow();
        window->setKeyCase(mode);
        window->setKeyText(shown);
        window->keyField()->setFocus();
        // Only the typed characters follow the case mode; the text set beforehand stays as it was,
        // as each case's result shows.
        window->typeKeys(window->keyField(), typed);
        QCOMPARE(window->keyText(), result);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
