#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QMimeData;

namespace Quillet {

// The local files that `data` carries, or none when it carries no address or any that is not a
// local file.
QStringList droppedFiles(const QMimeData *data);

// Takes files dropped anywhere on the widgets it watches and hands their paths on, so a file
// dropped on a text field opens instead of typing its address into the field. Drags of plain text
// still reach the fields. The drop is acknowledged to the dragging program at once; the paths are
// handed on afterwards, from the event loop, so the questions and messages that opening a file may
// bring never keep that program waiting.
class FileDropFilter : public QObject
{
public:
    FileDropFilter(QObject *parent, std::function<void(const QStringList &)> dropped);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(const QStringList &)> dropped;
};

} // namespace Quillet
