#pragma once

#include "dictionaries.h"
#include "formats/wordlistfile.h"
#include "tools/speller.h"
#include "tools/spellingwords.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

namespace Quillet {

class EditorView;
class EntryFields;
class Requesters;
struct EditorState;

// The spelling of the document in its language: the language its file name's tag names (or the
// one the user chooses for the document in Tools → Spelling language…), that language's
// dictionary, and the word list beside the table ("<table>.words.txt"), whose words it accepts
// too. A language without a dictionary is said once in the status bar, and spelling is then off;
// it is never a failure. Until it is handed dictionaries, it checks nothing and says nothing.
class Spelling
{
public:
    Spelling(EditorState &state, EditorView &view, EntryFields &fields, Requesters &requesters);
    ~Spelling();

    // Checks with `found` from now on, the document in the language it had.
    void useDictionaries(std::unique_ptr<Dictionaries> found);
    // After a document was taken in (opened, imported, new), before it is listed: its language is
    // its name's, and its words those of the word list beside it.
    void documentTaken();
    // After the document was given another name: the word list is the one beside the new name,
    // and the language the new name's unless the user chose one; the marks and underlines follow
    // where either changed.
    void documentRenamed();
    // Tools → Spelling language…: the languages a dictionary is found for and None. The choice
    // holds for the document until another is taken in; it is never saved.
    void chooseLanguage();

    // Whether a dictionary checks the document, and the language it is of ("" when none).
    bool isOn() const { return speller != nullptr; }
    const QString &language() const { return checkedLanguage; }

    // The words of `value` the dictionary does not know, of those spelling looks at in an entry
    // with `key`; none while spelling is off. The dictionary remembers its answers, so a word
    // costs a lookup after the first time.
    QList<WordSpan> unknownWordsIn(QStringView value, QStringView key);
    bool hasUnknownWords(QStringView key, QStringView value);
    // The status bar's words for the unknown words of an entry, naming them; "" for none.
    QString findingText(QStringView key, QStringView value);
    // What the dictionary would write instead of `word`, at most mostSuggestions, likeliest first.
    QStringList suggestionsFor(const QString &word);
    static constexpr int mostSuggestions = 5;

    // Accepts `word` for the run and writes it into the word list beside the table, creating the
    // list when there is none; a failure to write is reported as a failed save is. An untitled
    // document has no word list yet: the word is accepted for the run, and the status bar says so.
    void addToWordList(const QString &word);

private:
    QString text(QStringView key) const;
    // Checks with the dictionary of `tag` ("" for none) and the words accepted for the document.
    void checkIn(const QString &tag);
    // The word list beside the document's table, and the language it is checked in.
    void followName();
    // Writes the words accepted for the run into the word list of the table's new name.
    void keepRunWords();
    // The paths of the document's table and of the word list beside it; "" while untitled.
    QString tablePath() const;
    QString wordListPath() const;
    // The marks of the list and the value field's underlines are worked out again.
    void showChanges();

    EditorState &state;
    EditorView &view;
    EntryFields &fields;
    Requesters &requesters;
    std::unique_ptr<Dictionaries> dictionaries; // none until the program hands it the system's
    std::unique_ptr<Speller> speller;
    QString checkedLanguage;
    bool languageChosen = false; // by the user, for the document followed
    WordListFile wordList;
    QStringList runWords;          // accepted while the document had no file to keep them beside
    QSet<QString> reportedMissing; // the languages whose missing dictionary was said
};

} // namespace Quillet
