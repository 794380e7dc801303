#pragma once

#include "commanddispatch.h"
#include "commands/editor.h"
#include "commands/editorview.h"
#include "commands/entryfields.h"
#include "dialogrequesters.h"

#include <QIcon>
#include <QMainWindow>
#include <QString>
#include <QTimer>

#include <array>
#include <chrono>
#include <memory>

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace Quillet {

class ElidedLabel;
class EntryListModel;
class EntryListView;
class FilterField;
class KeyField;
class OtherLanguagesPanel;
class SpellingHighlighter;
struct EditorState;
class StringTable;
class ValueField;

// The editor's one window: the entry list, the key and value fields, the five buttons, the menus
// with their shortcuts and the status counter. It opens at its classic size with every control at
// its classic place, and the controls grow with the window when the user makes it larger. It
// implements EditorView and EntryFields for the commands, asks their questions with its own Qt
// dialogs unless given other Requesters, and hands every menu command, control event and close
// request to the Editor through the dispatch tables.
class MainWindow : public QMainWindow, public EditorView, public EntryFields
{
    Q_OBJECT

public:
    // Builds the window with every caption looked up in the state's catalogue. The commands' modal
    // questions go to `requesters` where given (a script, which must outlive the window), else to
    // the window's own dialogs.
    explicit MainWindow(EditorState &state, Requesters *requesters = nullptr);
    ~MainWindow() override;

    Editor &editor() { return *commands; }

    void showEntries(const QList<StringEntry *> &entries) override;
    void appendEntry(StringEntry *entry) override;
    void setEntryAt(int index, StringEntry *entry) override;
    void removeEntryAt(int index) override;
    int entryCount() const override;
    StringEntry *entryAt(int index) const override;
    int selectedIndex() const override;
    void selectIndex(int index) override;
    void refreshMarks() override;

    QString keyText() const override;
    void setKeyText(const QString &text) override;
    QString valueText() const override;
    void setValueText(const QString &text) override;
    void typeValueText(const QString &text) override;
    void focusValueField(ValueCursor cursor) override;
    void endFieldTyping() override;
    void setKeyCase(KeyCase mode) override;
    bool isKeyCaseChecked(KeyCase mark) const override;
    void setKeyCaseChecked(KeyCase mark, bool checked) override;
    void refreshSpelling() override;

    void setHistoryActions(bool canUndo, const QString &undoText, bool canRedo,
                           const QString &redoText) override;
    QString title() const override;
    void setTitle(const QString &title) override;
    void setStatusText(const QString &text, const QString &spoken) override;
    void setFileNames(const QString &document, const QString &reference) override;
    void setEarlierReferenceName(const QString &name) override;
    // Shown beside the counter and the findings for statusMessageDuration; an empty text takes the
    // message away at once.
    void showStatusMessage(const QString &text) override;
    void clearFilter() override;
    void setReferenceShown(bool shown) override;
    void setReferenceText(const QString &text) override;
    void setReferenceChanges(const QList<WordChange> &changes, const QString &description) override;
    void setFindingsText(const QString &text) override;
    void setSuggestions(const QList<Suggestion> &suggestions) override;
    void setOtherLanguages(const QList<OtherLanguageRow> &rows) override;

    void openWithDefaultApplication(const QString &path) override;
    void endProgram() override;

    // Puts the window in the middle of the screen's available area.
    void centreOnScreen();

    // Each menu item's data is its MenuCommand; each button carries its Control in this property.
    static constexpr const char *controlProperty = "quilletControl";
    // How long a status-bar message stays: long enough to read a sentence after a glance down.
    static constexpr std::chrono::milliseconds statusMessageDuration{8000};

signals:
    // Raised just before a menu command or a control event is handed to its handler, so that
    // observers see which command runs.
    void menuCommandDispatched(Quillet::MenuCommand command);
    void controlEventDispatched(Quillet::Control control);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    // The value field's underlines of unknown words and its context menu's spelling items.
    void buildSpelling();
    // The marks' words and icons, in EntryMark's order.
    std::array<QString, entryMarkCount> markWords() const;
    static std::array<QIcon, entryMarkCount> markIcons();
    // The status bar's field for passing messages, beside the counter and the findings.
    void buildMessageField();
    // A table or text file dropped anywhere on the window opens as Open or Import would.
    void acceptFileDrops();
    // Sets every control's geometry for the window's current size: the classic places, or the
    // workbench's while a reference is set.
    void placeControls();
    void placeWorkbench();
    // The reference's label and the status bar's names of the files.
    void showFileNames();
    void runMenuCommand(MenuCommand command);
    void runControlEvent(Control control);
    QAction *keyCaseAction(KeyCase mark) const;

    QString text(QStringView key) const;

    const StringTable &catalogue;
    DialogRequesters dialogs;
    std::unique_ptr<Editor> commands;
    EntryListModel *listModel = nullptr;
    EntryListView *entryList = nullptr;
    KeyField *keyField = nullptr;
    ValueField *valueField = nullptr;
    SpellingHighlighter *spellingHighlighter = nullptr;
    QLabel *referenceLabel = nullptr;
    QPlainTextEdit *referenceField = nullptr;
    QLabel *otherLanguagesLabel = nullptr;
    OtherLanguagesPanel *otherLanguagesPanel = nullptr;
    bool hasOtherLanguages = false; // the reference's set has tables beside the document
    // Shown in the workbench only.
    QLabel *filterLabel = nullptr;
    FilterField *filterField = nullptr;
    QLabel *keyLabel = nullptr;
    QLabel *valueLabel = nullptr;
    QLabel *fileNamesField = nullptr;
    QLabel *suggestionsLabel = nullptr;
    QList<ElidedLabel *> suggestionLines; // one for each suggestion the window can show
    QString documentFileName;
    QString referenceFileName;
    QString earlierReferenceFileName;
    QSize sizeBeforeWorkbench;
    QPushButton *addButtonControl = nullptr;
    QPushButton *modifyButtonControl = nullptr;
    QPushButton *deleteButtonControl = nullptr;
    QPushButton *upButtonControl = nullptr;
    QPushButton *downButtonControl = nullptr;
    QAction *upperCaseAction = nullptr;
    QAction *lowerCaseAction = nullptr;
    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;
    QAction *dropEarlierReferenceAction = nullptr; // enabled while an earlier reference is set
    QList<QAction *> referenceActions;             // the menu items that need a reference
    QLabel *statusField = nullptr;
    ElidedLabel *findingsField = nullptr;
    QLabel *messageField = nullptr;
    QTimer messageTimer;
    bool closing = false;
    bool ending = false;
};

} // namespace Quillet
