#pragma once

#include "tools/translationchecks.h"

#include <QList>
#include <QString>

namespace Quillet {

// What check --against found in each translation, as every report format shows it.

// One finding.
struct ReportedFinding
{
    TranslationCheck check;
    QString key;        // the entry's key as the table holds it
    int entry = 0;      // the entry's position counting from 1; 0 for a missing key
    QString message;    // the detail, as findingDetail words it
    bool known = false; // held by the baseline: shown, but never failing the run
};

// A translation that was read and checked, named as on the command line.
struct CheckedFile
{
    QString path;
    QList<ReportedFinding> findings;
};

// From which severity on a finding fails the run.
enum class FailLevel { Error, Warning, Never };

struct CheckReport
{
    QList<CheckedFile> files;
    TranslationChecks checked; // the kinds that were looked for: --ignore and --since decide
    FailLevel failOn = FailLevel::Error;
    bool withBaseline = false;
};

// Whether the finding fails the run: not known, and of a severity at or above the level.
bool failsRun(const ReportedFinding &finding, FailLevel failOn);
// Whether any finding of the report does.
bool reportFails(const CheckReport &report);

// How many findings of the files are of `severity`.
qsizetype countOf(const QList<CheckedFile> &files, Severity severity);
// "2 errors, 1 warning" for the findings of the files.
QString severityCounts(const QList<CheckedFile> &files);

} // namespace Quillet
