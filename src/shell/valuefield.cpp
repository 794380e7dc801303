#include "valuefield.h"

#include <QTextDocument>

namespace Quillet {

ValueField::ValueField(QWidget *parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QString ValueField::text() const
{
    if (!document()->isModified())
        return givenText;
    QString raw = document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, u'\n');
    return raw;
}

void ValueField::setText(const QString &text)
{
    setPlainText(text); // leaves the document unmodified
    givenText = text;
}

} // namespace Quillet
