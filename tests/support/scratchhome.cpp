/*
 * Redirects the per-user folders that Qt reads from the environment into a test's temporary
 * folder.
 */
#include "scratchhome.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace Quillet {

void keepUserSettingsIn(const QTemporaryDir &folder)
{
    qputenv("HOME", QFile::encodeName(folder.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(u"config"_s)));
}

} // namespace Quillet
