#pragma once

#include <QString>

namespace Quillet {

// The user's help ships beside the program: "README.txt" in English, the language every other is
// translated from, and "README-LANGUAGE.txt" for each translation ("README-fr.txt").
inline constexpr char16_t englishHelpName[] = u"README.txt";

// "README-" + language + ".txt".
QString helpFileName(const QString &language);

// The help in the catalogue's language ("fr_CA", as CatalogueChoice names it) among the files in
// `folder`: the language's own, else that of the language with one part less ("fr"), and so on,
// else the English one; an empty language (the administrator's catalogue, or none) gets English.
// Returns the file's name within the folder.
QString chooseHelpFile(const QString &catalogueLanguage, const QString &folder);

} // namespace Quillet
