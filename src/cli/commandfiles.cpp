#include "commandfiles.h"

#include "entrymessages.h"
#include "formats/fileformat.h"
#include "tablefile.h"
#include "toolconsole.h"

#include <QStringList>

namespace Quillet {

namespace {

// Reads the table, reporting a failure; `result` receives the outcome.
bool readTable(const QString &path, StringTable &table, ToolConsole &console,
               TableReadResult &result)
{
    result = readTableFile(path, table);
    if (result.outcome != TableReadResult::Read)
        console.report(path, result.problem);
    return result.outcome == TableReadResult::Read;
}

// Names each entry that `format` cannot carry; false, after saying that nothing is written, when
// there is one and the output is not to be written anyway.
bool reportLosses(const QString &path, const FileFormat &format, const StringTable &table,
                  bool allowLossy, ToolConsole &console)
{
    const QStringList losses = entriesLostIn(format, table);
    for (const QString &loss : losses)
        console.report(path, loss);
    if (losses.isEmpty() || allowLossy)
        return true;
    const QString count = losses.size() == 1 ? QStringLiteral("1 entry")
                                             : QStringLiteral("%1 entries").arg(losses.size());
    console.report(path, count + QStringLiteral(" would not come back unchanged from this format; "
                                                "nothing written (--allow-lossy writes anyway)"));
    return false;
}

bool reportedWrite(const QString &path, const WriteResult &result, ToolConsole &console)
{
    if (!result.ok)
        console.report(path, result.error);
    return result.ok;
}

} // namespace

bool readInputTable(const QString &path, StringTable &table, ToolConsole &console)
{
    TableReadResult result;
    if (!readTable(path, table, console, result))
        return false;
    if (!result.passedOver.isEmpty())
        console.report(path, result.passedOver);
    return true;
}

bool readTableToRewrite(const QString &path, const QString &output, StringTable &table,
                        bool allowLossy, ToolConsole &console)
{
    TableReadResult result;
    if (!readTable(path, table, console, result))
        return false;
    if (result.passedOver.isEmpty())
        return true;
    console.report(path, result.passedOver);
    if (output != path || allowLossy)
        return true;
    console.report(path, QStringLiteral("nothing written (--allow-lossy rewrites it anyway)"));
    return false;
}

bool writeOutputTable(const QString &path, StringTable &table, bool allowLossy,
                      ToolConsole &console, const QString &textsFrom)
{
    const std::optional<TableFormat> format = outputFormatOf(path);
    if (!format) {
        console.report(path, isStandardStream(path) ? streamFormatReason(QStringLiteral("--to"))
                                                    : unknownFormatReason());
        return false;
    }
    if (!textsFrom.isEmpty() && inputFormatOf(textsFrom) == format)
        return reportedWrite(path,
                             isStandardStream(path) ? writeTableTo(*format, console.output(), table)
                                                    : writeTableFile(*format, path, table),
                             console);
    const FileFormat &fileFormat = fileFormatOf(*format);
    if (isStandardStream(path)) {
        // What went out cannot be taken back, so the entries are checked first.
        if (!reportLosses(path, fileFormat, table, allowLossy, console))
            return false;
        return reportedWrite(path, writeTableTo(*format, console.output(), table), console);
    }
    // A file is checked as it is written: one walk over the table, and a refused write leaves
    // no file behind. Only a table with losses is walked again, to name them.
    LossWatch watch(!allowLossy);
    const WriteResult result = writeTableFile(*format, path, table, &watch);
    if (watch.lostEntries() > 0 && !reportLosses(path, fileFormat, table, allowLossy, console))
        return false;
    return reportedWrite(path, result, console);
}

QString outputPathOf(const QCommandLineParser &parser, const QString &input)
{
    return parser.isSet(outputOption()) ? parser.value(outputOption()) : input;
}

QCommandLineOption allowLossyOption()
{
    return QCommandLineOption(QStringLiteral("allow-lossy"),
                              QStringLiteral("Write the output even when some entries would not "
                                             "come back unchanged from its format."));
}

QCommandLineOption outputOption()
{
    return QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")},
                              QStringLiteral("Write the result to OUTPUT."),
                              QStringLiteral("OUTPUT"));
}

} // namespace Quillet
