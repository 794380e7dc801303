/*
 * Exercises the translation checks at three levels. The first level counts placeholders and signs
 * in a single text, the second compares one value with its reference, and the third runs
 * checkTranslation over whole tables under a mask of checks, an optional reference, optional
 * reference changes and settings. It also tests the tools that align a table with its reference by
 * adding missing keys, taking out obsolete ones and reordering entries. Helpers in the anonymous
 * namespace turn findings into short text lines, so each data row states its expected findings as
 * strings in the order checkTranslation returns them. Tables are filled from key and value lists
 * with fillTable.
 */
#include "fakespeller.h"
#include "formats/binaryformat.h"
#include "formats/textformat.h"
#include "table/stringtable.h"
#include "testbytes.h"
#include "tools/referencechanges.h"
#include "tools/referencesync.h"
#include "tools/texttraits.h"
#include "tools/translationchecks.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// The checks as their names, in the order the tool lists them, joined by commas.
QString checkNames(TranslationChecks checks)
{
    // Walking translationCheckOrder rather than the flag bits keeps the names in the tool's
    // listing order.
    QStringList names;
    for (const TranslationCheck check : translationCheckOrder()) {
        if (checks.testFlag(check))
            names.append(translationCheckName(check).toString());
    }
    return names.join(u',');
}

// One finding as "NUMBER KEY check", with "REF" for the number of a missing key and the repeated
// entry's first position after the check.
QString findingLine(const TranslationFinding &finding)
{
    // A finding about a table entry has entry set. A key that is missing from the table has only
    // reference set, so the key is taken from whichever one is present.
    const StringEntry *named = finding.entry ? finding.entry : finding.reference;
    QString line = (finding.entry ? QString::number(finding.number) : u"REF"_s) + u' ' +
                   named->key + u' ' + translationCheckName(finding.check).toString();
    // For a repeated key, firstNumber is the number of the earlier entry with that key; for
    // example, a at entries 2 and 3 gives "3 a repeated 2".
    if (finding.check == TranslationCheck::RepeatedKey)
        line += u' ' + QString::number(finding.firstNumber);
    return line;
}

QStringList findingLines(const QList<TranslationFinding> &findings)
{
    QStringList lines;
    for (const TranslationFinding &finding : findings)
        lines.append(findingLine(finding));
    return lines;
}

// Builds entries with empty values for cases where only the keys matter.
EntryList entriesWithEmptyValues(const QStringList &keys)
{
    EntryList entries;
    for (const QString &key : keys)
        entries.append({key, QString()});
    return entries;
}

QStringList keysOfTable(StringTable &table)
{
    QStringList keys;
    for (const auto &[key, value] : entriesOf(table))
        keys.append(key);
    return keys;
}

} // namespace

class TestTranslationChecks : public QObject
{
    Q_OBJECT

private slots:
    void placeholdersIn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        // %99 is kept whole, while %100 yields %10, because a Qt numbered placeholder takes at
        // most two digits.
        QTest::newRow("Qt numbered")
            << u"%1 of %2, %99"_s << QStringList{u"%1"_s, u"%2"_s, u"%99"_s};
        QTest::newRow("Qt two digits at most") << u"%100"_s << QStringList{u"%10"_s};
        QTest::newRow("Qt localized") << u"%L1 files"_s << QStringList{u"%L1"_s};
        QTest::newRow("printf plain")
            << u"%s has %d, %i, %u"_s << QStringList{u"%s"_s, u"%d"_s, u"%i"_s, u"%u"_s};
        // Flags, width, precision and length modifiers all belong to one printf placeholder that
        // ends at the conversion letter.
        QTest::newRow("printf precision and flags")
            << u"%.2f %-5s %05d %lld %Lf"_s
            << QStringList{u"%.2f"_s, u"%-5s"_s, u"%05d"_s, u"%lld"_s, u"%Lf"_s};
        QTest::newRow("printf positional") << u"%2$s %1$d"_s << QStringList{u"%2$s"_s, u"%1$d"_s};
        // %% is a literal percent sign. In %%%s the first two units pair up and leave %s.
        QTest::newRow("doubled percent is literal") << u"100%% %%d %%%s"_s << QStringList{u"%s"_s};
        // A percent sign followed by a space, by a digit with no conversion letter, or by nothing
        // is not a placeholder.
        QTest::newRow("lone percent in prose") << u"100% sure, 5 %"_s << QStringList();
        QTest::newRow("percent before a surrogate pair")
            << u"%\U0001F600 %1"_s << QStringList{u"%1"_s};
        // Braces count only when they hold a number or a name; {} and {a b}, which has a space, do
        // not.
        QTest::newRow("braces") << u"{0} and {name} not {} nor {a b}"_s
                                << QStringList{u"{0}"_s, u"{name}"_s};
        QTest::newRow("nothing") << QString() << QStringList();
    }

    void placeholdersIn()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QStringList found;
        // The returned views point into text, which stays alive while they are copied out.
        for (const QStringView placeholder : ::Quillet::placeholdersIn(text))
            found.append(placeholder.toString());
        QCOMPARE(found, expected);
    }

    void countsOf_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("accessKeys");
        QTest::addColumn<int>("lineFeeds");
        QTest::addColumn<bool>("mayHoldPlaceholders");
        QTest::newRow("plain") << u"plain text"_s << 0 << 0 << false;
        QTest::newRow("access keys") << u"&a &b"_s << 2 << 0 << false;
        // A doubled ampersand is literal. The third & in &&& and the lone & at the very end each
        // count, which gives 2.
        QTest::newRow("doubled ampersands") << u"a && b &&& c&"_s << 2 << 0 << false;
        // CR LF and LF each count once, and a lone CR at the end is not counted, which gives 2.
        QTest::newRow("CR LF and LF") << u"a\r\nb\nc\r"_s << 0 << 2 << false;
        // Any percent sign or brace sets mayHoldPlaceholders, even where placeholdersIn would find
        // nothing, so the flag only says a placeholder may be present.
        QTest::newRow("percent") << u"50 %"_s << 0 << 0 << true;
        QTest::newRow("brace") << u"{"_s << 0 << 0 << true;
        QTest::newRow("surrogate pairs") << u"\U0001F600&\U0001F600\n"_s << 1 << 1 << false;
        QTest::newRow("empty") << QString() << 0 << 0 << false;
        // Texts are read several units at a time: signs in every place of a block, a pair of
        // ampersands across two blocks, and a sign in the units after the last whole block.
        QTest::newRow("long, pair across blocks")
            << u"abcdefg&&hijklmn&opqrstu\nvwxyz&&&"_s << 2 << 1 << false;
        // The &&& starts at unit 6: one literal pair plus one access key.
        QTest::newRow("long, pair ends the first block")
            << u"abcdef&&&ghijklmnop"_s << 1 << 0 << false;
        // Eight & and LF pairs give 8 of each. The final && is literal and the % sets the flag.
        QTest::newRow("long, every unit a sign")
            << u"&\n&\n&\n&\n&\n&\n&\n&\n&&%"_s << 8 << 8 << true;
        // The brace is unit 16, after sixteen units of plain text.
        QTest::newRow("long, brace in the tail") << u"0123456789abcdef{"_s << 0 << 0 << true;
        // Only the real & counts as an access key. U+000B is not a line feed, so no line feed is
        // counted, and the real % and { set the flag.
        QTest::newRow("long, neighbours of the signs")
            << u"\u0026\u0126\u2600\u000B\u0025\u2500\u007B\u7B00\u260A"_s << 1 << 0 << true;
    }

    void countsOf()
    {
        QFETCH(QString, text);
        QFETCH(int, accessKeys);
        QFETCH(int, lineFeeds);
        QFETCH(bool, mayHoldPlaceholders);
        const TextCounts counts = ::Quillet::countsOf(text);
        QCOMPARE(counts.accessKeys, accessKeys);
        QCOMPARE(counts.lineFeeds, lineFeeds);
        QCOMPARE(counts.mayHoldPlaceholders, mayHoldPlaceholders);
    }

    void compareWithReference_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("findings");
        // The findings column holds the names of the failing checks, joined by commas in listing
        // order, and is empty when nothing fails.
        QTest::newRow("clean translation") << u"Open file"_s << u"Ouvrir le fichier"_s << QString();
        // Placeholders may change order, but the next rows show that losing one, doubling one or
        // turning %L1 into %1 is reported.
        QTest::newRow("Qt placeholders in another order")
            << u"%1 of %2"_s << u"%2 de %1"_s << QString();
        QTest::newRow("Qt placeholder lost") << u"%1 of %2"_s << u"%1 de"_s << u"placeholders"_s;
        QTest::newRow("Qt placeholder doubled")
            << u"%1 of %2"_s << u"%1 de %1 %2"_s << u"placeholders"_s;
        QTest::newRow("localized is another placeholder")
            << u"%L1 files"_s << u"%1 fichiers"_s << u"placeholders"_s;
        QTest::newRow("printf in another order") << u"%s has %d"_s << u"%d a %s"_s << QString();
        // %.2f and %f count as different placeholders, because the whole conversion text is
        // compared.
        QTest::newRow("printf precision changed")
            << u"%.2f MB"_s << u"%f Mo"_s << u"placeholders"_s;
        QTest::newRow("printf positional swapped")
            << u"%1$s by %2$s"_s << u"%2$s par %1$s"_s << QString();
        QTest::newRow("printf positional against Qt")
            << u"%1$s"_s << u"%1 x"_s << u"placeholders"_s;
        // Dropping a literal %% loses no placeholder, but turning %%d into %d adds a conversion.
        QTest::newRow("doubled percent dropped") << u"100%%"_s << u"100"_s << QString();
        QTest::newRow("doubled percent is no conversion")
            << u"%%d"_s << u"%d"_s << u"placeholders"_s;
        QTest::newRow("braces reordered") << u"{0} and {name}"_s << u"{name} et {0}"_s << QString();
        QTest::newRow("brace renamed") << u"{0} files"_s << u"{1} fichiers"_s << u"placeholders"_s;
        QTest::newRow("access key kept") << u"&File"_s << u"&Fichier"_s << QString();
        QTest::newRow("access key lost") << u"&File"_s << u"Fichier"_s << u"access-keys"_s;
        // The reference has one access key, from &Quit; the value's && is literal, so it has none.
        QTest::newRow("double ampersand is no access key")
            << u"Save && &Quit"_s << u"Enregistrer && quitter"_s << u"access-keys"_s;
        QTest::newRow("double ampersand dropped") << u"A && B"_s << u"A et B"_s << QString();
        QTest::newRow("line feed lost") << u"one\ntwo"_s << u"un deux"_s << u"lines"_s;
        // CR LF counts as one line feed, so it matches a plain LF.
        QTest::newRow("CR LF counts as one line feed")
            << u"one\r\ntwo"_s << u"un\ndeux"_s << QString();
        QTest::newRow("leading space lost") << u" next"_s << u"suivant"_s << u"spaces"_s;
        QTest::newRow("trailing space added") << u"Name"_s << u"Nom "_s << u"spaces"_s;
        // Losing a trailing line feed changes both the line count and the trailing whitespace.
        QTest::newRow("trailing line feed") << u"Name\n"_s << u"Nom"_s << u"lines,spaces"_s;
        // A space before the final colon is neither leading nor trailing, and the colon still ends
        // both texts.
        QTest::newRow("colon after a space") << u"Name:"_s << u"Nom :"_s << QString();
        // Three dots and an ellipsis count as the same ending, but the next row shows that a
        // period does not.
        QTest::newRow("three dots and an ellipsis") << u"Open..."_s << u"Ouvrir…"_s << QString();
        QTest::newRow("period against ellipsis") << u"Wait..."_s << u"Attendez."_s << u"ending"_s;
        QTest::newRow("period against exclamation") << u"Done."_s << u"Fini !"_s << u"ending"_s;
        QTest::newRow("question lost") << u"Why?"_s << u"Pourquoi"_s << u"ending"_s;
        // A full-width question mark counts as the same ending as ?.
        QTest::newRow("full-width question") << u"Why?"_s << u"なぜ？"_s << QString();
        QTest::newRow("surrogate pairs around a placeholder")
            << u"\U0001F600 %1"_s << u"%1 \U0001F600"_s << QString();
        // A closing pictograph is no punctuation, so a value ending in ! differs from it.
        QTest::newRow("closing surrogate pair against exclamation")
            << u"Go \U0001F600"_s << u"Allez !"_s << u"ending"_s;
        // An empty value reports only empty, not the placeholder, access key, line feed or ending
        // that it lacks.
        QTest::newRow("empty value is only empty") << u"&Open %1:\n"_s << QString() << u"empty"_s;
        QTest::newRow("both empty") << QString() << QString() << QString();
        QTest::newRow("empty reference, value given") << QString() << u"x"_s << QString();
        // A value identical to its reference is untranslated.
        QTest::newRow("untranslated") << u"OK"_s << u"OK"_s << u"untranslated"_s;
        // The %1, the & and the ? are all lost, so three checks fail together.
        QTest::newRow("several at once")
            << u"&Save %1?"_s << u"Enregistrer"_s << u"placeholders,access-keys,ending"_s;
    }

    void compareWithReference()
    {
        QFETCH(QString, reference);
        QFETCH(QString, value);
        QFETCH(QString, findings);
        // compareWithReference takes the value first and the reference second.
        QCOMPARE(checkNames(::Quillet::compareWithReference(value, reference)), findings);
    }

    void checkNamesGoBothWays()
    {
        for (const TranslationCheck check : translationCheckOrder())
            QCOMPARE(translationCheckNamed(translationCheckName(check)), check);
        // An unknown name, such as the singular placeholder, maps to an empty set of checks.
        QCOMPARE(translationCheckNamed(u"placeholder"), TranslationChecks());
    }

    // What breaks the program or loses text is an error; what may be meant is a warning.
    void severities()
    {
        // Every check not in this set must be a warning, because the loop below covers each check
        // in translationCheckOrder.
        const QSet<TranslationCheck> errors{
            TranslationCheck::Placeholders, TranslationCheck::Missing,
            TranslationCheck::AccessKeys,   TranslationCheck::RepeatedKey,
            TranslationCheck::TextFormat,   TranslationCheck::BinaryFormat,
            TranslationCheck::Urls,         TranslationCheck::Markup};
        for (const TranslationCheck check : translationCheckOrder())
            QVERIFY2(severityOf(check) ==
                         (errors.contains(check) ? Severity::Error : Severity::Warning),
                     qPrintable(translationCheckName(check).toString()));
        QCOMPARE(severityName(Severity::Error), u"error");
        QCOMPARE(severityName(Severity::Warning), u"warning");
    }

    // A translation is outdated when its reference's value changed and the translation, as far
    // as its earlier form is known, did not change with it.
    void outdated_data()
    {
        QTest::addColumn<bool>("withEarlierTranslation");
        QTest::addColumn<QStringList>("findings");
        // Each outdated line ends with the reference's earlier value. Without the earlier
        // translation, a and b are both outdated because their reference text changed.
        QTest::newRow("earlier translation unknown")
            << false
            << QStringList{u"1 a outdated Open"_s, u"2 b outdated Save"_s, u"4 d untranslated"_s};
        // With the earlier translation known, b differs from its earlier form Enregistrer and so
        // followed the change, while a is still Ouvrir and stays outdated.
        QTest::newRow("earlier translation known")
            << true << QStringList{u"1 a outdated Open"_s, u"4 d untranslated"_s};
    }

    void outdated()
    {
        QFETCH(bool, withEarlierTranslation);
        QFETCH(QStringList, findings);
        StringTable earlier;
        fillTable(earlier, {{u"a"_s, u"Open"_s},
                            {u"b"_s, u"Save"_s},
                            {u"c"_s, u"Quit"_s},
                            {u"d"_s, u"OK"_s},
                            {u"e"_s, u"Close"_s}});
        StringTable reference;
        fillTable(reference, {{u"a"_s, u"Open file"_s},
                              {u"b"_s, u"Save all"_s},
                              {u"c"_s, u"Quit"_s},
                              {u"d"_s, u"Okay"_s},
                              {u"e"_s, u"Close all"_s}});
        // "b" followed the change since the earlier translation, "c" did not change, "d" is
        // untranslated and "e" empty: neither of the last two is reported as outdated.
        StringTable table;
        fillTable(table, {{u"a"_s, u"Ouvrir"_s},
                          {u"b"_s, u"Tout enregistrer"_s},
                          {u"c"_s, u"Quitter"_s},
                          {u"d"_s, u"Okay"_s},
                          {u"e"_s, QString()}});
        StringTable earlierTranslation;
        fillTable(earlierTranslation, {{u"a"_s, u"Ouvrir"_s}, {u"b"_s, u"Enregistrer"_s}});
        ReferenceChanges changes(earlier, reference);
        if (withEarlierTranslation)
            changes.setEarlierTranslation(earlierTranslation);
        // Empty is removed from the mask, so the empty value of e yields no finding at all.
        const QList<TranslationFinding> found = ::Quillet::checkTranslation(
            table, &reference, {textFileFormat, binaryFileFormat},
            allTranslationChecks & ~TranslationChecks(TranslationCheck::Empty), &changes);
        QStringList lines;
        for (const TranslationFinding &finding : found)
            lines.append(findingLine(finding) +
                         (finding.earlierReference ? u' ' + *finding.earlierReference : QString()));
        QCOMPARE(lines, findings);
        // Without what changed, nothing is outdated.
        QVERIFY(!findingLines(::Quillet::checkTranslation(table, &reference,
                                                          {textFileFormat, binaryFileFormat}))
                     .join(u'\n')
                     .contains(u"outdated"_s));
    }

    void checkTranslation_data()
    {
        QTest::addColumn<int>("wanted");
        QTest::addColumn<bool>("withReference");
        QTest::addColumn<QStringList>("findings");
        // Findings come in table order with missing keys last, marked REF. Entry 2 matches the
        // first reference a. Entry 3 repeats a and is reported only as repeated, not compared. k\n
        // fails the text format only, while z's value of backslash, n and U+0000 fails both
        // formats.
        QTest::newRow("every check")
            << int(allTranslationChecks) << true
            << QStringList{u"1 b placeholders"_s, u"3 a repeated 2"_s,  u"4 e obsolete"_s,
                           u"5 c untranslated"_s, u"6 k\n obsolete"_s,  u"6 k\n text-format"_s,
                           u"7 z obsolete"_s,     u"7 z text-format"_s, u"7 z binary-format"_s,
                           u"REF d missing"_s};
        QTest::newRow("some left out")
            << int(allTranslationChecks &
                   ~TranslationChecks(TranslationCheck::Untranslated |
                                      TranslationCheck::TextFormat | TranslationCheck::Missing))
            << true
            << QStringList{u"1 b placeholders"_s, u"3 a repeated 2"_s, u"4 e obsolete"_s,
                           u"6 k\n obsolete"_s,   u"7 z obsolete"_s,   u"7 z binary-format"_s};
        // Without a reference, only repeated keys and the two format checks remain.
        QTest::newRow("without a reference")
            << int(allTranslationChecks) << false
            << QStringList{u"3 a repeated 2"_s, u"6 k\n text-format"_s, u"7 z text-format"_s,
                           u"7 z binary-format"_s};
    }

    void checkTranslation()
    {
        QFETCH(int, wanted);
        QFETCH(bool, withReference);
        QFETCH(QStringList, findings);
        // The reference repeats "a" too: its first entry is the one compared.
        StringTable reference;
        fillTable(reference, {{u"a"_s, u"Open"_s},
                              {u"b"_s, u"%1 file"_s},
                              {u"a"_s, u"Ouvrir"_s},
                              {u"c"_s, u"Close"_s},
                              {u"d"_s, u"Gone"_s}});
        StringTable table;
        fillTable(table, {{u"b"_s, u"fichier"_s},
                          {u"a"_s, u"Ouvrir"_s},
                          {u"a"_s, u"Open"_s},
                          {u"e"_s, u"en trop"_s},
                          {u"c"_s, u"Close"_s},
                          {u"k\n"_s, u"x"_s},
                          {u"z"_s, units({u'\\', u'n', 0})}});
        // fromInt turns the row's int mask back into flags.
        const QList<TranslationFinding> found = ::Quillet::checkTranslation(
            table, withReference ? &reference : nullptr, {textFileFormat, binaryFileFormat},
            TranslationChecks::fromInt(wanted));
        QCOMPARE(findingLines(found), findings);
    }

    void spelling_data()
    {
        QTest::addColumn<bool>("withReference");
        QTest::addColumn<bool>("withSpeller");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<QStringList>("findings");
        const int all = int(allTranslationChecks);
        // fichierr appears twice but is named once. fiel is skipped because it is a word of the
        // key typo.fiel, which leaves teh.
        QTest::newRow("against the reference")
            << true << true << all
            << QStringList{u"2 save spelling: fichierr, traductoin"_s, u"3 quit untranslated"_s,
                           u"4 typo.fiel spelling: teh"_s};
        // Without a reference, Close cannot be found untranslated, so its word goes to the
        // spelling check instead.
        QTest::newRow("without a reference")
            << false << true << all
            << QStringList{u"2 save spelling: fichierr, traductoin"_s, u"3 quit spelling: Close"_s,
                           u"4 typo.fiel spelling: teh"_s};
        QTest::newRow("not wanted")
            << true << true
            << int(allTranslationChecks & ~TranslationChecks(TranslationCheck::Spelling))
            << QStringList{u"3 quit untranslated"_s};
        // With no speller in the settings, Spelling yields nothing even when it is wanted.
        QTest::newRow("without a dictionary")
            << true << false << all << QStringList{u"3 quit untranslated"_s};
    }

    // Spelling names the words of a value the dictionary does not know, each once and in order;
    // the words of the key are no prose, and an untranslated value is left to Untranslated.
    void spelling()
    {
        QFETCH(bool, withReference);
        QFETCH(bool, withSpeller);
        QFETCH(int, wanted);
        QFETCH(QStringList, findings);
        StringTable reference;
        fillTable(reference, {{u"open"_s, u"Open"_s},
                              {u"save"_s, u"Save the file"_s},
                              {u"quit"_s, u"Close"_s},
                              {u"typo.fiel"_s, u"Typo"_s}});
        StringTable table;
        fillTable(table, {{u"open"_s, u"Ouvrir"_s},
                          {u"save"_s, u"Enregistrer le fichierr, traductoin du fichierr"_s},
                          {u"quit"_s, u"Close"_s},
                          {u"typo.fiel"_s, u"teh fiel"_s}});
        // The fake speller knows only these four words.
        FakeSpeller speller({u"Ouvrir"_s, u"Enregistrer"_s, u"le"_s, u"du"_s});
        CheckSettings settings;
        settings.speller = withSpeller ? &speller : nullptr;
        QStringList lines;
        for (const TranslationFinding &finding : ::Quillet::checkTranslation(
                 table, withReference ? &reference : nullptr, {textFileFormat, binaryFileFormat},
                 TranslationChecks::fromInt(wanted), nullptr, settings)) {
            QString line = findingLine(finding);
            if (finding.check == TranslationCheck::Spelling)
                line += u": "_s + finding.names.join(u", "_s);
            lines.append(line);
        }
        QCOMPARE(lines, findings);
    }

    // The language and the length limit reach the comparisons of each entry.
    void checkTranslationWithSettings_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("maxRatio");
        QTest::addColumn<QStringList>("findings");
        // With a ratio of 2.0, b's 30-unit value against the 4-unit Open is too long. The numbers
        // 3 and 4 differ, the ( is left open, le le repeats a word, and French treats the lone «
        // as an unclosed bracket.
        QTest::newRow("fr, length on")
            << u"fr"_s << 2.0
            << QStringList{u"1 a numbers"_s, u"1 a brackets"_s, u"2 b repeated-word"_s,
                           u"2 b length"_s, u"3 c brackets"_s};
        // "«" is no German quote, and no length is too long without a ratio.
        QTest::newRow("de, length off")
            << u"de"_s << 0.0
            << QStringList{u"1 a numbers"_s, u"1 a brackets"_s, u"2 b repeated-word"_s};
    }

    void checkTranslationWithSettings()
    {
        QFETCH(QString, language);
        QFETCH(double, maxRatio);
        QFETCH(QStringList, findings);
        CheckSettings settings;
        settings.language = language;
        settings.maxRatio = maxRatio;
        StringTable reference;
        fillTable(reference,
                  {{u"a"_s, u"(see 3 files)"_s}, {u"b"_s, u"Open"_s}, {u"c"_s, u"Name"_s}});
        StringTable table;
        fillTable(table, {{u"a"_s, u"(voir 4 fichiers"_s},
                          {u"b"_s, u"Ouvrir le le fichier tr\u00E8s long"_s},
                          {u"c"_s, u"\u00AB Nom"_s}});
        const QList<TranslationFinding> found =
            ::Quillet::checkTranslation(table, &reference, {textFileFormat, binaryFileFormat},
                                        allTranslationChecks, nullptr, settings);
        QCOMPARE(findingLines(found), findings);
    }

    void checkTranslationPointsAtTheEntries()
    {
        StringTable reference;
        fillTable(reference, {{u"a"_s, u"%1"_s}});
        StringTable table;
        fillTable(table, {{u"a"_s, u"x"_s}});
        const QList<TranslationFinding> found =
            ::Quillet::checkTranslation(table, &reference, {textFileFormat, binaryFileFormat});
        // The missing %1 gives the single finding.
        QCOMPARE(found.size(), 1);
        // Findings point at the table's and the reference's own entries.
        QCOMPARE(found.first().entry, table.firstEntry());
        QCOMPARE(found.first().reference, reference.firstEntry());
    }

    void addMissingKeys_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<EntryList>("expected");
        QTest::newRow("empty values")
            << int(MissingValue::Empty)
            << EntryList{
                   {u"c"_s, u"C"_s}, {u"a"_s, u"A"_s}, {u"b"_s, QString()}, {u"d"_s, QString()}};
        // b appears twice in the reference. It is added once, with the value 2 from its first
        // entry.
        QTest::newRow("reference values")
            << int(MissingValue::Reference)
            << EntryList{{u"c"_s, u"C"_s}, {u"a"_s, u"A"_s}, {u"b"_s, u"2"_s}, {u"d"_s, u"4"_s}};
    }

    void addMissingKeys()
    {
        QFETCH(int, value);
        QFETCH(EntryList, expected);
        StringTable reference;
        fillTable(reference,
                  {{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}, {u"b"_s, u"3"_s}, {u"d"_s, u"4"_s}});
        StringTable table;
        fillTable(table, {{u"c"_s, u"C"_s}, {u"a"_s, u"A"_s}});
        // last is kept to check that the added keys land right after the old last entry.
        StringEntry *const last = table.lastEntry();
        table.setCurrent(table.firstEntry()); // the cursor plays no part in where keys land
        const QList<StringEntry *> added =
            ::Quillet::addMissingKeys(table, reference, MissingValue(value));
        QCOMPARE(entriesOf(table), expected);
        QCOMPARE(added.size(), 2);
        QCOMPARE(table.entryAfter(last), added.first());
        QCOMPARE(added.last(), table.lastEntry());
        // A second run finds nothing missing and adds nothing.
        QVERIFY(::Quillet::addMissingKeys(table, reference, MissingValue(value)).isEmpty());
    }

    void addMissingKeysToAnEmptyTable()
    {
        StringTable reference;
        fillTable(reference, {{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}});
        StringTable table;
        ::Quillet::addMissingKeys(table, reference, MissingValue::Reference);
        QCOMPARE(entriesOf(table), (EntryList{{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}}));
    }

    void takeObsoleteKeys()
    {
        StringTable reference;
        fillTable(reference, {{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}});
        StringTable table;
        // Keys match case-sensitively, so B is obsolete even though the reference has b. Both x
        // entries are taken, and both a entries stay, the repeat included.
        fillTable(table, {{u"x"_s, u"1"_s},
                          {u"a"_s, u"2"_s},
                          {u"x"_s, u"3"_s},
                          {u"a"_s, u"4"_s},
                          {u"B"_s, u"5"_s}});
        // The taken entries come back as owning pointers in table order.
        std::vector<std::unique_ptr<StringEntry>> taken =
            ::Quillet::takeObsoleteKeys(table, reference);
        QCOMPARE(entriesOf(table), (EntryList{{u"a"_s, u"2"_s}, {u"a"_s, u"4"_s}}));
        QCOMPARE(taken.size(), size_t(3));
        QCOMPARE(taken[0]->value, u"1"_s);
        QCOMPARE(taken[1]->value, u"3"_s);
        QCOMPARE(taken[2]->key, u"B"_s);
    }

    // Keys that are one text in two Unicode normalizations are one finding, never taken out and
    // never added again.
    void keysInAnotherNormalization_data()
    {
        QTest::addColumn<QStringList>("referenceKeys");
        QTest::addColumn<QStringList>("tableKeys");
        QTest::addColumn<QStringList>("findings");
        QTest::addColumn<QStringList>("synced"); // after takeObsoleteKeys, then addMissingKeys
        const QString composed = u"caf\u00E9"_s;
        const QString decomposed = u"cafe\u0301"_s;
        // The decomposed key is paired with the composed reference key. It is reported as
        // normalization rather than obsolete, stays through syncing, and x is appended after it.
        QTest::newRow("decomposed translation of a composed reference")
            << QStringList{composed, u"x"_s} << QStringList{decomposed, u"y"_s}
            << QStringList{u"1 "_s + decomposed + u" normalization"_s, u"2 y obsolete"_s,
                           u"REF x missing"_s}
            << QStringList{decomposed, u"x"_s};
        QTest::newRow("composed translation of a decomposed reference")
            << QStringList{decomposed} << QStringList{composed}
            << QStringList{u"1 "_s + composed + u" normalization"_s} << QStringList{composed};
        // When the table holds both forms, the composed key matches exactly and the decomposed one
        // is obsolete and taken out.
        QTest::newRow("both forms in the translation")
            << QStringList{composed} << QStringList{composed, decomposed}
            << QStringList{u"2 "_s + decomposed + u" obsolete"_s} << QStringList{composed};
    }

    void keysInAnotherNormalization()
    {
        QFETCH(QStringList, referenceKeys);
        QFETCH(QStringList, tableKeys);
        QFETCH(QStringList, findings);
        QFETCH(QStringList, synced);
        StringTable reference;
        fillTable(reference, entriesWithEmptyValues(referenceKeys));
        StringTable table;
        fillTable(table, entriesWithEmptyValues(tableKeys));
        QCOMPARE(findingLines(::Quillet::checkTranslation(table, &reference,
                                                          {textFileFormat, binaryFileFormat})),
                 findings);
        const QList<TranslationFinding> paired = ::Quillet::checkTranslation(
            table, &reference, {textFileFormat, binaryFileFormat}, TranslationCheck::Normalization);
        // Each normalization finding carries the reference entry whose key differs from the
        // table's key only in normalization.
        for (const TranslationFinding &finding : paired)
            QVERIFY(finding.reference && finding.reference->key != finding.entry->key);
        ::Quillet::takeObsoleteKeys(table, reference);
        ::Quillet::addMissingKeys(table, reference, MissingValue::Empty);
        QCOMPARE(keysOfTable(table), synced);
    }

    void orderLikeReference_data()
    {
        QTest::addColumn<QStringList>("referenceKeys");
        QTest::addColumn<QStringList>("tableKeys");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("changed");
        QTest::newRow("same keys")
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << QStringList{u"c"_s, u"a"_s, u"b"_s}
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << true;
        // Keys that are absent from the reference follow the reference's keys and keep their
        // relative order.
        QTest::newRow("others after, in their order")
            << QStringList{u"a"_s, u"b"_s} << QStringList{u"y"_s, u"b"_s, u"x"_s, u"a"_s}
            << QStringList{u"a"_s, u"b"_s, u"y"_s, u"x"_s} << true;
        // The second b is a repeat, so it goes after the keys placed by the reference.
        QTest::newRow("repeats in the table go after")
            << QStringList{u"a"_s, u"b"_s} << QStringList{u"b"_s, u"a"_s, u"b"_s}
            << QStringList{u"a"_s, u"b"_s, u"b"_s} << true;
        // The first b in the reference sets its place.
        QTest::newRow("repeats in the reference count once")
            << QStringList{u"b"_s, u"a"_s, u"b"_s} << QStringList{u"a"_s, u"b"_s}
            << QStringList{u"b"_s, u"a"_s} << true;
        // Here the order is already right, so the function reports no change.
        QTest::newRow("already in order")
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << QStringList{u"a"_s, u"c"_s, u"z"_s}
            << QStringList{u"a"_s, u"c"_s, u"z"_s} << false;
        QTest::newRow("empty table")
            << QStringList{u"a"_s} << QStringList() << QStringList() << false;
    }

    void orderLikeReference()
    {
        QFETCH(QStringList, referenceKeys);
        QFETCH(QStringList, tableKeys);
        QFETCH(QStringList, expected);
        QFETCH(bool, changed);
        StringTable reference;
        EntryList referenceEntries;
        for (const QString &key : referenceKeys)
            referenceEntries.append({key, QString()});
        fillTable(reference, referenceEntries);
        StringTable table;
        EntryList entries;
        for (qsizetype i = 0; i < tableKeys.size(); ++i)
            entries.append({tableKeys[i], QString::number(i)});
        fillTable(table, entries);
        QSet<StringEntry *> before;
        for (StringEntry *entry = table.firstEntry(); entry; entry = table.entryAfter(entry))
            before.insert(entry);
        // The return value says whether the order changed.
        QCOMPARE(::Quillet::orderLikeReference(table, reference), changed);
        QCOMPARE(keysOfTable(table), expected);
        QSet<StringEntry *> after;
        for (StringEntry *entry = table.firstEntry(); entry; entry = table.entryAfter(entry))
            after.insert(entry);
        QCOMPARE(after, before); // relinked, never copied
    }
};

// The .moc include supplies the meta-object code for this Q_OBJECT class, which is defined in a
// .cpp file.
QTEST_GUILESS_MAIN(TestTranslationChecks)
#include "tst_translationchecks.moc"
