#pragma once

#include <QString>
#include <QStringList>

namespace Quillet {

// A dictionary of one language that says whether it knows a word and what it would write
// instead. The editor and the tool ask it through this interface, so that tests can give them a
// dictionary of a few words and the checks never depend on which dictionaries a machine has.
class Speller
{
public:
    virtual ~Speller() = default;

    // True when the dictionary (or the words added to it for the run) knows `word`. Not const:
    // a dictionary may remember its answers, since a table asks for the same words again and again.
    virtual bool knows(const QString &word) = 0;
    // At most `most` words the dictionary would write instead of `word`, the likeliest first.
    virtual QStringList suggestionsFor(const QString &word, int most) = 0;
    // Accepts `word` for the rest of the run, as a word list beside the table does.
    virtual void accept(const QString &word) = 0;
};

} // namespace Quillet
