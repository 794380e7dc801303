#pragma once

#include <QString>

namespace Quillet {

// Puts the working folder back as it was when it goes out of scope, so that a test that enters
// another folder, or runs code that does (start-up enters the program's folder), leaves it as it
// found it for the tests after it, also when a check fails half-way.
class WorkingFolderGuard
{
public:
    WorkingFolderGuard();
    ~WorkingFolderGuard();
    WorkingFolderGuard(const WorkingFolderGuard &) = delete;
    WorkingFolderGuard &operator=(const WorkingFolderGuard &) = delete;

    // Makes `folder` the working folder; false when it cannot be entered.
    bool enter(const QString &folder);

private:
    QString savedFolder;
};

} // namespace Quillet
