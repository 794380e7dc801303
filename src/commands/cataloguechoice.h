#pragma once

#include <QString>
#include <QStringList>

namespace Quillet {

// The catalogues ship beside the program, one file for each language: "quillet-fr.txt.strings.bin",
// "quillet-fr_CA.txt.strings.bin". A file under the old single name "quillet.txt.strings.bin" is an
// administrator's catalogue for the users whose languages none of those files speaks.
inline constexpr char16_t overrideCatalogueName[] = u"quillet.txt.strings.bin";
// The language of last resort among the shipped files: the one every other is translated from.
inline constexpr char16_t fallbackCatalogueLanguage[] = u"en";

// "quillet-" + language + ".txt.strings.bin".
QString catalogueFileName(const QString &language);

// The catalogue languages to look for, most wanted first, for the user's interface languages as
// QLocale::uiLanguages() lists them ("fr-CA", "de", ...): each in the underscore form of the file
// names, then shorter by one part at a time down to the bare language ("fr_CA", "fr"), each once.
// Entries that are no language tag ("C", "POSIX", anything but letters and digits joined by "-" or
// "_") are passed over, so a name from the environment never reaches outside the folder.
QStringList catalogueLanguages(const QStringList &uiLanguages);

struct CatalogueChoice
{
    QString fileName; // in the folder; empty when there is none, so every text shows its key
    QString language; // the file's language ("fr_CA"); empty for the override file or none
};

// Picks the catalogue in `folder`: the first of catalogueLanguages() with a file, else the override
// file, else the English one, else none. The user's own language thus always wins, an
// administrator's file serves those whom no shipped language serves, and English comes last.
CatalogueChoice chooseCatalogue(const QStringList &uiLanguages, const QString &folder);

} // namespace Quillet
