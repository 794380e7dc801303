#include "cataloguesources.h"
#include "commands/editorstate.h"
#include "commands/interfacetext.h"
#include "commands/titlemark.h"
#include "modaldialogwatch.h"
#include "scratchhome.h"
#include "shell/commanddispatch.h"
#include "shell/dialogrequesters.h"
#include "shell/keyfield.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"
#include "shell/valuefield.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// One text the user can read, and where: the same place shows the same thing in every language.
struct ShownText
{
    QString where;
    QString text;
};
using ShownTexts = QList<ShownText>;

QStringList catalogueKeys()
{
    CatalogueEntries entries;
    QString error;
    readCatalogueSource(englishLanguage, entries, error);
    QStringList keys;
    for (const auto &[key, value] : entries)
        keys.append(key);
    return keys;
}

// Words that a language rightly shares with English.
QStringList sameAsEnglish(const QString &language)
{
    QStringList words{u"OK"_s, programName()};
    if (language == u"de")
        words += QStringList{u"Name"_s};
    if (language == u"fr")
        words += QStringList{u"Type"_s, u"Suggestion &1"_s, u"Suggestion &2"_s, u"Suggestion &3"_s};
    if (language == u"es")
        words += QStringList{u"Error"_s, u"&No"_s};
    return words;
}

bool hasLetter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar unit) { return unit.isLetter(); });
}

void addText(ShownTexts &texts, const QString &where, const QString &text)
{
    if (hasLetter(text))
        texts.append({where, text});
}

void addActionTexts(ShownTexts &texts, const QString &where, const QList<QAction *> &actions)
{
    for (const QAction *action : actions) {
        if (!action->isSeparator())
            addText(texts, where + u" action"_s, action->text());
    }
}

QString placeOf(const QString &where, const QWidget &widget)
{
    return where + u' ' + QString::fromLatin1(widget.metaObject()->className()) + u'#' +
           widget.objectName();
}

// What `root` shows in words: its title, its labels, its buttons and their tips, the file types it
// offers, its column headers and the commands of its menus. Names of files and folders, which no
// language changes, are left out.
void addWidgetTexts(ShownTexts &texts, const QString &where, const QWidget &root)
{
    addText(texts, where + u" title"_s, root.windowTitle());
    for (const QWidget *widget : root.findChildren<QWidget *>()) {
        // A menu stays hidden until it is opened.
        if (!qobject_cast<const QMenu *>(widget) && !widget->isVisibleTo(&root))
            continue;
        const QString place = placeOf(where, *widget);
        addText(texts, place + u" tip"_s, widget->toolTip());
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            addText(texts, place, label->text());
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            addText(texts, place, button->text());
        if (const auto *menu = qobject_cast<const QMenu *>(widget))
            addText(texts, place, menu->title());
        if (const auto *types = qobject_cast<const QComboBox *>(widget);
            types && widget->objectName() == u"fileTypeCombo") {
            for (int index = 0; index < types->count(); ++index)
                addText(texts, place, types->itemText(index));
        }
        if (const auto *header = qobject_cast<const QHeaderView *>(widget);
            header && header->model()) {
            for (int section = 0; section < header->count(); ++section)
                addText(texts, place,
                        header->model()->headerData(section, header->orientation()).toString());
        }
    }
    // A menu bar's actions repeat its menus' titles; a menu without a title is no menu the user
    // opens from a title but one Qt keeps for itself, such as the menu bar's hidden overflow menu.
    for (const QWidget *widget : root.findChildren<QWidget *>()) {
        const auto *menu = qobject_cast<const QMenu *>(widget);
        if (qobject_cast<const QMenuBar *>(widget) || (menu && menu->title().isEmpty()))
            continue;
        addActionTexts(texts, placeOf(where, *widget), widget->actions());
    }
}

QAction *menuAction(const MainWindow &window, MenuCommand command)
{
    for (QAction *action : window.findChildren<QAction *>()) {
        if (action->data().isValid() && action->data().toInt() == int(command))
            return action;
    }
    return nullptr;
}

QAbstractButton *controlButton(const MainWindow &window, Control control)
{
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (button->property(MainWindow::controlProperty).toInt() == int(control))
            return button;
    }
    return nullptr;
}

} // namespace

// The window started as start-up starts it, in each shipped language: every text the user reads
// in the window, its menus, the fields' context menus, the prompts and the requesters speaks that
// language, none shows a catalogue key, and none is left in English where the language has a word
// of its own.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        keepUserSettingsIn(home);
        keys = catalogueKeys();
        QVERIFY(keys.contains(u"MENU_FILE"_s));
        collectTexts(englishLanguage, englishTexts);
    }

    void cleanupTestCase() { installQtTranslation(QString()); }

    void everyTextSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : shippedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyTextSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        ShownTexts texts;
        collectTexts(language, texts);
        if (QTest::currentTestFailed())
            return;
        QStringList faults;
        for (const ShownText &shown : texts) {
            for (const QString &key : keys) {
                if (shown.text.contains(key))
                    faults.append(shown.where + u" shows the key "_s + key);
            }
        }
        if (language != englishLanguage) {
            QCOMPARE(texts.size(), englishTexts.size());
            const QStringList shared = sameAsEnglish(language);
            for (qsizetype index = 0; index < texts.size(); ++index) {
                const ShownText &shown = texts[index];
                QCOMPARE(shown.where, englishTexts[index].where);
                if (shown.text == englishTexts[index].text && !shared.contains(shown.text))
                    faults.append(shown.where + u" shows English: "_s + shown.text);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n")));
    }

    // Each passing message of the status bar fits beside the counter in a window of the opening
    // size, so that none is cut in any language.
    void statusMessagesFit_data() { everyTextSpeaksTheLanguage_data(); }

    void statusMessagesFit()
    {
        QFETCH(QString, language);
        const QString startFolder = QDir::currentPath();
        EditorState state;
        enterProgramFolder(state, QStringLiteral(QUILLET_PROGRAM_FOLDER), {language});
        QDir::setCurrent(startFolder);
        MainWindow window(state);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto *field = window.findChild<QLabel *>(u"statusMessage"_s);
        QVERIFY(field);
        QStringList faults;
        for (const QString &key : keys) {
            if (!key.startsWith(u"STATUS_"_s) || key == u"STATUS_SPOKEN"_s)
                continue;
            // A search text of a usual length in the messages that quote one.
            window.showStatusMessage(
                interfaceText(state.catalogueTable, key).replace(u"%1"_s, u"Save as"_s));
            window.statusBar()->layout()->activate();
            if (field->sizeHint().width() > field->width())
                faults.append(key + u": "_s + QString::number(field->sizeHint().width()) +
                              u" > "_s + QString::number(field->width()));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
    }

    // Qt's own texts follow the catalogue's language, or the user's first language where the
    // catalogue read has none: the administrator's file, which serves the users whose language
    // ships no catalogue, or no catalogue at all. The state keeps the catalogue's own language,
    // which the help follows.
    void languageForQtsOwnTexts_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("catalogueLanguage");
        const QString french = u"quillet-fr.txt.strings.bin"_s;
        const QString english = u"quillet-en.txt.strings.bin"_s;
        const QString override = u"quillet.txt.strings.bin"_s;
        QTest::newRow("the catalogue's")
            << QStringList{french, english} << QStringList{u"fr-CA"_s} << u"fr"_s << u"fr"_s;
        QTest::newRow("English as the last catalogue")
            << QStringList{french, english} << QStringList{u"it-IT"_s} << u"en"_s << u"en"_s;
        QTest::newRow("the user's beside the administrator's file")
            << QStringList{french, english, override} << QStringList{u"it-IT"_s} << u"it_IT"_s
            << QString();
        QTest::newRow("the user's first without a catalogue")
            << QStringList{} << QStringList{u"C"_s, u"pt-BR"_s, u"fr"_s} << u"pt_BR"_s << QString();
        QTest::newRow("none for C without a catalogue")
            << QStringList{} << QStringList{u"C"_s} << QString() << QString();
    }

    void languageForQtsOwnTexts()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, language);
        QFETCH(QString, catalogueLanguage);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const QString &name : files)
            QVERIFY(QFile(folder.filePath(name)).open(QIODevice::WriteOnly));
        const QString startFolder = QDir::currentPath();
        EditorState state;
        const QString spoken = enterProgramFolder(state, folder.path(), uiLanguages);
        QDir::setCurrent(startFolder);
        QCOMPARE(spoken, language);
        QCOMPARE(state.catalogueLanguage, catalogueLanguage);
    }

private:
    void collectTexts(const QString &language, ShownTexts &texts)
    {
        const QString startFolder = QDir::currentPath();
        EditorState state;
        const QString spoken =
            enterProgramFolder(state, QStringLiteral(QUILLET_PROGRAM_FOLDER), {language});
        QDir::setCurrent(startFolder);
        QCOMPARE(spoken, language);
        installQtTranslation(spoken);

        MainWindow window(state);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        addWidgetTexts(texts, u"window"_s, window);
        // The reference's label and field show only while a reference is set.
        window.setReferenceShown(true);
        addWidgetTexts(texts, u"window with a reference"_s, window);
        window.setReferenceShown(false);
        auto *keyField = window.findChild<KeyField *>();
        auto *valueField = window.findChild<ValueField *>();
        QVERIFY(keyField && valueField);
        const std::unique_ptr<QMenu> keyMenu(keyField->createStandardContextMenu());
        const std::unique_ptr<QMenu> valueMenu(valueField->createStandardContextMenu());
        addActionTexts(texts, u"key field's context menu"_s, keyMenu->actions());
        addActionTexts(texts, u"value field's context menu"_s, valueMenu->actions());

        const auto inspect = [&texts](const QString &where) {
            return [&texts, where](QWidget &dialog) {
                addWidgetTexts(texts, where, dialog);
                auto *modal = qobject_cast<QDialog *>(&dialog);
                QVERIFY(modal);
                modal->reject();
            };
        };
        const std::pair<MenuCommand, QString> dialogs[] = {
            {MenuCommand::About, u"About box"_s},
            {MenuCommand::Search, u"search"_s},
            {MenuCommand::Open, u"open requester"_s},
            {MenuCommand::SaveAs, u"save requester"_s},
            {MenuCommand::Import, u"import requester"_s},
            {MenuCommand::Export, u"export requester"_s},
            {MenuCommand::Merge, u"merge requester"_s},
            {MenuCommand::ChooseReference, u"reference requester"_s}};
        for (const auto &[command, where] : dialogs) {
            QAction *action = menuAction(window, command);
            QVERIFY(action);
            QVERIFY2(handleModalDialog([action] { action->trigger(); }, inspect(where)),
                     qPrintable(u"no "_s + where));
        }

        // The choice of value for the keys a reference adds: two buttons of its own and Cancel.
        const auto text = [&state](QStringView key) {
            return interfaceText(state.catalogueTable, key);
        };
        DialogRequesters windowDialogs(window, lookUpDialogTexts(state.catalogueTable));
        QVERIFY2(handleModalDialog(
                     [&] {
                         windowDialogs.askChoice(
                             text(u"WINDOW_ADD_MISSING"), text(u"TEXT_ADD_MISSING"),
                             text(u"BUTTON_REFERENCE_VALUE"), text(u"BUTTON_EMPTY_VALUE"));
                     },
                     inspect(u"choice of values"_s)),
                 "no choice of values");

        // The prompt about unsaved changes; rejecting it cancels the quit.
        window.setKeyText(u"key"_s);
        QAbstractButton *add = controlButton(window, Control::AddButton);
        QVERIFY(add);
        add->click();
        QAction *quit = menuAction(window, MenuCommand::Quit);
        QVERIFY(quit);
        QVERIFY2(handleModalDialog([quit] { quit->trigger(); }, inspect(u"quit prompt"_s)),
                 "no quit prompt");
        QVERIFY(window.isVisible());
    }

    QTemporaryDir home;
    QStringList keys;
    ShownTexts englishTexts;
};

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
