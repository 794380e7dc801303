/*
 * Saves the working folder when built and sets it back on destruction, whatever enter or other
 * code changed in between.
 */
#include "workingfolderguard.h"

#include <QDir>

namespace Quillet {

WorkingFolderGuard::WorkingFolderGuard() : savedFolder(QDir::currentPath())
{}

WorkingFolderGuard::~WorkingFolderGuard()
{
    QDir::setCurrent(savedFolder);
}

bool WorkingFolderGuard::enter(const QString &folder)
{
    return QDir::setCurrent(folder);
}

} // namespace Quillet
