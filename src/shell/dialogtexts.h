#pragma once

#include <QString>

class QMessageBox;

namespace Quillet {

class StringTable;

// The texts of the dialogs that Qt builds and lets the program word: their buttons and the file
// requester's labels. They come from the catalogue like every other text, so a dialog speaks the
// catalogue's language even where Qt has no translation of its own.
struct DialogTexts
{
    QString ok;       // BUTTON_OK
    QString yes;      // BUTTON_YES
    QString no;       // BUTTON_NO
    QString cancel;   // BUTTON_CANCEL: the prompts and the file requesters
    QString open;     // BUTTON_OPEN: what accepts the open requester
    QString save;     // BUTTON_SAVE: what accepts the save requester
    QString lookIn;   // REQUESTER_LOOK_IN: the file requester's folder
    QString fileName; // REQUESTER_FILE_NAME
    QString fileType; // REQUESTER_FILE_TYPE
    QString close;    // BUTTON_CLOSE: what closes a table shown to choose from
};

// The texts under the keys named above.
DialogTexts lookUpDialogTexts(StringTable &catalogue);

// Words each of the box's standard buttons among OK, Yes, No and Cancel.
void setButtonTexts(QMessageBox &box, const DialogTexts &texts);

} // namespace Quillet
