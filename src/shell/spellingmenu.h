#pragma once

#include <QPoint>
#include <QString>
#include <QStringView>

#include <functional>

class QMenu;
class QPlainTextEdit;

namespace Quillet {

class Spelling;

// The words of the spelling's items, from the catalogue.
struct SpellingMenuTexts
{
    QString addToWordList;
    QString noSuggestions;
};

// The value field's context menu for a click at `position` (in its viewport): the field's own
// items, and above them, where a word the dictionary does not know stands there, what the
// dictionary would write instead (choosing one replaces the word as typing would, so the field's
// Undo brings it back) and Add to word list, which hands the word to `addWord`. The entry's `key`
// is the one spelling leaves the words of. The caller shows the menu, which deletes itself once
// closed.
QMenu *valueFieldMenu(QPlainTextEdit &field, QPoint position, Spelling &spelling, QStringView key,
                      const SpellingMenuTexts &texts,
                      const std::function<void(const QString &word)> &addWord);

} // namespace Quillet
