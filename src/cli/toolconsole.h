#pragma once

#include "closedstream.h"

#include <QFile>
#include <QString>
#include <QStringView>

namespace Quillet {

// The tool's two streams: results go to standard output, errors and diagnostics to standard error
// as "quillet-tool: FILE: reason". Both carry UTF-8.
class ToolConsole
{
public:
    // `outputClosed`: the tool was started with standard output closed (see standardstreams.h);
    // every write there fails.
    explicit ToolConsole(bool outputClosed = false);

    // Standard output as a device, for writers that stream a whole table.
    QIODevice &output() { return outputClosed ? static_cast<QIODevice &>(closedOut) : out; }
    // Where results go: standard output, unless the table a command writes goes there.
    QIODevice &results() { return resultsToError ? err : output(); }
    // One line of results. Texts from a table or a file name must have passed singleLineText.
    void printLine(QStringView line);
    // A diagnostic about `file`.
    void report(const QString &file, const QString &reason);
    // A diagnostic that concerns no file, such as a usage error. Whatever it echoes of a file name
    // or a table reaches the terminal escaped (see terminaltext.h).
    void report(const QString &message);

    // For a command whose table goes to standard output: its results and reports go to standard
    // error from now on, so that what a script reads from standard output is the table alone.
    void sendResultsToStandardError() { resultsToError = true; }
    // Notes that the table went out whole to the file `path`, so that a failure of standard output
    // afterwards can say what was written nonetheless.
    void noteTableWritten(const QString &path) { writtenTable = path; }
    // Notes that a table is about to go to standard output; a failure of the stream, which
    // finishOutput reports, then means the table was not written whole.
    void noteTableToOutput() { tableToOutput = true; }

    // Pushes out what standard output still buffers; false (and a diagnostic naming the cause and
    // whether the table was written) when that or any earlier write failed, so a result cut off by
    // a full disk or a closed stream is not taken for a complete one.
    bool finishOutput();

private:
    QFile out;
    ClosedStream closedOut; // stands for standard output when the tool was started without it
    QFile err;
    bool outputClosed;
    bool resultsToError = false;
    bool tableToOutput = false;
    QString writtenTable;
};

// The exit statuses: success, something found (differences, problems), and failure (a usage
// error, an unreadable or damaged input, an output that could not be written).
enum ExitStatus : int { ExitSuccess = 0, ExitFound = 1, ExitFailure = 2 };

} // namespace Quillet
