#include "hunspellspeller.h"

#include "languageset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <hunspell.hxx>

#include <algorithm>

namespace Quillet {

namespace {

// The region whose dictionary stands for a language where the tag names none: mostly the
// language's own code in capitals ("fr_FR", "de_DE"), else the region most of its speakers use.
QString mainRegionOf(const QString &language)
{
    static const QHash<QString, QString> regions{
        {QStringLiteral("en"), QStringLiteral("US")}, {QStringLiteral("pt"), QStringLiteral("PT")},
        {QStringLiteral("sv"), QStringLiteral("SE")}, {QStringLiteral("da"), QStringLiteral("DK")},
        {QStringLiteral("cs"), QStringLiteral("CZ")}, {QStringLiteral("el"), QStringLiteral("GR")},
        {QStringLiteral("nb"), QStringLiteral("NO")}, {QStringLiteral("uk"), QStringLiteral("UA")},
        {QStringLiteral("ca"), QStringLiteral("ES")}, {QStringLiteral("he"), QStringLiteral("IL")},
    };
    return regions.value(language, language.toUpper());
}

// The other dictionaries of `language` in `folders` ("fr_CA.dic", "fr_BE.dic"), by name.
QStringList otherRegionsIn(const QString &language, const QStringList &folders)
{
    QStringList names;
    const QStringList patterns{language + QStringLiteral("_*.dic")};
    for (const QString &folder : folders) {
        const QStringList files = QDir(folder).entryList(patterns, QDir::Files, QDir::Name);
        for (const QString &file : files)
            names.append(file.chopped(4));
    }
    std::sort(names.begin(), names.end());
    names.removeDuplicates();
    return names;
}

// The .dic file of the name in the first folder that holds it with its .aff file; "" when none
// does.
QString dictionaryFileIn(const QStringList &folders, const QString &name)
{
    for (const QString &folder : folders) {
        const QDir dir(folder);
        const QString dic = dir.filePath(name + QStringLiteral(".dic"));
        if (QFileInfo(dic).isFile() &&
            QFileInfo(dir.filePath(name + QStringLiteral(".aff"))).isFile())
            return dic;
    }
    return {};
}

// Hunspell names some encodings in its own way ("microsoft-cp1251"); Qt knows them by their
// common names.
QByteArray encodingName(const std::string &dictionaryEncoding)
{
    QByteArray name = QByteArray::fromStdString(dictionaryEncoding).trimmed();
    if (name.startsWith("microsoft-cp"))
        name = "windows-" + name.mid(12);
    return name.isEmpty() ? QByteArrayLiteral("ISO-8859-1") : name;
}

bool isTypographicApostrophe(QChar c)
{
    return c == u'\u2019' || c == u'\u02BC';
}

} // namespace

QStringList dictionaryFolders()
{
    QStringList folders =
        qEnvironmentVariable("DICPATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    folders << QStringLiteral("/usr/share/hunspell") << QStringLiteral("/usr/share/myspell/dicts")
            << QStringLiteral("/usr/share/myspell");
    return folders;
}

QStringList dictionaryNamesFor(const QString &language)
{
    const QString tag = normalizedLanguageTag(language);
    if (tag.isEmpty())
        return {};
    const QStringList parts = tag.split(QLatin1Char('-'));
    const QString base = parts.first();
    QStringList names;
    // The last part is the region when there is one: two letters or three digits, not a script.
    if (parts.size() > 1 && parts.last().size() != 4)
        names.append(base + QLatin1Char('_') + parts.last());
    names.append(base + QLatin1Char('_') + mainRegionOf(base));
    names.append(base);
    names.removeDuplicates();
    return names;
}

SpellerOpening HunspellSpeller::open(const QString &language, const QStringList &folders)
{
    SpellerOpening opening;
    opening.language = normalizedLanguageTag(language);
    opening.searched = folders;
    if (opening.language.isEmpty())
        return opening;
    QStringList names = dictionaryNamesFor(opening.language);
    names += otherRegionsIn(names.last(), folders);
    names.removeDuplicates();
    for (const QString &name : std::as_const(names)) {
        const QString dic = dictionaryFileIn(folders, name);
        if (dic.isEmpty())
            continue;
        const QString aff = dic.chopped(4) + QStringLiteral(".aff");
        auto hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(),
                                                   QFile::encodeName(dic).constData());
        const QByteArray encoding = encodingName(hunspell->get_dict_encoding());
        QStringEncoder encoder(encoding.constData(), QStringConverter::Flag::Stateless);
        QStringDecoder decoder(encoding.constData(), QStringConverter::Flag::Stateless);
        // A dictionary in an encoding Qt cannot convert is no use; another one may serve.
        if (!encoder.isValid() || !decoder.isValid())
            continue;
        opening.dictionary = dic;
        opening.speller.reset(
            new HunspellSpeller(std::move(hunspell), std::move(encoder), std::move(decoder)));
        break;
    }
    return opening;
}

HunspellSpeller::HunspellSpeller(std::unique_ptr<Hunspell> dictionary, QStringEncoder encoder,
                                 QStringDecoder decoder)
    : hunspell(std::move(dictionary)), encoder(std::move(encoder)), decoder(std::move(decoder))
{}

HunspellSpeller::~HunspellSpeller() = default;

bool HunspellSpeller::encode(const QString &word, QByteArray &bytes)
{
    bytes = encoder(word);
    // A converter puts a stand-in for what its encoding lacks ("€" in ISO 8859-1), so what does
    // not come back whole was not held.
    return !encoder.hasError() && QString(decoder(bytes)) == word;
}

bool HunspellSpeller::spells(const QString &word)
{
    QByteArray bytes;
    return encode(word, bytes) && hunspell->spell(bytes.toStdString());
}

bool HunspellSpeller::knows(const QString &word)
{
    const auto answer = answers.constFind(word);
    if (answer != answers.constEnd())
        return *answer;
    bool known = spells(word);
    // Most dictionaries hold elisions and contractions with the ASCII apostrophe only.
    if (!known && std::any_of(word.begin(), word.end(), isTypographicApostrophe)) {
        QString plain = word;
        std::replace_if(plain.begin(), plain.end(), isTypographicApostrophe, QLatin1Char('\''));
        known = spells(plain);
    }
    answers.insert(word, known);
    return known;
}

QStringList HunspellSpeller::suggestionsFor(const QString &word, int most)
{
    QByteArray bytes;
    if (most <= 0 || !encode(word, bytes))
        return {};
    QStringList suggestions;
    for (const std::string &suggestion : hunspell->suggest(bytes.toStdString())) {
        if (suggestions.size() == most)
            break;
        suggestions.append(decoder(QByteArray::fromStdString(suggestion)));
    }
    return suggestions;
}

void HunspellSpeller::accept(const QString &word)
{
    QByteArray bytes;
    if (encode(word, bytes))
        hunspell->add(bytes.toStdString());
    answers.insert(word, true);
}

} // namespace Quillet
