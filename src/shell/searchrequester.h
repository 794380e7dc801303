#pragma once

#include "dialogtexts.h"

#include <QDialog>
#include <QString>

class QLineEdit;

namespace Quillet {

// The search requester: a title bar without close box, a prompt, a one-line field that has the
// focus and is named by the prompt, a default OK button and Cancel, worded by `texts`. The field
// starts with `proposed` selected, so typing replaces it and Enter searches for it again. The
// prompt wraps and the requester grows with it, so no language's prompt is cut. Enter or OK
// accepts the field's text, even when it is empty; Escape, Cancel or a close request gives the
// empty text.
class SearchRequester : public QDialog
{
    Q_OBJECT

public:
    SearchRequester(QWidget *parent, const QString &title, const QString &prompt,
                    const DialogTexts &texts, const QString &proposed = QString());

    // The accepted text; empty when the dialog was not accepted.
    QString answer() const;

    // Runs the requester modally and returns its answer.
    static QString ask(QWidget *parent, const QString &title, const QString &prompt,
                       const DialogTexts &texts, const QString &proposed = QString());

private:
    QLineEdit *field;
};

} // namespace Quillet
