#pragma once

#include "commands/requesters.h"
#include "dialogtexts.h"

#include <QMessageBox>

class QWidget;

namespace Quillet {

// The commands' requesters and message boxes as the user meets them: Qt's modal dialogs over the
// window, with their buttons worded from the catalogue.
class DialogRequesters : public Requesters
{
public:
    // `window` is the parent of every dialog and outlives this; `texts` words their buttons.
    DialogRequesters(QWidget &window, const DialogTexts &texts);

    QString askOpenPath(const QString &title, const QString &defaultPath,
                        const QString &pattern) override;
    QString askSavePath(const QString &title, const QString &defaultPath,
                        const QString &pattern) override;
    QString askSearchText(const QString &title, const QString &prompt) override;
    void showInformation(const QString &title, const QString &text) override;
    void showWarning(const QString &title, const QString &text) override;
    PromptAnswer askYesNoCancel(const QString &title, const QString &text) override;
    PromptAnswer askYesNo(const QString &title, const QString &text) override;
    bool askToProceed(const QString &title, const QString &text,
                      const QString &proceedText) override;
    PromptAnswer askChoice(const QString &title, const QString &text, const QString &yesText,
                           const QString &noText) override;

private:
    void showMessage(QMessageBox::Icon icon, const QString &title, const QString &text);

    QWidget &window;
    const DialogTexts texts;
};

} // namespace Quillet
