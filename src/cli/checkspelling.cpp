#include "checkspelling.h"

#include "formats/wordlistfile.h"
#include "toolconsole.h"
#include "tools/hunspellspeller.h"
#include "tools/languageset.h"

#include <QFileInfo>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

// The language of the table at `path`: the tag its name carries relative to the reference's name,
// else the one its own name or folder ends with ("app-fr", "fr/app").
QString languageOfTable(const QString &referencePath, const QString &path)
{
    const QString tag = referencePath.isEmpty() ? QString() : languageTagOf(referencePath, path);
    return tag.isEmpty() ? languageSetOf(path, {}).referenceLanguage : tag;
}

// "French (fr)", or the tag alone for a language Qt cannot name.
QString languageInWords(const QString &tag)
{
    const QLocale::Language language = QLocale(tag).language();
    if (language == QLocale::C || language == QLocale::AnyLanguage)
        return tag;
    return QLocale::languageToString(language) + u" ("_s + tag + u")"_s;
}

// Reads the word list at `path` into `words`; false (reported) when it exists but cannot be read.
bool addWordsFrom(const QString &path, QStringList &words, ToolConsole &console)
{
    WordListFile list;
    const ReadResult result = list.read(path);
    if (!result.ok) {
        console.report(path, result.error);
        return false;
    }
    words += list.words();
    return true;
}

} // namespace

QCommandLineOption spellingOption()
{
    return QCommandLineOption(u"spelling"_s,
                              u"Also report the words of each value that the dictionary of the "
                              "table's language does not know (spelling, a warning)."_s);
}

QCommandLineOption languageOption()
{
    return QCommandLineOption(u"lang"_s,
                              u"With --spelling: the tables' language, such as fr or pt-BR, "
                              "instead of the tag their names carry."_s,
                              u"L"_s);
}

QCommandLineOption wordsOption()
{
    return QCommandLineOption(u"words"_s,
                              u"With --spelling: accept the words of FILE (UTF-8, one a line) "
                              "besides those of TABLE.words.txt beside each table."_s,
                              u"FILE"_s);
}

QList<QCommandLineOption> spellingOptions()
{
    return {spellingOption(), languageOption(), wordsOption()};
}

bool CheckSpelling::prepare(const QCommandLineParser &parser, ToolConsole &console)
{
    asked = parser.isSet(spellingOption());
    for (const QCommandLineOption &option : {languageOption(), wordsOption()}) {
        if (parser.isSet(option) && !asked) {
            console.report(u"--"_s + option.names().constFirst() + u" needs --spelling"_s);
            return false;
        }
    }
    if (parser.isSet(languageOption())) {
        language = normalizedLanguageTag(parser.value(languageOption()));
        if (language.isEmpty()) {
            console.report(u"--lang takes a language tag such as fr or pt-BR, not \""_s +
                           parser.value(languageOption()) + u"\""_s);
            return false;
        }
    }
    if (parser.isSet(wordsOption())) {
        const QString path = parser.value(wordsOption());
        // A list the user names must be there; only the one beside a table may be missing.
        if (!QFileInfo::exists(path)) {
            console.report(path, u"cannot open: no such file"_s);
            return false;
        }
        return addWordsFrom(path, words, console);
    }
    return true;
}

std::unique_ptr<Speller> CheckSpelling::spellerFor(const QString &referencePath,
                                                   const QString &path, ToolConsole &console)
{
    if (!asked)
        return nullptr;
    const QString tag = language.isEmpty() ? languageOfTable(referencePath, path) : language;
    if (tag.isEmpty()) {
        console.report(path, u"its language is unknown (its name carries no language tag; see "
                             "--lang); spelling skipped"_s);
        return nullptr;
    }
    SpellerOpening opening = HunspellSpeller::open(tag);
    if (!opening.speller) {
        if (!missingNoted.contains(tag)) {
            missingNoted.insert(tag);
            console.report(u"no "_s + languageInWords(tag) + u" dictionary found in "_s +
                           opening.searched.join(u", "_s) + u"; spelling skipped"_s);
        }
        return nullptr;
    }
    QStringList accepted = words;
    // A word list beside the table that cannot be read is named, and the spelling goes on
    // without it. Standard input has nothing beside it.
    if (path != u"-")
        addWordsFrom(WordListFile::pathFor(path), accepted, console);
    for (const QString &word : std::as_const(accepted))
        opening.speller->accept(word);
    spelled = true;
    return std::move(opening.speller);
}

} // namespace Quillet
