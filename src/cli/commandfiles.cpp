#include "commandfiles.h"

#include "entrymessages.h"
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
                      ToolConsole &console)
{
    const std::optional<TableFormat> format = outputFormatOf(path);
    if (!format) {
        console.report(path, isStandardStream(path) ? streamFormatReason(QStringLiteral("--to"))
                                                    : unknownFormatReason());
        return false;
    }
    const QStringList losses = entriesLostIn(fileFormatOf(*format), table);
    for (const QString &loss : losses)
        console.report(path, loss);
    if (!losses.isEmpty() && !allowLossy) {
        const QString count = losses.size() == 1 ? QStringLiteral("1 entry")
                                                 : QStringLiteral("%1 entries").arg(losses.size());
        console.report(path, count + QStringLiteral(" would not come back unchanged from this "
                                                    "format; nothing written (--allow-lossy "
                                                    "writes anyway)"));
        return false;
    }
    const WriteResult result = isStandardStream(path)
                                   ? writeTableTo(*format, console.output(), table)
                                   : writeTableFile(*format, path, table);
    if (!result.ok)
        console.report(path, result.error);
    return result.ok;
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
