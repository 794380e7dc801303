/*
 * Writes a word-level comparison into a plain text field as formatted runs. showWordChanges picks
 * a red and a green by how light the field's base colour is. It then writes each change in order
 * through one cursor: unchanged words in a plain format, and removed or added words through
 * writeChange, which puts coloured signs around them.
 */
#include "wordchangetext.h"

#include <QPlainTextEdit>
#include <QTextCharFormat>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

// One change between its signs, the signs in its colour and the words marked too.
void writeChange(QTextCursor &cursor, const QString &words, const QColor &colour, bool removed)
{
    QTextCharFormat signs;
    signs.setForeground(colour);
    QTextCharFormat marked = signs;
    if (removed)
        marked.setFontStrikeOut(true);
    else
        marked.setFontUnderline(true);
    cursor.insertText(removed ? u"[-"_s : u"{+"_s, signs);
    cursor.insertText(words, marked);
    cursor.insertText(removed ? u"-]"_s : u"+}"_s, signs);
}

} // namespace

void showWordChanges(QPlainTextEdit &field, const QList<WordChange> &changes)
{
    field.clear();
    // A lightness below 128, on Qt's 0–255 scale, counts as a dark background, which gets the
    // lighter red and green.
    const bool darkBackground = field.palette().color(QPalette::Base).lightness() < 128;
    const QColor removedColour =
        darkBackground ? QColor(0xff, 0x8a, 0x80) : QColor(0xb0, 0x1c, 0x1c);
    const QColor addedColour = darkBackground ? QColor(0x8c, 0xe0, 0x8c) : QColor(0x1b, 0x6e, 0x20);
    QTextCursor cursor(field.document());
    for (const WordChange &change : changes) {
        switch (change.kind) {
        case WordChange::Kind::Same:
            // The empty format is passed explicitly so unchanged words carry no colour or line.
            cursor.insertText(change.text, QTextCharFormat());
            break;
        case WordChange::Kind::Removed:
            writeChange(cursor, change.text, removedColour, true);
            break;
        case WordChange::Kind::Added:
            writeChange(cursor, change.text, addedColour, false);
            break;
        }
    }
}

} // namespace Quillet
