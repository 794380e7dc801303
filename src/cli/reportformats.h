#pragma once

#include "checkreport.h"

#include <QByteArray>
#include <QStringView>

#include <optional>

namespace Quillet {

// The forms check --against gives its report in; each writer lives in a file of its own.
enum class ReportFormat { Text, Json, Sarif, JUnit, GitHub };

// The format named as --format takes it ("sarif"); none for an unknown name.
std::optional<ReportFormat> reportFormatNamed(QStringView name);

// For a person: a header line per file, its findings, then a summary line.
QByteArray textReport(const CheckReport &report);
// One JSON array of finding objects; also what --baseline reads back.
QByteArray jsonReport(const CheckReport &report);
// SARIF 2.1.0, for code scanning services.
QByteArray sarifReport(const CheckReport &report);
// JUnit XML: a test suite per file, a test case per file and check kind.
QByteArray junitReport(const CheckReport &report);
// GitHub Actions workflow commands, one per finding, which annotate the file.
QByteArray githubReport(const CheckReport &report);

QByteArray writtenReport(ReportFormat format, const CheckReport &report);

} // namespace Quillet
