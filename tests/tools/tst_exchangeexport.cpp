/*
 * Checks what exchangeDocumentOf sends out for a translation table measured against a reference
 * table: which keys become units, in what order, and with which status, source, translation and
 * notes. The exported helper fills both tables from entry lists and builds a request with fixed
 * languages, this test's own note wording and both file formats. unitsOf flattens the result into
 * strings, so each data row can compare a whole document with one list. The slots cover parsing
 * choice names, unit selection per ExportChoice, the languages, the notes and the language the
 * checks follow.
 */
#include "formats/binaryformat.h"
#include "formats/textformat.h"
#include "table/stringtable.h"
#include "testbytes.h"
#include "tools/exchangeexport.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// The language argument goes into the request's settings, apart from the "en" and "fr" languages
// the request names, so a test can change the language the checks use without touching the
// document's languages.
ExchangeDocument exported(const EntryList &translation, const EntryList &reference,
                          ExportChoice choice, const QString &language = u"fr"_s)
{
    StringTable table;
    fillTable(table, translation);
    StringTable referenceTable;
    fillTable(referenceTable, reference);
    // The callback is how findings become note text: here each note is its check's name, which is
    // why the notes test expects words such as "placeholders" and "missing".
    ExportRequest request{choice, u"en"_s, u"fr"_s, {}, [](const TranslationFinding &finding) {
                              return translationCheckName(finding.check).toString();
                          }};
    request.settings.language = language;
    return exchangeDocumentOf(table, referenceTable, {textFileFormat, binaryFileFormat}, request);
}

// Each unit as "KEY|status|source|translation".
QStringList unitsOf(const ExchangeDocument &document)
{
    QStringList units;
    for (const ExchangeUnit &unit : document.units)
        units.append(unit.key + u'|' + exchangeStatusName(unit.status) + u'|' + unit.source + u'|' +
                     unit.translation);
    return units;
}

// A reference with a repeated key, and a translation with one entry of each status and a key the
// reference lacks: "a" lacks the placeholder, "b" is done, "c" is left as the reference has it,
// "d" is empty and "e" missing.
const EntryList reference{{u"a"_s, u"Open %1"_s},     {u"b"_s, u"Close"_s}, {u"c"_s, u"Save"_s},
                          {u"b"_s, u"Close again"_s}, {u"d"_s, u"Quit"_s},  {u"e"_s, u"Help"_s}};
// Its keys run in a different order from the reference's, and "z" is absent from the reference, so
// the rows can show that units follow the reference and skip such keys.
const EntryList translation{{u"z"_s, u"Zut"_s},
                            {u"d"_s, u""_s},
                            {u"b"_s, u"Fermer"_s},
                            {u"c"_s, u"Save"_s},
                            {u"a"_s, u"Ouvrir"_s}};

} // namespace

// Lets ExportChoice be a test-data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(ExportChoice)

// What goes out to a translator: which entries, in which order, with which status and notes.
class TestExchangeExport : public QObject
{
    Q_OBJECT

private slots:
    void choiceNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        QTest::addColumn<ExportChoice>("choice");
        QTest::newRow("needs-work") << u"needs-work"_s << true << ExportChoice::NeedsWork;
        QTest::newRow("problems") << u"problems"_s << true << ExportChoice::Problems;
        QTest::newRow("all") << u"all"_s << true << ExportChoice::All;
        // Rows that must not parse still need a choice value; it is never compared, because
        // choiceNames checks the value only when the name is known.
        QTest::newRow("empty") << QString() << false << ExportChoice::All;
        QTest::newRow("a status name") << u"problem"_s << false << ExportChoice::All;
        QTest::newRow("underscore") << u"needs_work"_s << false << ExportChoice::All;
    }

    void choiceNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, known);
        QFETCH(ExportChoice, choice);
        const std::optional<ExportChoice> named = exportChoiceNamed(name);
        QCOMPARE(named.has_value(), known);
        if (known)
            QCOMPARE(*named, choice);
    }

    void units_data()
    {
        QTest::addColumn<EntryList>("translation");
        QTest::addColumn<EntryList>("reference");
        QTest::addColumn<ExportChoice>("choice");
        QTest::addColumn<QStringList>("units");

        // Expected units, traced from the shared data: "a" drops "%1" and is a problem, "b" is
        // done with the first of the reference's two sources, "c" equals its source, "d" is empty,
        // and "e" is absent from the translation, so it goes out with an empty translation.
        const QString a = u"a|problem|Open %1|Ouvrir"_s;
        const QString b = u"b|done|Close|Fermer"_s;
        const QString c = u"c|needs-work|Save|Save"_s;
        const QString d = u"d|needs-work|Quit|"_s;
        const QString e = u"e|needs-work|Help|"_s;
        QTest::newRow("all, in the reference's order")
            << translation << reference << ExportChoice::All << QStringList{a, b, c, d, e};
        // NeedsWork leaves out both the problem and the done entry, while Problems takes problems
        // together with everything that needs work.
        QTest::newRow("needs work")
            << translation << reference << ExportChoice::NeedsWork << QStringList{c, d, e};
        QTest::newRow("problems and needs work")
            << translation << reference << ExportChoice::Problems << QStringList{a, c, d, e};
        QTest::newRow("the first entry of a repeated key in the translation")
            << EntryList{{u"b"_s, u"Fermer"_s}, {u"b"_s, u"Close"_s}}
            << EntryList{{u"b"_s, u"Close"_s}} << ExportChoice::All
            << QStringList{u"b|done|Close|Fermer"_s};
        // Units come from the reference's keys, so without a reference even the translation's
        // entries are not sent.
        QTest::newRow("an empty reference sends nothing")
            << translation << EntryList{} << ExportChoice::All << QStringList{};
        QTest::newRow("an empty translation sends every key")
            << EntryList{} << EntryList{{u"x"_s, u"One"_s}, {u"y"_s, u"Two\nlines"_s}}
            << ExportChoice::All
            << QStringList{u"x|needs-work|One|"_s, u"y|needs-work|Two\nlines|"_s};
        // Each translation adds something its source lacks (an ampersand, a space before a colon,
        // or a trailing space), and each is expected to make the unit a problem, not only a lost
        // placeholder.
        QTest::newRow("a finding of another kind is a problem")
            << EntryList{{u"k"_s, u"&Fichier"_s}, {u"m"_s, u"Fin :"_s}, {u"n"_s, u"Aide "_s}}
            << EntryList{{u"k"_s, u"File"_s}, {u"m"_s, u"End"_s}, {u"n"_s, u"Help"_s}}
            << ExportChoice::All
            << QStringList{u"k|problem|File|&Fichier"_s, u"m|problem|End|Fin :"_s,
                           u"n|problem|Help|Aide "_s};
        QTest::newRow("done entries stay home with problems")
            << EntryList{{u"k"_s, u"Fichier"_s}, {u"m"_s, u"Fin :"_s}}
            << EntryList{{u"k"_s, u"File"_s}, {u"m"_s, u"End"_s}} << ExportChoice::Problems
            << QStringList{u"m|problem|End|Fin :"_s};
    }

    void units()
    {
        QFETCH(EntryList, translation);
        QFETCH(EntryList, reference);
        QFETCH(ExportChoice, choice);
        QFETCH(QStringList, units);
        QCOMPARE(unitsOf(exported(translation, reference, choice)), units);
    }

    // The languages are the caller's, whatever the tables hold.
    void languages()
    {
        const ExchangeDocument document = exported(translation, reference, ExportChoice::All);
        QCOMPARE(document.sourceLanguage, u"en"_s);
        QCOMPARE(document.targetLanguage, u"fr"_s);
    }

    // The findings of each key travel with it as notes, in the words the caller gives them; a
    // unit that is done carries none.
    void notes()
    {
        const ExchangeDocument document = exported(translation, reference, ExportChoice::All);
        // Five units: the reference's five distinct keys, without the translation-only "z".
        QCOMPARE(document.units.size(), 5);
        const QList<QStringList> notes{
            {u"placeholders"_s}, {}, {u"untranslated"_s}, {u"empty"_s}, {u"missing"_s}};
        for (qsizetype i = 0; i < notes.size(); ++i)
            QCOMPARE(document.units[i].notes, notes[i]);
    }

    // The language decides which quotes are the translation's own: German ones balance in German
    // alone.
    void checksInTheTranslationsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("status");
        // Expected status per language for one translation with „ and “ around its placeholder,
        // exported against a source in ASCII quotes.
        QTest::newRow("German") << u"de"_s << u"done"_s;
        QTest::newRow("English") << u"en"_s << u"problem"_s;
    }

    void checksInTheTranslationsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, status);
        const ExchangeDocument document =
            exported({{u"q"_s, u"Das Wort „%1“"_s}}, {{u"q"_s, u"The word \"%1\""_s}},
                     ExportChoice::All, language);
        QCOMPARE(document.units.size(), 1);
        QCOMPARE(exchangeStatusName(document.units[0].status), status);
    }
};

QTEST_GUILESS_MAIN(TestExchangeExport)
#include "tst_exchangeexport.moc"
