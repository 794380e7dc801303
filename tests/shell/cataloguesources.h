#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace Quillet {

// The shipped catalogues as their sources in data/catalogue/ hold them, for the tests of what
// ships: (key, value) pairs in file order.
using CatalogueEntries = QList<std::pair<QString, QString>>;

inline const QString englishLanguage = QStringLiteral("en");

// The languages of data/catalogue/*.json, each file's name without ".json", in name order.
QStringList shippedLanguages();

// Reads data/catalogue/LANGUAGE.json; false, with `error` saying why, when it cannot.
bool readCatalogueSource(const QString &language, CatalogueEntries &entries, QString &error);

} // namespace Quillet
