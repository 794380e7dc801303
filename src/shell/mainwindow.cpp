#include "mainwindow.h"

#include "arrowicon.h"
#include "commanddispatch.h"
#include "commands/interfacetext.h"
#include "commands/titlemark.h"
#include "controlneeds.h"
#include "controlplaces.h"
#include "elidedlabel.h"
#include "entrylistmodel.h"
#include "entrylistview.h"
#include "filedrop.h"
#include "filterfield.h"
#include "keyfield.h"
#include "markicon.h"
#include "menudefinitions.h"
#include "otherlanguagespanel.h"
#include "spellinghighlighter.h"
#include "spellingmenu.h"
#include "table/stringtable.h"
#include "valuefield.h"
#include "wordchangetext.h"
#include "workbenchplaces.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include <algorithm>
using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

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

MainWindow::MainWindow(EditorState &state, Requesters *requesters)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      catalogue(state.catalogueTable), dialogs(*this, lookUpDialogTexts(state.catalogueTable)),
      commands(std::make_unique<Editor>(state, *this, *this, requesters ? *requesters : dialogs))
{
    setWindowTitle(programName());
    setWindowIcon(applicationIcon());
    buildControls();
    buildSpelling();
    buildMenus();
    commands->history().refreshHistoryActions();
    statusField = new QLabel(this);
    statusField->setObjectName(QStringLiteral("statusCounter"));
    statusField->setIndent(4);
    statusBar()->addWidget(statusField, 1);
    findingsField = new ElidedLabel(this);
    findingsField->setObjectName(QStringLiteral("statusFindings"));
    // Hidden while empty, so that a passing message has the room.
    findingsField->hide();
    statusBar()->addWidget(findingsField, 4);
    fileNamesField = new QLabel(this);
    fileNamesField->setObjectName(QStringLiteral("statusFileNames"));
    statusBar()->addPermanentWidget(fileNamesField);
    buildMessageField();
    if (auto *grip = statusBar()->findChild<QSizeGrip *>())
        grip->setAccessibleName(text(u"NAME_SIZE_GRIP"));
    setReferenceShown(false);
    setSuggestions({});
    // Smaller than it opens, the controls would not fit; larger, they grow with it. A font too
    // large for the classic places makes both sizes larger (placeControls).
    setMinimumSize(openingWindowSize);
    resize(openingWindowSize);
    placeControls();
    acceptFileDrops();
}

void MainWindow::buildMessageField()
{
    // A field of its own, not QStatusBar::showMessage(), which would hide the counter and the
    // findings while it shows. It takes no room while empty, and a long message is cut rather
    // than widening the window.
    messageField = new QLabel(this);
    messageField->setObjectName(QStringLiteral("statusMessage"));
    messageField->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    messageField->hide();
    statusBar()->addWidget(messageField, 4);
    messageTimer.setSingleShot(true);
    messageTimer.setInterval(statusMessageDuration);
    connect(&messageTimer, &QTimer::timeout, this, [this] { showStatusMessage(QString()); });
}

void MainWindow::acceptFileDrops()
{
    setAcceptDrops(true);
    auto *filter = new FileDropFilter(
        this, [this](const QStringList &paths) { commands->document().openDroppedFiles(paths); });
    // The fields take drops of text themselves, so each is watched where drops reach it first.
    for (QObject *target :
         {static_cast<QObject *>(this), static_cast<QObject *>(keyField),
          static_cast<QObject *>(valueField), static_cast<QObject *>(valueField->viewport())})
        target->installEventFilter(filter);
}

MainWindow::~MainWindow()
{
    // The widgets outlive the commands by a little, and closing the window still lays the list
    // out: it must not ask the commands' reference for marks and texts any more.
    entryList->setModel(nullptr);
    // Nor may the value field ask their spelling for its underlines.
    spellingHighlighter->setDocument(nullptr);
}

QString MainWindow::text(QStringView key) const
{
    return interfaceText(catalogue, key);
}

void MainWindow::buildControls()
{
    auto *area = new QWidget(this);
    setCentralWidget(area);

    // Every control has a name a screen reader can say and a tooltip, both from the catalogue. A
    // tooltip that names the control's shortcut gets it as the menus show theirs.
    const auto describe = [this](QWidget *control, QStringView nameKey, QStringView tipKey,
                                 const QKeySequence &shortcut = QKeySequence()) {
        control->setAccessibleName(text(nameKey));
        control->setToolTip(text(tipKey).replace(QStringLiteral("%1"),
                                                 shortcut.toString(QKeySequence::NativeText)));
    };
    // From the fields (or anywhere in the window): Ctrl+Enter applies the fields to the selected
    // entry, Ctrl+Shift+Enter adds them as a new entry; the tooltips name the first key of each.
    const QList<QKeySequence> modifyKeys{QKeySequence(Qt::CTRL | Qt::Key_Return),
                                         QKeySequence(Qt::CTRL | Qt::Key_Enter)};
    const QList<QKeySequence> addKeys{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Enter)};

    EntryListModel::WorkbenchTexts workbenchTexts{{text(u"HEADER_MARK"), text(u"HEADER_KEY"),
                                                   text(u"HEADER_TRANSLATION"),
                                                   text(u"HEADER_REFERENCE")},
                                                  markWords(),
                                                  markIcons()};
    Reference &reference = commands->reference();
    EntryListModel::WorkbenchSource workbenchSource{
        [&reference](const StringEntry *identity, QStringView key, QStringView value) {
            return reference.markOf(identity, key, value);
        },
        [&reference](QStringView key) {
            const StringEntry *theirs = reference.held().entryOf(key);
            return theirs ? theirs->value : QString();
        }};
    listModel = new EntryListModel(std::move(workbenchTexts), std::move(workbenchSource), this);
    entryList = new EntryListView(area);
    entryList->setModel(listModel);
    connect(entryList, &EntryListView::userEvent, this,
            [this] { runControlEvent(Control::EntryList); });

    describe(entryList, u"NAME_KEYS", u"TIP_KEYS");
    entryList->setAccessibleDescription(text(u"DESCRIPTION_KEYS"));

    keyField = new KeyField(area);
    describe(keyField, u"NAME_KEY_FIELD", u"TIP_KEY_FIELD");
    valueField = new ValueField(area);
    valueField->setAccessibleName(text(u"NAME_VALUE_FIELD"));
    valueField->setToolTip(
        text(u"TIP_VALUE_FIELD")
            .replace(QStringLiteral("%1"),
                     QKeySequence(Qt::Key_Tab).toString(QKeySequence::NativeText))
            .replace(QStringLiteral("%2"),
                     QKeySequence(Qt::CTRL | Qt::Key_Tab).toString(QKeySequence::NativeText)));
    // The text wraps, so only the vertical scroll bar ever shows; a screen reader names it.
    valueField->verticalScrollBar()->setAccessibleName(text(u"NAME_VALUE_SCROLL_BAR"));
    referenceLabel = new QLabel(area); // named with its file by showFileNames()
    referenceField = new QPlainTextEdit(area);
    referenceField->setObjectName(QStringLiteral("referenceField"));
    referenceField->setReadOnly(true);
    // Wrapped like the value field, so a long text never needs a scroll bar across.
    referenceField->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    referenceField->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    referenceLabel->setBuddy(referenceField);
    describe(referenceField, u"NAME_REFERENCE_FIELD", u"TIP_REFERENCE_FIELD");
    otherLanguagesPanel = new OtherLanguagesPanel(
        {markWords(), markIcons()}, {text(u"HEADER_LANGUAGE"), text(u"HEADER_VALUE")}, area);
    describe(otherLanguagesPanel, u"NAME_OTHER_LANGUAGES", u"TIP_OTHER_LANGUAGES");
    connect(otherLanguagesPanel, &OtherLanguagesPanel::rowActivated, this,
            [this](int row) { commands->openOtherLanguage(row); });

    filterField = new FilterField(area);
    describe(filterField, u"NAME_FILTER_FIELD", u"TIP_FILTER_FIELD");
    // Programmatic changes come only from the commands, which have set the filter already.
    connect(filterField, &QLineEdit::textChanged, this,
            [this](const QString &filterText) { commands->listing().filterEntries(filterText); });
    const auto addLabel = [area](const QString &caption, QWidget *buddy) {
        auto *label = new QLabel(caption, area);
        label->setBuddy(buddy);
        return label;
    };
    suggestionsLabel = new QLabel(text(u"LABEL_SUGGESTIONS"), area);
    for (int line = 0; line < SuggestionIndex::mostSuggestions; ++line) {
        auto *suggestionLine = new ElidedLabel(area);
        suggestionLine->setObjectName(u"suggestion%1"_s.arg(line + 1));
        suggestionLines.append(suggestionLine);
    }
    filterLabel = addLabel(text(u"LABEL_FILTER"), filterField);
    keyLabel = addLabel(text(u"LABEL_KEY"), keyField);
    valueLabel = addLabel(text(u"LABEL_VALUE"), valueField);
    otherLanguagesLabel = addLabel(text(u"LABEL_OTHER_LANGUAGES"), otherLanguagesPanel);
    otherLanguagesLabel->setObjectName(u"otherLanguagesLabel"_s);

    auto addButton = [this, area](Control control, const QString &caption) {
        auto *button = new QPushButton(caption, area);
        // Enter on a focused button presses it, as Space does.
        button->setAutoDefault(true);
        button->setProperty(controlProperty, int(control));
        connect(button, &QPushButton::clicked, this, [this, control] { runControlEvent(control); });
        return button;
    };
    addButtonControl = addButton(Control::AddButton, text(u"ADD_ENTRY"));
    describe(addButtonControl, u"NAME_ADD", u"TIP_ADD", addKeys.first());
    modifyButtonControl = addButton(Control::ModifyButton, text(u"MODIFY_ENTRY"));
    describe(modifyButtonControl, u"NAME_MODIFY", u"TIP_MODIFY", modifyKeys.first());
    deleteButtonControl = addButton(Control::DeleteButton, text(u"DELETE_ENTRY"));
    describe(deleteButtonControl, u"NAME_DELETE", u"TIP_DELETE");
    const QColor arrowColor = palette().color(QPalette::ButtonText);
    upButtonControl = addButton(Control::UpButton, QString());
    upButtonControl->setIcon(arrowIcon(Qt::UpArrow, arrowColor));
    upButtonControl->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Up));
    describe(upButtonControl, u"NAME_MOVE_UP", u"TIP_MOVE_UP", upButtonControl->shortcut());
    downButtonControl = addButton(Control::DownButton, QString());
    downButtonControl->setIcon(arrowIcon(Qt::DownArrow, arrowColor));
    downButtonControl->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Down));
    describe(downButtonControl, u"NAME_MOVE_DOWN", u"TIP_MOVE_DOWN", downButtonControl->shortcut());

    // Tab follows what the eye sees: the list, the fields, then the buttons from left to right.
    const QList<QWidget *> tabOrder{filterField,         entryList,          keyField,
                                    valueField,          referenceField,     otherLanguagesPanel,
                                    upButtonControl,     downButtonControl,  addButtonControl,
                                    modifyButtonControl, deleteButtonControl};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Each of these carries its Control as the buttons do.
    const auto addWindowKeys = [this](const QList<QKeySequence> &keys, Control control) {
        auto *action = new QAction(this);
        action->setShortcuts(keys);
        action->setProperty(controlProperty, int(control));
        addAction(action);
        connect(action, &QAction::triggered, this, [this, control] { runControlEvent(control); });
    };
    addWindowKeys(modifyKeys, Control::ModifyButton);
    addWindowKeys(addKeys, Control::AddButton);
}

std::array<QString, entryMarkCount> MainWindow::markWords() const
{
    return {text(u"MARK_NEEDS_WORK"), text(u"MARK_PROBLEM"), text(u"MARK_DONE"),
            text(u"MARK_OUTDATED"), text(u"MARK_SPELLING")};
}

std::array<QIcon, entryMarkCount> MainWindow::markIcons()
{
    return {markIcon(EntryMark::NeedsWork), markIcon(EntryMark::Problem), markIcon(EntryMark::Done),
            markIcon(EntryMark::Outdated), markIcon(EntryMark::Spelling)};
}

void MainWindow::buildSpelling()
{
    // The key is the one in the key field: its words are names the program chose, not prose.
    spellingHighlighter = new SpellingHighlighter(valueField->document(), [this](QStringView line) {
        return commands->spelling().unknownWordsIn(line, keyField->text());
    });
    // Only the user's edits of the key: a command sets the key before the value, whose own change
    // marks the value anew.
    connect(keyField, &QLineEdit::textEdited, spellingHighlighter,
            &QSyntaxHighlighter::rehighlight);
    valueField->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(valueField, &QWidget::customContextMenuRequested, this, [this](QPoint position) {
        QMenu *menu =
            valueFieldMenu(*valueField, position, commands->spelling(), keyField->text(),
                           {text(u"MENU_ADD_TO_WORD_LIST"), text(u"TEXT_NO_SPELLING_SUGGESTIONS")},
                           [this](const QString &word) { commands->addToWordList(word); });
        menu->popup(valueField->viewport()->mapToGlobal(position));
    });
}

void MainWindow::refreshSpelling()
{
    spellingHighlighter->rehighlight();
}

void MainWindow::buildMenus()
{
    for (const MenuDefinition &menuDefinition : menuDefinitions()) {
        QMenu *menu = menuBar()->addMenu(text(menuDefinition.titleKey));
        for (const MenuItemDefinition &item : menuDefinition.items) {
            if (item.separatorBefore)
                menu->addSeparator();
            QAction *action = menu->addAction(text(item.textKey));
            QList<QKeySequence> shortcuts;
            for (const QKeyCombination keys : {item.shortcut, item.alternateShortcut}) {
                if (keys != QKeyCombination())
                    shortcuts.append(QKeySequence(keys));
            }
            action->setShortcuts(shortcuts);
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
            if (command == MenuCommand::Undo)
                undoAction = action;
            if (command == MenuCommand::Redo)
                redoAction = action;
            if (command == MenuCommand::DropEarlierReference) {
                dropEarlierReferenceAction = action;
                action->setEnabled(false);
            }
            if (needsReference(command))
                referenceActions.append(action);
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

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    placeControls();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Messages about the start-up file come once the window is on screen, over it.
    QTimer::singleShot(0, this, [this] { dialogs.showHeldMessages(); });
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        placeControls();
}

void MainWindow::placeControls()
{
    if (listModel->isWorkbench()) {
        placeWorkbench();
        return;
    }
    // Measured on the whole window, whose menu bar and status bar keep their heights, so the
    // controls stand exactly at their first places while the window has its opening size. A font
    // too large for those places makes the bars taller and the window's least size larger.
    const ControlNeeds needs =
        measureControlNeeds(*keyField, *referenceLabel, {upButtonControl, downButtonControl},
                            {addButtonControl, modifyButtonControl, deleteButtonControl});
    const QSize tallerBars(0,
                           std::max(0, menuBar()->sizeHint().height() +
                                           statusBar()->sizeHint().height() - classicBarsHeight));
    setMinimumSize(openingWindowSize + neededGrowth(needs) + tallerBars);
    const QSize growth = (size() - openingWindowSize - tallerBars).expandedTo(QSize(0, 0));
    const ControlPlaces places = controlPlaces(growth, false, needs);
    entryList->setGeometry(places.entryList);
    keyField->setGeometry(places.keyField);
    valueField->setGeometry(places.valueField);
    referenceLabel->setGeometry(places.referenceLabel);
    referenceField->setGeometry(places.referenceField);
    upButtonControl->setGeometry(places.upButton);
    downButtonControl->setGeometry(places.downButton);
    addButtonControl->setGeometry(places.addButton);
    modifyButtonControl->setGeometry(places.modifyButton);
    deleteButtonControl->setGeometry(places.deleteButton);
}

void MainWindow::placeWorkbench()
{
    // The arrows' classic width, which a larger font widens.
    constexpr int arrowIconWidth = 25;
    const int lineHeight = filterField->sizeHint().height();
    int captionedWidth = 0;
    for (const QPushButton *button : {addButtonControl, modifyButtonControl, deleteButtonControl})
        captionedWidth = std::max(captionedWidth, button->sizeHint().width());
    const WorkbenchMetrics metrics{keyLabel->sizeHint().height(),
                                   filterLabel->sizeHint().width(),
                                   lineHeight,
                                   std::max(30, addButtonControl->sizeHint().height()),
                                   (SuggestionIndex::mostSuggestions + 1) *
                                       keyLabel->sizeHint().height(),
                                   std::max(arrowIconWidth, upButtonControl->sizeHint().width()),
                                   std::max(90, captionedWidth)};
    const WorkbenchPlaces places =
        workbenchPlaces(centralWidget()->size(), metrics, hasOtherLanguages);
    filterLabel->setGeometry(places.filterLabel);
    filterField->setGeometry(places.filterField);
    entryList->setGeometry(places.entryList);
    keyLabel->setGeometry(places.keyLabel);
    keyField->setGeometry(places.keyField);
    valueLabel->setGeometry(places.valueLabel);
    valueField->setGeometry(places.valueField);
    referenceLabel->setGeometry(places.referenceLabel);
    referenceField->setGeometry(places.referenceField);
    otherLanguagesLabel->setGeometry(places.otherLanguagesLabel);
    otherLanguagesPanel->setGeometry(places.otherLanguages);
    // The heading and the suggestions, one line each, down the suggestions' place.
    QRect line = places.suggestions;
    line.setHeight(places.suggestions.height() / (SuggestionIndex::mostSuggestions + 1));
    suggestionsLabel->setGeometry(line);
    for (ElidedLabel *suggestionLine : std::as_const(suggestionLines)) {
        line.translate(0, line.height());
        suggestionLine->setGeometry(line);
    }
    upButtonControl->setGeometry(places.upButton);
    downButtonControl->setGeometry(places.downButton);
    addButtonControl->setGeometry(places.addButton);
    modifyButtonControl->setGeometry(places.modifyButton);
    deleteButtonControl->setGeometry(places.deleteButton);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!ending) {
        closing = true;
        commands->document().quitProgram();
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

void MainWindow::refreshMarks()
{
    listModel->forgetMarks();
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

void MainWindow::typeValueText(const QString &text)
{
    valueField->typeText(text);
}

void MainWindow::focusValueField(ValueCursor cursor)
{
    valueField->setFocus(Qt::ShortcutFocusReason);
    if (cursor == ValueCursor::SelectAll)
        valueField->selectAll();
    else
        valueField->moveCursor(QTextCursor::End);
}

void MainWindow::endFieldTyping()
{
    keyField->endTypingHistory();
    valueField->endTypingHistory();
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

void MainWindow::setHistoryActions(bool canUndo, const QString &undoText, bool canRedo,
                                   const QString &redoText)
{
    undoAction->setEnabled(canUndo);
    undoAction->setText(undoText);
    redoAction->setEnabled(canRedo);
    redoAction->setText(redoText);
}

QString MainWindow::title() const
{
    return windowTitle();
}

void MainWindow::setTitle(const QString &title)
{
    setWindowTitle(title);
}

void MainWindow::setStatusText(const QString &text, const QString &spoken)
{
    statusField->setText(text);
    statusField->setAccessibleName(spoken);
}

void MainWindow::showStatusMessage(const QString &text)
{
    messageField->setText(text);
    messageField->setToolTip(text);
    messageField->setVisible(!text.isEmpty());
    if (text.isEmpty())
        messageTimer.stop();
    else
        messageTimer.start();
}

void MainWindow::setReferenceShown(bool shown)
{
    for (QWidget *workbenchControl :
         std::initializer_list<QWidget *>{referenceLabel, referenceField, filterLabel, filterField,
                                          keyLabel, valueLabel, fileNamesField})
        workbenchControl->setVisible(shown);
    otherLanguagesLabel->setVisible(shown && hasOtherLanguages);
    otherLanguagesPanel->setVisible(shown && hasOtherLanguages);
    for (QAction *action : referenceActions)
        action->setEnabled(shown);
    const bool wasWorkbench = listModel->isWorkbench();
    listModel->setWorkbench(shown);
    // The workbench needs room for its columns; leaving it, the window takes back the size it had.
    // The size is taken first: a larger minimum resizes the window at once.
    const bool sizedByUser = isMaximized() || isFullScreen();
    if (shown && !wasWorkbench)
        sizeBeforeWorkbench = size();
    setMinimumSize(shown ? workbenchWindowSize : openingWindowSize);
    if (shown && !sizedByUser)
        resize(size().expandedTo(workbenchWindowSize));
    else if (!shown && wasWorkbench && !sizedByUser)
        resize(sizeBeforeWorkbench);
    placeControls();
    if (shown)
        entryList->fitKeyColumn();
}

void MainWindow::setReferenceText(const QString &referenceText)
{
    referenceField->setPlainText(referenceText);
    referenceField->setToolTip(text(u"TIP_REFERENCE_FIELD"));
    referenceField->setAccessibleDescription(QString());
}

void MainWindow::setReferenceChanges(const QList<WordChange> &changes, const QString &description)
{
    showWordChanges(*referenceField, changes);
    // The tooltip says what the signs mean; a screen reader says the change in words.
    referenceField->setToolTip(text(u"TIP_REFERENCE_CHANGED"));
    referenceField->setAccessibleDescription(description);
}

void MainWindow::setFileNames(const QString &document, const QString &reference)
{
    documentFileName = document;
    referenceFileName = reference;
    showFileNames();
}

void MainWindow::setEarlierReferenceName(const QString &name)
{
    earlierReferenceFileName = name;
    dropEarlierReferenceAction->setEnabled(!name.isEmpty());
    showFileNames();
}

void MainWindow::showFileNames()
{
    QString label = text(u"LABEL_REFERENCE_FILE");
    // An ampersand of the file's name is shown, not taken for the label's access key.
    QString escapedName = referenceFileName;
    escapedName.replace(u'&', u"&&"_s);
    referenceLabel->setText(label.replace(u"%1"_s, escapedName));
    const QString documentName =
        documentFileName.isEmpty() ? text(u"STATUS_UNTITLED") : documentFileName;
    QString names = text(u"STATUS_DOCUMENT_FILE").replace(u"%1"_s, documentName) + u"  ·  "_s +
                    text(u"STATUS_REFERENCE_FILE").replace(u"%1"_s, referenceFileName);
    if (!earlierReferenceFileName.isEmpty())
        names += u"  ·  "_s +
                 text(u"STATUS_EARLIER_REFERENCE_FILE").replace(u"%1"_s, earlierReferenceFileName);
    fileNamesField->setText(names);
}

void MainWindow::clearFilter()
{
    filterField->clear();
}

void MainWindow::setSuggestions(const QList<Suggestion> &suggestions)
{
    suggestionsLabel->setVisible(!suggestions.isEmpty());
    for (qsizetype line = 0; line < suggestionLines.size(); ++line) {
        ElidedLabel *suggestionLine = suggestionLines[line];
        suggestionLine->setVisible(line < suggestions.size());
        if (line >= suggestions.size())
            continue;
        const Suggestion &suggestion = suggestions[line];
        const QString keys =
            QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + line)).toString(QKeySequence::NativeText);
        const QString translation = suggestion.translation.section(u'\n', 0, 0);
        suggestionLine->showText(text(u"SUGGESTION_LINE")
                                     .replace(u"%1"_s, keys)
                                     .replace(u"%2"_s, QString::number(suggestion.percent))
                                     .replace(u"%3"_s, suggestion.key)
                                     .replace(u"%4"_s, translation));
    }
}

void MainWindow::setOtherLanguages(const QList<OtherLanguageRow> &rows)
{
    otherLanguagesPanel->showRows(rows);
    if (hasOtherLanguages == !rows.isEmpty())
        return;
    hasOtherLanguages = !rows.isEmpty();
    const bool shown = hasOtherLanguages && listModel->isWorkbench();
    otherLanguagesLabel->setVisible(shown);
    otherLanguagesPanel->setVisible(shown);
    placeControls();
}

void MainWindow::setFindingsText(const QString &text)
{
    findingsField->showText(text);
    findingsField->setVisible(!text.isEmpty());
}

void MainWindow::openWithDefaultApplication(const QString &path)
{
    const QFileInfo file(path);
    if (file.exists())
        QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

} // namespace Quillet
