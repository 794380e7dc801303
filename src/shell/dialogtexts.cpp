/*
 * Reads the catalogue's wording for the dialogs that Qt builds, and applies it to a message box's
 * standard buttons.
 */
#include "dialogtexts.h"

#include "commands/interfacetext.h"

#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace Quillet {

DialogTexts lookUpDialogTexts(StringTable &catalogue)
{
    // The order must follow DialogTexts' fields, because the aggregate is filled in declaration
    // order.
    return {interfaceText(catalogue, u"BUTTON_OK"),
            interfaceText(catalogue, u"BUTTON_YES"),
            interfaceText(catalogue, u"BUTTON_NO"),
            interfaceText(catalogue, u"BUTTON_CANCEL"),
            interfaceText(catalogue, u"BUTTON_OPEN"),
            interfaceText(catalogue, u"BUTTON_SAVE"),
            interfaceText(catalogue, u"REQUESTER_LOOK_IN"),
            interfaceText(catalogue, u"REQUESTER_FILE_NAME"),
            interfaceText(catalogue, u"REQUESTER_FILE_TYPE"),
            interfaceText(catalogue, u"BUTTON_CLOSE")};
}

void setButtonTexts(QMessageBox &box, const DialogTexts &texts)
{
    // The pairs refer to the fields of texts, so no string is copied.
    const std::pair<QMessageBox::StandardButton, const QString &> buttonTexts[] = {
        {QMessageBox::Ok, texts.ok},
        {QMessageBox::Yes, texts.yes},
        {QMessageBox::No, texts.no},
        {QMessageBox::Cancel, texts.cancel}};
    for (const auto &[which, text] : buttonTexts) {
        // button() gives null for a button the box lacks, so only the buttons it has are reworded.
        if (QAbstractButton *button = box.button(which))
            button->setText(text);
    }
}

} // namespace Quillet
