#include "spellingmenu.h"

#include "commands/spelling.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <algorithm>

namespace Quillet {

namespace {

// `suggestion` as it replaces `written`, the word as the value holds it: an access key's "&" in
// the word stays before the letter of the same place, so that a suggestion never takes the
// entry's access key away.
QString withAccessKeyOf(QStringView written, const QString &suggestion)
{
    qsizetype letters = 0;
    for (qsizetype at = 0; at < written.size(); ++at) {
        if (written[at] != u'&') {
            ++letters;
        } else if (at + 1 < written.size() && written[at + 1] == u'&') {
            ++at;
            ++letters;
        } else {
            QString replacement = suggestion;
            return replacement.insert(std::min(letters, replacement.size()), u'&');
        }
    }
    return suggestion;
}

} // namespace

QMenu *valueFieldMenu(QPlainTextEdit &field, QPoint position, Spelling &spelling, QStringView key,
                      const SpellingMenuTexts &texts,
                      const std::function<void(const QString &word)> &addWord)
{
    QMenu *menu = field.createStandardContextMenu(field.viewport()->mapTo(&field, position));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QTextCursor clicked = field.cursorForPosition(position);
    const QTextBlock block = clicked.block();
    const qsizetype at = clicked.positionInBlock();
    const QString line = block.text();
    for (const WordSpan &span : spelling.unknownWordsIn(line, key)) {
        // A click on a word's last letter puts the cursor after it.
        if (at < span.start || at > span.start + span.length)
            continue;
        QAction *first = menu->actions().value(0);
        const QString word = spelledWord(line, span);
        const int start = block.position() + int(span.start);
        const QStringList suggestions = spelling.suggestionsFor(word);
        for (const QString &suggestion : suggestions) {
            QString shown = suggestion;
            QAction *replace = new QAction(shown.replace(u'&', QStringLiteral("&&")), menu);
            const QString written = line.sliced(span.start, span.length);
            QObject::connect(
                replace, &QAction::triggered, &field,
                [&field, start, written, replacement = withAccessKeyOf(written, suggestion)] {
                    QTextCursor edit(field.document());
                    edit.setPosition(start);
                    edit.setPosition(start + int(written.size()), QTextCursor::KeepAnchor);
                    // The word is replaced only where it still stands.
                    if (edit.selectedText() != written)
                        return;
                    edit.insertText(replacement);
                    field.setTextCursor(edit);
                });
            menu->insertAction(first, replace);
        }
        if (suggestions.isEmpty()) {
            QAction *none = new QAction(texts.noSuggestions, menu);
            none->setEnabled(false);
            menu->insertAction(first, none);
        }
        QAction *add = new QAction(texts.addToWordList, menu);
        QObject::connect(add, &QAction::triggered, menu, [addWord, word] { addWord(word); });
        menu->insertAction(first, add);
        menu->insertSeparator(first);
        break;
    }
    return menu;
}

} // namespace Quillet
