#pragma once

#include <QFileDevice>
#include <QString>

namespace Quillet {

// Asks the system to put an open file's data on the disk before it replaces another file, so that
// a power cut after the replacement cannot leave an empty or partial file under the old name. Qt
// has no public call for this (QSaveFile does it privately). On failure `reason` says why.
bool syncToDisk(QFileDevice &file, QString &reason);

} // namespace Quillet
