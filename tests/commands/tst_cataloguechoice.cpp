/*
 * Tests how the interface catalogue is chosen. catalogueLanguages turns the user's language list
 * into candidate names, chooseCatalogue looks for a matching file in a folder, and loadCatalogue
 * reads the chosen file into a table. The chooseCatalogue rows each build a temporary folder from
 * a list of names and compare the chosen file and language. Together they show this order: the
 * user's languages are tried first, then the override file, which carries no language, then
 * English. When none of these exists, nothing is chosen.
 */
#include "commands/cataloguechoice.h"
#include "commands/interfacetext.h"
#include "formats/binaryformat.h"
#include "table/stringtable.h"
#include "testbytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// The catalogues a build ships, as file names in the program's folder.
const QStringList shipped{u"quillet-en.txt.strings.bin"_s, u"quillet-fr.txt.strings.bin"_s,
                          u"quillet-de.txt.strings.bin"_s, u"quillet-es.txt.strings.bin"_s};
// A catalogue name with no language part: the rows show it wins over English when none of the
// user's languages matches, and its language is then empty.
const QString overrideFile = u"quillet.txt.strings.bin"_s;

// Makes each of `names` in `folder`: a file, or a folder when the name ends in "/".
bool makeFolderContents(const QString &folder, const QStringList &names)
{
    // A name ending in "/" becomes a folder through mkpath. Any other name becomes a file holding
    // one byte, since the choice rows only need the names to exist.
    for (const QString &name : names) {
        const bool made = name.endsWith(u'/') ? QDir(folder).mkpath(name)
                                              : writeWholeFile(QDir(folder).filePath(name), "x");
        // Stops at the first name it cannot make, so the row fails at setup instead of choosing
        // from a half-made folder.
        if (!made)
            return false;
    }
    return true;
}

} // namespace

class TestCatalogueChoice : public QObject
{
    Q_OBJECT

private slots:
    void catalogueLanguages_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QStringList>("languages");
        // fr-CA becomes fr_CA: the hyphen turns into an underscore, and then the last part is
        // dropped, leaving fr.
        QTest::newRow("territory, then the bare language")
            << QStringList{u"fr-CA"_s} << QStringList{u"fr_CA"_s, u"fr"_s};
        QTest::newRow("script and territory shortened one part at a time")
            << QStringList{u"zh-Hant-TW"_s} << QStringList{u"zh_Hant_TW"_s, u"zh_Hant"_s, u"zh"_s};
        // fr-FR gives fr_FR and fr. fr-Latn-FR gives fr_Latn_FR and fr_Latn, plus an fr that is
        // already listed and so is skipped. The bare fr is skipped too, leaving five names before
        // de.
        QTest::newRow("each language once, in the user's order")
            << QStringList{u"fr-FR"_s, u"fr-Latn-FR"_s, u"fr"_s, u"de"_s}
            << QStringList{u"fr_FR"_s, u"fr"_s, u"fr_Latn_FR"_s, u"fr_Latn"_s, u"de"_s};
        QTest::newRow("underscores as given")
            << QStringList{u"pt_BR"_s} << QStringList{u"pt_BR"_s, u"pt"_s};
        // C and POSIX give no candidates at all, so only es is left.
        QTest::newRow("C and POSIX are no language")
            << QStringList{u"C"_s, u"POSIX"_s, u"es"_s} << QStringList{u"es"_s};
        // Each of these is dropped whole; not even a shortened form survives, such as fr from
        // fr--CA or from fr_.
        QTest::newRow("no path, dot, empty part or non-ASCII letter")
            << QStringList{u"../fr"_s, u"fr/de"_s, u"fr."_s, u"fr--CA"_s,
                           u"-fr"_s,   u"fr_"_s,   u""_s,    u"fé"_s}
            << QStringList{};
    }

    void catalogueLanguages()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QStringList, languages);
        QCOMPARE(Quillet::catalogueLanguages(uiLanguages), languages);
    }

    void chooseCatalogue_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("language");
        const QStringList withOverride = shipped + QStringList{overrideFile};
        // No quillet-fr_FR file exists, so the first candidate with a file is fr.
        QTest::newRow("fr_FR") << shipped << QStringList{u"fr-FR"_s, u"fr-Latn-FR"_s, u"fr"_s}
                               << u"quillet-fr.txt.strings.bin"_s << u"fr"_s;
        QTest::newRow("fr-CA without a catalogue of its own takes French")
            << shipped << QStringList{u"fr-CA"_s, u"fr-Latn-CA"_s}
            << u"quillet-fr.txt.strings.bin"_s << u"fr"_s;
        QTest::newRow("fr-CA with a catalogue of its own")
            << shipped + QStringList{u"quillet-fr_CA.txt.strings.bin"_s} << QStringList{u"fr-CA"_s}
            << u"quillet-fr_CA.txt.strings.bin"_s << u"fr_CA"_s;
        QTest::newRow("de-DE") << shipped << QStringList{u"de-DE"_s, u"de-Latn-DE"_s, u"de"_s}
                               << u"quillet-de.txt.strings.bin"_s << u"de"_s;
        QTest::newRow("es") << shipped << QStringList{u"es"_s} << u"quillet-es.txt.strings.bin"_s
                            << u"es"_s;
        // No pt file matches any of the pt forms, so fr wins; English is only reached after the
        // whole list has failed.
        QTest::newRow("pt, then fr")
            << shipped << QStringList{u"pt"_s, u"pt-Latn-BR"_s, u"pt-BR"_s, u"fr"_s}
            << u"quillet-fr.txt.strings.bin"_s << u"fr"_s;
        // en_GB has no file, but en does, and it comes before fr in the candidates.
        QTest::newRow("en-GB before fr") << shipped << QStringList{u"en-GB"_s, u"fr"_s}
                                         << u"quillet-en.txt.strings.bin"_s << u"en"_s;
        QTest::newRow("zh-Hant-TW reaches zh_Hant")
            << shipped + QStringList{u"quillet-zh_Hant.txt.strings.bin"_s}
            << QStringList{u"zh-Hant-TW"_s} << u"quillet-zh_Hant.txt.strings.bin"_s << u"zh_Hant"_s;
        // C gives no candidates, so English is the fallback.
        QTest::newRow("C") << shipped << QStringList{u"C"_s} << u"quillet-en.txt.strings.bin"_s
                           << u"en"_s;
        QTest::newRow("POSIX") << shipped << QStringList{u"POSIX"_s}
                               << u"quillet-en.txt.strings.bin"_s << u"en"_s;
        QTest::newRow("no languages")
            << shipped << QStringList{} << u"quillet-en.txt.strings.bin"_s << u"en"_s;
        QTest::newRow("nothing matching") << shipped << QStringList{u"ja-JP"_s, u"ja"_s}
                                          << u"quillet-en.txt.strings.bin"_s << u"en"_s;
        // The override does not beat a matching language: de_AT has no file, so de is taken.
        QTest::newRow("override file present, the user's language still first")
            << withOverride << QStringList{u"de-AT"_s} << u"quillet-de.txt.strings.bin"_s
            << u"de"_s;
        // The override is preferred to English once no language matches, and its language is left
        // empty.
        QTest::newRow("override file present, nothing matching")
            << withOverride << QStringList{u"ja"_s} << overrideFile << QString();
        QTest::newRow("override file present, C")
            << withOverride << QStringList{u"C"_s} << overrideFile << QString();
        QTest::newRow("override file alone")
            << QStringList{overrideFile} << QStringList{u"fr"_s} << overrideFile << QString();
        // With an empty folder, both the file name and the language come back empty.
        QTest::newRow("no catalogue at all")
            << QStringList{} << QStringList{u"fr"_s} << QString() << QString();
        QTest::newRow("nothing matching and no English")
            << QStringList{u"quillet-fr.txt.strings.bin"_s} << QStringList{u"ja"_s} << QString()
            << QString();
        // A folder carrying the French catalogue's name is passed over, so English is taken.
        QTest::newRow("a folder is no catalogue")
            << QStringList{u"quillet-fr.txt.strings.bin/"_s, u"quillet-en.txt.strings.bin"_s}
            << QStringList{u"fr"_s} << u"quillet-en.txt.strings.bin"_s << u"en"_s;
        // Taken as a name, "x/../fr" would reach fr.txt.strings.bin through the folder quillet-x.
        QTest::newRow("a language that is a path is not followed")
            << QStringList{u"quillet-x/"_s, u"fr.txt.strings.bin"_s,
                           u"quillet-en.txt.strings.bin"_s}
            << QStringList{u"x/../fr"_s} << u"quillet-en.txt.strings.bin"_s << u"en"_s;
    }

    void chooseCatalogue()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, fileName);
        QFETCH(QString, language);
        // Each row gets its own folder, removed when the row ends, so rows cannot see each other's
        // files.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(makeFolderContents(folder.path(), files));
        const CatalogueChoice choice = Quillet::chooseCatalogue(uiLanguages, folder.path());
        QCOMPARE(choice.fileName, fileName);
        QCOMPARE(choice.language, language);
    }

    // The chosen file is read whole into the catalogue, from the folder given whatever the working
    // folder is.
    void loadCatalogueReadsTheChosenFile()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const EntryList french{{u"MENU_FILE"_s, u"&Fichier"_s}, {u"MENU_TOOLS"_s, u"&Outils"_s}};
        // Two real binary tables with different contents, so the test can tell which one was
        // loaded.
        for (const auto &[name, entries] : {std::pair{u"quillet-fr.txt.strings.bin"_s, french},
                                            std::pair{u"quillet-en.txt.strings.bin"_s,
                                                      EntryList{{u"MENU_FILE"_s, u"&File"_s}}}}) {
            StringTable table;
            fillTable(table, entries);
            QVERIFY(writeBinaryTableToPath(QDir(folder.path()).filePath(name), table).ok);
        }
        StringTable catalogue;
        // fr-BE has no catalogue of its own, so the French table must be loaded and the English
        // one left alone.
        const CatalogueChoice choice = loadCatalogue(catalogue, {u"fr-BE"_s}, folder.path());
        QCOMPARE(choice.language, u"fr"_s);
        QCOMPARE(entriesOf(catalogue), french);
    }
};

// Builds a main that runs these slots under QCoreApplication, with no window.
QTEST_GUILESS_MAIN(TestCatalogueChoice)
#include "tst_cataloguechoice.moc"
