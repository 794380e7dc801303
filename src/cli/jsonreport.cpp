/*
 * Turns a check report into a JSON array with one object per finding, across all checked files in
 * report order. Each object carries the file, key, check name, severity, whether the finding fails
 * the run under report.failOn, whether it is known, and the message.
 */
#include "reportformats.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace Quillet {

QByteArray jsonReport(const CheckReport &report)
{
    QJsonArray objects;
    for (const CheckedFile &file : report.files) {
        // An entry number of zero or less is written as JSON null rather than a number.
        for (const ReportedFinding &finding : file.findings)
            objects.append(QJsonObject{
                {u"file"_s, file.path},
                {u"key"_s, finding.key},
                {u"entry"_s, finding.entry > 0 ? QJsonValue(finding.entry) : QJsonValue()},
                {u"check"_s, translationCheckName(finding.check).toString()},
                {u"severity"_s, severityName(severityOf(finding.check)).toString()},
                {u"failure"_s, failsRun(finding, report.failOn)},
                {u"known"_s, finding.known},
                {u"message"_s, finding.message}});
    }
    return QJsonDocument(objects).toJson();
}

} // namespace Quillet
