#include "filerequester.h"

#include <QDir>
#include <QFileDialog>

namespace {

qsizetype lastSeparator(const QString &path)
{
    qsizetype position = path.lastIndexOf(u'/');
#ifdef Q_OS_WIN
    position = qMax(position, path.lastIndexOf(u'\\'));
#endif
    return position;
}

bool isProposableName(const QString &name)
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

QString askFilePath(QWidget *parent, FileRequesterKind kind, const QString &title,
                    const QString &defaultPath, const QString &pattern)
{
    QFileDialog dialog(parent, title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(kind == FileRequesterKind::Save ? QFileDialog::AcceptSave
                                                         : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The description already names the pattern in brackets, which is where the dialog reads it.
    dialog.setNameFilter(pattern.section(u'|', 0, 0));

    // A separator at the very start belongs to the name, as a bare "/name" gives no folder.
    const qsizetype separator = lastSeparator(defaultPath);
    const QString name = separator > 0 ? defaultPath.mid(separator + 1) : defaultPath;
    if (separator > 0)
        dialog.setDirectory(defaultPath.left(separator + 1));
    if (isProposableName(name))
        dialog.selectFile(name);

    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : QDir::toNativeSeparators(chosen.first());
}
