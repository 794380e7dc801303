#pragma once

#include <QString>

#include <functional>

namespace Quillet {

// Runs `action` in a child process whose files may not grow beyond `maxFileSize` bytes (a full
// disk that stops root too; SIGXFSZ is ignored, so a write past the limit fails with an error).
// The child's exit status is `action`'s result: 0 when it returned true. Returns that status, or
// -1 when the child did not exit normally.
int runWithFileSizeLimit(qint64 maxFileSize, const std::function<bool()> &action);

} // namespace Quillet
