#pragma once

#include "commands/editorview.h"

#include <QLineEdit>
#include <QString>

// The single-line key field. In upper or lower case mode it turns each character that the user
// types, pastes or drops into its capital or small form (QChar's one-to-one mapping, so the text's
// length never changes); text already in the field, or put there with setText(), stays as it is.
class KeyField : public QLineEdit
{
    Q_OBJECT

public:
    explicit KeyField(QWidget *parent = nullptr);

    void setCaseMode(KeyCase mode);

private:
    void convertEditedText(const QString &edited);

    KeyCase mode = KeyCase::None;
    QString previousText;
};
