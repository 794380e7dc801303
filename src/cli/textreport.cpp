/*
 * Renders a check report as UTF-8 text. Each file gets a header line with its severity counts or
 * "no findings", then one indented line per finding. A closing line gives the totals over all
 * files, and the number of known findings when there are any.
 */
#include "reportformats.h"
#include "terminaltext.h"

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

QString findingLine(const ReportedFinding &finding)
{
    // The key goes through singleLineText; the check name, severity and message are appended as
    // they are.
    return u"  "_s + singleLineText(finding.key) + u": "_s + translationCheckName(finding.check) +
           u": "_s + severityName(severityOf(finding.check)) +
           (finding.known ? u" (known)"_s : QString()) + u": "_s + finding.message;
}

} // namespace

QByteArray textReport(const CheckReport &report)
{
    QString text;
    qsizetype known = 0;
    for (const CheckedFile &file : report.files) {
        text += singleLineText(file.path) + u": "_s +
                (file.findings.isEmpty() ? u"no findings"_s : severityCounts({file})) + u'\n';
        for (const ReportedFinding &finding : file.findings) {
            text += findingLine(finding) + u'\n';
            known += finding.known ? 1 : 0;
        }
    }
    const qsizetype fileCount = report.files.size();
    // The plural follows the count: one file gives "in 1 file", none gives "in 0 files".
    text += severityCounts(report.files) + u" in "_s + QString::number(fileCount) +
            (fileCount == 1 ? u" file"_s : u" files"_s);
    if (known > 0)
        text += u", "_s + QString::number(known) + u" of them known"_s;
    return text.append(u'\n').toUtf8();
}

} // namespace Quillet
