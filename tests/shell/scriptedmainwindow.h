#pragma once

#include "shell/commanddispatch.h"
#include "shell/mainwindow.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace Quillet {

class EntryListView;
class KeyField;
class ValueField;

// The real MainWindow, widgets and all, given scripted requesters so a GUI test never waits on a
// modal dialog; and the user's hands: clicks and key presses delivered to its real controls.
class ScriptedMainWindow : public MainWindow
{
    Q_OBJECT

public:
    using MainWindow::MainWindow;

    void openWithDefaultApplication(const QString &path) override { openedFiles.append(path); }

    QStringList openedFiles;

    // Shows the window and waits until it is the active one.
    void showActive();

    EntryListView *entryList() const;
    KeyField *keyField() const;
    ValueField *valueField() const;
    // The buttons, in the order they were made: Add, Modify, Delete, Up, Down.
    QList<QPushButton *> buttons() const;
    QPushButton *button(Control control) const;
    // The menu items in menu order.
    QList<QAction *> menuItems() const;
    QAction *menuItem(MenuCommand command) const;
    QString statusText() const;
    // The selected entry's findings beside the counter, and the reference's field.
    QString findingsText() const;
    // The status bar's field for passing messages.
    QLabel *statusMessageField() const;
    QPlainTextEdit *referenceField() const;
    // The texts of the list's items, in order.
    QStringList listedKeys() const;

    void clickItem(int row);
    void doubleClickItem(int row);
    void clickButton(Control control);
    // Opens the item's menu with a click on its title and clicks the item.
    void chooseMenuItem(MenuCommand command);
    // Clicks into `field` (the key or the value field), goes to the end of its text and types
    // `text`, one key press per character and Return for each line feed.
    void typeInto(QWidget *field, const QString &text);
    // The same, after selecting the field's whole text, so the typing replaces it.
    void retype(QWidget *field, const QString &text);
    // Types `text` into `field` where its cursor stands, one key press per character and Return
    // for each line feed.
    void typeKeys(QWidget *field, const QString &text);

private:
    // The centre of the list's item at `row`, scrolled into view.
    QPoint itemCentre(int row) const;
};

} // namespace Quillet
