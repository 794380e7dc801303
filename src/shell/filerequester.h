#pragma once

#include "dialogtexts.h"
#include "plainfileicons.h"

#include <QFileDialog>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

namespace Quillet {

enum class FileRequesterKind { Open, Save };

// Where a file requester opens and which file name it proposes, taken from its default path.
struct RequesterStart
{
    QString folder;       // empty: no folder given, so the dialog's own default applies
    QString proposedName; // empty: no name proposed
};

// Splits `defaultPath` at its last folder separator: the text up to it is the folder, the text
// after it the proposed name. Without a separator after the first character the whole path is the
// name and no folder is given. A name that is empty or holds a control character (U+0000 to
// U+001F), a double quote or any of * / : < > ? \ | is not proposed.
RequesterStart requesterStart(const QString &defaultPath);

// The size, at most `wanted`, of a window that fits inside `room` with `frame` around it.
QSize sizeWithin(QSize wanted, const QMargins &frame, const QRect &room);

// Qt's own file dialog, the same on every desktop, set up as the commands rely on: it opens where
// requesterStart() says, offers the one file type of its pattern ("description|filter"), accepts
// a typed name of a missing file unchanged (also when opening), adds no ending, never asks before
// overwriting and leaves the working folder alone. It never reads a file's contents to show it,
// takes any typed name or path of a file at the first Enter (completion popup or not), and never
// opens larger than the screen's available area. Its labels and buttons are worded by `texts`.
class FileRequester : public QFileDialog
{
    Q_OBJECT

public:
    FileRequester(QWidget *parent, FileRequesterKind kind, const QString &title,
                  const QString &defaultPath, const QString &pattern, const DialogTexts &texts);

    // The full path that the user chose, or the empty text when the requester was not accepted.
    QString chosenPath() const;

    // Runs a requester modally over `parent`; returns the chosen path, or the empty text when
    // cancelled.
    static QString ask(QWidget *parent, FileRequesterKind kind, const QString &title,
                       const QString &defaultPath, const QString &pattern,
                       const DialogTexts &texts);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Takes the name field's text as the choice when it names a file (not a folder to go into,
    // nor a pattern to filter by) and closes the requester; false when it leaves it to the dialog.
    bool acceptTypedName();

    PlainFileIcons icons;
    QString typedChoice;
};

} // namespace Quillet
