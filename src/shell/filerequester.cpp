#include "filerequester.h"

#include "commands/documentpath.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>

namespace Quillet {

namespace {

// The window manager's frame around `window`: none while it is unknown.
QMargins frameMargins(const QWidget &window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

bool isProposableName(QStringView name)
{
    if (name.isEmpty())
        return false;
    for (const QChar unit : name) {
        if (unit.unicode() < 0x20 || QStringView(u"\"*/:<>?\\|").contains(unit))
            return false;
    }
    return true;
}

} // namespace

RequesterStart requesterStart(const QString &defaultPath)
{
    // A separator at the very start belongs to the name, as a bare "/name" gives no folder.
    const qsizetype separator = lastPathSeparator(defaultPath);
    RequesterStart start;
    if (separator > 0)
        start.folder = defaultPath.left(separator + 1);
    const QString name = separator > 0 ? defaultPath.mid(separator + 1) : defaultPath;
    if (isProposableName(name))
        start.proposedName = name;
    return start;
}

QSize sizeWithin(QSize wanted, const QMargins &frame, const QRect &room)
{
    const QSize inside = room.size().shrunkBy(frame).expandedTo(QSize(0, 0));
    return wanted.boundedTo(inside);
}

FileRequester::FileRequester(QWidget *parent, FileRequesterKind kind, const QString &title,
                             const QString &defaultPath, const QString &pattern,
                             const DialogTexts &texts)
    : QFileDialog(parent, title)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::DontConfirmOverwrite);
    setIconProvider(&icons);
    setAcceptMode(kind == FileRequesterKind::Save ? QFileDialog::AcceptSave
                                                  : QFileDialog::AcceptOpen);
    // Any name, so that the open requester too returns a typed name of a missing file.
    setFileMode(QFileDialog::AnyFile);
    // Worded after the modes are set, as setting them puts Qt's own button texts back.
    setLabelText(QFileDialog::LookIn, texts.lookIn);
    setLabelText(QFileDialog::FileName, texts.fileName);
    setLabelText(QFileDialog::FileType, texts.fileType);
    setLabelText(QFileDialog::Accept, kind == FileRequesterKind::Save ? texts.save : texts.open);
    setLabelText(QFileDialog::Reject, texts.cancel);
    // The description already names the pattern in brackets, which is where the dialog reads it.
    setNameFilter(pattern.section(u'|', 0, 0));

    const RequesterStart start = requesterStart(defaultPath);
    if (!start.folder.isEmpty())
        setDirectory(start.folder);
    if (!start.proposedName.isEmpty())
        selectFile(start.proposedName);
    if (auto *nameField = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
        nameField->installEventFilter(this);
        if (QCompleter *completer = nameField->completer())
            completer->popup()->installEventFilter(this);
    }
}

bool FileRequester::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && acceptTypedName())
            return true;
    }
    return QFileDialog::eventFilter(watched, event);
}

bool FileRequester::acceptTypedName()
{
    const auto *nameField = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    const QString typed = nameField ? nameField->text() : QString();
    if (typed.isEmpty() || typed.contains(u'*') || typed.contains(u'?'))
        return false;
    const QString path = QDir(directory().absolutePath()).absoluteFilePath(typed);
    if (QFileInfo(path).isDir())
        return false;
    typedChoice = QDir::cleanPath(path);
    done(QDialog::Accepted);
    return true;
}

void FileRequester::showEvent(QShowEvent *event)
{
    // A large scale factor or a small screen must not push the buttons off it. Before its first
    // showing the requester's frame is not known yet; it gets one as thick as its window's.
    if (const QScreen *display = screen()) {
        const QRect room = display->availableGeometry();
        QMargins frame = frameMargins(*this);
        if (frame.isNull() && parentWidget())
            frame = frameMargins(*parentWidget()->window());
        setMinimumSize(sizeWithin(minimumSize(), frame, room));
        resize(sizeWithin(size(), frame, room));
        QRect outer = geometry().marginsAdded(frame);
        outer.moveCenter(room.center());
        move(outer.topLeft());
    }
    QFileDialog::showEvent(event);
}

QString FileRequester::chosenPath() const
{
    if (result() != QDialog::Accepted)
        return {};
    if (!typedChoice.isEmpty())
        return QDir::toNativeSeparators(typedChoice);
    const QStringList chosen = selectedFiles();
    return chosen.isEmpty() ? QString() : QDir::toNativeSeparators(chosen.first());
}

QString FileRequester::ask(QWidget *parent, FileRequesterKind kind, const QString &title,
                           const QString &defaultPath, const QString &pattern,
                           const DialogTexts &texts)
{
    FileRequester requester(parent, kind, title, defaultPath, pattern, texts);
    requester.exec();
    return requester.chosenPath();
}

} // namespace Quillet
