/*
 * Keeps spell checking in step with the document. The language comes from the table's file name
 * unless the user chose one, and the speller comes from the dictionaries handed in. The speller is
 * fed the words of the word list beside the table, plus those accepted while the document was
 * untitled. Each change of name, language or dictionaries goes through checkIn, which builds the
 * speller again. useDictionaries, chooseLanguage, addToWordList and documentRenamed (when
 * something changed) then call showChanges so marks and underlines are worked out again. Words
 * added while untitled wait in runWords until documentRenamed gives them a word list to be saved
 * into.
 */
#include "spelling.h"

#include "editorstate.h"
#include "editorview.h"
#include "entryfields.h"
#include "failurereport.h"
#include "failuretext.h"
#include "formats/binaryformat.h"
#include "interfacetext.h"
#include "languagenames.h"
#include "requesters.h"
#include "tools/languageset.h"

#include <QDir>

using namespace Qt::StringLiterals;

#include <utility>

namespace Quillet {

namespace {

// The language a table's name gives it, as a language set reads the reference's: the tag its
// base name ends with ("app-fr"), else the tag its folder is named by ("fr/app").
QString languageOfName(const QString &tablePath)
{
    // An empty path gives no language rather than asking the language set about an empty name.
    return tablePath.isEmpty() ? QString() : languageSetOf(tablePath, {}).referenceLanguage;
}

} // namespace

Spelling::Spelling(EditorState &state, EditorView &view, EntryFields &fields,
                   Requesters &requesters)
    : state(state), view(view), fields(fields), requesters(requesters)
{}

Spelling::~Spelling() = default;

QString Spelling::text(QStringView key) const
{
    return interfaceText(state.catalogueTable, key);
}

void Spelling::useDictionaries(std::unique_ptr<Dictionaries> found)
{
    dictionaries = std::move(found);
    // A language the user chose outlasts new dictionaries; otherwise the name's tag decides, so
    // "app-fr" checks in "fr".
    checkIn(languageChosen ? checkedLanguage : languageOfName(tablePath()));
    showChanges();
}

QString Spelling::tablePath() const
{
    // An untitled document has an empty documentBase, so it has no table path, no word list and no
    // language from its name.
    return state.documentBase.isEmpty() ? QString() : binaryFileFormat.fileName(state.documentBase);
}

QString Spelling::wordListPath() const
{
    const QString table = tablePath();
    return table.isEmpty() ? QString() : WordListFile::pathFor(table);
}

void Spelling::documentTaken()
{
    // The user's choice and the run's words belong to the document before, so they go before the
    // new name is followed.
    languageChosen = false;
    runWords.clear();
    followName();
}

void Spelling::documentRenamed()
{
    // Taken before, so the marks are worked out again only when the language or the accepted words
    // differ after the rename.
    const QString languageBefore = checkedLanguage;
    const QStringList wordsBefore = wordList.words();
    // followName runs first so that checkIn still sees runWords and the new speller accepts them;
    // keepRunWords then moves them into the new name's list.
    followName();
    keepRunWords();
    if (dictionaries && (checkedLanguage != languageBefore || wordList.words() != wordsBefore))
        showChanges();
}

void Spelling::keepRunWords()
{
    const QString path = wordListPath();
    // Still untitled: the run's words stay in runWords for a later name.
    if (path.isEmpty())
        return;
    // The words accepted while the table had no name go into its word list once it has one, as the
    // status bar said they would.
    for (const QString &word : std::exchange(runWords, {})) {
        // std::exchange has already emptied runWords, so after a failed write the words not yet
        // written are not kept for a later save; the speller still accepts them for the run.
        if (const WriteResult written = wordList.addAndSave(word, path); !written.ok) {
            reportFailure(requesters, state.catalogueTable, u"TEXT_SAVE_ERROR",
                          QDir::toNativeSeparators(path),
                          writeFailureText(state.catalogueTable, written));
            return;
        }
    }
}

void Spelling::followName()
{
    // Reset first, so a list of the name before leaves no words behind when the new name has no
    // list or it cannot be read.
    wordList = WordListFile();
    // A word list that cannot be read adds no words; the dictionary still checks.
    if (const QString path = wordListPath(); !path.isEmpty())
        (void)wordList.read(path);
    checkIn(languageChosen ? checkedLanguage : languageOfName(tablePath()));
}

void Spelling::checkIn(const QString &tag)
{
    checkedLanguage = tag;
    // The speller before is dropped ahead of the lookup, so an empty tag or a missing dictionary
    // leaves spelling off.
    speller.reset();
    if (dictionaries && !tag.isEmpty()) {
        if (std::unique_ptr<Speller> found = dictionaries->spellerFor(tag))
            speller = std::move(found);
        else if (!reportedMissing.contains(tag)) {
            reportedMissing.insert(tag);
            view.showStatusMessage(text(u"STATUS_NO_DICTIONARY")
                                       .replace(u"%1"_s, languageName(state.catalogueTable, tag)));
        }
    }
    if (speller) {
        // A new speller knows none of the accepted words, so those of the word list and of the run
        // are given to it each time.
        for (const QString &word : wordList.words() + runWords)
            speller->accept(word);
    }
}

void Spelling::chooseLanguage()
{
    const QStringList languages = dictionaries ? dictionaries->languages() : QStringList();
    // Row 0 is None, without a tooltip; each language row that follows has its tag as tooltip, so
    // row n stands for languages[n - 1].
    RowChoice choice{{text(u"HEADER_LANGUAGE")}, {{text(u"SPELLING_NONE")}}, {QString()}};
    for (const QString &tag : languages) {
        choice.rows.append({languageName(state.catalogueTable, tag)});
        choice.rowTips.append(tag);
    }
    const int chosen =
        requesters.askRow(text(u"WINDOW_SPELLING_LANGUAGE"), text(u"TEXT_SPELLING_LANGUAGE"),
                          choice, text(u"BUTTON_CHOOSE_LANGUAGE"));
    // -1 means the table was closed: the language stays as it was.
    if (chosen < 0)
        return;
    languageChosen = true;
    // With languages {"de", "fr"}, row 2 gives "fr" and row 0 gives "", which turns spelling off;
    // None still counts as chosen, so a rename does not bring the name's language back.
    checkIn(chosen == 0 ? QString() : languages.value(chosen - 1));
    showChanges();
}

QList<WordSpan> Spelling::unknownWordsIn(QStringView value, QStringView key)
{
    // The qualified name calls the free function of the same name, with the speller, rather than
    // this member.
    return speller ? Quillet::unknownWordsIn(value, key, *speller) : QList<WordSpan>();
}

bool Spelling::hasUnknownWords(QStringView key, QStringView value)
{
    return !unknownWordsIn(value, key).isEmpty();
}

QString Spelling::findingText(QStringView key, QStringView value)
{
    QStringList words;
    for (const WordSpan &span : unknownWordsIn(value, key)) {
        const QString word = spelledWord(value, span);
        // Each word is named once, in the order it first appears, however often it is unknown.
        if (!words.contains(word))
            words.append(word);
    }
    if (words.isEmpty())
        return {};
    return text(u"FINDING_SPELLING_WORDS").replace(u"%1"_s, words.join(text(u"WORD_SEPARATOR")));
}

QStringList Spelling::suggestionsFor(const QString &word)
{
    // mid caps the list even when the speller gives back more than it was asked for.
    return speller ? speller->suggestionsFor(word, mostSuggestions).mid(0, mostSuggestions)
                   : QStringList();
}

void Spelling::addToWordList(const QString &word)
{
    // No word is accepted while spelling is off, nor an empty one.
    if (!speller || word.isEmpty())
        return;
    speller->accept(word);
    const QString path = wordListPath();
    if (path.isEmpty()) {
        runWords.append(word);
        view.showStatusMessage(text(u"STATUS_WORD_FOR_RUN").replace(u"%1"_s, word));
    } else if (const WriteResult written = wordList.addAndSave(word, path); !written.ok) {
        reportFailure(requesters, state.catalogueTable, u"TEXT_SAVE_ERROR",
                      QDir::toNativeSeparators(path),
                      writeFailureText(state.catalogueTable, written));
    }
    // Worked out again even after a failed write, since the speller already accepts the word.
    showChanges();
}

void Spelling::showChanges()
{
    view.refreshMarks();
    fields.refreshSpelling();
}

} // namespace Quillet
