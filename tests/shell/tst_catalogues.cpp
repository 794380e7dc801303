#include "cataloguesources.h"
#include "shell/menudefinitions.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// The access key that `text` marks with "&", case-folded; "&&" is a plain "&". Null when there
// is none; `count` tells how many the text marks, of which Qt honours only the first.
QChar accessKey(QStringView text, int &count)
{
    QChar key;
    count = 0;
    for (qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size();
         at = text.indexOf(u'&', at + 2)) {
        if (text[at + 1] == u'&')
            continue;
        if (count++ == 0)
            key = text[at + 1].toCaseFolded();
    }
    return key;
}

// The "%1"-style places where a step's name or a file's name is put in.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression place(u"%\\d+"_s);
    QStringList found;
    for (const QRegularExpressionMatch &match : place.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

QString edgeSpace(const QString &text)
{
    static const QRegularExpression edges(u"^(\\s*).*?(\\s*)$"_s,
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = edges.match(text);
    return match.captured(1) + u'|' + match.captured(2);
}

} // namespace

// Every catalogue that ships holds what English holds, worded so that each access key reaches one
// thing: the menu bar's titles and the window's buttons share none, nor do the items of a menu, nor
// the buttons and labels of a dialog.
class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QStringList languages = shippedLanguages();
        QVERIFY2(languages.contains(englishLanguage), qPrintable(languages.join(u' ')));
        for (const QString &language : languages) {
            QString error;
            QVERIFY2(readCatalogueSource(language, catalogues[language], error),
                     qPrintable(language + u": "_s + error));
        }
    }

    void holdsExactlyTheEnglishKeys_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : catalogues.keys())
            QTest::newRow(qPrintable(language)) << language;
    }

    // Once each, none empty, none missing or extra, and each value keeps the places English fills
    // in and the line breaks it starts or ends with.
    void holdsExactlyTheEnglishKeys()
    {
        QFETCH(QString, language);
        QHash<QString, QString> english;
        for (const auto &[key, value] : catalogues[englishLanguage])
            english.insert(key, value);
        QStringList faults;
        QSet<QString> seen;
        for (const auto &[key, value] : catalogues[language]) {
            if (seen.contains(key))
                faults.append(u"repeated key "_s + key);
            seen.insert(key);
            if (!english.contains(key)) {
                faults.append(u"key that English lacks: "_s + key);
                continue;
            }
            if (value.trimmed().isEmpty())
                faults.append(u"empty text for "_s + key);
            if (placeholders(value) != placeholders(english[key]))
                faults.append(key + u" does not fill in what English fills in"_s);
            if (edgeSpace(value) != edgeSpace(english[key]))
                faults.append(key + u" starts or ends in other space than English"_s);
        }
        for (const QString &key : english.keys()) {
            if (!seen.contains(key))
                faults.append(u"missing key "_s + key);
        }
        faults.sort();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
    }

    void accessKeysDoNotClash_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("eachNeedsOne");
        QStringList menuBar;
        QList<std::pair<QString, QStringList>> menus;
        for (const MenuDefinition &menu : menuDefinitions()) {
            menuBar.append(menu.titleKey.toString());
            QStringList items;
            for (const MenuItemDefinition &item : menu.items)
                items.append(item.textKey.toString());
            menus.append({menu.titleKey.toString(), items});
        }
        menuBar += QStringList{u"ADD_ENTRY"_s, u"MODIFY_ENTRY"_s, u"DELETE_ENTRY"_s};
        const QStringList fileRequester{u"REQUESTER_LOOK_IN"_s, u"REQUESTER_FILE_NAME"_s,
                                        u"REQUESTER_FILE_TYPE"_s, u"BUTTON_CANCEL"_s};
        for (const QString &language : catalogues.keys()) {
            QTest::addRow("%s: menu bar and buttons", qPrintable(language))
                << language << menuBar << true;
            for (const auto &[title, items] : menus)
                QTest::addRow("%s: menu %s", qPrintable(language), qPrintable(title))
                    << language << items << true;
            QTest::addRow("%s: question box", qPrintable(language))
                << language << QStringList{u"BUTTON_YES"_s, u"BUTTON_NO"_s, u"BUTTON_CANCEL"_s}
                << false;
            QTest::addRow("%s: question before a lossy export", qPrintable(language))
                << language << QStringList{u"BUTTON_EXPORT_ANYWAY"_s, u"BUTTON_CANCEL"_s} << false;
            QTest::addRow("%s: table of languages", qPrintable(language))
                << language << QStringList{u"BUTTON_OPEN"_s, u"BUTTON_CLOSE"_s} << false;
            QTest::addRow("%s: entries to export for translation", qPrintable(language))
                << language << QStringList{u"BUTTON_EXPORT_TRANSLATION"_s, u"BUTTON_CLOSE"_s}
                << false;
            QTest::addRow("%s: report of an import of translations", qPrintable(language))
                << language
                << QStringList{u"BUTTON_APPLY_IMPORT"_s, u"OPTION_ACCEPT_CHANGED_SOURCE"_s,
                               u"OPTION_ADD_MISSING_KEYS"_s, u"BUTTON_CANCEL"_s}
                << false;
            QTest::addRow("%s: open requester", qPrintable(language))
                << language << fileRequester + QStringList{u"BUTTON_OPEN"_s} << false;
            QTest::addRow("%s: save requester", qPrintable(language))
                << language << fileRequester + QStringList{u"BUTTON_SAVE"_s} << false;
        }
    }

    void accessKeysDoNotClash()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, keys);
        QFETCH(bool, eachNeedsOne);
        QHash<QString, QString> texts;
        for (const auto &[key, value] : catalogues[language])
            texts.insert(key, value);
        QStringList faults;
        QHash<QChar, QString> owners;
        for (const QString &key : keys) {
            const QString text = texts.value(key, key);
            const QString shown = key + u" \""_s + text + u'"';
            int count = 0;
            const QChar access = accessKey(text, count);
            if (count > 1)
                faults.append(shown + u" marks more than one access key"_s);
            if (count == 0) {
                if (eachNeedsOne)
                    faults.append(shown + u" has no access key"_s);
                continue;
            }
            if (!access.isLetterOrNumber())
                faults.append(shown + u" marks a sign as its access key"_s);
            else if (owners.contains(access))
                faults.append(owners[access] + u" and "_s + shown + u" share the access key "_s +
                              access);
            owners.insert(access, shown);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
    }

    // A count stands after the words it counts, as in "Keys missing: 1", so no text needs a
    // plural form and each reads right for 1 as for 2: the catalogue has no plural forms.
    void countsFollowWhatTheyCount_data() { addLanguageRows(); }

    void countsFollowWhatTheyCount()
    {
        QFETCH(QString, language);
        // The texts that the commands fill with a count, and the places the counts take. The
        // counter's "%1 of %2" is left to its first place: the second follows "of".
        const QList<std::pair<QString, QStringList>> counted{
            {u"STATUS_SPOKEN"_s, {u"%1"_s}},
            {u"TEXT_ENDS_EARLY"_s, {u"%1"_s, u"%2"_s}},
            {u"TEXT_REFERENCE_ENDS_EARLY"_s, {u"%1"_s, u"%2"_s}},
            {u"TEXT_EARLIER_REFERENCE_ENDS_EARLY"_s, {u"%1"_s, u"%2"_s}},
            {u"TEXT_LOSSY_EXPORT"_s, {u"%1"_s}},
            {u"TEXT_ADD_MISSING"_s, {u"%1"_s}},
            {u"TEXT_ADD_MISSING_TOO_MANY"_s, {u"%1"_s}},
            {u"TEXT_DROP_SEVERAL"_s, {u"%1"_s}},
            {u"STATUS_EXPORTED_TRANSLATION"_s, {u"%1"_s}},
            {u"TEXT_IMPORT_REPORT"_s, {u"%1"_s, u"%2"_s, u"%3"_s}},
            {u"STATUS_TRANSLATIONS_IMPORTED"_s, {u"%1"_s}}};
        const QHash<QString, QString> texts = textsOf(language);
        QStringList faults;
        for (const auto &[key, places] : counted) {
            QVERIFY2(texts.contains(key), qPrintable(key));
            for (const QString &place : places) {
                const QRegularExpression afterColon(u":[ \u00a0\u202f]*"_s + place);
                if (!afterColon.match(texts[key]).hasMatch())
                    faults.append(key + u": "_s + place + u" does not follow a colon"_s);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
    }

    // Quoted names and words use the language's own quotation marks, never the typewriter's ".
    void quotesAreTheLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("quotedKey"); // how TEXT_QUOTED_KEY quotes a key
        QTest::addColumn<QString>("foreignMarks");
        QTest::newRow("de") << u"de"_s << u"„%1“"_s << u"\"«»”"_s;
        QTest::newRow("en") << u"en"_s << u"“%1”"_s << u"\"«»„"_s;
        QTest::newRow("es") << u"es"_s << u"«%1»"_s << u"\"“”„"_s;
        QTest::newRow("fr") << u"fr"_s << u"«\u202f%1\u202f»"_s << u"\"“”„"_s;
    }

    void quotesAreTheLanguages()
    {
        QFETCH(QString, language);
        QFETCH(QString, quotedKey);
        QFETCH(QString, foreignMarks);
        QVERIFY2(catalogues.contains(language), qPrintable(language));
        QStringList faults;
        for (const auto &[key, value] : catalogues[language]) {
            for (const QChar mark : foreignMarks) {
                if (value.contains(mark))
                    faults.append(key + u" holds "_s + mark);
            }
            // French guillemets hold their text apart with a no-break space.
            if (language == u"fr") {
                static const QRegularExpression bare(u"«[^\u00a0\u202f]|[^\u00a0\u202f]»"_s);
                if (bare.match(value).hasMatch())
                    faults.append(key + u" has a guillemet without its no-break space"_s);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
        QCOMPARE(textsOf(language).value(u"TEXT_QUOTED_KEY"_s), quotedKey);
    }

    // Each finding is worded to start with a capital, so the separator between findings must not
    // be one after which a sentence goes on in small letters.
    void findingSeparatorFitsCapitals_data() { addLanguageRows(); }

    void findingSeparatorFitsCapitals()
    {
        QFETCH(QString, language);
        const QHash<QString, QString> texts = textsOf(language);
        const QString separator = texts.value(u"FINDING_SEPARATOR"_s).trimmed();
        QVERIFY(!separator.isEmpty());
        QVERIFY2(!QStringView(u";,:").contains(separator.back()), qPrintable(separator));
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            if (it.key().startsWith(u"FINDING_"_s) && it.key() != u"FINDING_SEPARATOR"_s)
                QVERIFY2(it.value().front().isUpper(), qPrintable(it.key()));
        }
    }

private:
    // A "language" column with a row for each shipped language.
    void addLanguageRows() const
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : catalogues.keys())
            QTest::newRow(qPrintable(language)) << language;
    }

    QHash<QString, QString> textsOf(const QString &language) const
    {
        QHash<QString, QString> texts;
        for (const auto &[key, value] : catalogues.value(language))
            texts.insert(key, value);
        return texts;
    }

    QMap<QString, CatalogueEntries> catalogues;
};

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
