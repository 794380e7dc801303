/*
 * Maps the names --format takes to report formats and hands a check report to the writer of the
 * chosen format. reportFormatNamed searches the name table from the first entry on. writtenReport
 * switches over every enumerator and returns an empty array only for a value outside them.
 */
#include "reportformats.h"

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

struct FormatName
{
    ReportFormat format;
    QStringView name;
};

// Names are compared exactly, with no case folding, so "SARIF" or " sarif" gives no format.
constexpr FormatName formatNames[] = {{ReportFormat::Text, u"text"},
                                      {ReportFormat::Json, u"json"},
                                      {ReportFormat::Sarif, u"sarif"},
                                      {ReportFormat::JUnit, u"junit"},
                                      {ReportFormat::GitHub, u"github"}};

} // namespace

std::optional<ReportFormat> reportFormatNamed(QStringView name)
{
    for (const FormatName &entry : formatNames) {
        if (entry.name == name)
            return entry.format;
    }
    return std::nullopt;
}

QByteArray writtenReport(ReportFormat format, const CheckReport &report)
{
    switch (format) {
    case ReportFormat::Text:
        return textReport(report);
    case ReportFormat::Json:
        return jsonReport(report);
    case ReportFormat::Sarif:
        return sarifReport(report);
    case ReportFormat::JUnit:
        return junitReport(report);
    case ReportFormat::GitHub:
        return githubReport(report);
    }
    return {};
}

} // namespace Quillet
