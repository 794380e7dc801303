#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace Quillet {

// The multi-line value field: plain text, wrapped at its own width, Tab typed as a character.
// It hands back exactly the code units it was given plus what the user typed: toPlainText() would
// turn no-break spaces into spaces and line separators (U+2028) into line feeds, so a value that
// was merely shown and stored again would change. Only the document's paragraph separators, which
// are its line breaks, become line feeds.
class ValueField : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit ValueField(QWidget *parent = nullptr);

    QString text() const;
    // Shows `text`, each line feed as a line break.
    void setText(const QString &text);

private:
    // The document cannot hold U+2029, U+FDD0 or U+FDD1, nor a carriage return, as characters: it
    // shows each as a line break. Until the user changes the document (or after undoing every
    // change), the text it was given is handed back as it was.
    QString givenText;
};

} // namespace Quillet
