/*
 * Checks the Hunspell speller against two small dictionaries that initTestCase writes into a
 * temporary folder, one in UTF-8 and one in ISO 8859-1, so that lookups and suggestions are tested
 * across encodings. The data slots cover how a language tag becomes a list of dictionary file
 * names, which file open picks, the folders DICPATH contributes, which words are known, what is
 * suggested, and words accepted only for one speller's lifetime. A last case uses an installed
 * French dictionary and skips itself when the system has none.
 */
#include "testbytes.h"
#include "tools/hunspellspeller.h"
#include "tools/spellingwords.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// A dictionary of a few words in UTF-8, with a plural suffix and the letters its suggestions try.
const QByteArray utf8Affixes = "SET UTF-8\n"
                               "TRY eilfaot\xC3\xA9\n"
                               "SFX S Y 1\n"
                               "SFX S 0 s .\n"_ba;
// The leading number counts the entries that follow, and the S flag on "file" lets the suffix rule
// above add an s, which is how "files" comes to be known.
const QByteArray utf8Words = "5\nfile/S\nopen\n\xC3\xA9t\xC3\xA9\ndon't\nthe\n"_ba;

// The same kind of dictionary in ISO 8859-1, as older dictionaries are written.
const QByteArray latin1Affixes = "SET ISO8859-1\nTRY aoe\xF4\xE9\n"_ba;
// Has no suffix rules, only a TRY line for suggestions, and three entries.
const QByteArray latin1Words = "3\ncaf\xE9\nh\xF4tel\nmenu\n"_ba;

// Writes the dictionary `name` (its .aff and .dic files) into `folder`.
bool writeDictionary(const QString &folder, const QString &name, const QByteArray &affixes,
                     const QByteArray &words)
{
    // Writes the affix file first; if that fails, && stops before the word list is written and the
    // whole call reports false.
    const QDir dir(folder);
    return writeWholeFile(dir.filePath(name + u".aff"_s), affixes) &&
           writeWholeFile(dir.filePath(name + u".dic"_s), words);
}

} // namespace

// Spelling with Hunspell: which dictionary serves a language, and what a dictionary knows and
// suggests, whatever its encoding.
class TestHunspellSpeller : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots, which all read the two dictionaries written here; the
    // names en_US and fr_CA decide which tags each one serves.
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QVERIFY(writeDictionary(folder.path(), u"en_US"_s, utf8Affixes, utf8Words));
        QVERIFY(writeDictionary(folder.path(), u"fr_CA"_s, latin1Affixes, latin1Words));
    }

    void dictionaryNames_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("names");
        // Expected lists go from the most specific name to the bare language: a region named in
        // the tag comes first, then a main region for the language, then the language alone. A
        // lowercase region is written in capitals, a script subtag is not used as the region, and
        // text that is no tag yields an empty list.
        QTest::newRow("a language alone") << u"fr"_s << QStringList{u"fr_FR"_s, u"fr"_s};
        QTest::newRow("English's main region") << u"en"_s << QStringList{u"en_US"_s, u"en"_s};
        QTest::newRow("a region first")
            << u"fr-CA"_s << QStringList{u"fr_CA"_s, u"fr_FR"_s, u"fr"_s};
        QTest::newRow("a tag as file names write it")
            << u"de_at"_s << QStringList{u"de_AT"_s, u"de_DE"_s, u"de"_s};
        QTest::newRow("a script is no region") << u"sr-Latn"_s << QStringList{u"sr_SR"_s, u"sr"_s};
        QTest::newRow("not a tag") << u"French"_s << QStringList();
    }

    void dictionaryNames()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, names);
        QCOMPARE(dictionaryNamesFor(language), names);
    }

    void opens_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expectedTag");
        QTest::addColumn<QString>("dictionary");
        // Only en_US and fr_CA exist, so "fr" is served by the Canadian file although fr_FR and fr
        // come first in its list, and "de" gets no speller while its tag is still reported back.
        QTest::newRow("the main region") << u"en"_s << u"en"_s << u"en_US.dic"_s;
        QTest::newRow("the region asked for") << u"en-US"_s << u"en-US"_s << u"en_US.dic"_s;
        QTest::newRow("another region of the language") << u"fr"_s << u"fr"_s << u"fr_CA.dic"_s;
        QTest::newRow("no dictionary of the language") << u"de"_s << u"de"_s << QString();
        QTest::newRow("no language") << QString() << QString() << QString();
    }

    void opens()
    {
        QFETCH(QString, language);
        QFETCH(QString, expectedTag);
        QFETCH(QString, dictionary);
        // The first folder does not exist; open is expected to pass over it yet still list both
        // folders as searched.
        const QStringList folders{folder.filePath(u"missing"_s), folder.path()};
        const SpellerOpening opening = HunspellSpeller::open(language, folders);
        QCOMPARE(opening.language, expectedTag);
        QCOMPARE(opening.searched, folders);
        QCOMPARE(bool(opening.speller), !dictionary.isEmpty());
        QCOMPARE(opening.dictionary,
                 dictionary.isEmpty() ? QString() : folder.filePath(dictionary));
    }

    void foldersStartWithDicPath()
    {
        // Unset straight after reading, so no other slot sees it; the expected list starts with
        // DICPATH's colon-separated entries, then the system hunspell folder.
        qputenv("DICPATH", "/one:/two");
        const QStringList folders = dictionaryFolders();
        qunsetenv("DICPATH");
        QCOMPARE(folders.mid(0, 3), (QStringList{u"/one"_s, u"/two"_s, u"/usr/share/hunspell"_s}));
        QVERIFY(folders.contains(u"/usr/share/myspell/dicts"_s));
    }

    void knows_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("known");
        QTest::newRow("a word") << u"en"_s << u"open"_s << true;
        QTest::newRow("a word with its suffix") << u"en"_s << u"files"_s << true;
        // The dictionary holds "file" in lowercase; a capitalised word is still expected to be
        // known.
        QTest::newRow("capitals") << u"en"_s << u"File"_s << true;
        QTest::newRow("a misspelt word") << u"en"_s << u"fiel"_s << false;
        QTest::newRow("accented letters in UTF-8") << u"en"_s << u"été"_s << true;
        QTest::newRow("an ASCII apostrophe") << u"en"_s << u"don't"_s << true;
        // Only the ASCII form is in the word list, yet the typographic apostrophe is expected to
        // match it.
        QTest::newRow("a typographic apostrophe") << u"en"_s << u"don’t"_s << true;
        QTest::newRow("accented letters in ISO 8859-1") << u"fr"_s << u"hôtel"_s << true;
        QTest::newRow("an accent missing in ISO 8859-1") << u"fr"_s << u"hotel"_s << false;
        // Characters that ISO 8859-1 lacks make the word unknown rather than an error.
        QTest::newRow("a letter ISO 8859-1 cannot hold") << u"fr"_s << u"caf€"_s << false;
        QTest::newRow("a word ISO 8859-1 cannot hold") << u"fr"_s << u"ĉapelo"_s << false;
    }

    void knows()
    {
        QFETCH(QString, language);
        QFETCH(QString, word);
        QFETCH(bool, known);
        const SpellerOpening opening = HunspellSpeller::open(language, {folder.path()});
        QVERIFY(opening.speller);
        QCOMPARE(opening.speller->knows(word), known);
        // The second answer comes from what the speller kept, and is the same.
        QCOMPARE(opening.speller->knows(word), known);
    }

    void suggests_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("most");
        QTest::addColumn<QStringList>("suggestions");
        QTest::newRow("in UTF-8") << u"en"_s << u"fiel"_s << 5 << QStringList{u"file"_s};
        QTest::newRow("in ISO 8859-1") << u"fr"_s << u"hotel"_s << 5 << QStringList{u"hôtel"_s};
        // Asking for at most zero suggestions gives an empty list.
        QTest::newRow("none asked for") << u"fr"_s << u"hotel"_s << 0 << QStringList();
        // A word that cannot be converted to the dictionary's encoding gets no suggestions.
        QTest::newRow("a word the encoding cannot hold")
            << u"fr"_s << u"hôtel€"_s << 5 << QStringList();
    }

    void suggests()
    {
        QFETCH(QString, language);
        QFETCH(QString, word);
        QFETCH(int, most);
        QFETCH(QStringList, suggestions);
        const SpellerOpening opening = HunspellSpeller::open(language, {folder.path()});
        QVERIFY(opening.speller);
        QCOMPARE(opening.speller->suggestionsFor(word, most), suggestions);
    }

    void acceptsForTheRun_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("word");
        QTest::newRow("in UTF-8") << u"en"_s << u"Quillet"_s;
        QTest::newRow("in ISO 8859-1") << u"fr"_s << u"Québec"_s;
        // Even a word the dictionary's encoding cannot hold is expected to be known once accepted.
        QTest::newRow("a word the encoding cannot hold") << u"fr"_s << u"Œuvre€"_s;
    }

    void acceptsForTheRun()
    {
        QFETCH(QString, language);
        QFETCH(QString, word);
        const SpellerOpening opening = HunspellSpeller::open(language, {folder.path()});
        QVERIFY(opening.speller);
        // Checks that the word starts out unknown, so the check after accept proves accept made
        // the difference.
        QVERIFY(!opening.speller->knows(word));
        opening.speller->accept(word);
        QVERIFY(opening.speller->knows(word));
        // Only for the run: a dictionary opened anew does not know it.
        QVERIFY(!HunspellSpeller::open(language, {folder.path()}).speller->knows(word));
    }

    // The system's French dictionary, as `check --spelling` and the editor use it.
    void realFrenchDictionary_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("unknown");
        QTest::newRow("all known")
            << u"Impossible d’ouvrir le fichier « %1 » : l’accès est refusé."_s << QStringList();
        QTest::newRow("an ASCII apostrophe") << u"Aujourd'hui à l'heure"_s << QStringList();
        QTest::newRow("misspelt words")
            << u"Le fichierr n’a pas été enregistré, traductoin perdue."_s
            << QStringList{u"fichierr"_s, u"traductoin"_s};
    }

    void realFrenchDictionary()
    {
        QFETCH(QString, value);
        QFETCH(QStringList, unknown);
        // With only a language, open searches its default folders, so this case depends on the
        // machine.
        const SpellerOpening opening = HunspellSpeller::open(u"fr"_s);
        if (!opening.speller)
            QSKIP("no French dictionary is installed (Debian's hunspell-fr)");
        QStringList found;
        // Collects the text of each span reported unknown; placeholders, punctuation and both
        // apostrophe forms are expected to pass.
        for (const WordSpan &span : unknownWordsIn(value, u"dialog.open"_s, *opening.speller))
            found.append(spelledWord(value, span));
        QCOMPARE(found, unknown);
        // Suggestions are checked only in the row with misspellings.
        if (!unknown.isEmpty())
            QVERIFY(opening.speller->suggestionsFor(u"fichierr"_s, 5).contains(u"fichier"_s));
    }

private:
    // Shared by every slot; QTemporaryDir removes the folder when the test object is destroyed.
    QTemporaryDir folder;
};

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestHunspellSpeller)
#include "tst_hunspellspeller.moc"
