/*
 * Builds a SARIF log from a check report: one run whose tool driver lists every check kind as a
 * rule, and one result per finding, with files in report order. Each result names its rule by id
 * and also by its index in translationCheckOrder. Because rules() is built from that same order,
 * the two always agree. Each result gets a baseline state only when the report was made against a
 * baseline, so a plain check carries none.
 */
#include "findingtext.h"
#include "reportformats.h"
#include "terminaltext.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

QString levelOf(TranslationCheck check)
{
    // A rule's default level and a result's level both come from here, so they always match for
    // the same check.
    return severityName(severityOf(check)).toString();
}

// Every check kind as a rule, so that a service can name and describe each.
QJsonArray rules()
{
    QJsonArray rules;
    for (const TranslationCheck check : translationCheckOrder())
        rules.append(
            QJsonObject{{u"id"_s, translationCheckName(check).toString()},
                        {u"shortDescription"_s, QJsonObject{{u"text"_s, checkSummary(check)}}},
                        {u"defaultConfiguration"_s, QJsonObject{{u"level"_s, levelOf(check)}}}});
    return rules;
}

// The file as a URI reference: a relative path stays relative, so that a service finds it in the
// checked-out repository; each segment is percent-encoded as a URI needs.
QString artifactUri(const QString &path)
{
    // Backslashes become slashes before the path is tested and encoded, so "fr\app.json" is
    // written as "fr/app.json".
    const QString cleaned = QDir::fromNativeSeparators(path);
    if (QDir::isAbsolutePath(cleaned))
        return QUrl::fromLocalFile(cleaned).toString(QUrl::FullyEncoded);
    // The slash is left unencoded, so "my dir/app.json" becomes "my%20dir/app.json" and keeps its
    // segments.
    return QString::fromLatin1(QUrl::toPercentEncoding(cleaned, "/"));
}

QJsonObject resultOf(const QString &uri, const ReportedFinding &finding, bool withBaseline)
{
    // A finding has no line or column here: it points at the file, and it points at its key as a
    // logical location of kind member.
    const QJsonObject location{
        {u"physicalLocation"_s, QJsonObject{{u"artifactLocation"_s, QJsonObject{{u"uri"_s, uri}}}}},
        {u"logicalLocations"_s,
         QJsonArray{QJsonObject{{u"name"_s, finding.key}, {u"kind"_s, u"member"_s}}}}};
    QJsonObject result{{u"ruleId"_s, translationCheckName(finding.check).toString()},
                       {u"ruleIndex"_s, translationCheckOrder().indexOf(finding.check)},
                       {u"level"_s, levelOf(finding.check)},
                       {u"message"_s, QJsonObject{{u"text"_s, QString(singleLineText(finding.key) +
                                                                      u": "_s + finding.message)}}},
                       {u"locations"_s, QJsonArray{location}}};
    if (withBaseline)
        result.insert(u"baselineState"_s, finding.known ? u"unchanged"_s : u"new"_s);
    return result;
}

} // namespace

QByteArray sarifReport(const CheckReport &report)
{
    QJsonArray results;
    for (const CheckedFile &file : report.files) {
        const QString uri = artifactUri(file.path);
        for (const ReportedFinding &finding : file.findings)
            results.append(resultOf(uri, finding, report.withBaseline));
    }
    const QJsonObject driver{{u"name"_s, u"quillet-tool"_s},
                             {u"version"_s, QCoreApplication::applicationVersion()},
                             {u"rules"_s, rules()}};
    const QJsonObject run{{u"tool"_s, QJsonObject{{u"driver"_s, driver}}}, {u"results"_s, results}};
    // toJson writes indented JSON, with the schema and version at top level and a single run.
    return QJsonDocument(
               QJsonObject{{u"$schema"_s, u"https://json.schemastore.org/sarif-2.1.0.json"_s},
                           {u"version"_s, u"2.1.0"_s},
                           {u"runs"_s, QJsonArray{run}}})
        .toJson();
}

} // namespace Quillet
