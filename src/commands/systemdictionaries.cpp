/*
 * Lists the languages the system's Hunspell dictionaries are found for, and opens a speller for
 * one of them through HunspellSpeller.
 */
#include "systemdictionaries.h"

#include "tools/hunspellspeller.h"
#include "tools/languageset.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quillet {

QStringList SystemDictionaries::languages()
{
    QStringList tags;
    for (const QString &folder : dictionaryFolders()) {
        const QDir dir(folder);
        for (const QFileInfo &dic : dir.entryInfoList({u"*.dic"_s}, QDir::Files)) {
            // A name that is no language ("hyph_fr", "en_US-large") is some other kind of file.
            const QString tag = normalizedLanguageTag(dic.completeBaseName());
            // A .dic counts only when the .aff of the same base name sits beside it in that
            // folder.
            if (!tag.isEmpty() &&
                QFileInfo(dir.filePath(dic.completeBaseName() + u".aff"_s)).isFile())
                tags.append(tag);
        }
    }
    // Sorting before removeDuplicates gives each tag once, in order, even when several folders
    // hold its dictionary.
    std::sort(tags.begin(), tags.end());
    tags.removeDuplicates();
    return tags;
}

std::unique_ptr<Speller> SystemDictionaries::spellerFor(const QString &language)
{
    // Only the speller is passed on; a null one is what Spelling reports as a missing dictionary.
    return HunspellSpeller::open(language).speller;
}

} // namespace Quillet
