#include "cataloguesources.h"
#include "commands/helpchoice.h"
#include "shell/editorcommandline.h"
#include "shell/menudefinitions.h"

#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// The shortcuts of the window that no menu item carries yet: the keys of the entry buttons, and
// those of the workbench, which works while a reference table is set.
const QStringList windowShortcuts{
    u"Ctrl+Return"_s, u"Ctrl+Shift+Return"_s, u"Alt+Up"_s, u"Alt+Down"_s, u"Ctrl+Alt+Return"_s,
    u"Ctrl+J"_s,      u"Ctrl+Shift+J"_s,      u"Ctrl+B"_s, u"Ctrl+1"_s};

// Every shortcut of the window as Qt writes it in any language ("Ctrl+Shift+Z"): the menu items'
// and the window's own.
QStringList allShortcuts()
{
    QStringList shortcuts;
    for (const MenuDefinition &menu : menuDefinitions()) {
        for (const MenuItemDefinition &item : menu.items) {
            for (const QKeyCombination keys : {item.shortcut, item.alternateShortcut}) {
                if (keys != QKeyCombination())
                    shortcuts.append(QKeySequence(keys).toString(QKeySequence::PortableText));
            }
        }
    }
    return shortcuts + windowShortcuts;
}

// A shortcut named on its own, not as the start or end of a longer one: "Ctrl+S" is not named by
// "Ctrl+Shift+Z", nor "F1" by "F10".
bool namesShortcut(const QString &text, const QString &shortcut)
{
    const QRegularExpression named(u"(?<![\\w+])"_s + QRegularExpression::escape(shortcut) +
                                   u"(?![\\w+])"_s);
    return named.match(text).hasMatch();
}

// A menu's or item's text as a reader looks for it: without its access-key mark, its ellipsis and
// the step name that Undo and Redo add ("&Undo %1", "&Rückgängig: %1").
QString readableMenuText(QString text)
{
    text.remove(u'&').remove(u'…').remove(u"%1"_s);
    text = text.trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    return text;
}

QString readUtf8(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

// The user's help in each shipped language, quillet --help and quillet(1) describe the window as
// it is: each names every shortcut, and each help file every menu and item in its language.
class TestHelpTexts : public QObject
{
    Q_OBJECT

private slots:
    void helpFileOfEachLanguageShips_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fileName");
        for (const QString &language : shippedLanguages()) {
            const QString fileName = language == englishLanguage
                                         ? QString::fromUtf16(englishHelpName)
                                         : helpFileName(language);
            QTest::newRow(qPrintable(language)) << language << fileName;
        }
    }

    // Built into the program's folder, where Help finds it for the catalogue's language, and
    // naming each menu and item as the window shows them in that language.
    void helpFileOfEachLanguageShips()
    {
        QFETCH(QString, language);
        QFETCH(QString, fileName);
        const QString folder = QStringLiteral(QUILLET_PROGRAM_FOLDER);
        QCOMPARE(chooseHelpFile(language, folder), fileName);
        const QString help = readUtf8(QDir(folder).filePath(fileName));
        QVERIFY2(!help.isEmpty(), qPrintable(fileName + u" is missing or empty"_s));

        CatalogueEntries entries;
        QString error;
        QVERIFY2(readCatalogueSource(language, entries, error), qPrintable(error));
        const auto catalogueText = [&entries](QStringView key) {
            for (const auto &[entryKey, value] : entries) {
                if (entryKey == key)
                    return readableMenuText(value);
            }
            return key.toString();
        };
        QStringList unnamed;
        for (const MenuDefinition &menu : menuDefinitions()) {
            QStringList texts{catalogueText(menu.titleKey)};
            for (const MenuItemDefinition &item : menu.items)
                texts.append(catalogueText(item.textKey));
            for (const QString &text : texts) {
                if (!help.contains(text))
                    unnamed.append(text);
            }
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(u"not named: "_s + unnamed.join(u", "_s)));
    }

    void everyShortcutIsNamed_data()
    {
        QTest::addColumn<QString>("text");
        const QString folder = QStringLiteral(QUILLET_PROGRAM_FOLDER);
        for (const QString &language : shippedLanguages()) {
            const QString fileName = chooseHelpFile(language, folder);
            QTest::newRow(qPrintable(fileName)) << readUtf8(QDir(folder).filePath(fileName));
        }
        QTest::newRow("quillet --help") << editorHelp();
        QTest::newRow("quillet(1)") << readUtf8(QStringLiteral(QUILLET_EDITOR_MANUAL));
    }

    void everyShortcutIsNamed()
    {
        QFETCH(QString, text);
        QVERIFY(!text.isEmpty());
        QStringList unnamed;
        for (const QString &shortcut : allShortcuts()) {
            if (!namesShortcut(text, shortcut))
                unnamed.append(shortcut);
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(u"not named: "_s + unnamed.join(u", "_s)));
    }
};

QTEST_GUILESS_MAIN(TestHelpTexts)
#include "tst_helptexts.moc"
