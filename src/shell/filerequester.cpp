#include "filerequester.h"

#include "commands/documentpath.h"

#include <QDir>

namespace Quillet {

namespace {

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

FileRequester::FileRequester(QWidget *parent, FileRequesterKind kind, const QString &title,
                             const QString &defaultPath, const QString &pattern,
                             const DialogTexts &texts)
    : QFileDialog(parent, title)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::DontConfirmOverwrite);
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
}

QString FileRequester::chosenPath() const
{
    if (result() != QDialog::Accepted)
        return {};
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
