/*
 * Decides whether a check report fails the run and counts its findings by severity for the
 * summary. failsRun judges one finding against the --fail-on level, reportFails asks that of every
 * finding of every file, and severityCounts words the counts that countOf gives.
 */
#include "checkreport.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

QString counted(qsizetype count, const QString &singular)
{
    // counted(1, "error") gives "1 error"; counted(0, "warning") gives "0 warnings".
    return QString::number(count) + u' ' + singular + (count == 1 ? QString() : u"s"_s);
}

} // namespace

bool failsRun(const ReportedFinding &finding, FailLevel failOn)
{
    // A finding the baseline holds never fails, whatever the level.
    if (finding.known)
        return false;
    switch (failOn) {
    case FailLevel::Error:
        return severityOf(finding.check) == Severity::Error;
    case FailLevel::Warning:
        // At warning, every finding fails, errors included.
        return true;
    case FailLevel::Never:
        // Never falls through to false.
        break;
    }
    return false;
}

bool reportFails(const CheckReport &report)
{
    return std::any_of(report.files.begin(), report.files.end(),
                       [&report](const CheckedFile &file) {
                           return std::any_of(file.findings.begin(), file.findings.end(),
                                              [&report](const ReportedFinding &finding) {
                                                  return failsRun(finding, report.failOn);
                                              });
                       });
}

qsizetype countOf(const QList<CheckedFile> &files, Severity severity)
{
    qsizetype count = 0;
    for (const CheckedFile &file : files)
        count += std::count_if(file.findings.begin(), file.findings.end(),
                               [severity](const ReportedFinding &finding) {
                                   return severityOf(finding.check) == severity;
                               });
    return count;
}

QString severityCounts(const QList<CheckedFile> &files)
{
    return counted(countOf(files, Severity::Error), u"error"_s) + u", "_s +
           counted(countOf(files, Severity::Warning), u"warning"_s);
}

} // namespace Quillet
