#pragma once

#include "commands/dictionaries.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

namespace Quillet {

// A dictionary of a few words, so that the editor's spelling is tested without the system's: it
// knows a word written as listed or with a capital first letter, and suggests the known words
// that start with the same letter, sorted.
class FewWordsSpeller : public Speller
{
public:
    explicit FewWordsSpeller(QStringList words) : words(std::move(words)) {}

    bool knows(const QString &word) override;
    QStringList suggestionsFor(const QString &word, int most) override;
    void accept(const QString &word) override { words.append(word); }

private:
    QStringList words;
};

// The dictionaries of a few languages, each a list of words.
class FakeDictionaries : public Dictionaries
{
public:
    explicit FakeDictionaries(QMap<QString, QStringList> wordsByLanguage)
        : wordsByLanguage(std::move(wordsByLanguage))
    {}

    QStringList languages() override { return wordsByLanguage.keys(); }
    std::unique_ptr<Speller> spellerFor(const QString &language) override;

private:
    QMap<QString, QStringList> wordsByLanguage;
};

} // namespace Quillet
