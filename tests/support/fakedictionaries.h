#pragma once

#include "commands/dictionaries.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

namespace Quillet {

// A dictionary of a few words, so that the editor's spelling is tested without the system's: it
// knows a word written as listed or with a capital first letter, suggests the known words that
// start with the same letter (sorted), and counts how often each word was asked.
class FakeSpeller : public Speller
{
public:
    explicit FakeSpeller(QStringList words, QHash<QString, int> *asked = nullptr)
        : words(std::move(words)), asked(asked)
    {}

    bool knows(const QString &word) override;
    QStringList suggestionsFor(const QString &word, int most) override;
    void accept(const QString &word) override { words.append(word); }

private:
    QStringList words;
    QHash<QString, int> *asked;
};

// The dictionaries of a few languages, each a list of words. Every speller handed out counts the
// words asked of it in `asked`.
class FakeDictionaries : public Dictionaries
{
public:
    explicit FakeDictionaries(QMap<QString, QStringList> wordsByLanguage)
        : wordsByLanguage(std::move(wordsByLanguage))
    {}

    QStringList languages() override { return wordsByLanguage.keys(); }
    std::unique_ptr<Speller> spellerFor(const QString &language) override;

    QHash<QString, int> asked;

private:
    QMap<QString, QStringList> wordsByLanguage;
};

} // namespace Quillet
