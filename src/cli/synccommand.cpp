/*
 * Defines the sync command, which brings each translation up to date with a reference table. run
 * checks the option values and refuses -o with several FILEs. It reads REF once, then calls
 * syncFile for each FILE. syncFile can drop keys REF lacks, appends REF's missing keys, and can
 * reorder the entries like REF. It also notes keys that REF holds in another Unicode
 * normalization, then writes the table. The result of each FILE is printed as lines or collected
 * as a JSON object. A FILE that fails does not stop the others, but any failure makes the exit
 * status ExitFailure.
 */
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
    // An empty value means --fill was not given and stands for empty.
    if (!fillName.isEmpty() && fillName != u"empty" && fillName != u"reference") {
        console.report(u"--fill takes empty or reference, not \""_s + fillName + u"\""_s);
        return false;
    }
    // isSet is tested rather than the value, so an explicit empty value such as "--order=" is
    // refused too.
    if (parser.isSet(orderOption()) && orderName != u"reference") {
        console.report(u"--order takes reference, not \""_s + orderName + u"\""_s);
        return false;
    }
    // Anything but "reference", including the unset case, gives an empty value, as the check above
    // allows.
    fill = fillName == u"reference" ? MissingValue::Reference : MissingValue::Empty;
    order = parser.isSet(orderOption());
    return true;
}

// What sync did to one translation.
struct SyncedFile
{
    QString path;
    QStringList removed;
    QStringList added;
    QList<NormalizationPair> otherForms; // pointing into `table`
    bool reordered = false;
    StringTable table;
};

struct SyncSettings
{
    MissingValue fill = MissingValue::Empty;
    bool order = false;
    // Not set by readSyncOptions; run takes it from --drop-obsolete directly.
    bool dropObsolete = false;
    WriteOptions write;
};

// Brings the translation at `path` up to date with `reference` and writes it to `output`; false
// (reported) when it cannot be read or written, or `output` is the reference itself.
bool syncFile(const QString &path, const QString &output, const StringTable &reference,
              const QString &referencePath, const SyncSettings &settings, SyncedFile &synced,
              ToolConsole &console)
{
    // Checked before anything is read, so when output and REF are one file, neither is read nor
    // written.
    if (isSameFile(output, referencePath)) {
        console.report(output, u"is the reference "_s + referencePath +
                                   u"; sync writes the translation, never over its "
                                   "reference; nothing written"_s);
        return false;
    }
    StringTable &table = synced.table;
    synced.path = path;
    if (!readTableToRewrite(path, output, table, settings.write.allowLossy, console))
        return false;
    if (settings.dropObsolete) {
        // The removed entries are owned by the returned container. Their keys are copied out, and
        // the entries go away when the loop ends.
        for (const std::unique_ptr<StringEntry> &entry : takeObsoleteKeys(table, reference))
            synced.removed.append(entry->key);
    }
    // Reads the key of each added entry; what is appended, and in what order, is up to
    // addMissingKeys.
    for (const StringEntry *entry : addMissingKeys(table, reference, settings.fill))
        synced.added.append(entry->key);
    // The && skips orderLikeReference without --order. With --order, reordered is true only when
    // that call returns true.
    synced.reordered = settings.order && orderLikeReference(table, reference);
    // Run after every change to the table, so the pairs point at the entries as they will be
    // written.
    synced.otherForms = keysInOtherNormalization(table, reference);
    return writeOutputTable(output, table, settings.write, console);
}

QJsonObject jsonOf(const SyncedFile &synced)
{
    QJsonArray kept;
    for (const NormalizationPair &pair : synced.otherForms)
        kept.append(
            QJsonObject{{u"key"_s, pair.entry->key}, {u"reference"_s, pair.reference->key}});
    // The same object serves a single FILE and, wrapped in an array, several FILEs.
    return {{u"file"_s, synced.path},
            {u"removed"_s, QJsonArray::fromStringList(synced.removed)},
            {u"added"_s, QJsonArray::fromStringList(synced.added)},
            {u"normalization"_s, kept},
            {u"reordered"_s, synced.reordered}};
}

void printLines(const SyncedFile &synced, ToolConsole &console)
{
    for (const QString &key : synced.removed)
        console.printLine(QString(u"- "_s + singleLineText(key)));
    for (const QString &key : synced.added)
        console.printLine(QString(u"+ "_s + singleLineText(key)));
    // Each line names the translation's key and the reference's key, and says how their
    // normalizations differ. The whole line is made single-line afterwards, so breaks in either
    // key cannot split it.
    for (const NormalizationPair &pair : synced.otherForms)
        console.printLine(singleLineText(
            QString(u"= "_s + pair.entry->key + u": kept, neither dropped nor added: "_s +
                    normalizationDetail(pair.entry->key, pair.reference->key))));
}

} // namespace

ToolCommand syncCommand()
{
    ToolCommand command;
    command.name = u"sync"_s;
    command.synopsis = u"REF FILE... [-o OUTPUT] [--fill empty|reference] [--drop-obsolete] "
                       "[--order reference] [--allow-lossy] [--force] [--json]"_s;
    command.description =
        u"Brings each translation FILE up to date with the reference REF in one step, as the "
        "editor's commands do: with --drop-obsolete removes the entries whose key REF lacks; "
        "appends an entry for every key of REF that FILE lacks, in REF's order; with --order "
        "reference orders the entries like REF. Prints \"- KEY\" for each entry removed and "
        "\"+ KEY\" for each added. A key that REF holds in another Unicode normalization "
        "(\"caf\u00E9\" "
        "with U+00E9, or with e and U+0301) is kept and not added again, and printed as \"= KEY: "
        "...\", naming both forms. When the table goes to standard output (-o -), these lines "
        "go to standard error. Without -o, each FILE is rewritten in place, atomically; -o takes "
        "one "
        "FILE. With several FILEs, each one's lines follow a line \"FILE:\", and --json prints "
        "an array of the objects one FILE gets. The exit status is the worst of the FILEs'."_s;
    command.options = {outputOption(),     fillOption(),  dropObsoleteOption(), orderOption(),
                       allowLossyOption(), forceOption(), jsonResultOption()};
    command.arguments = {{u"REF"_s, u"The reference table."_s},
                         {u"FILE"_s, u"The translations to bring up to date."_s}};
    command.minimumArguments = 2;
    command.maximumArguments = -1;
    command.files = [](const QCommandLineParser &parser) {
        const QStringList paths = parser.positionalArguments();
        // The files written are the -o values when given. Otherwise they are the FILEs themselves,
        // since each is rewritten in place.
        return CommandFiles{paths, parser.isSet(outputOption()) ? parser.values(outputOption())
                                                                : paths.mid(1)};
    };
    command.run = [](const QCommandLineParser &parser, ToolConsole &console) -> int {
        SyncSettings settings;
        if (!readSyncOptions(parser, settings.fill, settings.order, console))
            return ExitFailure;
        settings.dropObsolete = parser.isSet(dropObsoleteOption());
        settings.write = writeOptionsOf(parser);
        const QStringList paths = parser.positionalArguments();
        const QStringList files = paths.mid(1);
        // Refused before REF is read, so a bad -o use writes nothing.
        if (files.size() > 1 && parser.isSet(outputOption())) {
            console.report(u"-o writes one translation; give one FILE with it, or none to "
                           "rewrite each FILE in place"_s);
            return ExitFailure;
        }
        StringTable reference;
        if (!readInputTable(paths[0], reference, console))
            return ExitFailure;
        const bool json = parser.isSet(jsonResultOption());
        const bool grouped = files.size() > 1;
        QJsonArray objects;
        bool failed = false;
        for (const QString &path : files) {
            SyncedFile synced;
            // The output path is worked out per FILE: -o when given, otherwise the FILE itself.
            if (!syncFile(path, outputPathOf(parser, path), reference, paths[0], settings, synced,
                          console)) {
                failed = true;
                continue;
            }
            // With --json nothing is printed per FILE; the objects are written together after the
            // loop.
            if (json) {
                objects.append(jsonOf(synced));
                continue;
            }
            // The "FILE:" header is printed only with several FILEs, so the lines of one FILE need
            // none.
            if (grouped)
                console.printLine(QString(singleLineText(path) + u":"_s));
            printLines(synced, console);
        }
        // Nothing is written when every FILE failed. A single FILE gives one object, and several
        // give an array, which leaves out the FILEs that failed.
        if (json && !objects.isEmpty())
            console.results().write(grouped ? QJsonDocument(objects).toJson()
                                            : QJsonDocument(objects.first().toObject()).toJson());
        return failed ? ExitFailure : ExitSuccess;
    };
    return command;
}

} // namespace Quillet
