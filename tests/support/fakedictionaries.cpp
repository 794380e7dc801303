#include "fakedictionaries.h"

namespace Quillet {

bool FewWordsSpeller::knows(const QString &word)
{
    if (words.contains(word))
        return true;
    // Only the first letter is lowered, so "Word" matches a listed "word" but "WORD" does not.
    const QString lowered = word.left(1).toLower() + word.mid(1);
    return !word.isEmpty() && word.front().isUpper() && words.contains(lowered);
}

QStringList FewWordsSpeller::suggestionsFor(const QString &word, int most)
{
    QStringList alike;
    for (const QString &known : std::as_const(words)) {
        if (!word.isEmpty() && known.front() == word.front())
            alike.append(known);
    }
    alike.sort();
    return alike.mid(0, most);
}

std::unique_ptr<Speller> FakeDictionaries::spellerFor(const QString &language)
{
    const auto found = wordsByLanguage.constFind(language);
    if (found == wordsByLanguage.cend())
        return nullptr;
    return std::make_unique<FewWordsSpeller>(*found);
}

} // namespace Quillet
