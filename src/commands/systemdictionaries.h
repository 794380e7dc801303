#pragma once

#include "dictionaries.h"

namespace Quillet {

// The Hunspell dictionaries the system keeps (see dictionaryFolders()), each a .dic file beside
// its .aff file, named by its language ("fr_FR.dic").
class SystemDictionaries : public Dictionaries
{
public:
    QStringList languages() override;
    std::unique_ptr<Speller> spellerFor(const QString &language) override;
};

} // namespace Quillet
