#pragma once

#include "otherlanguagerow.h"
#include "tools/suggestionindex.h"
#include "tools/worddiff.h"

#include <QList>
#include <QString>

namespace Quillet {

// How the key field treats the letters the user types, and which of the two case check marks of
// the tools menu is meant.
enum class KeyCase { None, Upper, Lower };

// Where the value field's cursor stands when a command hands it the focus.
enum class ValueCursor { SelectAll, AtEnd };

// The fields that show one entry, as the commands see them: the key and value the user edits, how
// the key field treats typed letters (with the Tools menu's two case marks), and under them what
// the reference holds for the entry. The real window implements it with Qt widgets, tests with
// fields held in memory.
class EntryFields
{
public:
    virtual ~EntryFields() = default;

    virtual QString keyText() const = 0;
    virtual void setKeyText(const QString &text) = 0;
    // The value field's text exactly as shown, each line break handed over as a line feed.
    virtual QString valueText() const = 0;
    virtual void setValueText(const QString &text) = 0;
    // Replaces the value field's text as if the user had typed `text`: the field's own Undo
    // brings the old text back.
    virtual void typeValueText(const QString &text) = 0;
    // Puts the keyboard focus into the value field, with its whole text selected or the cursor at
    // its end, so the user types on without the mouse.
    virtual void focusValueField(ValueCursor cursor) = 0;
    // The fields' own typing history ends, once what was typed is in the table: Undo in a field
    // then undoes the table's last step instead of the typing.
    virtual void endFieldTyping() = 0;
    // What the key field does to letters the user types or pastes from now on; text already in the
    // field or put there by a command is left as it is.
    virtual void setKeyCase(KeyCase mode) = 0;
    // The check marks of the upper-case and lower-case menu items (`mark` is Upper or Lower).
    virtual bool isKeyCaseChecked(KeyCase mark) const = 0;
    virtual void setKeyCaseChecked(KeyCase mark, bool checked) = 0;
    // The spelling's language or accepted words changed: the value field marks its unknown words
    // anew.
    virtual void refreshSpelling() = 0;

    // The reference table's part of the window. While a reference is set, a read-only field under
    // the value field shows what the reference holds for the selected entry's key, and the menu
    // items that work with the reference can run; without one the field is hidden and they are
    // disabled. The findings are the selected entry's check results in words, shown in the status
    // bar beside the counter; empty for none.
    virtual void setReferenceShown(bool shown) = 0;
    virtual void setReferenceText(const QString &text) = 0;
    // For an outdated entry, instead of its plain text: the reference's current value with what
    // changed since the earlier reference marked word by word, and `description` saying the change
    // in words for a screen reader ("Earlier: … Now: …").
    virtual void setReferenceChanges(const QList<WordChange> &changes,
                                     const QString &description) = 0;
    virtual void setFindingsText(const QString &text) = 0;
    // What the window offers to put into the value field for the selected entry, best first;
    // none for an empty list.
    virtual void setSuggestions(const QList<Suggestion> &suggestions) = 0;
    // The reference's tables in other languages beside the reference field, one row each, in the
    // order given; an empty list hides them. The user opens the table of a row from there.
    virtual void setOtherLanguages(const QList<OtherLanguageRow> &rows) = 0;
};

} // namespace Quillet
