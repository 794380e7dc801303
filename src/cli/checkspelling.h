#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

namespace Quillet {

class Speller;
class ToolConsole;

// check --spelling: the words of each FILE that the dictionary of its language does not know.

QCommandLineOption spellingOption();
QCommandLineOption languageOption();
QCommandLineOption wordsOption();
QList<QCommandLineOption> spellingOptions();

// The dictionaries of one run of check --spelling, one for each FILE.
class CheckSpelling
{
public:
    // Reads the options; false (reported) when --lang names no language, --lang or --words comes
    // without --spelling, or the --words file cannot be read.
    bool prepare(const QCommandLineParser &parser, ToolConsole &console);
    bool wanted() const { return asked; }

    // The dictionary for the table at `path` (checked against the reference at `referencePath`,
    // "" for none), accepting the words of --words and of the word list beside the table. Its
    // language is --lang's, else the one the table's name carries. None when the language is
    // unknown or no dictionary serves it: a note on standard error then says so and that the
    // table's spelling is skipped, once for each language. Never a failure.
    std::unique_ptr<Speller> spellerFor(const QString &referencePath, const QString &path,
                                        ToolConsole &console);
    // Whether any table got a dictionary, so that its spelling ran.
    bool ran() const { return spelled; }

private:
    bool asked = false;
    bool spelled = false;
    QString language;
    QStringList words;
    QSet<QString> missingNoted;
};

} // namespace Quillet
