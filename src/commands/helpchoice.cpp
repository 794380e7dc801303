#include "helpchoice.h"

#include "cataloguechoice.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace Quillet {

QString helpFileName(const QString &language)
{
    return u"README-"_s + language + u".txt"_s;
}

QString chooseHelpFile(const QString &catalogueLanguage, const QString &folder)
{
    // The catalogue's language is already a tag of the catalogue files' form; this shortens it.
    for (const QString &language : catalogueLanguages({catalogueLanguage})) {
        const QString name = helpFileName(language);
        if (QFileInfo(QDir(folder).filePath(name)).isFile())
            return name;
    }
    return QString::fromUtf16(englishHelpName);
}

} // namespace Quillet
