#include "checkagainst.h"
#include "commandfiles.h"
#include "entrymessages.h"
#include "table/stringtable.h"
#include "toolcommand.h"
#include "tools/referencesync.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

QCommandLineOption fillOption()
{
    return QCommandLineOption(u"fill"_s,
                              u"What a key added from REF gets as its value: empty (the default) "
                              "or reference, REF's value."_s,
                              u"empty|reference"_s);
}

QCommandLineOption dropObsoleteOption()
{
    return QCommandLineOption(u"drop-obsolete"_s,
                              u"Remove every entry whose key REF lacks, repeats included."_s);
}

QCommandLineOption orderOption()
{
    return QCommandLineOption(u"order"_s,
                              u"Order like REF: REF's keys first in REF's order, the other "
                              "entries after them in the order they stood."_s,
                              u"reference"_s);
}

// The option values, checked; false (reported) for a value the option does not take.
bool readSyncOptions(const QCommandLineParser &parser, MissingValue &fill, bool &order,
                     ToolConsole &console)
{
    const QString fillName = parser.value(fillOption());
    const QString orderName = parser.value(orderOption());
    if (!fillName.isEmpty() && fillName != u"empty" && fillName != u"reference") {
        console.report(u"--fill takes empty or reference, not \""_s + fillName + u"\""_s);
        return false;
    }
    if (parser.isSet(orderOption()) && orderName != u"reference") {
        console.report(u"--order takes reference, not \""_s + orderName + u"\""_s);
        return false;
    }
    fill = fillName == u"reference" ? MissingValue::Reference : MissingValue::Empty;
    order = parser.isSet(orderOption());
    return true;
}

} // namespace

ToolCommand syncCommand()
{
    ToolCommand command;
    command.name = u"sync"_s;
    command.synopsis = u"REF FILE [-o OUTPUT] [--fill empty|reference] [--drop-obsolete] "
                       "[--order reference] [--allow-lossy] [--json]"_s;
    command.description =
        u"Brings the translation FILE up to date with the reference REF in one step, as the "
        "editor's commands do: with --drop-obsolete removes the entries whose key REF lacks; "
        "appends an entry for every key of REF that FILE lacks, in REF's order; with --order "
        "reference orders the entries like REF. Prints \"- KEY\" for each entry removed and "
        "\"+ KEY\" for each added. Without -o, FILE is rewritten in place, atomically."_s;
    command.options = {outputOption(), fillOption(),       dropObsoleteOption(),
                       orderOption(),  allowLossyOption(), jsonResultOption()};
    command.arguments = {{u"REF"_s, u"The reference table."_s},
                         {u"FILE"_s, u"The translation to bring up to date."_s}};
    command.minimumArguments = 2;
    command.maximumArguments = 2;
    command.run = [](const QCommandLineParser &parser, ToolConsole &console) -> int {
        MissingValue fill = MissingValue::Empty;
        bool order = false;
        if (!readSyncOptions(parser, fill, order, console))
            return ExitFailure;
        const QStringList paths = parser.positionalArguments();
        const QString output = outputPathOf(parser, paths[1]);
        const bool allowLossy = parser.isSet(allowLossyOption());
        StringTable reference;
        StringTable table;
        if (!readInputTable(paths[0], reference, console) ||
            !readTableToRewrite(paths[1], output, table, allowLossy, console))
            return ExitFailure;
        QStringList removed;
        if (parser.isSet(dropObsoleteOption())) {
            for (const std::unique_ptr<StringEntry> &entry : takeObsoleteKeys(table, reference))
                removed.append(entry->key);
        }
        QStringList added;
        for (const StringEntry *entry : addMissingKeys(table, reference, fill))
            added.append(entry->key);
        const bool reordered = order && orderLikeReference(table, reference);
        if (!writeOutputTable(output, table, allowLossy, console))
            return ExitFailure;
        if (parser.isSet(jsonResultOption())) {
            const QJsonObject result{{u"removed"_s, QJsonArray::fromStringList(removed)},
                                     {u"added"_s, QJsonArray::fromStringList(added)},
                                     {u"reordered"_s, reordered}};
            console.output().write(QJsonDocument(result).toJson());
            return ExitSuccess;
        }
        for (const QString &key : removed)
            console.printLine(QString(u"- "_s + singleLineText(key)));
        for (const QString &key : added)
            console.printLine(QString(u"+ "_s + singleLineText(key)));
        return ExitSuccess;
    };
    return command;
}

} // namespace Quillet
