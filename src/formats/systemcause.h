#pragma once

#include "formatresult.h"

#include <QString>

namespace Quillet {

// The cause that a failed system call's error number (errno) stands for.
SystemCause systemCauseOf(int errorNumber);

// The cause of a failure to open `path`, told from what is there when the error number says
// nothing more precise: Qt refuses a folder without setting one.
SystemCause openFailureCause(const QString &path, int errorNumber);

} // namespace Quillet
