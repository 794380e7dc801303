/*
 * Defines merge3, the three-way merge command that git calls as its merge driver. It reads BASE,
 * OURS and THEIRS, merges them with mergeThreeWay, and writes the result. It then reports each
 * conflict under the table's name and exits with ExitFound when any remain. --name must be taken
 * before any file is read, because it sets the format used for git's temporary copies, whose names
 * have no table ending.
 */
#include "commandfiles.h"
#include "table/stringtable.h"
#include "tablefile.h"
#include "toolcommand.h"
#include "tools/threewaymerge.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

QCommandLineOption nameOption()
{
    return QCommandLineOption(
        u"name"_s,
        u"The table's own name, which git gives as %P: files named without a table's ending "
        "(git's temporary copies) are read and written in the format of NAME's ending, and "
        "conflicts are reported under NAME."_s,
        u"NAME"_s);
}

// Git hands an empty BASE when both sides added the table on their own; no format makes a table
// of an empty file, so it stands for a table without entries.
bool readBase(const QString &path, StringTable &table, ToolConsole &console)
{
    const QFileInfo file(path);
    // Only a regular file of zero bytes takes this path. Standard input has no size to check, and
    // a missing path fails isFile, so readInputTable reports it.
    if (!isStandardStream(path) && file.isFile() && file.size() == 0) {
        table.clear();
        return true;
    }
    return readInputTable(path, table, console);
}

QString shownValue(const std::optional<QString> &value)
{
    // The quotes keep an empty value ("") apart from an entry that is absent on that side.
    return value ? u"\""_s + *value + u"\""_s : u"(none)"_s;
}

// "KEY: conflict: base ..., ours ..., theirs ...; ours kept", naming which entry of a repeated key.
QString conflictText(const MergeConflict &conflict)
{
    QString entry = conflict.key;
    // The first entry of a key is named by the key alone; only later repeats get "(entry N of this
    // key)".
    if (conflict.occurrence > 1)
        entry += u" (entry %1 of this key)"_s.arg(conflict.occurrence);
    return entry + u": conflict: base "_s + shownValue(conflict.base) + u", ours "_s +
           shownValue(conflict.ours) + u", theirs "_s + shownValue(conflict.theirs) +
           u"; ours kept"_s;
}

// Takes --name; false (reported) when NAME ends in no table's ending.
bool takeName(const QCommandLineParser &parser, ToolConsole &console)
{
    // Without --name, files without an ending keep the format that takeStreamFormats left unset.
    if (!parser.isSet(nameOption()))
        return true;
    const QString name = parser.value(nameOption());
    const std::optional<TableFormat> format = tableFormatOf(name);
    if (!format) {
        console.report(name, u"--name: "_s + unknownFormatReason());
        return false;
    }
    // For example, NAME "ui.txt.strings.bin" makes git's temporary copies, named without an
    // ending, read and write as that ending's format.
    setFormatOfFilesWithoutEnding(format);
    return true;
}

} // namespace

ToolCommand merge3Command()
{
    ToolCommand command;
    command.name = u"merge3"_s;
    command.synopsis = u"BASE OURS THEIRS [-o OUTPUT] [--name NAME] [--allow-lossy] [--force]"_s;
    command.description =
        u"Merges what OURS and THEIRS each changed in BASE, key by key, as git's merge driver: "
        "the second entry of a repeated key is the second on every side. A change made on one "
        "side, or on both alike, is taken; an entry one side removed and the other left alone is "
        "removed; an entry only THEIRS added goes after its neighbour in THEIRS. Where the sides "
        "changed an entry differently, or one removed what the other changed, OURS's entry (or "
        "its absence) is kept and the conflict is printed on standard error with the three "
        "values. Exit status 1 when there was a conflict. Without -o the table goes to standard "
        "output, in OURS's format unless --to gives another. An empty BASE file is an empty "
        "table."_s;
    command.options = {outputOption(), nameOption(), allowLossyOption(), forceOption()};
    command.arguments = {{u"BASE"_s, u"The table both sides started from."_s},
                         {u"OURS"_s, u"Our side, whose order the result keeps."_s},
                         {u"THEIRS"_s, u"Their side."_s}};
    command.minimumArguments = 3;
    command.maximumArguments = 3;
    command.files = [](const QCommandLineParser &parser) {
        // The output defaults to "-", so the command-line checks treat standard output as written
        // even without -o.
        return CommandFiles{parser.positionalArguments(),
                            QStringList{outputPathOf(parser, u"-"_s)}};
    };
    command.run = [](const QCommandLineParser &parser, ToolConsole &console) {
        if (!takeName(parser, console))
            return ExitFailure;
        const QStringList paths = parser.positionalArguments();
        const QString output = outputPathOf(parser, u"-"_s);
        // When the result goes to standard output and --to is absent, the output format falls back
        // to OURS's format. Standard input keeps whatever format --from gave.
        if (isStandardStream(output) && !outputFormatOf(output))
            setStandardStreamFormats(inputFormatOf(u"-"_s), inputFormatOf(paths[1]));
        const WriteOptions options = writeOptionsOf(parser);
        StringTable base;
        StringTable ours;
        StringTable theirs;
        // OURS is read as a table to rewrite because git's driver writes the result over OURS (-o
        // %A). That way, what the table cannot hold of OURS is kept unless --allow-lossy.
        if (!readBase(paths[0], base, console) ||
            !readTableToRewrite(paths[1], output, ours, options.allowLossy, console) ||
            !readInputTable(paths[2], theirs, console))
            return ExitFailure;
        StringTable merged;
        const QList<MergeConflict> conflicts = mergeThreeWay(base, ours, theirs, merged);
        // The merged table is written even when conflicts remain, and the conflicts are reported
        // only after a successful write.
        if (!writeOutputTable(output, merged, options, console))
            return ExitFailure;
        // git's temporary names mean nothing to a user, so conflicts are named after NAME when it
        // is given.
        const QString table = parser.isSet(nameOption()) ? parser.value(nameOption()) : paths[1];
        for (const MergeConflict &conflict : conflicts)
            console.report(table, conflictText(conflict));
        // ExitFound is the exit status 1 that the description promises on a conflict; a failed
        // read or write returns ExitFailure first.
        return conflicts.isEmpty() ? ExitSuccess : ExitFound;
    };
    return command;
}

} // namespace Quillet
