#pragma once

#include "speller.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

#include <memory>

class Hunspell;

namespace Quillet {

// Where spelling looks for dictionaries, in order: the folders of $DICPATH (separated by ":"),
// then where Debian's hunspell-* and older myspell-* packages put them.
QStringList dictionaryFolders();

// The dictionary file names (without ".dic") that serve `language` (a tag such as "fr" or
// "fr-CA"), the likeliest first: the tag's own region, the language's main region ("fr_FR",
// "en_US"), the bare language; a caller then takes any other region of the language it finds.
QStringList dictionaryNamesFor(const QString &language);

// What looking for a language's dictionary came to. Without a dictionary there is no speller,
// and the rest says what was missing in terms a caller can put in words.
struct SpellerOpening
{
    std::unique_ptr<Speller> speller;
    QString language;     // the language asked for, a tag in conventional form ("" if none)
    QString dictionary;   // the .dic file opened, "" when none was found
    QStringList searched; // the folders looked in
};

// A Speller over a Hunspell dictionary (a .aff and a .dic file). Hunspell takes and gives words in
// the dictionary's own encoding, UTF-8 or an 8-bit one such as ISO 8859-1: a word that encoding
// cannot hold is unknown. Each distinct word is asked once; the answer is kept for the run.
class HunspellSpeller : public Speller
{
public:
    // Opens the dictionary of `language` found first in `folders`, by the names
    // dictionaryNamesFor() gives, then any other region of the language; never fails, but may
    // give no speller.
    static SpellerOpening open(const QString &language,
                               const QStringList &folders = dictionaryFolders());

    ~HunspellSpeller() override;

    bool knows(const QString &word) override;
    QStringList suggestionsFor(const QString &word, int most) override;
    void accept(const QString &word) override;

private:
    HunspellSpeller(std::unique_ptr<Hunspell> dictionary, QStringEncoder encoder,
                    QStringDecoder decoder);

    // `word` in the dictionary's encoding; false when the encoding cannot hold it.
    bool encode(const QString &word, QByteArray &bytes);
    bool spells(const QString &word);

    std::unique_ptr<Hunspell> hunspell;
    QStringEncoder encoder;
    QStringDecoder decoder;
    QHash<QString, bool> answers;
};

} // namespace Quillet
