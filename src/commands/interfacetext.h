#pragma once

#include "cataloguechoice.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace Quillet {

class StringTable;

// Reads into `catalogue` the catalogue that chooseCatalogue() picks in `folder` for the user's
// interface languages and returns that choice. Without a catalogue, or with one that cannot be
// read, the table stays empty, so every text shows as its key.
CatalogueChoice loadCatalogue(StringTable &catalogue, const QStringList &uiLanguages,
                              const QString &folder);

// The text the interface shows for `key`: the value of the catalogue's first entry whose key
// equals it code unit for code unit (an empty value included), else the key itself.
QString interfaceText(const StringTable &catalogue, QStringView key);

} // namespace Quillet
