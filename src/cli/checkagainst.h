#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace Quillet {

class ToolConsole;

// check --against REF: each FILE checked as a translation of REF.

QCommandLineOption againstOption();
QCommandLineOption ignoreOption();
// --json for the commands that compare with a reference: the results as one JSON document.
QCommandLineOption jsonResultOption();
// How check --against reports, when it fails, what it knows already, and since when.
QCommandLineOption reportFormatOption();
QCommandLineOption failOnOption();
QCommandLineOption baselineOption();
QCommandLineOption writeBaselineOption();
QCommandLineOption sinceOption();
QCommandLineOption sinceTranslationOption();
// The length check's limits: --max-ratio turns it on.
QCommandLineOption maxRatioOption();
QCommandLineOption maxExtraOption();

// The options above that mean something only with --against.
QList<QCommandLineOption> againstOnlyOptions();

// Runs the checks of every FILE against the reference that --against names and writes the
// report in the chosen format; returns the exit status.
int runCheckAgainst(const QCommandLineParser &parser, ToolConsole &console);

} // namespace Quillet
