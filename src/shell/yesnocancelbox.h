#pragma once

#include "commands/editorview.h"
#include "dialogtexts.h"

#include <QMessageBox>
#include <QString>

namespace Quillet {

// The warning box that asks Yes, No or Cancel, its buttons worded by `texts`. Escape and the box's
// close box mean Cancel.
class YesNoCancelBox : public QMessageBox
{
    Q_OBJECT

public:
    YesNoCancelBox(QWidget *parent, const QString &title, const QString &text,
                   const DialogTexts &texts);

    // The user's answer; Cancel while no button was chosen.
    PromptAnswer answer() const;

    // Runs the box modally and returns the answer.
    static PromptAnswer ask(QWidget *parent, const QString &title, const QString &text,
                            const DialogTexts &texts);
};

} // namespace Quillet
