#pragma once

#include "tools/speller.h"

#include <QSet>
#include <QStringList>

namespace Quillet {

// A dictionary of the words it is given, that keeps the words it is asked about, so that tests of
// spelling depend on no dictionary of the machine.
class FakeSpeller : public Speller
{
public:
    explicit FakeSpeller(const QStringList &words) : known(words.begin(), words.end()) {}

    bool knows(const QString &word) override
    {
        asked.append(word);
        return known.contains(word);
    }
    QStringList suggestionsFor(const QString &, int) override { return {}; }
    void accept(const QString &word) override { known.insert(word); }

    QStringList asked;

private:
    QSet<QString> known;
};

} // namespace Quillet
