/*
 * Exercises the translation checks through Qt Test data tables. Each check's _data slot adds rows
 * of translation, reference, language and expected result, and its test slot passes the row to
 * verifyCheck, which tests that one check's flag in what compareWithReference returns. The
 * scanners numbersIn, urlsIn and markupIn are tested on their own, against the values, URLs or
 * compared forms they should yield. The length check sets a ratio and an extra count instead of a
 * language. findingDetails fills a StringTable so findingDetail can render the text printed for
 * one finding of each kind.
 */
#include "findingtext.h"
#include "table/stringtable.h"
#include "testbytes.h"
#include "tools/markuptokens.h"
#include "tools/numbertokens.h"
#include "tools/translationchecks.h"
#include "tools/urltokens.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// The columns of each check's table: the translation, the reference, the translation's language
// and whether the check fires.
void addCheckColumns()
{
    // Rows stream their values by position, so every check table must give them in this order;
    // verifyCheck then fetches them by these names.
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("fires");
}

// Only usable from a test slot whose _data slot called addCheckColumns, because it fetches the
// current row's four columns. Only the given check's flag is compared, so other checks that fire
// on the same row do not affect the result.
void verifyCheck(TranslationCheck check)
{
    QFETCH(QString, translation);
    QFETCH(QString, reference);
    QFETCH(QString, language);
    QFETCH(bool, fires);
    // The brace form sets only the first field, the language; the ratio and extra-count fields
    // that length() sets keep the CheckSettings defaults.
    const CheckSettings settings{language};
    // compareWithReference returns a set of flags, one per check that fired; testFlag picks out
    // this check's flag.
    QCOMPARE(compareWithReference(translation, reference, settings).testFlag(check), fires);
}

// QStringView owns no storage, so each view is copied into a QString before the views can be
// compared with an expected QStringList.
QStringList textsOf(const QList<QStringView> &parts)
{
    QStringList texts;
    for (const QStringView part : parts)
        texts.append(part.toString());
    return texts;
}

} // namespace

// The comparisons of a translation with its reference that read what the text says: one table
// of cases per check, with a row per language where the signs differ and rows where the
// reference shows the same trouble.
class TestTextChecks : public QObject
{
    Q_OBJECT

private slots:
    // The values of numbers however a language writes them; what numbersIn's rule makes of the
    // signs between digits.
    void numbersIn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("plain") << u"3 files of 10"_s << QStringList{u"3"_s, u"10"_s};
        // Values come out normalized, with no grouping signs and a point as decimal sign: in
        // 1,000.5 the comma is followed by three digits and then a point, so the comma groups and
        // the result is 1000.5.
        QTest::newRow("en grouping and decimal") << u"1,000.5"_s << QStringList{u"1000.5"_s};
        QTest::newRow("fr space") << u"1 000,5"_s << QStringList{u"1000.5"_s};
        QTest::newRow("fr no-break space") << u"1\u00A0000,5"_s << QStringList{u"1000.5"_s};
        QTest::newRow("fr narrow no-break space") << u"1\u202F000,5"_s << QStringList{u"1000.5"_s};
        QTest::newRow("de") << u"1.000,5"_s << QStringList{u"1000.5"_s};
        QTest::newRow("de-CH apostrophe") << u"1'000.5"_s << QStringList{u"1000.5"_s};
        QTest::newRow("de-CH typographic apostrophe")
            << u"1\u2019000.5"_s << QStringList{u"1000.5"_s};
        QTest::newRow("millions") << u"1.000.000 and 2,000,000"_s
                                  << QStringList{u"1000000"_s, u"2000000"_s};
        // One sign followed by exactly three digits groups whichever sign it is, so both give
        // 1500. The next rows show what makes a sign decimal instead: a first group longer than
        // three digits, as in 1234.567, or other digit counts after it.
        QTest::newRow("three digits after one sign group")
            << u"1,500 or 1.500"_s << QStringList{u"1500"_s, u"1500"_s};
        QTest::newRow("other counts of digits are decimals")
            << u"1.5, 1,25 and 1234.567"_s << QStringList{u"1.5"_s, u"1.25"_s, u"1234.567"_s};
        // A leading lone 0 cannot start a group, so the comma is read as decimal and the trailing
        // zeros drop: 0,500 gives 0.5.
        QTest::newRow("a lone zero is no group") << u"0,500"_s << QStringList{u"0.5"_s};
        // Values compare as numbers, so leading zeros and trailing decimal zeros are dropped: 007
        // gives 7 and 2.50 gives 2.5.
        QTest::newRow("zeros that do not count")
            << u"007 and 2.50"_s << QStringList{u"7"_s, u"2.5"_s};
        // A space joins digits only when three follow it, so 2 and 10 stay apart.
        QTest::newRow("space before other than three digits")
            << u"2 10"_s << QStringList{u"2"_s, u"10"_s};
        // Repeated signs with groups that are not all three digits give a list of separate
        // numbers. Compare the millions row, where every group after the first has three digits.
        QTest::newRow("version is a list") << u"1.2.3"_s << QStringList{u"1"_s, u"2"_s, u"3"_s};
        QTest::newRow("date is a list")
            << u"05.01.2024"_s << QStringList{u"5"_s, u"1"_s, u"2024"_s};
        // The final point has no digit after it, so it ends the sentence instead of starting a
        // decimal.
        QTest::newRow("sentence ends after a number") << u"It costs 5."_s << QStringList{u"5"_s};
        // Digits of other scripts are read by their numeric value and reported as ASCII digits.
        QTest::newRow("other scripts' digits")
            << u"\u0661\u0662\u0663 \u0967"_s << QStringList{u"123"_s, u"1"_s};
        // Digits inside placeholders, tags, entities, URLs and e-mail addresses are skipped,
        // leaving only the free-standing 4.
        QTest::newRow("not in placeholders, markup or URLs")
            << u"%1 %2$s {0} <h1>&#160;</h1> https://x.org/2 a@b3.org 4"_s << QStringList{u"4"_s};
        QTest::newRow("none") << u"no digits"_s << QStringList();
    }

    // The qualified call is needed because this slot's own name hides the free function inside the
    // class. Only each token's normalized value is collected, so the original spelling is not
    // checked here.
    void numbersIn()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        QStringList found;
        for (const NumberToken &number : ::Quillet::numbersIn(text))
            found.append(number.value);
        QCOMPARE(found, values);
    }

    // The rows expect numbers to be compared as values. A number changed, lost or added fires,
    // while the order and each language's way of writing numbers do not.
    void numbers_data()
    {
        addCheckColumns();
        QTest::newRow("same") << u"3 Dateien"_s << u"3 files"_s << u"de"_s << false;
        QTest::newRow("changed") << u"4 fichiers"_s << u"3 files"_s << u"fr"_s << true;
        QTest::newRow("lost") << u"Fichiers"_s << u"3 files"_s << u"fr"_s << true;
        QTest::newRow("added") << u"3 fichiers sur 10"_s << u"3 files"_s << u"fr"_s << true;
        // Both sides hold 3 and 10, so the different order does not fire.
        QTest::newRow("another order") << u"de 10 \u00E0 3"_s << u"3 to 10"_s << u"fr"_s << false;
        QTest::newRow("fr space") << u"1 000,5 Mo"_s << u"1,000.5 MB"_s << u"fr"_s << false;
        QTest::newRow("fr no-break space")
            << u"1\u00A0000,5 Mo"_s << u"1,000.5 MB"_s << u"fr"_s << false;
        QTest::newRow("fr narrow no-break space")
            << u"1\u202F000,5 Mo"_s << u"1,000.5 MB"_s << u"fr"_s << false;
        QTest::newRow("de") << u"1.000,5 MB"_s << u"1,000.5 MB"_s << u"de"_s << false;
        QTest::newRow("de-CH") << u"1'000.5 MB"_s << u"1,000.5 MB"_s << u"de-CH"_s << false;
        QTest::newRow("es") << u"1.000,5 MB"_s << u"1,000.5 MB"_s << u"es"_s << false;
        QTest::newRow("de decimal") << u"1,5 MB"_s << u"1.5 MB"_s << u"de"_s << false;
        // In de, 1,5 reads as 1.5, which differs from 15.
        QTest::newRow("decimal against integer") << u"1,5 MB"_s << u"15 MB"_s << u"de"_s << true;
        QTest::newRow("en decimal against integer") << u"15 MB"_s << u"1.5 MB"_s << u"en"_s << true;
        // In de, 1.000 reads as the grouped value 1000, not as 1.0, so it differs.
        QTest::newRow("grouping against decimal")
            << u"1.000 Dateien"_s << u"1.0 files"_s << u"de"_s << true;
        // 1,50 reads as 1.5 with the trailing zero dropped, matching the reference's 1.5 despite
        // the currency sign's other place.
        QTest::newRow("trailing zero") << u"1,50 \u20AC"_s << u"\u20AC1.5"_s << u"fr"_s << false;
        // Numbers inside placeholders are skipped, so swapping %1 and %2 in a sentence is not a
        // number finding.
        QTest::newRow("placeholders' digits")
            << u"Fichier %2 sur %1"_s << u"File %1 of %2"_s << u"fr"_s << false;
        QTest::newRow("entity's digits") << u"a&#160;b"_s << u"x&#160;y"_s << u"fr"_s << false;
        // A time written with a point in place of the colon passes. The next row, 10.06 against
        // 10:05, shows that the values are still compared.
        QTest::newRow("de time with a point")
            << u"um 10.05 Uhr"_s << u"at 10:05"_s << u"de"_s << false;
        QTest::newRow("de time changed") << u"um 10.06 Uhr"_s << u"at 10:05"_s << u"de"_s << true;
        // The day and month change places, but the same three numbers remain, so no finding.
        QTest::newRow("date in another order")
            << u"05.01.2024"_s << u"01/05/2024"_s << u"de"_s << false;
        // The ! follows 3, so the reference still reads 1, 2, 3, which differs from 1, 2, 4.
        QTest::newRow("version changed")
            << u"Version 1.2.4"_s << u"Version 1.2.3!"_s << u"en"_s << true;
        QTest::newRow("Arabic-Indic digits")
            << u"\u0663 \u0645\u0644\u0641\u0627\u062A"_s << u"3 files"_s << u"ar"_s << false;
    }

    void numbers() { verifyCheck(TranslationCheck::Numbers); }

    void urlsIn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("urls");
        // Trailing sentence punctuation is left out of the URL, while the query and fragment stay
        // in.
        QTest::newRow("scheme") << u"See https://example.com/a?b=1#c."_s
                                << QStringList{u"https://example.com/a?b=1#c"_s};
        QTest::newRow("www and e-mail") << u"www.example.com, or info@example.com!"_s
                                        << QStringList{u"www.example.com"_s, u"info@example.com"_s};
        // Surrounding brackets and quotes, of whatever style, are not part of the URL.
        QTest::newRow("in brackets and quotes")
            << u"(https://a.org) \u00AB https://b.org \u00BB \"https://c.org\""_s
            << QStringList{u"https://a.org"_s, u"https://b.org"_s, u"https://c.org"_s};
        // A closing bracket whose opening bracket lies inside the URL stays in it; only the final
        // point is dropped.
        QTest::newRow("own brackets") << u"https://en.wikipedia.org/wiki/A_(b)."_s
                                      << QStringList{u"https://en.wikipedia.org/wiki/A_(b)"_s};
        // An @ after a scheme belongs to that URL, not to a separate e-mail address.
        QTest::newRow("user in a URL")
            << u"ftp://me@host.org/x"_s << QStringList{u"ftp://me@host.org/x"_s};
        // None of these is a match: nothing before @, no dot after the domain, a dot with nothing
        // after it, and www inside a word.
        QTest::newRow("not e-mail") << u"@home, a@b, x@y., awww.x"_s << QStringList();
    }

    void urlsIn()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, urls);
        QCOMPARE(textsOf(::Quillet::urlsIn(text)), urls);
    }

    void urls_data()
    {
        addCheckColumns();
        // The reference's trailing point is sentence punctuation, so both sides hold the same URL.
        QTest::newRow("kept") << u"Voir https://example.com/a"_s << u"See https://example.com/a."_s
                              << u"fr"_s << false;
        QTest::newRow("changed") << u"Voir https://example.fr"_s << u"See https://example.com"_s
                                 << u"fr"_s << true;
        QTest::newRow("sentence ends after it")
            << u"Siehe https://example.com/a."_s << u"See https://example.com/a!"_s << u"de"_s
            << false;
        QTest::newRow("www kept") << u"Voir www.example.com."_s << u"See www.example.com"_s
                                  << u"fr"_s << false;
        // Without www the text is not found as a URL, so the reference's URL counts as lost.
        QTest::newRow("www lost") << u"Voir example.com"_s << u"See www.example.com"_s << u"fr"_s
                                  << true;
        QTest::newRow("e-mail kept") << u"\u00C9crivez \u00E0 info@example.com"_s
                                     << u"Write to info@example.com"_s << u"fr"_s << false;
        QTest::newRow("e-mail changed") << u"\u00C9crivez \u00E0 info@exemple.fr"_s
                                        << u"Write to info@example.com"_s << u"fr"_s << true;
        // Language-specific single quotes around a URL are stripped like ASCII ones, so the URLs
        // match.
        QTest::newRow("in German single quotes")
            << u"Siehe \u201Ahttps://example.org/help\u2018"_s
            << u"See \u2018https://example.org/help\u2019"_s << u"de"_s << false;
        QTest::newRow("in Swiss single quotes")
            << u"Siehe \u2039https://example.org/help\u203A"_s << u"See https://example.org/help"_s
            << u"de-CH"_s << false;
        QTest::newRow("in brackets") << u"(voir https://example.com)"_s
                                     << u"(see https://example.com)"_s << u"fr"_s << false;
        QTest::newRow("brackets of its own changed")
            << u"https://en.wikipedia.org/wiki/A_(c)"_s << u"https://en.wikipedia.org/wiki/A_(b)"_s
            << u"en"_s << true;
        // An extra URL in the translation does not fire; only reference URLs missing from the
        // translation do.
        QTest::newRow("one added")
            << u"Ver https://a.com y https://b.es"_s << u"See https://a.com"_s << u"es"_s << false;
        // URLs are counted, not just matched. The reference has the same URL twice and the
        // translation once, which fires.
        QTest::newRow("one of two the same lost")
            << u"https://a.com ou"_s << u"https://a.com or https://a.com"_s << u"fr"_s << true;
    }

    void urls() { verifyCheck(TranslationCheck::Urls); }

    void markupIn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("forms");
        // Tokens come out in order of appearance, each in its compared form; tags and entities
        // here have nothing to normalize.
        QTest::newRow("tags and entities")
            << u"<b>a</b><br/>&amp;&#160;&#x41;"_s
            << QStringList{u"<b>"_s, u"</b>"_s, u"<br/>"_s, u"&amp;"_s, u"&#160;"_s, u"&#x41;"_s};
        // The compared form collapses spaces and puts attribute values in double quotes. The value
        // of title becomes an ellipsis, while href keeps its value.
        QTest::newRow("attributes") << u"<a  href='x' title=\"Help\" hidden>"_s
                                    << QStringList{u"<a href=\"x\" title=\"\u2026\" hidden>"_s};
        // alt is treated like title, an unquoted value gets quotes, and the space before /> is
        // dropped.
        QTest::newRow("empty tag with space")
            << u"<img src=a.png alt=\"Cat\" />"_s
            << QStringList{u"<img src=\"a.png\" alt=\"\u2026\"/>"_s};
        // None of these is a tag: a space or digit after <, a lone <, no closing >, a space after
        // </, or an attribute without a name.
        QTest::newRow("not tags") << u"a < b, x <5, <, <b, </ b>, <a =x>"_s << QStringList();
        // None of these is an entity: a name without a semicolon, a lone or doubled &, a numeric
        // entity without digits, or a hex one with a non-hex character.
        QTest::newRow("not entities")
            << u"&File, Save & Quit, &&, &#;, &#xZ;, &amp"_s << QStringList();
    }

    // The test compares comparedForm rather than the raw token text, so attribute normalization is
    // tested along with the scanning.
    void markupIn()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, forms);
        QStringList found;
        for (const MarkupToken &token : ::Quillet::markupIn(text))
            found.append(comparedForm(token));
        QCOMPARE(found, forms);
    }

    void markup_data()
    {
        addCheckColumns();
        QTest::newRow("kept") << u"<b>Gras</b>"_s << u"<b>Bold</b>"_s << u"fr"_s << false;
        QTest::newRow("lost") << u"Gras"_s << u"<b>Bold</b>"_s << u"fr"_s << true;
        QTest::newRow("closing lost") << u"<b>Gras"_s << u"<b>Bold</b>"_s << u"fr"_s << true;
        // Tags must nest, so the same tags closed in the wrong order fire.
        QTest::newRow("nested wrongly")
            << u"<i><b>x</i></b>"_s << u"<b><i>y</i></b>"_s << u"fr"_s << true;
        QTest::newRow("closed before opened")
            << u"</b>Fett<b>"_s << u"<b>Bold</b>"_s << u"de"_s << true;
        // The check fires on order only when the reference is balanced and the translation is not;
        // an unbalanced reference excuses the translation.
        QTest::newRow("reference unbalanced too")
            << u"<b>Fett</b>"_s << u"</b>Bold<b>"_s << u"de"_s << false;
        // A reference that opens a tag alone is itself unbalanced, so the same in the translation
        // passes.
        QTest::newRow("reference opens alone")
            << u"<b>Remarque :"_s << u"<b>Note:"_s << u"fr"_s << false;
        // <br> needs no closing tag, so it does not unbalance the paragraph.
        QTest::newRow("void element")
            << u"<p>a<br>b</p>"_s << u"<p>x<br>y</p>"_s << u"fr"_s << false;
        // The space before the slash is normalized away, so this matches <br/>.
        QTest::newRow("space before the slash")
            << u"a<br />b"_s << u"x<br/>y"_s << u"fr"_s << false;
        // <br> and <br/> are still different compared forms, so this fires.
        QTest::newRow("another form of the same tag")
            << u"a<br>b"_s << u"x<br/>y"_s << u"fr"_s << true;
        // href values are compared, so a changed link fires.
        QTest::newRow("link changed") << u"<a href=\"https://x.fr\">ici</a>"_s
                                      << u"<a href=\"https://x.com\">here</a>"_s << u"fr"_s << true;
        // title and alt values are meant to be translated and are left out of the comparison. The
        // single quotes normalize to double ones.
        QTest::newRow("title and alt translated")
            << u"<a href='x' title='Aide'><img src=\"i.png\" alt=\"Chat\"/></a>"_s
            << u"<a href=\"x\" title=\"Help\"><img src=\"i.png\" alt=\"Cat\"/></a>"_s << u"fr"_s
            << false;
        QTest::newRow("entity kept")
            << u"Tom &amp; J\u00E9r\u00F4me"_s << u"Tom &amp; Jerry"_s << u"fr"_s << false;
        QTest::newRow("entity lost")
            << u"Tom & J\u00E9r\u00F4me"_s << u"Tom &amp; Jerry"_s << u"fr"_s << true;
        // Entities are compared as written, so a named entity and its numeric spelling differ.
        QTest::newRow("entity in another spelling")
            << u"a&nbsp;b"_s << u"x&#160;y"_s << u"fr"_s << true;
        // &Fichier has no semicolon, so it is an access key and not an entity.
        QTest::newRow("access keys are no entities")
            << u"&Fichier"_s << u"&File"_s << u"fr"_s << false;
        QTest::newRow("less than in prose")
            << u"si a<b et c > d"_s << u"if a < b and c > d"_s << u"fr"_s << false;
    }

    void markup() { verifyCheck(TranslationCheck::Markup); }

    void doubleSpace_data()
    {
        addCheckColumns();
        // Fires only when the translation has two spaces in a row that the reference lacks;
        // removing some is allowed.
        QTest::newRow("added") << u"Ouvrir  le fichier"_s << u"Open the file"_s << u"fr"_s << true;
        QTest::newRow("removed") << u"Ouvrir le fichier"_s << u"Open  the file"_s << u"fr"_s
                                 << false;
        QTest::newRow("reference has one too")
            << u"Datei  \u00F6ffnen"_s << u"Open  the file"_s << u"de"_s << false;
        // A no-break space followed by a space does not count as two spaces.
        QTest::newRow("no-break space and space")
            << u"Nom\u00A0 :"_s << u"Name:"_s << u"fr"_s << false;
        // The pairs sit at 0-based units 7 and 8 here and at 15 and 16 of 18 in the next row. As
        // the row names say, these fall across a block boundary and in the last units.
        QTest::newRow("across two blocks of units")
            << u"abcdefg  hijklmnop"_s << u"x"_s << u"en"_s << true;
        QTest::newRow("in the last units") << u"abcdefghijklmno  p"_s << u"x"_s << u"en"_s << true;
        // Many single spaces never add up to a finding.
        QTest::newRow("spaces apart") << u"a b c d e f g h i j k"_s << u"x"_s << u"en"_s << false;
    }

    void doubleSpace() { verifyCheck(TranslationCheck::DoubleSpace); }

    void repeatedWord_data()
    {
        addCheckColumns();
        QTest::newRow("fr") << u"Ouvrir le le fichier"_s << u"Open the file"_s << u"fr"_s << true;
        // Words are compared without letter case.
        QTest::newRow("letter case") << u"Le le fichier"_s << u"The file"_s << u"fr"_s << true;
        QTest::newRow("en") << u"The the file"_s << u"Le fichier"_s << u"en"_s << true;
        QTest::newRow("de") << u"Die Datei Datei"_s << u"The file"_s << u"de"_s << true;
        QTest::newRow("es") << u"el el archivo"_s << u"the file"_s << u"es"_s << true;
        // Case folding maps the capital, final and plain forms of sigma to one letter, so the two
        // words match.
        QTest::newRow("Greek final sigma folds")
            << u"\u03A3\u039F\u03A6\u039F\u03A3 \u03C3\u03BF\u03C6\u03BF\u03C2"_s << u"wise"_s
            << u"el"_s << true;
        // A no-break space separates words like a plain space.
        QTest::newRow("no-break space between")
            << u"le\u00A0le fichier"_s << u"the file"_s << u"fr"_s << true;
        // Apostrophes stay inside the word, so l'heure twice repeats, while l'heure followed by
        // heure does not.
        QTest::newRow("with apostrophes")
            << u"l\u2019heure l\u2019heure"_s << u"the time"_s << u"fr"_s << true;
        QTest::newRow("word inside another")
            << u"l\u2019heure heure"_s << u"the time"_s << u"fr"_s << false;
        QTest::newRow("longer word") << u"the theme"_s << u"le th\u00E8me"_s << u"en"_s << false;
        // Only words separated by spaces on one line count; a comma or a line break between them
        // breaks the pair.
        QTest::newRow("comma between") << u"le, le fichier"_s << u"the file"_s << u"fr"_s << false;
        QTest::newRow("line break between") << u"le\nle"_s << u"the\nthe"_s << u"fr"_s << false;
        // Digits are not words, so repeated numbers are not flagged.
        QTest::newRow("numbers") << u"1 1"_s << u"one one"_s << u"fr"_s << false;
        QTest::newRow("reference repeats too") << u"le le"_s << u"the the"_s << u"fr"_s << false;
        // Each language has its own allowed doubles. nous nous passes in fr but fires in de, and
        // with no language these doubles pass while le le still fires.
        QTest::newRow("fr grammar") << u"Nous nous levons"_s << u"We get up"_s << u"fr"_s << false;
        QTest::newRow("de grammar")
            << u"Frauen, die die Welt"_s << u"Women who"_s << u"de"_s << false;
        QTest::newRow("de polite form")
            << u"Möchten Sie sie löschen?"_s << u"Delete them?"_s << u"de"_s << false;
        QTest::newRow("fr grammar is not de") << u"nous nous"_s << u"we"_s << u"de"_s << true;
        QTest::newRow("no language") << u"le le"_s << u"the"_s << QString() << true;
        QTest::newRow("no language, any grammar")
            << u"vous vous"_s << u"you"_s << QString() << false;
        // An ideograph next to a word ends that word, so the two y still count as repeated.
        QTest::newRow("ideograph after") << u"y y\u5866z"_s << u"x"_s << u"en"_s << true;
        QTest::newRow("ideograph before the second") << u"\u5866y y"_s << u"x"_s << u"en"_s << true;
        QTest::newRow("accented letters")
            << u"\u00E9t\u00E9 \u00C9T\u00C9"_s << u"summer"_s << u"fr"_s << true;
        // A digit joins the word, so a1 differs from a.
        QTest::newRow("digit joins the word") << u"a a1"_s << u"x"_s << u"en"_s << false;
        // The pair sits far into a longer text, so the scan must go on past its first words.
        QTest::newRow("far in a long text")
            << u"Ce fichier est ouvert dans une autre fen\u00EAtre et et ne peut pas"_s
            << u"This file is open"_s << u"fr"_s << true;
    }

    void repeatedWord() { verifyCheck(TranslationCheck::RepeatedWord); }

    void brackets_data()
    {
        addCheckColumns();
        QTest::newRow("closed") << u"(voir ci-dessous)"_s << u"(see below)"_s << u"fr"_s << false;
        QTest::newRow("not closed") << u"(voir ci-dessous"_s << u"(see below)"_s << u"fr"_s << true;
        QTest::newRow("not opened") << u"voir ci-dessous)"_s << u"(see below)"_s << u"fr"_s << true;
        // The reference's own stray ) excuses the same one in the translation.
        QTest::newRow("reference unbalanced too")
            << u"1) premier"_s << u"1) first"_s << u"fr"_s << false;
        QTest::newRow("placeholder")
            << u"{name} a ouvert"_s << u"{name} opened"_s << u"fr"_s << false;
        // Brackets must close in nesting order.
        QTest::newRow("nested wrongly") << u"[(x])"_s << u"[(y)]"_s << u"fr"_s << true;
        // Quote pairs depend on the language; in fr, guillemets with spaces balance.
        QTest::newRow("fr quotes")
            << u"\u00AB Bonjour \u00BB"_s << u"\u201CHello\u201D"_s << u"fr"_s << false;
        QTest::newRow("fr quote not closed")
            << u"\u00AB Bonjour"_s << u"\u201CHello\u201D"_s << u"fr"_s << true;
        // In fr, an unclosed quote of another language's style is not counted.
        QTest::newRow("fr looks past other languages' quotes")
            << u"\u201CBonjour"_s << u"\u201CHello\u201D"_s << u"fr"_s << false;
        QTest::newRow("de quotes") << u"\u201EHallo\u201C und \u201AHi\u2018"_s
                                   << u"\u201CHello\u201D and \u2018Hi\u2019"_s << u"de"_s << false;
        // The de opening quote closed with the English closing quote fires, because de pairs them
        // differently.
        QTest::newRow("de closed as en")
            << u"\u201EHallo\u201D"_s << u"\u201CHello\u201D"_s << u"de"_s << true;
        QTest::newRow("en quotes") << u"\u201CHello\u201D and \u2018hi\u2019"_s
                                   << u"\u00AB Bonjour \u00BB"_s << u"en"_s << false;
        QTest::newRow("en quote not closed")
            << u"\u201CHello"_s << u"\u00AB Bonjour \u00BB"_s << u"en"_s << true;
        // Right single quotes inside or after words are apostrophes, not closing quotes.
        QTest::newRow("en apostrophes") << u"Don\u2019t save the users\u2019 files, it's late"_s
                                        << u"Nicht speichern"_s << u"en"_s << false;
        QTest::newRow("fr apostrophes")
            << u"l\u2019heure et l'ann\u00E9e"_s << u"(time)"_s << u"fr"_s << false;
        QTest::newRow("es quotes") << u"\u00ABHola\u00BB y \u201Cadi\u00F3s\u201D"_s
                                   << u"\"Hello\" and \"bye\""_s << u"es"_s << false;
        // es accepts both styles, but each opening quote must close with its own partner.
        QTest::newRow("es quotes mixed")
            << u"\u00ABHola\u201D"_s << u"\"Hello\""_s << u"es"_s << true;
        QTest::newRow("de-CH quotes")
            << u"\u00ABHallo\u00BB"_s << u"\"Hello\""_s << u"de-CH"_s << false;
        QTest::newRow("de-CH quote not closed")
            << u"\u00ABHallo"_s << u"\"Hello\""_s << u"de-CH"_s << true;
        // With no language, de's pairing is accepted, and a mixed pair fires.
        QTest::newRow("no language, de quotes")
            << u"\u201EHallo\u201C"_s << u"\"Hello\""_s << QString() << false;
        QTest::newRow("no language, mixed quotes")
            << u"\u201EHallo\u201D"_s << u"\"Hello\""_s << QString() << true;
        // An ASCII double quote opens and must be closed, unless the reference leaves one open
        // too, as in the next row.
        QTest::newRow("ASCII quote not closed")
            << u"\"Hallo"_s << u"\"Hello\""_s << u"de"_s << true;
        QTest::newRow("reference's quote not closed either")
            << u"\"Hallo"_s << u"\"Hello"_s << u"de"_s << false;
    }

    void brackets() { verifyCheck(TranslationCheck::Brackets); }

    void length_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<double>("maxRatio");
        QTest::addColumn<int>("maxExtra");
        QTest::addColumn<bool>("fires");
        const QString ten = u"0123456789"_s;
        // A ratio of 0 turns the check off, even for a 100-unit translation against a 1-unit
        // reference.
        QTest::newRow("off") << ten.repeated(10) << u"a"_s << 0.0 << 0 << false;
        // The rows fit a limit of the reference's length times maxRatio plus maxExtra, in code
        // units: 3 × 2.0 + 0 = 6, so 6 passes and 7 fires.
        QTest::newRow("at the limit") << u"abcdef"_s << u"abc"_s << 2.0 << 0 << false;
        QTest::newRow("past the limit") << u"abcdefg"_s << u"abc"_s << 2.0 << 0 << true;
        // 10 × 1.5 + 10 = 25, so 25 units pass and 26 fire. With an empty reference the limit is
        // the extra alone: 0 × 2.0 + 10 = 10, so 11 fire.
        QTest::newRow("extra units") << ten + ten + u"abcde"_s << ten << 1.5 << 10 << false;
        QTest::newRow("past extra units") << ten + ten + u"abcdef"_s << ten << 1.5 << 10 << true;
        QTest::newRow("empty reference") << u"abcdefghijk"_s << QString() << 2.0 << 10 << true;
        // Length counts UTF-16 code units, so two emoji are 4 units, over the limit of 2 × 1.0 + 1
        // = 3.
        QTest::newRow("surrogate pairs count twice")
            << u"\U0001F600\U0001F600"_s << u"ab"_s << 1.0 << 1 << true;
    }

    void length()
    {
        QFETCH(QString, translation);
        QFETCH(QString, reference);
        QFETCH(double, maxRatio);
        QFETCH(int, maxExtra);
        QFETCH(bool, fires);
        // No language is needed here; only the two limits matter to the length check.
        const CheckSettings settings{QString(), maxRatio, maxExtra};
        QCOMPARE(compareWithReference(translation, reference, settings)
                     .testFlag(TranslationCheck::Length),
                 fires);
    }

    // What the tool prints about each finding of these kinds.
    void findingDetails_data()
    {
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("detail");
        // Numbers are shown as written in each text, not as normalized values, so 1 000 keeps its
        // space.
        QTest::newRow("numbers") << int(TranslationCheck::Numbers) << u"3 sur 1 000"_s
                                 << u"3 of 10"_s
                                 << u"reference has 3, 10; translation has 3, 1 000"_s;
        // A side with nothing of the kind is written as none.
        QTest::newRow("urls") << int(TranslationCheck::Urls) << u"Voir"_s
                              << u"See https://a.org or a@b.org."_s
                              << u"reference has https://a.org, a@b.org; translation has none"_s;
        QTest::newRow("markup") << int(TranslationCheck::Markup) << u"<b>Gras"_s << u"<b>Bold</b>"_s
                                << u"reference has <b>, </b>; translation has <b>"_s;
        // When only the order is wrong, the detail says so before listing each side's tags in
        // order.
        QTest::newRow("markup nested")
            << int(TranslationCheck::Markup) << u"</b>Gras<b>"_s << u"<b>Bold</b>"_s
            << u"the reference's tags are balanced, the "
               "translation's are not: reference has <b>, </b>; "
               "translation has </b>, <b>"_s;
        // Only the words just before the two spaces are quoted, cut at the front with an ellipsis.
        QTest::newRow("double space")
            << int(TranslationCheck::DoubleSpace)
            << u"Vous pouvez ouvrir un tr\u00E8s grand  fichier"_s << u"Open"_s
            << u"the translation has two spaces in a row after \"\u2026ouvrir un tr\u00E8s grand\""_s;
        QTest::newRow("repeated word") << int(TranslationCheck::RepeatedWord) << u"le le fichier"_s
                                       << u"the file"_s << u"the translation repeats le"_s;
        // Each side's brackets and quotes are listed in the order they appear, the reference's
        // first.
        QTest::newRow("brackets")
            << int(TranslationCheck::Brackets) << u"\u00AB Bonjour (toi"_s << u"\"Hello\" (you)"_s
            << u"the reference's brackets and quotes are balanced, the translation's are not: "
               "reference has \"\" \" ( )\"; translation has \"\u00AB (\""_s;
        // Lengths are reported in code units, the same unit the check counts.
        QTest::newRow("length") << int(TranslationCheck::Length) << u"abcdefgh"_s << u"abc"_s
                                << u"reference has 3 code units; translation has 8"_s;
    }

    void findingDetails()
    {
        QFETCH(int, check);
        QFETCH(QString, translation);
        QFETCH(QString, reference);
        QFETCH(QString, detail);
        // The entries are made through a table so the finding can point at them. firstEntry is the
        // translation, key k, and lastEntry is the reference, key r, in the order given to
        // fillTable.
        StringTable table;
        fillTable(table, {{u"k"_s, translation}, {u"r"_s, reference}});
        const StringEntry *ours = table.firstEntry();
        const StringEntry *theirs = table.lastEntry();
        // The finding names the check and both entries, and findingDetail builds its text from
        // them.
        const TranslationFinding finding{TranslationCheck(check), ours, 1, theirs, 0, nullptr, {}};
        QCOMPARE(findingDetail(finding), detail);
    }
};

// The macro makes a main that runs the slots without a GUI application. The .moc include supplies
// the meta-object code for a Q_OBJECT class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestTextChecks)
#include "tst_textchecks.moc"
