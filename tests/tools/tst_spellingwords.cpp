/*
 * Checks which words of a value spelling looks at, and which of them a speller reports as unknown.
 * spelledWordsIn returns spans into the value, and wordsAt turns them back into strings so each
 * row compares plain word lists. The unknown-word tests use a FakeSpeller built from a fixed word
 * list. They also compare the words it was asked with the spelled words, so the two functions must
 * agree on which words are checked. Accepting a word on a speller is expected to change the result
 * of a later call on that same speller.
 */
#include "fakespeller.h"
#include "tools/spellingwords.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// Builds each word with spelledWord rather than by slicing the value, so a span over "Fi&le" gives
// "File", as the access-key rows expect.
QStringList wordsAt(const QString &value, const QList<WordSpan> &spans)
{
    QStringList words;
    for (const WordSpan &span : spans)
        words.append(spelledWord(value, span));
    return words;
}

} // namespace

// Which words of a value spelling looks at, and which of them a dictionary does not know.
class TestSpellingWords : public QObject
{
    Q_OBJECT

private slots:
    void spelledWords_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("expected");

        // A null value and null key give no spans at all.
        QTest::newRow("empty") << QString() << QString() << QStringList();
        QTest::newRow("plain words")
            << u"Open the file."_s << QString() << QStringList{u"Open"_s, u"the"_s, u"file"_s};
        QTest::newRow("accented letters")
            << u"Ouvrir le fichier déjà créé"_s << QString()
            << QStringList{u"Ouvrir"_s, u"le"_s, u"fichier"_s, u"déjà"_s, u"créé"_s};
        QTest::newRow("an apostrophe inside a word stays")
            << u"Don't wait"_s << QString() << QStringList{u"Don't"_s, u"wait"_s};
        QTest::newRow("a typographic apostrophe inside a word stays")
            << u"À l’heure d’été"_s << QString() << QStringList{u"À"_s, u"l’heure"_s, u"d’été"_s};
        QTest::newRow("quotes around a word are not part of it")
            << u"Press 'Next' or “Back”"_s << QString()
            << QStringList{u"Press"_s, u"Next"_s, u"or"_s, u"Back"_s};
        QTest::newRow("a hyphen splits")
            << u"Mot-clé"_s << QString() << QStringList{u"Mot"_s, u"clé"_s};
        // A token that holds any digit is dropped whole: "MP3", "x64", "2nd" and "42" all vanish,
        // even though their letters alone would form words.
        QTest::newRow("words with digits") << u"Play MP3 files on x64, 2nd try 42"_s << QString()
                                           << QStringList{u"Play"_s, u"files"_s, u"on"_s, u"try"_s};
        // Qt's %1, %n and %L2 and printf's %s are placeholders, not words.
        QTest::newRow("Qt and printf placeholders")
            << u"Copied %1 of %n files to %s in %L2"_s << QString()
            << QStringList{u"Copied"_s, u"of"_s, u"files"_s, u"to"_s, u"in"_s};
        QTest::newRow("brace placeholders")
            << u"Hello {name}, see {0}"_s << QString() << QStringList{u"Hello"_s, u"see"_s};
        // Tag names, attribute values and entity names give no words; "end" is still found between
        // an entity and another entity.
        QTest::newRow("tags and entities")
            << u"<b>Bold</b> &amp; <a href=\"x.html\">link</a>&nbsp;end&#160;"_s << QString()
            << QStringList{u"Bold"_s, u"link"_s, u"end"_s};
        // The misspelt "pathh" and "wordz" inside the URL are not reported, because the whole URL
        // is left out.
        QTest::newRow("a URL") << u"See https://example.org/some/pathh?q=wordz now"_s << QString()
                               << QStringList{u"See"_s, u"now"_s};
        QTest::newRow("a URL without a scheme")
            << u"Visit www.exampel.org today"_s << QString() << QStringList{u"Visit"_s, u"today"_s};
        QTest::newRow("an e-mail address")
            << u"Write to jdoe.helpp@exampel.org please"_s << QString()
            << QStringList{u"Write"_s, u"to"_s, u"please"_s};
        // A dotted file name and an underscored name are both dropped whole.
        QTest::newRow("file and program names")
            << u"Edit settings.ini or my_config"_s << QString() << QStringList{u"Edit"_s, u"or"_s};
        // "&&" is a literal ampersand rather than an access key, so it yields no word and joins
        // nothing, while a single "&" inside or before a word is skipped.
        QTest::newRow("an access key does not split a word")
            << u"Fi&le && E&xit &Open"_s << QString()
            << QStringList{u"File"_s, u"Exit"_s, u"Open"_s};
        // The key is split at its dots, and value words that match a key word in any case are left
        // out: here "Quillet" and "Workbench".
        QTest::newRow("words of the key, whatever their case")
            << u"Quillet opens the Workbench"_s << u"quillet.workbench.title"_s
            << QStringList{u"opens"_s, u"the"_s};
        // The key also splits at camel-case humps and underscores, giving open, File, in, Tab and
        // View, so only "now" is left.
        QTest::newRow("a key in camel case and with underscores")
            << u"Open file in tab view now"_s << u"menu.openFile_inTabView"_s
            << QStringList{u"now"_s};
        // The case-blind match holds for accented capitals: both "ÉTÉ" and "Été" match the key
        // "été".
        QTest::newRow("a key word in capitals")
            << u"ÉTÉ and Été"_s << u"été"_s << QStringList{u"and"_s};
        QTest::newRow("only letters make a word")
            << u"... — 100 % !"_s << QString() << QStringList();
    }

    void spelledWords()
    {
        QFETCH(QString, value);
        QFETCH(QString, key);
        QFETCH(QStringList, expected);
        QCOMPARE(wordsAt(value, spelledWordsIn(value, key)), expected);
    }

    void spansPointIntoTheValue()
    {
        // Offsets count raw code units: "a" is at 0, "Fi&le" starts at 2 and spans 5 units
        // including the ampersand, and "here" starts at 11, after "<b>".
        const QString value = u"a Fi&le <b>here</b>"_s;
        const QList<WordSpan> spans = spelledWordsIn(value, {});
        const QList<WordSpan> expected{{0, 1}, {2, 5}, {11, 4}};
        QCOMPARE(spans, expected);
    }

    void unknownWords_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("unknown");

        QTest::newRow("all known") << u"Open the file"_s << QString() << QStringList();
        QTest::newRow("misspelt words in order") << u"Opn the fiel and teh file"_s << QString()
                                                 << QStringList{u"Opn"_s, u"fiel"_s, u"teh"_s};
        // An unknown word is reported at every place it occurs, not once per distinct word.
        QTest::newRow("a word repeated is found each time")
            << u"fiel, fiel"_s << QString() << QStringList{u"fiel"_s, u"fiel"_s};
        // "fiel" comes from the key, so it is dropped before the dictionary is asked, and nothing
        // is reported.
        QTest::newRow("the key's words are not asked")
            << u"Open fiel"_s << u"dialog.fiel"_s << QStringList();
        // The misspelt "fi&el" is asked as "fiel" and reported as such; "&Open" is asked as
        // "Open", which is known.
        QTest::newRow("an access key's word is asked whole")
            << u"&Open the fi&el"_s << QString() << QStringList{u"fiel"_s};
    }

    void unknownWords()
    {
        QFETCH(QString, value);
        QFETCH(QString, key);
        QFETCH(QStringList, unknown);
        // The dictionary knows only these four words; every other spelled word counts as unknown.
        FakeSpeller speller({u"Open"_s, u"the"_s, u"file"_s, u"and"_s});
        QCOMPARE(wordsAt(value, unknownWordsIn(value, key, speller)), unknown);
        // Only the words that spelling looks at reach the dictionary.
        QCOMPARE(speller.asked, wordsAt(value, spelledWordsIn(value, key)));
    }

    // A dictionary keeps an abbreviation with its point, as the text has it; without the point,
    // or with another word, it stays unknown.
    void abbreviationsAreAskedWithTheirPoint()
    {
        FakeSpeller speller({u"Datei"_s, u"Ordner"_s, u"bzw."_s});
        const QString value = u"Datei bzw. Ordner, bzw Ordner, inkl. Datei"_s;
        // The reported words come back without their point, as the spans cover letters only, even
        // though "bzw." is known with it.
        QCOMPARE(wordsAt(value, unknownWordsIn(value, {}, speller)),
                 (QStringList{u"bzw"_s, u"inkl"_s}));
    }

    void acceptedWordsAreKnown()
    {
        FakeSpeller speller({u"the"_s});
        const QString value = u"the Quillet"_s;
        // Before the accept call, "Quillet" is the one unknown word.
        QCOMPARE(unknownWordsIn(value, {}, speller).size(), 1);
        speller.accept(u"Quillet"_s);
        QVERIFY(unknownWordsIn(value, {}, speller).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestSpellingWords)
#include "tst_spellingwords.moc"
