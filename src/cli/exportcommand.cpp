/*
 * Defines the export command, which reads a reference table and its translation, builds an
 * exchange document from them and writes it in the format chosen by the output name's ending. run
 * checks -o, --only and the output ending before either table is read, so a bad command line
 * touches no file. The languages come from the two paths by the language-set rules. The findings
 * come from the same checks as check --against, and noteOf turns each into a note. After a
 * successful write, summaryOf gives the count of units per status.
 */
#include "commandfiles.h"
#include "findingtext.h"
#include "formats/binaryformat.h"
#include "formats/exchangeformat.h"
#include "formats/textformat.h"
#include "table/stringtable.h"
#include "toolcommand.h"
#include "tools/exchangeexport.h"
#include "tools/languageset.h"

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

QCommandLineOption onlyOption()
{
    return QCommandLineOption(u"only"_s,
                              u"Which entries go out: all of them (the default), so the "
                              "translator sees the finished ones around the rest; "
                              "needs-work, those missing, empty or left as REF has them; "
                              "problems, those and the ones a check finds fault with."_s,
                              u"needs-work|problems|all"_s);
}

QCommandLineOption exportOutputOption()
{
    return QCommandLineOption({u"o"_s, u"output"_s},
                              u"The file to write, in the format of its ending: .xlf or .xliff "
                              "(XLIFF 1.2), .po (gettext), .csv or .xlsx."_s,
                              u"OUT"_s);
}

// The languages of the reference and its translation, as the language-set rules read them from
// the names; empty where a name carries none.
struct ExportLanguages
{
    QString source;
    QString target;
};

ExportLanguages languagesOf(const QString &referencePath, const QString &path)
{
    // Only the first member is consulted. An empty member list yields an empty target, which run
    // reports as a warning without stopping.
    const LanguageSet set = languageSetOf(referencePath, {path});
    return {set.referenceLanguage,
            set.members.isEmpty() ? QString() : set.members.first().language};
}

// "check: severity: detail", a finding as check --against reports it after the key.
QString noteOf(const TranslationFinding &finding)
{
    return translationCheckName(finding.check) + u": "_s + severityName(severityOf(finding.check)) +
           u": "_s + findingDetail(finding);
}

// "N entries: N needs-work, N problem, N done", what went out.
QString summaryOf(const ExchangeDocument &document)
{
    // Indexed by int(status): for counts to hold them, the three statuses listed below must have
    // the values 0, 1 and 2.
    int counts[3] = {0, 0, 0};
    for (const ExchangeUnit &unit : document.units)
        ++counts[int(unit.status)];
    // The print order is fixed here, not by the enum's numbering. For example, 2 needs-work, 0
    // problem and 5 done units give "7 entries: 2 needs-work, 0 problem, 5 done".
    const ExchangeStatus statuses[3] = {ExchangeStatus::NeedsWork, ExchangeStatus::Problem,
                                        ExchangeStatus::Done};
    QStringList parts;
    for (const ExchangeStatus status : statuses)
        parts.append(QString::number(counts[int(status)]) + u" "_s + exchangeStatusName(status));
    const qsizetype total = document.units.size();
    // Only a total of exactly 1 takes the singular, so an empty document reads "0 entries: …".
    return QString::number(total) + (total == 1 ? u" entry: "_s : u" entries: "_s) +
           parts.join(u", "_s);
}

} // namespace

ToolCommand exportCommand()
{
    ToolCommand command;
    command.name = u"export"_s;
    command.synopsis = u"REF FILE -o OUT [--only needs-work|problems|all] [--force]"_s;
    command.description =
        u"Writes the translation FILE of the reference REF for a translator's tool: one entry "
        "per key of REF in REF's order (the first of a repeated key) with REF's value as the "
        "source, FILE's as the translation (empty where FILE lacks the key), its status "
        "(needs-work, problem or done) and what the checks of check --against find in it. The "
        "languages are read from the names as stats reads them. Prints how many entries went "
        "out of each status."_s;
    QCommandLineOption force = forceOption();
    force.setDescription(u"Replace an OUT that would not keep its owner, group or other names, "
                         "or that is read-only."_s);
    command.options = {exportOutputOption(), onlyOption(), force};
    command.arguments = {{u"REF"_s, u"The reference table."_s}, {u"FILE"_s, u"Its translation."_s}};
    command.minimumArguments = 2;
    command.maximumArguments = 2;
    command.run = [](const QCommandLineParser &parser, ToolConsole &console) -> int {
        // -o is declared as an ordinary option, so the parser does not require it; it is checked
        // here before anything is read.
        if (!parser.isSet(exportOutputOption())) {
            console.report(u"export needs -o OUT, the file to write"_s);
            return ExitFailure;
        }
        const QString onlyName = parser.value(onlyOption());
        // An absent --only gives an empty value and means All. Any other text must be a name
        // exportChoiceNamed accepts; otherwise the optional is empty and the command fails.
        const std::optional<ExportChoice> choice =
            onlyName.isEmpty() ? ExportChoice::All : exportChoiceNamed(onlyName);
        if (!choice) {
            console.report(u"--only takes needs-work, problems or all, not \""_s + onlyName +
                           u"\""_s);
            return ExitFailure;
        }
        const QStringList paths = parser.positionalArguments();
        const QString output = parser.value(exportOutputOption());
        // A table's ending is none of an exchange file's, so OUT is never one of the tables.
        if (!exchangeFormatOf(output)) {
            console.report(output,
                           u"unknown format; export writes .xlf, .xliff, .po, .csv or .xlsx"_s);
            return ExitFailure;
        }
        StringTable reference;
        StringTable table;
        // The || short-circuits, so the translation is not read when the reference could not be.
        if (!readInputTable(paths[0], reference, console) ||
            !readInputTable(paths[1], table, console))
            return ExitFailure;
        const ExportLanguages languages = languagesOf(paths[0], paths[1]);
        // A missing target language only warns; the export goes on with an empty target.
        if (languages.target.isEmpty())
            console.report(paths[1], u"has no language tag beside "_s + paths[0] +
                                         u"; the exported file names no target language"_s);
        // The checks run as check --against runs them by default: no length limit, no spelling,
        // nothing outdated. Each finding is a note as the text report words it.
        ExportRequest request{*choice, languages.source, languages.target, {}, noteOf};
        // The checks' settings get the translation's language, which is empty when none was read
        // from the names.
        request.settings.language = languages.target;
        const ExchangeDocument document =
            exchangeDocumentOf(table, reference, {textFileFormat, binaryFileFormat}, request);
        const WriteResult result =
            writeExchangeFile(output, document,
                              parser.isSet(forceOption()) ? ReplacePolicy::ReplaceAnyway
                                                          : ReplacePolicy::KeepOrRefuse);
        if (!result.ok) {
            console.report(output, result.reason == WriteFailure::WouldChangeFile
                                       ? result.error + u" (--force replaces it anyway)"_s
                                       : result.error);
            return ExitFailure;
        }
        // The summary is printed only after a successful write, and counts every unit the document
        // holds.
        console.printLine(summaryOf(document));
        return ExitSuccess;
    };
    return command;
}

} // namespace Quillet
