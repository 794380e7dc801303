/*
 * Lists the catalogue languages from the file names in a folder fixed at build time, and parses
 * one language's JSON array into (key, value) pairs.
 */
#include "cataloguesources.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

QDir catalogueFolder()
{
    return QDir(QStringLiteral(QUILLET_CATALOGUE_FOLDER));
}

} // namespace

QStringList shippedLanguages()
{
    QStringList languages;
    // chopped(5) drops ".json", so "de.json" gives "de". QDir::Name returns the names sorted.
    for (const QString &name : catalogueFolder().entryList({u"*.json"_s}, QDir::Files, QDir::Name))
        languages.append(name.chopped(5));
    return languages;
}

bool readCatalogueSource(const QString &language, CatalogueEntries &entries, QString &error)
{
    QFile file(catalogueFolder().filePath(language + u".json"_s));
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // Only a top-level array is accepted.
    if (!document.isArray()) {
        error = parseError.errorString();
        return false;
    }
    // Pairs are appended to `entries` in file order. An element without "key" or "value" gives an
    // empty string for it.
    for (const QJsonValue &entry : document.array())
        entries.append({entry[u"key"].toString(), entry[u"value"].toString()});
    return true;
}

} // namespace Quillet
