#include "checkagainst.h"
#include "commandfiles.h"
#include "entrymessages.h"
#include "findingtext.h"
#include "table/stringtable.h"
#include "toolcommand.h"
#include "tools/normalizationpairs.h"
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
                       "[--order reference] [--allow-lossy] [--force] [--json]"_s;
    command.description =
        u"Brings the translation FILE up to date with the reference REF in one step, as the "
        "editor's commands do: with --drop-obsolete removes the entries whose key REF lacks; "
        "appends an entry for every key of REF that FILE lacks, in REF's order; with --order "
        "reference orders the entries like REF. Prints \"- KEY\" for each entry removed and "
        "\"+ KEY\" for each added. A key that REF holds in another Unicode normalization "
        "(\"caf\u00E9\" "
        "with U+00E9, or with e and U+0301) is kept and not added again, and printed as \"= KEY: "
        "...\", naming both forms. When the table goes to standard output (-o -), these lines "
        "go to standard error. Without -o, FILE is rewritten in place, atomically."_s;
    command.options = {outputOption(),     fillOption(),  dropObsoleteOption(), orderOption(),
                       allowLossyOption(), forceOption(), jsonResultOption()};
    command.arguments = {{u"REF"_s, u"The reference table."_s},
                         {u"FILE"_s, u"The translation to bring up to date."_s}};
    command.minimumArguments = 2;
    command.maximumArguments = 2;
    command.files = [](const QCommandLineParser &parser) {
        const QStringList paths = parser.positionalArguments();
        return CommandFiles{paths, parser.isSet(outputOption()) ? parser.values(outputOption())
                                                                : QStringList{paths[1]}};
    };
    command.run = [](const QCommandLineParser &parser, ToolConsole &console) -> int {
        MissingValue fill = MissingValue::Empty;
        bool order = false;
        if (!readSyncOptions(parser, fill, order, console))
            return ExitFailure;
        const QStringList paths = parser.positionalArguments();
        const QString output = outputPathOf(parser, paths[1]);
        const WriteOptions options = writeOptionsOf(parser);
        if (isSameFile(output, paths[0])) {
            console.report(output, u"is the reference "_s + paths[0] +
                                       u"; sync writes the translation, never over its "
                                       "reference; nothing written"_s);
            return ExitFailure;
        }
        StringTable reference;
        StringTable table;
        if (!readInputTable(paths[0], reference, console) ||
            !readTableToRewrite(paths[1], output, table, options.allowLossy, console))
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
        const QList<NormalizationPair> otherForms = keysInOtherNormalization(table, reference);
        if (!writeOutputTable(output, table, options, console))
            return ExitFailure;
        if (parser.isSet(jsonResultOption())) {
            QJsonArray kept;
            for (const NormalizationPair &pair : otherForms)
                kept.append(QJsonObject{{u"key"_s, pair.entry->key},
                                        {u"reference"_s, pair.reference->key}});
            const QJsonObject result{{u"removed"_s, QJsonArray::fromStringList(removed)},
                                     {u"added"_s, QJsonArray::fromStringList(added)},
                                     {u"normalization"_s, kept},
                                     {u"reordered"_s, reordered}};
            console.results().write(QJsonDocument(result).toJson());
            return ExitSuccess;
        }
        for (const QString &key : removed)
            console.printLine(QString(u"- "_s + singleLineText(key)));
        for (const QString &key : added)
            console.printLine(QString(u"+ "_s + singleLineText(key)));
        for (const NormalizationPair &pair : otherForms)
            console.printLine(singleLineText(
                QString(u"= "_s + pair.entry->key + u": kept, neither dropped nor added: "_s +
                        normalizationDetail(pair.entry->key, pair.reference->key))));
        return ExitSuccess;
    };
    return command;
}

} // namespace Quillet
