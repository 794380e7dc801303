#pragma once

#include "tools/speller.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace Quillet {

// The dictionaries the editor may check spelling with, by language. The program hands the editor
// the system's; tests hand it a few words of their own, so no command depends on which
// dictionaries a machine has.
class Dictionaries
{
public:
    virtual ~Dictionaries() = default;

    // The languages a dictionary is found for, as tags ("fr", "en-US"), sorted.
    virtual QStringList languages() = 0;
    // A speller of `language`, or nullptr when no dictionary of it is found.
    virtual std::unique_ptr<Speller> spellerFor(const QString &language) = 0;
};

} // namespace Quillet
