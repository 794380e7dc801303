/*
 * Tests how a language set, meaning a reference string table and the translations beside it, is
 * read from file and folder names. normalizedLanguageTag turns text into a canonical tag or an
 * empty string, and languageTagOf reads the tag that a path carries relative to a reference path.
 * findLanguageSet scans the disk around a reference, languageSetOf sorts the paths it is given,
 * and setLanguage assigns a language by hand. The disk tests build each row's files in a subfolder
 * of one temporary folder. They then compare the set, through described, as "language=relative
 * path" lines in the set's own order, followed by the unmatched files.
 */
#include "testbytes.h"
#include "tools/languageset.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

// Which tables form a language set, read from their names alone.
class TestLanguageSet : public QObject
{
    Q_OBJECT

private:
    // One temporary folder serves every row; initTestCase fails the run if it could not be
    // created.
    QTemporaryDir folder;

    // A new folder of its own for the current row, where the set's paths are read back relative
    // to it.
    QDir rowFolder() const
    {
        // The data tag becomes the folder name, so rows do not see each other's files. Rows of
        // different test functions that share a tag would share a folder.
        return QDir(folder.filePath(QString::fromLatin1(QTest::currentDataTag())));
    }

    // Creates each file (a path ending in "/" is a folder) below `root`.
    static bool createFiles(const QDir &root, const QStringList &files)
    {
        // The loop stops at the first file or folder it cannot create and returns false.
        for (const QString &file : files) {
            const QString path = root.filePath(file);
            // A folder is made itself, while a file first gets its parent folder made and is then
            // written with empty content.
            if (!QDir().mkpath(file.endsWith(u'/') ? path : QFileInfo(path).path()) ||
                (!file.endsWith(u'/') && !writeWholeFile(path, {})))
                return false;
        }
        return true;
    }

    // The members as "language=path", then the unmatched files, relative to `root`.
    static QStringList described(const LanguageSet &set, const QDir &root)
    {
        QStringList lines;
        // The members come first and then the unmatched files, each in the set's own order, so
        // every expected list also checks that order.
        for (const SetMember &member : set.members)
            lines.append(member.language + u'=' + root.relativeFilePath(member.path));
        for (const QString &path : set.unmatched)
            lines.append(u"unmatched="_s + root.relativeFilePath(path));
        return lines;
    }

private slots:
    void initTestCase() { QVERIFY(folder.isValid()); }

    void normalizedTags_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tag");

        QTest::newRow("language") << u"fr"_s << u"fr"_s;
        QTest::newRow("capitals") << u"EN"_s << u"en"_s;
        // Case and separators are normalized: the language is lower case, the script capitalized
        // and the region upper case, joined by dashes.
        QTest::newRow("underscore, lower-case region") << u"fr_ca"_s << u"fr-CA"_s;
        QTest::newRow("script") << u"ZH-hant"_s << u"zh-Hant"_s;
        QTest::newRow("script and region") << u"zh_Hant_tw"_s << u"zh-Hant-TW"_s;
        // A region is either two letters or three digits. A two-digit region (fr-12) or a
        // three-letter one (fr-CAN) makes the whole tag empty rather than cutting it to "fr".
        QTest::newRow("numeric region") << u"es-419"_s << u"es-419"_s;
        QTest::newRow("three letters") << u"fil"_s << u"fil"_s;
        QTest::newRow("word") << u"english"_s << u""_s;
        QTest::newRow("one letter") << u"f"_s << u""_s;
        QTest::newRow("three-letter region") << u"fr-CAN"_s << u""_s;
        QTest::newRow("two-digit region") << u"fr-12"_s << u""_s;
        QTest::newRow("trailing separator") << u"fr-"_s << u""_s;
        QTest::newRow("two separators") << u"fr--CA"_s << u""_s;
        // A variant after the region is not accepted, so the result is empty.
        QTest::newRow("variant") << u"de-DE-1996"_s << u""_s;
        QTest::newRow("digit in language") << u"f1"_s << u""_s;
        QTest::newRow("empty") << u""_s << u""_s;
    }

    void normalizedTags()
    {
        QFETCH(QString, text);
        QFETCH(QString, tag);
        QCOMPARE(normalizedLanguageTag(text), tag);
    }

    void tagsOfNames_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("tag");

        // Unless a row names another reference, the paths are read against this one: the tag must
        // follow the reference's name in the same folder after a dash or underscore, and the table
        // ending may differ.
        const QString app = u"/p/app.txt.strings.bin"_s;
        QTest::newRow("dash") << app << u"/p/app-fr.txt.strings.bin"_s << u"fr"_s;
        QTest::newRow("underscore and region")
            << app << u"/p/app_fr_CA.txt.strings.bin"_s << u"fr-CA"_s;
        QTest::newRow("lower-case region")
            << app << u"/p/app_fr_ca.txt.strings.bin"_s << u"fr-CA"_s;
        QTest::newRow("script") << app << u"/p/app-zh-Hans.txt.strings.bin"_s << u"zh-Hans"_s;
        QTest::newRow("numeric region") << app << u"/p/app-es-419.txt.strings.bin"_s << u"es-419"_s;
        QTest::newRow("other ending") << app << u"/p/app-de.json"_s << u"de"_s;
        // The ending is matched regardless of case, but the tag itself is not: "app-FR" is
        // rejected.
        QTest::newRow("ending in capitals") << app << u"/p/app-de.TXT.Strings.BIN"_s << u"de"_s;
        QTest::newRow("reference with a tag")
            << u"/p/app-en.json"_s << u"/p/app-fr.json"_s << u"fr"_s;
        // The reference's own tag is dropped from its name before matching, so "app-en-GB" reads
        // as "en-GB" and not as a region added to "app-en".
        QTest::newRow("region after the reference's tag")
            << u"/p/app-en.json"_s << u"/p/app-en-GB.json"_s << u"en-GB"_s;
        QTest::newRow("reference's region")
            << u"/p/app_fr_CA.json"_s << u"/p/app_de.json"_s << u"de"_s;
        // The tag is taken after the whole of the reference's name, so the "app" of "my-app" is
        // never read as a tag.
        QTest::newRow("name ending in a short word")
            << u"/p/my-app.json"_s << u"/p/my-app-fr.json"_s << u"fr"_s;
        // In the folder layout, the file name must be the same and the folder must be a sibling of
        // the reference's folder, named by a tag.
        QTest::newRow("sibling folder") << u"/p/en/app.json"_s << u"/p/fr/app.json"_s << u"fr"_s;
        QTest::newRow("sibling folder with region")
            << u"/p/en/app.json"_s << u"/p/pt_BR/app.json"_s << u"pt-BR"_s;
        QTest::newRow("sibling beside an untagged folder")
            << u"/p/strings/app.json"_s << u"/p/de/app.json"_s << u"de"_s;
        // "./app-it.json" is matched against "app.json", so the dot segment does not make them
        // different folders.
        QTest::newRow("relative path") << u"app.json"_s << u"./app-it.json"_s << u"it"_s;
        QTest::newRow("no tag") << app << u"/p/app-backup.txt.strings.bin"_s << u""_s;
        // Words that look like codes but name no language, or not by its shortest code.
        QTest::newRow("a word of three letters") << app << u"/p/app-old.txt.strings.bin"_s << u""_s;
        QTest::newRow("a longer code of a language")
            << app << u"/p/app-fra.txt.strings.bin"_s << u""_s;
        QTest::newRow("a code of no language") << app << u"/p/app-xq.txt.strings.bin"_s << u""_s;
        // "gsw" is accepted because this language has a three-letter code only, while "fra" is
        // refused because a shorter code exists.
        QTest::newRow("a language with three letters only")
            << app << u"/p/app-gsw.txt.strings.bin"_s << u"gsw"_s;
        QTest::newRow("folder named by a word")
            << u"/p/set/app.json"_s << u"/p/fr/app.json"_s << u"fr"_s;
        // A capitalized tag in a file name gives an empty tag, even though normalizedLanguageTag
        // would accept "FR" as text.
        QTest::newRow("language in capitals") << app << u"/p/app-FR.txt.strings.bin"_s << u""_s;
        QTest::newRow("other name") << app << u"/p/other-fr.txt.strings.bin"_s << u""_s;
        QTest::newRow("no separator") << app << u"/p/appfr.txt.strings.bin"_s << u""_s;
        QTest::newRow("another folder") << app << u"/q/app-fr.txt.strings.bin"_s << u""_s;
        QTest::newRow("folder of another parent")
            << u"/p/en/app.json"_s << u"/q/fr/app.json"_s << u""_s;
        QTest::newRow("sibling's other name")
            << u"/p/en/app.json"_s << u"/p/fr/other.json"_s << u""_s;
        QTest::newRow("sibling not named by a tag")
            << u"/p/en/app.json"_s << u"/p/french/app.json"_s << u""_s;
        QTest::newRow("not a table") << app << u"/p/app-fr.md"_s << u""_s;
        // A reference that is not a table has no tags at all, even for a name that fits.
        QTest::newRow("reference not a table") << u"/p/app.md"_s << u"/p/app-fr.md"_s << u""_s;
    }

    void tagsOfNames()
    {
        QFETCH(QString, reference);
        QFETCH(QString, path);
        QFETCH(QString, tag);
        QCOMPARE(languageTagOf(reference, path), tag);
    }

    void foundSets_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("referenceLanguage");
        QTest::addColumn<QStringList>("set");

        // The reference itself, "other-it" (another name), "app-es.txt" (not a table ending) and
        // the folder "app-pt.json/" are all left out. The members are sorted by tag: de, fr,
        // fr-CA.
        QTest::newRow("same folder")
            << QStringList{u"app.json"_s,       u"app-fr.json"_s,   u"app_de.json"_s,
                           u"app_fr_CA.json"_s, u"other-it.json"_s, u"app-es.txt"_s,
                           u"app-pt.json/"_s}
            << u"app.json"_s << u""_s
            << QStringList{u"de=app_de.json"_s, u"fr=app-fr.json"_s, u"fr-CA=app_fr_CA.json"_s};
        // The reference's own tag becomes referenceLanguage, and the untagged "app.txt" is neither
        // a member nor unmatched.
        QTest::newRow("reference with a tag")
            << QStringList{u"app-en.txt"_s, u"app-fr.txt"_s, u"app-en-GB.txt"_s, u"app.txt"_s}
            << u"app-en.txt"_s << u"en"_s
            << QStringList{u"en-GB=app-en-GB.txt"_s, u"fr=app-fr.txt"_s};
        // Only siblings named by a tag that hold a file of exactly the reference's name count.
        // "notes", "it/other", "es/app.json" and the empty "pt" folder are all left out.
        QTest::newRow("sibling folders")
            << QStringList{u"en/app.txt.strings.bin"_s,
                           u"fr/app.txt.strings.bin"_s,
                           u"de_AT/app.txt.strings.bin"_s,
                           u"it/other.txt.strings.bin"_s,
                           u"notes/app.txt.strings.bin"_s,
                           u"es/app.json"_s,
                           u"pt/"_s}
            << u"en/app.txt.strings.bin"_s << u"en"_s
            << QStringList{u"de-AT=de_AT/app.txt.strings.bin"_s, u"fr=fr/app.txt.strings.bin"_s};
        QTest::newRow("both layouts")
            << QStringList{u"en/app.json"_s, u"en/app-de.json"_s, u"fr/app.json"_s}
            << u"en/app.json"_s << u"en"_s
            << QStringList{u"de=en/app-de.json"_s, u"fr=fr/app.json"_s};
        // Two files for one language are both kept, one from each layout.
        QTest::newRow("one language twice")
            << QStringList{u"en/app.json"_s, u"en/app-fr.json"_s, u"fr/app.json"_s}
            << u"en/app.json"_s << u"en"_s
            << QStringList{u"fr=en/app-fr.json"_s, u"fr=fr/app.json"_s};
        // A file named like a member but carrying no tag is reported as unmatched instead of being
        // dropped.
        QTest::newRow("named like a member without a tag")
            << QStringList{u"app.json"_s, u"app-fr.json"_s, u"app-backup.json"_s} << u"app.json"_s
            << u""_s << QStringList{u"fr=app-fr.json"_s, u"unmatched=app-backup.json"_s};
        // A reference named only "en" does not get "en" as its language. Its name is still the
        // stem, so "en-fr" is a member and "en-old" is unmatched.
        QTest::newRow("an earlier copy beside it")
            << QStringList{u"en.json"_s, u"en-old.json"_s, u"en-fr.json"_s} << u"en.json"_s << u""_s
            << QStringList{u"fr=en-fr.json"_s, u"unmatched=en-old.json"_s};
        QTest::newRow("a folder named by a word")
            << QStringList{u"set/app.json"_s, u"set/app-fr.json"_s} << u"set/app.json"_s << u""_s
            << QStringList{u"fr=set/app-fr.json"_s};
        // readme.txt is not a table, so the set is empty with no unmatched files either.
        QTest::newRow("alone") << QStringList{u"app.json"_s, u"readme.txt"_s} << u"app.json"_s
                               << u""_s << QStringList{};
    }

    void foundSets()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, reference);
        QFETCH(QString, referenceLanguage);
        QFETCH(QStringList, set);

        const QDir root = rowFolder();
        QVERIFY(createFiles(root, files));
        // found.reference must be the path exactly as it was passed.
        const LanguageSet found = findLanguageSet(root.filePath(reference));
        QCOMPARE(found.reference, root.filePath(reference));
        QCOMPARE(found.referenceLanguage, referenceLanguage);
        QCOMPARE(described(found, root), set);
    }

    void namedSets_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QStringList>("named");
        QTest::addColumn<QStringList>("set");

        const QStringList flat{u"app.json"_s,    u"app-fr.json"_s,     u"app-de.json"_s,
                               u"app-ar.json"_s, u"app-backup.json"_s, u"fr-copy.json"_s};
        // Only the named files are read, and they are sorted by tag whatever order they were named
        // in.
        QTest::newRow("files, sorted by language")
            << flat << u"app.json"_s
            << QStringList{u"app-fr.json"_s, u"app-de.json"_s, u"app-ar.json"_s}
            << QStringList{u"ar=app-ar.json"_s, u"de=app-de.json"_s, u"fr=app-fr.json"_s};
        // A named file that carries no tag is reported as unmatched, even one such as fr-copy.json
        // that findLanguageSet would not list.
        QTest::newRow("file without a tag")
            << flat << u"app.json"_s << QStringList{u"fr-copy.json"_s, u"app-fr.json"_s}
            << QStringList{u"fr=app-fr.json"_s, u"unmatched=fr-copy.json"_s};
        // "./app-fr.json" is the same file as app-fr.json, so it is counted once, and naming the
        // reference adds nothing.
        QTest::newRow("each file once, never the reference")
            << flat << u"app.json"_s
            << QStringList{u"app-fr.json"_s, u"./app-fr.json"_s, u"app.json"_s}
            << QStringList{u"fr=app-fr.json"_s};
        // Naming a folder takes the files in it that fit the reference's name, so fr-copy.json is
        // still left out.
        QTest::newRow("the reference's folder")
            << flat << u"app.json"_s << QStringList{u"."_s}
            << QStringList{u"ar=app-ar.json"_s, u"de=app-de.json"_s, u"fr=app-fr.json"_s,
                           u"unmatched=app-backup.json"_s};
        QTest::newRow("sibling folder")
            << QStringList{u"en/app.json"_s, u"fr/app.json"_s, u"fr/other.json"_s, u"de/app.json"_s}
            << u"en/app.json"_s << QStringList{u"fr"_s} << QStringList{u"fr=fr/app.json"_s};
        QTest::newRow("another ending") << QStringList{u"app.json"_s, u"app-de.txt.strings.bin"_s}
                                        << u"app.json"_s << QStringList{u"app-de.txt.strings.bin"_s}
                                        << QStringList{u"de=app-de.txt.strings.bin"_s};
        // A named file that is not a table becomes unmatched.
        QTest::newRow("not a table")
            << QStringList{u"app.json"_s, u"app-de.md"_s} << u"app.json"_s
            << QStringList{u"app-de.md"_s} << QStringList{u"unmatched=app-de.md"_s};
    }

    void namedSets()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, reference);
        QFETCH(QStringList, named);
        QFETCH(QStringList, set);

        const QDir root = rowFolder();
        QVERIFY(createFiles(root, files));
        QStringList paths;
        for (const QString &path : named)
            paths.append(root.filePath(path));
        const LanguageSet found = languageSetOf(root.filePath(reference), paths);
        QCOMPARE(described(found, root), set);
    }

    void givenLanguages_data()
    {
        QTest::addColumn<QStringList>("named");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("referenceLanguage");
        QTest::addColumn<QStringList>("set");

        const QStringList named{u"app-fr.json"_s, u"app-backup.json"_s};
        // Giving an unmatched file a tag moves it among the members.
        QTest::newRow("unmatched file")
            << named << u"app-backup.json"_s << u"pt"_s << u""_s
            << QStringList{u"fr=app-fr.json"_s, u"pt=app-backup.json"_s};
        // The path is recognized in another spelling, and the given tag replaces the one the name
        // carried.
        QTest::newRow("member, another spelling")
            << named << u"./app-fr.json"_s << u"de"_s << u""_s
            << QStringList{u"de=app-fr.json"_s, u"unmatched=app-backup.json"_s};
        // A file outside the set joins it at the place its tag sorts to.
        QTest::newRow("file not named, sorted in")
            << named << u"fr-copy.json"_s << u"ar"_s << u""_s
            << QStringList{u"ar=fr-copy.json"_s, u"fr=app-fr.json"_s,
                           u"unmatched=app-backup.json"_s};
        // Giving the reference a tag sets referenceLanguage and leaves the members and unmatched
        // files as they were.
        QTest::newRow("the reference")
            << named << u"app.json"_s << u"en"_s << u"en"_s
            << QStringList{u"fr=app-fr.json"_s, u"unmatched=app-backup.json"_s};
    }

    void givenLanguages()
    {
        QFETCH(QStringList, named);
        QFETCH(QString, given);
        QFETCH(QString, tag);
        QFETCH(QString, referenceLanguage);
        QFETCH(QStringList, set);

        const QDir root = rowFolder();
        // app.json and fr-copy.json exist on disk but are not among the named paths, so they enter
        // the set only through setLanguage.
        QVERIFY(createFiles(root, named + QStringList{u"app.json"_s, u"fr-copy.json"_s}));
        QStringList paths;
        for (const QString &path : named)
            paths.append(root.filePath(path));
        LanguageSet found = languageSetOf(root.filePath(u"app.json"_s), paths);
        setLanguage(found, root.filePath(given), tag);
        QCOMPARE(found.referenceLanguage, referenceLanguage);
        QCOMPARE(described(found, root), set);
    }
};

QTEST_GUILESS_MAIN(TestLanguageSet)
#include "tst_languageset.moc"
