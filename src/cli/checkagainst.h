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

// Runs the checks of every FILE against the reference that --against names, printing one line
// (or JSON object) per finding; returns the exit status.
int runCheckAgainst(const QCommandLineParser &parser, ToolConsole &console);

} // namespace Quillet
