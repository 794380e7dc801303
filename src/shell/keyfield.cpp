#include "keyfield.h"

namespace {

QChar convertUnit(QChar unit, KeyCase mode)
{
    if (mode == KeyCase::Upper)
        return unit.toUpper();
    if (mode == KeyCase::Lower)
        return unit.toLower();
    return unit;
}

} // namespace

KeyField::KeyField(QWidget *parent) : QLineEdit(parent)
{
    // textEdited() comes only from the user's input (typing, pasting, dropping, input methods),
    // never from setText(): the part that changed is exactly what the user put in.
    connect(this, &QLineEdit::textEdited, this, &KeyField::convertEditedText);
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString &text) { previousText = text; });
}

void KeyField::setCaseMode(KeyCase newMode)
{
    mode = newMode;
}

void KeyField::convertEditedText(const QString &edited)
{
    if (mode == KeyCase::None)
        return;
    // The inserted run lies between the longest common prefix and suffix of the old and new text.
    qsizetype prefix = 0;
    const qsizetype shorter = qMin(previousText.size(), edited.size());
    while (prefix < shorter && previousText[prefix] == edited[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           previousText[previousText.size() - 1 - suffix] == edited[edited.size() - 1 - suffix])
        ++suffix;
    QString converted = edited;
    for (qsizetype i = prefix; i < edited.size() - suffix; ++i)
        converted[i] = convertUnit(edited[i], mode);
    if (converted == edited)
        return;
    const int cursor = cursorPosition();
    setText(converted);
    setCursorPosition(cursor);
}
