#include "mainwindow.h"

#include "arrowicon.h"
#include "commanddispatch.h"
#include "commands/interfacetext.h"
#include "commands/titlemark.h"
#include "entrylistmodel.h"
#include "entrylistview.h"
#include "filerequester.h"
#include "keyfield.h"
#include "menudefinitions.h"
#include "searchrequester.h"
#include "valuefield.h"
#include "yesnocancelbox.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QUrl>

namespace Quillet {

namespace {

// The window's client area, menu bar and status bar included; the controls lie between them.
constexpr QSize clientSize(590, 315);

// The check marks are the commands' to set: a checkable item flips its own mark when chosen, so
// this puts the mark back before the command (connected after it) runs.
void makeCommandCheckable(QAction *action)
{
    action->setCheckable(true);
    QObject::connect(action, &QAction::triggered, action,
                     [action](bool checked) { action->setChecked(!checked); });
}

// The PNG shows even where Qt has no SVG support; the SVG, where it has, gives sharp large sizes.
QIcon applicationIcon()
{
    QIcon icon(QStringLiteral(":/quillet/quillet.png"));
    icon.addFile(QStringLiteral(":/quillet/quillet.svg"));
    return icon;
}

} // namespace

MainWindow::MainWindow(EditorState &state, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      commands(std::make_unique<Editor>(state, *this)),
      dialogTexts(lookUpDialogTexts(state.catalogueTable))
{
    setWindowTitle(programName());
    setWindowIcon(applicationIcon());
    buildControls(state);
    buildMenus(state);
    statusField = new QLabel(this);
    statusField->setIndent(4);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(statusField, 1);
    setFixedSize(clientSize);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls(EditorState &state)
{
    auto *area = new QWidget(this);
    setCentralWidget(area);

    // Created in the order the Tab key follows.
    listModel = new EntryListModel(this);
    entryList = new EntryListView(area);
    entryList->setModel(listModel);
    entryList->setGeometry(10, 10, 250, 250);
    connect(entryList, &EntryListView::userEvent, this,
            [this] { runControlEvent(Control::EntryList); });

    keyField = new KeyField(area);
    keyField->setGeometry(270, 10, 310, 20);
    valueField = new ValueField(area);
    valueField->setGeometry(270, 40, 310, 180);

    auto addButton = [this, area](Control control, const QString &caption, const QRect &place) {
        auto *button = new QPushButton(caption, area);
        button->setGeometry(place);
        button->setAutoDefault(false);
        button->setProperty(controlProperty, int(control));
        connect(button, &QPushButton::clicked, this, [this, control] { runControlEvent(control); });
        return button;
    };
    addButton(Control::AddButton, interfaceText(state.catalogueTable, u"ADD_ENTRY"),
              {330, 230, 80, 30});
    addButton(Control::ModifyButton, interfaceText(state.catalogueTable, u"MODIFY_ENTRY"),
              {415, 230, 80, 30});
    addButton(Control::DeleteButton, interfaceText(state.catalogueTable, u"DELETE_ENTRY"),
              {500, 230, 80, 30});
    const QColor arrowColor = palette().color(QPalette::ButtonText);
    addButton(Control::UpButton, QString(), {270, 230, 25, 30})
        ->setIcon(arrowIcon(Qt::UpArrow, arrowColor));
    addButton(Control::DownButton, QString(), {300, 230, 25, 30})
        ->setIcon(arrowIcon(Qt::DownArrow, arrowColor));
}

void MainWindow::buildMenus(EditorState &state)
{
    for (const MenuDefinition &menuDefinition : menuDefinitions()) {
        QMenu *menu =
            menuBar()->addMenu(interfaceText(state.catalogueTable, menuDefinition.titleKey));
        for (const MenuItemDefinition &item : menuDefinition.items) {
            if (item.separatorBefore)
                menu->addSeparator();
            QAction *action = menu->addAction(interfaceText(state.catalogueTable, item.textKey));
            if (item.shortcut != QKeyCombination())
                action->setShortcut(QKeySequence(item.shortcut));
            const MenuCommand command = item.command;
            action->setData(int(command));
            if (item.checkable)
                makeCommandCheckable(action);
            connect(action, &QAction::triggered, this,
                    [this, command] { runMenuCommand(command); });
            if (command == MenuCommand::UpperCaseKeys)
                upperCaseAction = action;
            if (command == MenuCommand::LowerCaseKeys)
                lowerCaseAction = action;
        }
    }
}

void MainWindow::runMenuCommand(MenuCommand command)
{
    emit menuCommandDispatched(command);
    if (const CommandHandler handler = menuCommandHandler(command))
        handler(*commands);
}

void MainWindow::runControlEvent(Control control)
{
    emit controlEventDispatched(control);
    if (const CommandHandler handler = controlEventHandler(control))
        handler(*commands);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!ending) {
        closing = true;
        commands->quitProgram();
        closing = false;
    }
    event->setAccepted(ending);
}

void MainWindow::endProgram()
{
    ending = true;
    // Inside a close request the request itself is accepted; otherwise close the window now.
    if (!closing)
        close();
}

void MainWindow::centreOnScreen()
{
    if (const QScreen *display = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(display->availableGeometry().center());
        move(frame.topLeft());
    }
}

void MainWindow::clearEntries()
{
    listModel->showEntries({});
}

void MainWindow::showEntries(const QList<StringEntry *> &entries)
{
    listModel->showEntries(entries);
}

void MainWindow::appendEntry(StringEntry *entry)
{
    listModel->appendEntry(entry);
}

void MainWindow::setEntryAt(int index, StringEntry *entry)
{
    listModel->setEntryAt(index, entry);
}

void MainWindow::removeEntryAt(int index)
{
    listModel->removeEntryAt(index);
}

int MainWindow::entryCount() const
{
    return listModel->rowCount();
}

StringEntry *MainWindow::entryAt(int index) const
{
    return listModel->entryAt(index);
}

int MainWindow::selectedIndex() const
{
    return entryList->selectedRow();
}

void MainWindow::selectIndex(int index)
{
    entryList->selectRow(index);
}

QString MainWindow::keyText() const
{
    return keyField->text();
}

void MainWindow::setKeyText(const QString &text)
{
    keyField->setText(text);
}

QString MainWindow::valueText() const
{
    return valueField->text();
}

void MainWindow::setValueText(const QString &text)
{
    valueField->setText(text);
}

void MainWindow::setKeyCase(KeyCase mode)
{
    keyField->setCaseMode(mode);
}

QAction *MainWindow::keyCaseAction(KeyCase mark) const
{
    return mark == KeyCase::Upper ? upperCaseAction : lowerCaseAction;
}

bool MainWindow::isKeyCaseChecked(KeyCase mark) const
{
    return mark != KeyCase::None && keyCaseAction(mark)->isChecked();
}

void MainWindow::setKeyCaseChecked(KeyCase mark, bool checked)
{
    if (mark != KeyCase::None)
        keyCaseAction(mark)->setChecked(checked);
}

QString MainWindow::title() const
{
    return windowTitle();
}

void MainWindow::setTitle(const QString &title)
{
    setWindowTitle(title);
}

void MainWindow::setStatusText(const QString &text)
{
    statusField->setText(text);
}

QString MainWindow::askOpenPath(const QString &title, const QString &defaultPath,
                                const QString &pattern)
{
    return FileRequester::ask(this, FileRequesterKind::Open, title, defaultPath, pattern,
                              dialogTexts);
}

QString MainWindow::askSavePath(const QString &title, const QString &defaultPath,
                                const QString &pattern)
{
    return FileRequester::ask(this, FileRequesterKind::Save, title, defaultPath, pattern,
                              dialogTexts);
}

QString MainWindow::askSearchText(const QString &title, const QString &prompt)
{
    return SearchRequester::ask(this, title, prompt, dialogTexts);
}

void MainWindow::showInformation(const QString &title, const QString &text)
{
    showMessage(QMessageBox::Information, title, text);
}

void MainWindow::showWarning(const QString &title, const QString &text)
{
    showMessage(QMessageBox::Warning, title, text);
}

void MainWindow::showMessage(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, this);
    setButtonTexts(box, dialogTexts);
    box.exec();
}

PromptAnswer MainWindow::askYesNoCancel(const QString &title, const QString &text)
{
    return YesNoCancelBox::ask(this, title, text, dialogTexts);
}

void MainWindow::openWithDefaultApplication(const QString &path)
{
    const QFileInfo file(path);
    if (file.exists())
        QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

} // namespace Quillet
