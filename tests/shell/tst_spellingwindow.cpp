#include "fakedictionaries.h"
#include "formats/wordlistfile.h"
#include "shell/entrylistmodel.h"
#include "shell/entrylistview.h"
#include "shell/keyfield.h"
#include "shell/valuefield.h"
#include "testfixtures.h"
#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// Where a line of the value field is underlined: the start and length of each range.
using Underlines = QList<std::pair<int, int>>;

const EntryList spellingCatalogue{{u"MENU_ADD_TO_WORD_LIST"_s, u"Add to word list"_s},
                                  {u"TEXT_NO_SPELLING_SUGGESTIONS"_s, u"(None)"_s},
                                  {u"MARK_SPELLING"_s, u"Spelling"_s},
                                  {u"MARK_DONE"_s, u"Done"_s}};

} // namespace

// The editor's spelling through the real window, with a French dictionary of a few words: the red
// wavy underlines of the value field, its context menu's suggestions and Add to word list, the
// entries' mark and the Show spelling listing.
class TestSpellingWindow : public WindowFixture
{
    Q_OBJECT

    QString tablePath;

    // A window over the French table `entries`, stored as app-fr, checked with the dictionary.
    void openFrench(const EntryList &entries)
    {
        QVERIFY(resetWindowTest());
        fillTable(state.catalogueTable, spellingCatalogue);
        tablePath = pathOf(u"app-fr.txt.strings.bin"_s);
        QVERIFY(storeTable(tablePath, entries));
        startWindow(tablePath);
        window->editor().spelling().useDictionaries(std::make_unique<FakeDictionaries>(
            QMap<QString, QStringList>{{u"fr"_s, {u"le"_s, u"fichier"_s, u"ouvrir"_s}}}));
    }

    // The wavy underlines of line `line` of the value field.
    Underlines underlines(int line) const
    {
        Underlines ranges;
        const QTextBlock block = window->valueField()->document()->findBlockByNumber(line);
        for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
            if (range.format.underlineStyle() == QTextCharFormat::WaveUnderline &&
                range.format.underlineColor() == QColor(Qt::red))
                ranges.append({range.start, range.length});
        }
        return ranges;
    }

    // Opens the value field's context menu at character `position` of its text, as a right
    // click there would.
    QMenu *contextMenuAt(int position)
    {
        ValueField *field = window->valueField();
        QTextCursor cursor(field->document());
        cursor.setPosition(position);
        const QPoint point = field->cursorRect(cursor).center() + QPoint(1, 0);
        QContextMenuEvent event(QContextMenuEvent::Mouse, point,
                                field->viewport()->mapToGlobal(point));
        QApplication::sendEvent(field->viewport(), &event);
        // A menu closed before waits for the event loop to go; the one shown is the new one.
        for (QMenu *menu : field->findChildren<QMenu *>()) {
            if (menu->isVisible())
                return menu;
        }
        return nullptr;
    }

    static QStringList textsOf(const QMenu &menu)
    {
        QStringList texts;
        for (const QAction *action : menu.actions())
            texts.append(action->isSeparator() ? u"|"_s : action->text());
        return texts;
    }

    static QAction *actionNamed(const QMenu &menu, const QString &text)
    {
        for (QAction *action : menu.actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

private slots:
    void cleanup() { window.reset(); }

    void unknownWordsAreUnderlined_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QList<Underlines>>("lines");
        QTest::newRow("known words") << u"Ouvrir le fichier"_s << QList<Underlines>{{}};
        QTest::newRow("two unknown words")
            << u"Ouvrr le fichieer"_s << QList<Underlines>{{{0, 5}, {9, 8}}};
        QTest::newRow("each line apart")
            << u"le fichier\nle fichieer"_s << QList<Underlines>{{}, {{3, 8}}};
    }

    void unknownWordsAreUnderlined()
    {
        QFETCH(QString, value);
        QFETCH(QList<Underlines>, lines);
        openFrench({{u"k"_s, value}});
        window->clickItem(0);
        for (int line = 0; line < lines.size(); ++line)
            QCOMPARE(underlines(line), lines[line]);
    }

    void typingMarksAnew()
    {
        openFrench({{u"k"_s, u"le fichier"_s}});
        window->clickItem(0);
        window->typeInto(window->valueField(), u" fichieer"_s);
        QCOMPARE(underlines(0), (Underlines{{11, 8}}));
        // A word of the key is a name the program chose.
        window->typeInto(window->keyField(), u" fichieer"_s);
        QCOMPARE(underlines(0), Underlines());
    }

    void theContextMenuOffersSuggestionsAndTheWordList()
    {
        openFrench({{u"k"_s, u"le fichieer"_s}});
        window->clickItem(0);
        QPointer<QMenu> menu = contextMenuAt(5);
        QVERIFY(menu);
        const QStringList texts = textsOf(*menu);
        QCOMPARE(texts.mid(0, 3), (QStringList{u"fichier"_s, u"Add to word list"_s, u"|"_s}));
        // The field's own items follow.
        QVERIFY(texts.size() > 3);

        // A suggestion replaces the word as typing would: the field's Undo brings it back.
        actionNamed(*menu, u"fichier"_s)->trigger();
        menu->close();
        QCOMPARE(window->valueField()->text(), u"le fichier"_s);
        QCOMPARE(underlines(0), Underlines());
        window->valueField()->undo();
        QCOMPARE(window->valueField()->text(), u"le fichieer"_s);

        // A known word has no spelling items.
        menu = contextMenuAt(1);
        QVERIFY(menu);
        QVERIFY(!textsOf(*menu).contains(u"Add to word list"_s));
        menu->close();
    }

    // The entry's access key stays where it was in the word a suggestion replaces.
    void aSuggestionKeepsTheAccessKey()
    {
        openFrench({{u"k"_s, u"le fi&chieer"_s}});
        window->clickItem(0);
        QPointer<QMenu> menu = contextMenuAt(5);
        QVERIFY(menu);
        actionNamed(*menu, u"fichier"_s)->trigger();
        menu->close();
        QCOMPARE(window->valueField()->text(), u"le fi&chier"_s);
    }

    void addingToTheWordListWritesItAndClearsTheUnderline()
    {
        openFrench({{u"k"_s, u"Quillet"_s}});
        window->clickItem(0);
        QCOMPARE(underlines(0), (Underlines{{0, 7}}));
        QPointer<QMenu> menu = contextMenuAt(2);
        QVERIFY(menu);
        QCOMPARE(textsOf(*menu).mid(0, 2), (QStringList{u"(None)"_s, u"Add to word list"_s}));
        actionNamed(*menu, u"Add to word list"_s)->trigger();
        menu->close();
        QFile list(WordListFile::pathFor(tablePath));
        QVERIFY(list.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(list.readAll()).trimmed(), u"Quillet"_s);
        QCOMPARE(underlines(0), Underlines());
        QCOMPARE(requesters.warnings.size(), 0);
    }

    void showSpellingListsTheEntryWithItsMark()
    {
        openFrench({{u"a"_s, u"Ouvrir le fichier"_s}, {u"b"_s, u"le fichieer"_s}});
        window->chooseMenuItem(MenuCommand::ShowSpelling);
        QCOMPARE(window->listedKeys(), QStringList{u"b"_s});

        const QString referencePath = pathOf(u"en/app.txt.strings.bin"_s);
        QVERIFY(QDir().mkpath(QFileInfo(referencePath).absolutePath()));
        QVERIFY(storeTable(referencePath, {{u"a"_s, u"Open the file"_s}, {u"b"_s, u"the file"_s}}));
        requesters.pathAnswers = {referencePath};
        window->chooseMenuItem(MenuCommand::ChooseReference);
        window->chooseMenuItem(MenuCommand::DisplayAll);
        QAbstractItemModel *model = window->entryList()->model();
        QCOMPARE(model->index(0, EntryListModel::MarkColumn).data(Qt::ToolTipRole).toString(),
                 u"Done"_s);
        QCOMPARE(model->index(1, EntryListModel::MarkColumn).data(Qt::ToolTipRole).toString(),
                 u"Spelling"_s);
    }

    void theSpellingLanguageIsChosenFromTheToolsMenu()
    {
        openFrench({{u"a"_s, u"le fichieer"_s}});
        window->clickItem(0);
        requesters.rowAnswers = {0};
        window->chooseMenuItem(MenuCommand::ChooseSpellingLanguage);
        QCOMPARE(requesters.tablesShown.size(), 1);
        QCOMPARE(requesters.tablesShown[0].rows.size(), 2);
        QCOMPARE(underlines(0), Underlines());
        requesters.rowAnswers = {1};
        window->chooseMenuItem(MenuCommand::ChooseSpellingLanguage);
        QCOMPARE(underlines(0), (Underlines{{3, 8}}));
    }
};

QTEST_MAIN(TestSpellingWindow)
#include "tst_spellingwindow.moc"
