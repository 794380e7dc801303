/*
 * Defines the import command, which takes translations from an exchange file back into a table.
 * run first refuses an output that is the incoming file or the reference. It then reads the table
 * as one to rewrite, the optional reference and the exchange file, and lets planImport decide each
 * unit's outcome before anything changes. reportPlan names each unit not applied as it stands and
 * prints a line of counts; only after that do applyImport and the write happen. The exit code
 * tells whether any unit was skipped.
 */
#include "commandfiles.h"
#include "formats/exchangeformat.h"
#include "table/exchangedocument.h"
#include "table/stringtable.h"
#include "toolcommand.h"
#include "tools/importplan.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

QCommandLineOption refOption()
{
    return QCommandLineOption(u"ref"_s,
                              u"The reference the file was exported from: a translation is "
                              "applied only where the file's source is REF's value now."_s,
                              u"REF"_s);
}

QCommandLineOption acceptChangedSourceOption()
{
    return QCommandLineOption(u"accept-changed-source"_s,
                              u"Apply a translation even where REF's value changed since the "
                              "export."_s);
}

QCommandLineOption addMissingOption()
{
    return QCommandLineOption(u"add-missing"_s,
                              u"Append an entry for each key of the file that FILE lacks."_s);
}

// Why an output of the import cannot be where it is; empty when it can.
QString refusedOutput(const QString &output, const QString &incoming, const QString &reference)
{
    // The incoming file is tested first, so an output that is both the incoming file and the
    // reference gets this message.
    if (isSameFile(output, incoming))
        return u"is the file import reads the translations from; nothing written"_s;
    // Without --ref the reference path is empty and is not compared.
    if (!reference.isEmpty() && isSameFile(output, reference))
        return u"is the reference "_s + reference +
               u"; import writes the translation, never over its reference; nothing written"_s;
    return {};
}

// What became of a unit that was not applied as it is, or empty for one that was.
QString itemReport(const ImportItem &item)
{
    switch (item.outcome) {
    // Applied and Unchanged units are the expected outcome and produce no line of their own; they
    // appear only in the counts.
    case ImportOutcome::Applied:
    case ImportOutcome::Unchanged:
        break;
    case ImportOutcome::Added:
        return u"added"_s;
    case ImportOutcome::Empty:
        return u"not applied: the file's translation is empty"_s;
    case ImportOutcome::SourceChanged:
        return u"skipped: the source changed since the export: the file has \""_s + item.source +
               u"\", the reference \""_s + item.reference +
               u"\" (--accept-changed-source applies it)"_s;
    case ImportOutcome::NotInReference:
        return u"skipped: the reference no longer has the key (--accept-changed-source applies "
               "it)"_s;
    case ImportOutcome::NotInTable:
        return u"skipped: not in the table (--add-missing adds it)"_s;
    case ImportOutcome::RepeatedKey:
        return u"skipped: the file repeats the key; its first entry counts"_s;
    }
    return {};
}

// The units that could not be applied: the translator's work they hold did not reach the table.
int skippedCount(const ImportPlan &plan)
{
    // Empty units are not counted here: a blank translation holds no work that was lost, so it
    // alone never makes the command exit with ExitFound.
    return plan.count(ImportOutcome::SourceChanged) + plan.count(ImportOutcome::NotInReference) +
           plan.count(ImportOutcome::NotInTable) + plan.count(ImportOutcome::RepeatedKey);
}

void reportPlan(const QString &incoming, const ImportPlan &plan, ToolConsole &console)
{
    // Reported once, before the per-unit lines.
    if (!plan.sourcesCompared)
        console.report(incoming, u"the sources were not compared, as no --ref was given"_s);
    for (const ImportItem &item : plan.items) {
        if (const QString text = itemReport(item); !text.isEmpty())
            console.report(incoming, item.key + u": "_s + text);
    }
    // Skipped adds up four outcomes. For example, 3 SourceChanged units and 1 RepeatedKey unit
    // show as "skipped 4".
    console.report(incoming, u"applied %1, added %2, unchanged %3, empty %4, skipped %5"_s
                                 .arg(plan.count(ImportOutcome::Applied))
                                 .arg(plan.count(ImportOutcome::Added))
                                 .arg(plan.count(ImportOutcome::Unchanged))
                                 .arg(plan.count(ImportOutcome::Empty))
                                 .arg(skippedCount(plan)));
}

} // namespace

ToolCommand importCommand()
{
    ToolCommand command;
    command.name = u"import"_s;
    command.synopsis = u"FILE IN [-o OUTPUT] [--ref REF] [--accept-changed-source] "
                       "[--add-missing] [--allow-lossy] [--force]"_s;
    command.description =
        u"Takes the translations of the file IN (.xlf, .xliff, .po, .csv or .xlsx, as export "
        "writes them and translators' tools give them back) into the table FILE, by key: the "
        "first entry of each key takes the translation. An empty translation never overwrites "
        "one. A unit whose source is not REF's value now, whose key FILE lacks or that repeats "
        "a key of IN is skipped. Each unit not applied is named on standard error, then a line "
        "of the counts. Without -o, FILE is rewritten in place, atomically, when a translation "
        "changed it. Exits with 1 when a unit was skipped."_s;
    command.options = {outputOption(),     refOption(),        acceptChangedSourceOption(),
                       addMissingOption(), allowLossyOption(), forceOption()};
    command.arguments = {{u"FILE"_s, u"The translation to take the translations into."_s},
                         {u"IN"_s, u"The file the translator's tool gave back."_s}};
    command.minimumArguments = 2;
    command.maximumArguments = 2;
    command.files = [](const QCommandLineParser &parser) {
        // The table and every --ref value form the first list, and the output path the second.
        const QString table = parser.positionalArguments().constFirst();
        return CommandFiles{QStringList{table} + parser.values(refOption()),
                            QStringList{outputPathOf(parser, table)}};
    };
    command.run = [](const QCommandLineParser &parser, ToolConsole &console) -> int {
        const QStringList paths = parser.positionalArguments();
        const QString &path = paths[0];
        const QString &incoming = paths[1];
        const QString referencePath = parser.value(refOption());
        // Without -o this is the table's own path, which is how FILE gets rewritten in place.
        const QString output = outputPathOf(parser, path);
        // Tested before anything is read, so a refused -o fails without opening any file.
        if (const QString refused = refusedOutput(output, incoming, referencePath);
            !refused.isEmpty()) {
            console.report(output, refused);
            return ExitFailure;
        }
        const WriteOptions write = writeOptionsOf(parser);
        StringTable table;
        // allowLossy comes from --allow-lossy and is passed on to the read of a table that will be
        // rewritten.
        if (!readTableToRewrite(path, output, table, write.allowLossy, console))
            return ExitFailure;
        // Stays null without --ref, and planImport then receives a null pointer.
        std::unique_ptr<StringTable> reference;
        if (parser.isSet(refOption())) {
            reference = std::make_unique<StringTable>();
            if (!readInputTable(referencePath, *reference, console))
                return ExitFailure;
        }
        ExchangeDocument document;
        if (const ReadResult read = readExchangeFile(incoming, document); !read.ok) {
            console.report(incoming, read.error);
            return ExitFailure;
        }
        ImportOptions options;
        options.acceptChangedSource = parser.isSet(acceptChangedSourceOption());
        options.addMissing = parser.isSet(addMissingOption());
        // The plan is computed before any change, and applyImport later applies this same plan, so
        // what is reported and what is written agree.
        const ImportPlan plan = planImport(table, reference.get(), document, options);
        reportPlan(incoming, plan, console);
        // A table rewritten in place is left alone when nothing changes; another output is always
        // written, so the step after it finds the file.
        if (plan.changesTable() || !isSameFile(output, path)) {
            applyImport(table, plan);
            if (!writeOutputTable(output, table, write, console))
                return ExitFailure;
        }
        // Returns ExitFound whenever a unit was skipped, even after a successful write; empty
        // translations alone still give ExitSuccess.
        return skippedCount(plan) > 0 ? ExitFound : ExitSuccess;
    };
    return command;
}

} // namespace Quillet
