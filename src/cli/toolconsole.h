#pragma once

#include <QFile>
#include <QString>
#include <QStringView>

namespace Quillet {

// The tool's two streams: results go to standard output, errors and diagnostics to standard error
// as "quillet-tool: FILE: reason". Both carry UTF-8.
class ToolConsole
{
public:
    ToolConsole();

    // Standard output as a device, for writers that stream a whole table.
    QIODevice &output() { return out; }
    // One line of results.
    void printLine(QStringView line);
    // A diagnostic about `file`.
    void report(const QString &file, const QString &reason);
    // A diagnostic that concerns no file, such as a usage error.
    void report(const QString &message);
    // Pushes out what standard output still buffers; false (and a diagnostic) when that failed, so
    // a result cut off by a full disk is not taken for a complete one.
    bool finishOutput();

private:
    QFile out;
    QFile err;
};

// The exit statuses: success, something found (differences, problems), and failure (a usage
// error, an unreadable or damaged input, an output that could not be written).
enum ExitStatus : int { ExitSuccess = 0, ExitFound = 1, ExitFailure = 2 };

} // namespace Quillet
