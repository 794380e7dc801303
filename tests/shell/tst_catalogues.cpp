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

private:
    QMap<QString, CatalogueEntries> catalogues;
};

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
