/*
 * Stands in for the editor window and its entry fields by keeping, in public members, whatever the
 * commands set on them. A test drives a command and then reads those members. Setters store their
 * argument. The refresh and clear calls only raise counters. Calls that pass messages, typed texts
 * or opened files append to lists, so their order can be checked. The shown list lives in items,
 * and the getters read back selected and the field texts, so a test can also set these before a
 * command, as if the user had.
 */
#pragma once

#include "commands/editorview.h"
#include "commands/entryfields.h"
#include "quilletversion.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Quillet {

// The window and its entry fields held in memory: it keeps what the commands show, so command
// tests run without a window.
class FakeEditorView : public EditorView, public EntryFields
{
public:
    // One row of the shown list: entry is a pointer the tests compare against the document table's
    // own entries, and text is what the row displays, which itemTexts reads back.
    struct Item
    {
        StringEntry *entry;
        QString text;
    };

    void showEntries(const QList<StringEntry *> &entries) override;
    void appendEntry(StringEntry *entry) override;
    void setEntryAt(int index, StringEntry *entry) override;
    void removeEntryAt(int index) override;
    // Counts the rows in items, so it always agrees with what the list calls last stored.
    int entryCount() const override { return int(items.size()); }
    StringEntry *entryAt(int index) const override;
    // Starts at -1, meaning no row is chosen; selectIndex stores whatever index it is given.
    int selectedIndex() const override { return selected; }
    void selectIndex(int index) override { selected = index; }
    // Counts refreshes only, so a test can check whether a command asked for one, and how many
    // times.
    void refreshMarks() override { ++markRefreshes; }

    QString keyText() const override { return key; }
    void setKeyText(const QString &text) override { key = text; }
    QString valueText() const override { return value; }
    void setValueText(const QString &text) override { value = text; }
    // Unlike setValueText, also records each text in typedValues, so a test can tell a typed value
    // from one that was only set.
    void typeValueText(const QString &text) override
    {
        typedValues.append(text);
        value = text;
    }
    void focusValueField(ValueCursor cursor) override { valueFocus = cursor; }
    // Does nothing here, since the fake field keeps no typing state to end.
    void endFieldTyping() override {}
    void setKeyCase(KeyCase mode) override { keyCase = mode; }
    bool isKeyCaseChecked(KeyCase mark) const override;
    void setKeyCaseChecked(KeyCase mark, bool checked) override;
    void refreshSpelling() override { ++spellingRefreshes; }

    // All four values are replaced together, so only the last call's state can be seen.
    void setHistoryActions(bool canUndo, const QString &undoText, bool canRedo,
                           const QString &redoText) override
    {
        history = {canUndo, undoText, canRedo, redoText};
    }
    QString title() const override { return windowTitle; }
    void setTitle(const QString &title) override { windowTitle = title; }
    // The shown text and the spoken one are kept apart, so each can be checked on its own.
    void setStatusText(const QString &text, const QString &spoken) override
    {
        statusText = text;
        spokenStatus = spoken;
    }

    void setFileNames(const QString &document, const QString &reference) override
    {
        documentFileName = document;
        referenceFileName = reference;
    }
    void setEarlierReferenceName(const QString &name) override { earlierReferenceFileName = name; }
    // Appends, whereas setStatusText replaces, so a test sees every message even when one command
    // sends several.
    void showStatusMessage(const QString &text) override { statusMessages.append(text); }
    void clearFilter() override { ++filterClears; }

    void setReferenceShown(bool shown) override { referenceShown = shown; }
    // The field holds either a plain text or a change, as the window's does.
    void setReferenceText(const QString &text) override
    {
        referenceText = text;
        referenceChanges.clear();
        referenceDescription.clear();
    }
    // Empties the plain text, just as setReferenceText empties the changes, so one form is always
    // blank.
    void setReferenceChanges(const QList<WordChange> &changes, const QString &description) override
    {
        referenceText.clear();
        referenceChanges = changes;
        referenceDescription = description;
    }
    void setFindingsText(const QString &text) override { findingsText = text; }
    void setSuggestions(const QList<Suggestion> &offered) override { suggestions = offered; }
    void setOtherLanguages(const QList<OtherLanguageRow> &rows) override { otherLanguages = rows; }

    void openWithDefaultApplication(const QString &path) override { openedFiles.append(path); }
    void endProgram() override { ended = true; }

    // The texts of the items, in list order.
    QStringList itemTexts() const;

    // Stays false and empty until a command calls setHistoryActions.
    struct HistoryActions
    {
        bool canUndo = false;
        QString undoText;
        bool canRedo = false;
        QString redoText;
    };
    HistoryActions history;

    QList<Item> items;
    int selected = -1;
    QString key;
    QString value;
    KeyCase keyCase = KeyCase::None;
    bool upperChecked = false;
    bool lowerChecked = false;
    // Starts as the program name with its version; the tests set it to plainTitle or markedTitle
    // before a command and compare it afterwards.
    QString windowTitle = QStringLiteral("Quillet v" QUILLET_VERSION_TEXT);
    QString statusText;
    QString spokenStatus;
    QStringList statusMessages; // every passing message, in order
    bool referenceShown = false;
    QString referenceText;
    QList<WordChange> referenceChanges; // empty while the field shows a plain text
    QString referenceDescription;
    QString findingsText;
    QList<Suggestion> suggestions;
    QList<OtherLanguageRow> otherLanguages; // the rows beside the reference field

    QStringList typedValues;               // each text a command typed into the value field
    // Stays empty until some command calls focusValueField, so a test can tell "never focused"
    // from any cursor position.
    std::optional<ValueCursor> valueFocus; // where the last command left the value field's cursor
    QString documentFileName;
    QString referenceFileName;
    QString earlierReferenceFileName;
    int filterClears = 0;
    int markRefreshes = 0;
    int spellingRefreshes = 0;

    QStringList openedFiles;
    bool ended = false;
};

} // namespace Quillet
