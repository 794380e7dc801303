/*
 * Drives the real main window the way a user would, with mouse clicks and key presses sent through
 * QTest to its live widgets. Widgets are found by type, object name, a control property or an
 * action's data, never kept in fields. So each lookup reflects the window as it stands at that
 * moment, whichever list layout it uses. Typing goes through clickInto and then typeKeys, which
 * lets text of any script reach a field.
 */
#include "scriptedmainwindow.h"

#include "shell/entrylistmodel.h"

#include "shell/entrylistview.h"
#include "shell/keyfield.h"
#include "shell/valuefield.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

namespace Quillet {

namespace {

// A field that is not a QLineEdit is taken to be a scroll area, and its viewport receives the
// click. The click lands near the top-right corner. End, or Ctrl+End in a multi-line field, then
// moves the cursor past all of the text.
void clickInto(QWidget *field)
{
    const bool singleLine = qobject_cast<QLineEdit *>(field);
    QWidget *surface = singleLine ? field : static_cast<QAbstractScrollArea *>(field)->viewport();
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(surface->width() - 4, 4));
    QTest::keyClick(field, Qt::Key_End, singleLine ? Qt::NoModifier : Qt::ControlModifier);
}

} // namespace

void ScriptedMainWindow::showActive()
{
    show();
    activateWindow();
    // On failure QVERIFY returns from this function, and the calling test goes on unless it checks
    // for the failure.
    QVERIFY(QTest::qWaitForWindowActive(this));
}

EntryListView *ScriptedMainWindow::entryList() const
{
    return findChild<EntryListView *>();
}

KeyField *ScriptedMainWindow::keyField() const
{
    return findChild<KeyField *>();
}

ValueField *ScriptedMainWindow::valueField() const
{
    return findChild<ValueField *>();
}

QList<QPushButton *> ScriptedMainWindow::buttons() const
{
    // Only the central widget's buttons are counted, so buttons in dialogs or in the status bar
    // are left out.
    return centralWidget()->findChildren<QPushButton *>();
}

QPushButton *ScriptedMainWindow::button(Control control) const
{
    for (QPushButton *candidate : buttons()) {
        // Each button carries its Control as an int in controlProperty. The result is nullptr when
        // no button matches.
        if (candidate->property(controlProperty).toInt() == int(control))
            return candidate;
    }
    return nullptr;
}

QList<QAction *> ScriptedMainWindow::menuItems() const
{
    QList<QAction *> items;
    for (QAction *menu : menuBar()->actions()) {
        // Every menu-bar action is expected to own a menu. Separators are skipped, so only items
        // that can be chosen remain.
        for (QAction *item : menu->menu()->actions()) {
            if (!item->isSeparator())
                items.append(item);
        }
    }
    return items;
}

QAction *ScriptedMainWindow::menuItem(MenuCommand command) const
{
    for (QAction *item : menuItems()) {
        // Commands are matched through the int stored in each action's data.
        if (item->data().toInt() == int(command))
            return item;
    }
    return nullptr;
}

QString ScriptedMainWindow::statusText() const
{
    return statusBar()->findChild<QLabel *>(QStringLiteral("statusCounter"))->text();
}

QString ScriptedMainWindow::findingsText() const
{
    return statusBar()->findChild<QLabel *>(QStringLiteral("statusFindings"))->text();
}

QLabel *ScriptedMainWindow::statusMessageField() const
{
    return statusBar()->findChild<QLabel *>(QStringLiteral("statusMessage"));
}

QPlainTextEdit *ScriptedMainWindow::referenceField() const
{
    return findChild<QPlainTextEdit *>(QStringLiteral("referenceField"));
}

QStringList ScriptedMainWindow::listedKeys() const
{
    const QAbstractItemModel *model = entryList()->model();
    // The classic list's one column is the key; the workbench has a column of its own for it.
    const int keyColumn = model->columnCount() > 1 ? int(EntryListModel::KeyColumn) : 0;
    QStringList keys;
    for (int row = 0; row < model->rowCount(); ++row)
        keys.append(model->index(row, keyColumn).data().toString());
    return keys;
}

void ScriptedMainWindow::clickItem(int row)
{
    QTest::mouseClick(entryList()->viewport(), Qt::LeftButton, {}, itemCentre(row));
}

void ScriptedMainWindow::doubleClickItem(int row)
{
    QTest::mouseDClick(entryList()->viewport(), Qt::LeftButton, {}, itemCentre(row));
}

QPoint ScriptedMainWindow::itemCentre(int row) const
{
    EntryListView *list = entryList();
    // The list scrolls first, because visualRect of an item out of view lies outside the viewport
    // and a click there would miss the row.
    list->scrollTo(list->model()->index(row, 0));
    return list->visualRect(list->model()->index(row, 0)).center();
}

void ScriptedMainWindow::clickButton(Control control)
{
    QTest::mouseClick(button(control), Qt::LeftButton);
}

void ScriptedMainWindow::chooseMenuItem(MenuCommand command)
{
    QAction *item = menuItem(command);
    // The item is reached as a user reaches it: a click on its menu's title, a wait until the
    // popup is exposed, a click on the item's geometry, then a wait until the menu has closed
    // again. A null item is held by no menu, so nothing is clicked.
    for (QAction *title : menuBar()->actions()) {
        QMenu *menu = title->menu();
        if (!menu->actions().contains(item))
            continue;
        QTest::mouseClick(menuBar(), Qt::LeftButton, {}, menuBar()->actionGeometry(title).center());
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        QTRY_VERIFY(!menu->isVisible());
    }
}

void ScriptedMainWindow::typeInto(QWidget *field, const QString &text)
{
    clickInto(field);
    typeKeys(field, text);
}

void ScriptedMainWindow::retype(QWidget *field, const QString &text)
{
    clickInto(field);
    // Ctrl+A selects the whole text so that typing replaces it. With empty `text` nothing would be
    // typed, so Delete clears the selection instead.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    typeKeys(field, text);
}

void ScriptedMainWindow::typeKeys(QWidget *field, const QString &text)
{
    for (const QChar character : text) {
        // Each character is sent as the text of a key event with Key_unknown, so characters such
        // as "é" arrive as typed input.
        if (character == u'\n')
            QTest::keyClick(field, Qt::Key_Return);
        else // any character: QTest::keyClicks takes ASCII only
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
    }
}

} // namespace Quillet
