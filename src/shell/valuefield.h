#pragma once

#include <QList>
#include <QPlainTextEdit>
#include <QString>

namespace Quillet {

// The multi-line value field: plain text, wrapped at its own width, Tab typed as a character.
// It hands back every code unit of the value it was given exactly, touched or not, plus what the
// user typed or pasted, in which every line break is one line feed. The document alone cannot do
// this: it shows a carriage return, CR LF, U+2029, U+FDD0 and U+FDD1 all as the same line break
// and Shift+Enter types U+2028, so the field remembers, for each character of the document, where
// in the given value it came from, and follows each edit to keep that record.
class ValueField : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit ValueField(QWidget *parent = nullptr);

    QString text() const;
    // Shows `text`, each line feed as a line break.
    void setText(const QString &text);
    // Replaces the whole text as typing would, so the field's Undo brings the old text back; the
    // cursor ends after the new text.
    void typeText(const QString &text);
    // Forgets what can be undone or redone of the typing, keeping the text.
    void endTypingHistory();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // Brings `origins` up to date after an edit: the characters before and after the changed
    // stretch keep theirs, the new ones are the user's.
    void followEdit();

    // Where a character of the document came from: `start` and `length` in givenText, or
    // start -1 for a character the user typed or pasted.
    struct Origin
    {
        qsizetype start;
        qsizetype length;
    };

    QString givenText;
    QString shownText;     // the document's raw text, as the last edit left it
    QList<Origin> origins; // one for each code unit of shownText
};

} // namespace Quillet
