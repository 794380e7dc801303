#include "reportformats.h"
#include "terminaltext.h"

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

// A workflow command ends at the end of its line, and its properties at "," and "::"; so, as
// GitHub's own toolkit does, "%", CR and LF are percent-encoded in the message, and ":" and ","
// too in a property. What would still act on the terminal of a log is escaped after that.
QString escapedData(QStringView text)
{
    QString out = text.toString();
    out.replace(u"%"_s, u"%25"_s).replace(u"\r"_s, u"%0D"_s).replace(u"\n"_s, u"%0A"_s);
    return singleLineText(out);
}

QString escapedProperty(QStringView text)
{
    return escapedData(text).replace(u":"_s, u"%3A"_s).replace(u","_s, u"%2C"_s);
}

// A known finding stays visible as a notice, which fails no check run.
QString commandOf(const ReportedFinding &finding)
{
    if (finding.known)
        return u"notice"_s;
    return severityName(severityOf(finding.check)).toString();
}

} // namespace

QByteArray githubReport(const CheckReport &report)
{
    QString text;
    for (const CheckedFile &file : report.files) {
        const QString path = escapedProperty(file.path);
        for (const ReportedFinding &finding : file.findings) {
            const QString title = u"quillet "_s + translationCheckName(finding.check) +
                                  (finding.known ? u" (known)"_s : QString());
            text += u"::"_s + commandOf(finding) + u" file="_s + path + u",title="_s +
                    escapedProperty(title) + u"::"_s + escapedData(finding.key) + u": "_s +
                    escapedData(finding.message) + u'\n';
        }
    }
    return text.toUtf8();
}

} // namespace Quillet
