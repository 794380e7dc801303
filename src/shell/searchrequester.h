#pragma once

#include "dialogtexts.h"

#include <QDialog>
#include <QString>

class QLineEdit;

namespace Quillet {

// The search requester: a title bar without close box, a prompt, a one-line field that has the
// focus and a default OK button, worded by `texts`. Enter or OK accepts the field's text, even when
// it is empty; Escape or a close request gives the empty text.
class SearchRequester : public QDialog
{
    Q_OBJECT

public:
    SearchRequester(QWidget *parent, const QString &title, const QString &prompt,
                    const DialogTexts &texts);

    // The accepted text; empty when the dialog was not accepted.
    QString answer() const;

    // Runs the requester modally and returns its answer.
    static QString ask(QWidget *parent, const QString &title, const QString &prompt,
                       const DialogTexts &texts);

private:
    QLineEdit *field;
};

} // namespace Quillet
