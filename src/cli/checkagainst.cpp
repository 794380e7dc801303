#include "checkagainst.h"

#include "commandfiles.h"
#include "entrymessages.h"
#include "findingtext.h"
#include "formats/binaryformat.h"
#include "formats/textformat.h"
#include "table/stringtable.h"
#include "toolconsole.h"
#include "tools/translationchecks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

// Sets `wanted` to every check that --ignore leaves; false (reported) for an unknown name.
bool wantedChecks(const QCommandLineParser &parser, TranslationChecks &wanted, ToolConsole &console)
{
    wanted = allTranslationChecks;
    for (const QString &list : parser.values(ignoreOption())) {
        for (const QString &name : list.split(u',', Qt::SkipEmptyParts)) {
            const TranslationChecks named = translationCheckNamed(name.trimmed());
            if (!named) {
                console.report(u"unknown check \""_s + name +
                               u"\" for --ignore (see quillet-tool check --help)"_s);
                return false;
            }
            wanted &= ~named;
        }
    }
    return true;
}

QJsonObject findingObject(const QString &file, const TranslationFinding &finding)
{
    return {{u"file"_s, file},
            {u"key"_s, findingKey(finding).toString()},
            {u"entry"_s, finding.entry ? QJsonValue(finding.number) : QJsonValue()},
            {u"check"_s, translationCheckName(finding.check).toString()},
            {u"failure"_s, isFailure(finding.check)},
            {u"message"_s, findingDetail(finding)}};
}

} // namespace

QCommandLineOption againstOption()
{
    return QCommandLineOption(
        u"against"_s, u"Check each FILE as a translation of the reference table REF."_s, u"REF"_s);
}

QCommandLineOption ignoreOption()
{
    return QCommandLineOption(
        u"ignore"_s,
        u"With --against: skip these kinds of finding, named as printed (placeholders, "
        "access-keys, lines, spaces, ending, empty, untranslated, missing, obsolete, repeated, "
        "text-format, binary-format, normalization), separated by commas."_s,
        u"CHECK[,CHECK]"_s);
}

QCommandLineOption jsonResultOption()
{
    return QCommandLineOption(u"json"_s,
                              u"Print the results as one JSON document instead of lines."_s);
}

int runCheckAgainst(const QCommandLineParser &parser, ToolConsole &console)
{
    TranslationChecks wanted;
    if (!wantedChecks(parser, wanted, console))
        return ExitFailure;
    StringTable reference;
    if (!readInputTable(parser.value(againstOption()), reference, console))
        return ExitFailure;
    const bool json = parser.isSet(jsonResultOption());
    QJsonArray objects;
    bool failed = false;
    bool found = false;
    for (const QString &path : parser.positionalArguments()) {
        StringTable table;
        if (!readInputTable(path, table, console)) {
            failed = true;
            continue;
        }
        for (const TranslationFinding &finding :
             checkTranslation(table, &reference, {textFileFormat, binaryFileFormat}, wanted)) {
            found = found || isFailure(finding.check);
            if (json) {
                objects.append(findingObject(path, finding));
                continue;
            }
            console.printLine(singleLineText(QString(path + u": "_s + findingKey(finding) +
                                                     u": "_s + translationCheckName(finding.check) +
                                                     u": "_s + findingDetail(finding))));
        }
    }
    if (json)
        console.results().write(QJsonDocument(objects).toJson());
    return failed ? ExitFailure : found ? ExitFound : ExitSuccess;
}

} // namespace Quillet
