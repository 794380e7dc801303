#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QMimeData;

namespace Quillet {

// The one local file that `data` carries, or the empty text when it carries none or several.
QString droppedFile(const QMimeData *data);

// Takes a file dropped anywhere on the widgets it watches and hands its path on, so a file dropped
// on a text field opens instead of typing its address into the field. Drags of plain text still
// reach the fields.
class FileDropFilter : public QObject
{
public:
    FileDropFilter(QObject *parent, std::function<void(const QString &)> opened);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(const QString &)> opened;
};

} // namespace Quillet
