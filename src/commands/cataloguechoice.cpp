/*
 * Turns the user's interface languages into catalogue file names and picks the first that is a
 * readable file in the folder. If none is, it tries the override file, then the fallback
 * language's file.
 */
#include "cataloguechoice.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

// Letters and digits joined by "-" or "_": a language, then script, territory or variant parts.
bool isLanguageTag(QStringView tag)
{
    if (tag.isEmpty() || tag == u"C" || tag == u"POSIX")
        return false;
    // partStarts is true at the start and after each separator. A separator there is refused, as
    // is any unit that is not an ASCII letter or digit, so "fr--CA" and "-fr" fail.
    bool partStarts = true;
    for (const QChar unit : tag) {
        const bool separator = unit == u'-' || unit == u'_';
        const bool alphanumeric = unit.unicode() < 0x80 && unit.isLetterOrNumber();
        if (separator ? partStarts : !alphanumeric)
            return false;
        partStarts = separator;
    }
    // A tag ending in a separator, such as "fr-", is refused.
    return !partStarts;
}

bool isCatalogueFile(const QString &folder, const QString &fileName)
{
    const QFileInfo file(QDir(folder).filePath(fileName));
    // A directory with the catalogue's name does not count.
    return file.isFile() && file.isReadable();
}

} // namespace

QString catalogueFileName(const QString &language)
{
    return u"quillet-"_s + language + u".txt.strings.bin"_s;
}

QStringList catalogueLanguages(const QStringList &uiLanguages)
{
    QStringList languages;
    for (const QString &uiLanguage : uiLanguages) {
        if (!isLanguageTag(uiLanguage))
            continue;
        QString language = uiLanguage;
        language.replace(u'-', u'_');
        // "fr_CA_x" yields "fr_CA_x", then "fr_CA", then "fr". With no underscore left,
        // lastIndexOf gives -1, qMax makes it 0, and truncating to 0 ends the loop.
        while (!language.isEmpty()) {
            // Skips repeats, so "fr-CA" followed by "fr" adds "fr" only once.
            if (!languages.contains(language))
                languages.append(language);
            language.truncate(qMax(language.lastIndexOf(u'_'), 0));
        }
    }
    return languages;
}

CatalogueChoice chooseCatalogue(const QStringList &uiLanguages, const QString &folder)
{
    for (const QString &language : catalogueLanguages(uiLanguages)) {
        if (isCatalogueFile(folder, catalogueFileName(language)))
            return {catalogueFileName(language), language};
    }
    if (isCatalogueFile(folder, QString::fromUtf16(overrideCatalogueName)))
        return {QString::fromUtf16(overrideCatalogueName), QString()};
    const QString fallback = QString::fromUtf16(fallbackCatalogueLanguage);
    if (isCatalogueFile(folder, catalogueFileName(fallback)))
        return {catalogueFileName(fallback), fallback};
    return {};
}

} // namespace Quillet
