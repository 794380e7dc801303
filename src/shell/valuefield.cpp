#include "valuefield.h"

#include "windowshortcut.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace Quillet {

namespace {

// The characters the document shows as a line break of its own (a block separator).
bool becomesBlockBreak(QChar unit)
{
    return unit == u'\n' || unit == u'\r' || unit == QChar::ParagraphSeparator ||
           unit == QChar(0xFDD0) || unit == QChar(0xFDD1);
}

// A line break typed or pasted by the user, in any of its forms, is one line feed.
QString withLineFeeds(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar &unit : text) {
        if (unit == u'\r' || unit == QChar::ParagraphSeparator || unit == QChar::LineSeparator)
            unit = u'\n';
    }
    return text;
}

} // namespace

ValueField::ValueField(QWidget *parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(document(), &QTextDocument::contentsChanged, this, &ValueField::followEdit);
}

QString ValueField::text() const
{
    QString text;
    text.reserve(givenText.size());
    for (qsizetype i = 0; i < shownText.size(); ++i) {
        const Origin origin = origins[i];
        if (origin.start >= 0) {
            text += QStringView(givenText).sliced(origin.start, origin.length);
            continue;
        }
        const QChar unit = shownText[i];
        text += (unit == QChar::ParagraphSeparator || unit == QChar::LineSeparator) ? QChar(u'\n')
                                                                                    : unit;
    }
    return text;
}

void ValueField::setText(const QString &text)
{
    givenText = text;
    shownText.clear();
    origins.clear();
    setPlainText(text); // leaves the document unmodified; followEdit() has marked all as typed
    // Pair each character shown with the code units of the value it stands for.
    origins.clear();
    qsizetype given = 0;
    for (const QChar shown : std::as_const(shownText)) {
        if (given < text.size() && shown == QChar::ParagraphSeparator &&
            becomesBlockBreak(text[given])) {
            const bool crLf =
                text[given] == u'\r' && given + 1 < text.size() && text[given + 1] == u'\n';
            origins.append({given, crLf ? 2 : 1});
            given += crLf ? 2 : 1;
        } else if (given < text.size() && shown == text[given]) {
            origins.append({given, 1});
            ++given;
        } else {
            origins.append({-1, 0}); // the document changed it in a way not foreseen: show as is
        }
    }
}

void ValueField::followEdit()
{
    const QString now = document()->toRawText();
    const auto [shownEnd, nowEnd] =
        std::mismatch(shownText.cbegin(), shownText.cend(), now.cbegin(), now.cend());
    const qsizetype prefix = shownEnd - shownText.cbegin();
    const qsizetype room = std::min(shownText.size(), now.size()) - prefix;
    qsizetype suffix = 0;
    while (suffix < room &&
           shownText[shownText.size() - 1 - suffix] == now[now.size() - 1 - suffix])
        ++suffix;
    const qsizetype removed = shownText.size() - prefix - suffix;
    const qsizetype added = now.size() - prefix - suffix;
    origins.remove(prefix, removed);
    origins.insert(prefix, added, Origin{-1, 0});
    shownText = now;
}

void ValueField::typeText(const QString &text)
{
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    setTextCursor(cursor);
}

void ValueField::endTypingHistory()
{
    document()->clearUndoRedoStacks();
}

bool ValueField::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (isWindowShortcut(this, key, document()->isUndoAvailable(),
                             document()->isRedoAvailable())) {
            event->ignore(); // the window's action takes it
            return true;
        }
        if (isRedoKey(key)) {
            event->accept(); // Ctrl+Y redoes the typing, as the system's Redo key does
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void ValueField::keyPressEvent(QKeyEvent *event)
{
    if (isRedoKey(event)) {
        redo();
        event->accept();
        return;
    }
    // Tab types a tab here; Ctrl+Tab and Ctrl+Shift+Tab leave the field.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        (event->modifiers() & Qt::ControlModifier)) {
        const bool backwards =
            event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        // QPlainTextEdit's own focusNextPrevChild refuses while Tab types tabs.
        QWidget::focusNextPrevChild(!backwards);
        event->accept();
        return;
    }
    // Shift+Enter would type U+2028, a line break the value format does not know: every Enter
    // makes a new line. Ctrl+Enter is left to the window's shortcuts.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        textCursor().insertBlock();
        ensureCursorVisible();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ValueField::insertFromMimeData(const QMimeData *source)
{
    if (source->hasText())
        textCursor().insertText(withLineFeeds(source->text()));
}

} // namespace Quillet
