#pragma once

#include <QString>

namespace Quillet {

// What a writer reports: success, or failure with a reason a person can read.
struct WriteResult
{
    bool ok = true;
    QString error;

    static WriteResult success() { return {}; }
    static WriteResult failure(const QString &reason) { return {false, reason}; }
};

} // namespace Quillet
