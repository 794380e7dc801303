#include "commands/editorstate.h"
#include "formats/binaryformat.h"
#include "shell/entrylistmodel.h"
#include "shell/searchrequester.h"
#include "shell/startup.h"
#include "testbytes.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

QList<StringEntry *> entriesIn(StringTable &table)
{
    QList<StringEntry *> entries;
    table.rewind();
    while (StringEntry *entry = table.next())
        entries.append(entry);
    return entries;
}

QStringList shownTexts(const QAbstractItemModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.index(row, 0).data().toString());
    return texts;
}

} // namespace

class TestShellWidgets : public QObject
{
    Q_OBJECT

private slots:
    void entryListModelKeepsItemsInTheirOrder()
    {
        StringTable table;
        fillTable(table, {{u"b"_qs, QString()}, {u"a"_qs, QString()}, {u"c"_qs, QString()}});
        EntryListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QList<StringEntry *> entries = entriesIn(table);

        model.showEntries(entries);
        QCOMPARE(shownTexts(model), (QStringList{u"b"_qs, u"a"_qs, u"c"_qs}));
        QCOMPARE(model.entryAt(1), entries[1]);

        model.appendEntry(entries[0]);
        entries[2]->key = u"changed"_qs;
        QCOMPARE(model.index(2, 0).data().toString(), u"c"_qs); // until the item is set again
        model.setEntryAt(2, entries[2]);
        model.removeEntryAt(0);
        QCOMPARE(shownTexts(model), (QStringList{u"a"_qs, u"changed"_qs, u"b"_qs}));
        QCOMPARE(model.entryAt(2), entries[0]);
        QCOMPARE(model.entryAt(3), nullptr);

        // Items keep their own texts, so a list not yet refilled never reads a destroyed entry.
        table.clear();
        QCOMPARE(shownTexts(model), (QStringList{u"a"_qs, u"changed"_qs, u"b"_qs}));
        model.showEntries({});
        QCOMPARE(model.rowCount(), 0);
    }

    void searchRequesterAnswers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("ending");
        QTest::addColumn<QString>("answer");
        enum Ending { Enter, OkButton, Escape, CloseRequest };
        QTest::newRow("Enter") << u"  Ab "_qs << int(Enter) << u"  Ab "_qs;
        QTest::newRow("Enter on an empty field") << QString() << int(Enter) << QString();
        QTest::newRow("OK button") << u"word"_qs << int(OkButton) << u"word"_qs;
        QTest::newRow("Escape") << u"word"_qs << int(Escape) << QString();
        QTest::newRow("close request") << u"word"_qs << int(CloseRequest) << QString();
    }

    void searchRequesterAnswers()
    {
        QFETCH(QString, typed);
        QFETCH(int, ending);
        QFETCH(QString, answer);
        SearchRequester requester(nullptr, u"Search"_qs, u"Find:"_qs);
        requester.show(); // not modal: the test plays the user
        QVERIFY(QTest::qWaitForWindowActive(&requester));
        auto *field = requester.findChild<QLineEdit *>();
        QCOMPARE(QApplication::focusWidget(), field);
        QTest::keyClicks(field, typed);
        switch (ending) {
        case 0:
            QTest::keyClick(field, Qt::Key_Return);
            break;
        case 1:
            QTest::mouseClick(requester.findChild<QPushButton *>(), Qt::LeftButton);
            break;
        case 2:
            QTest::keyClick(field, Qt::Key_Escape);
            break;
        default:
            requester.close();
        }
        QVERIFY(!requester.isVisible());
        QCOMPARE(requester.answer(), answer);
    }

    void searchRequesterHasATitleBarOnly()
    {
        SearchRequester requester(nullptr, u"Search"_qs, u"Find:"_qs);
        QCOMPARE(requester.windowTitle(), u"Search"_qs);
        QCOMPARE(requester.size(), QSize(300, 130));
        QVERIFY(!(requester.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(requester.windowFlags() & Qt::WindowSystemMenuHint));
        auto *button = requester.findChild<QPushButton *>();
        QCOMPARE(button->text(), u"OK"_qs);
        QVERIFY(button->isDefault());
    }

    void catalogueIsReadFromTheProgramFolder()
    {
        QTemporaryDir programFolder;
        QVERIFY(programFolder.isValid());
        StringTable catalogue;
        fillTable(catalogue, {{u"MENU_FILE"_qs, u"&Fichier"_qs}});
        QVERIFY(
            writeBinaryTableToPath(programFolder.filePath(u"quillet.txt.strings.bin"_qs), catalogue)
                .ok);
        const QString startFolder = QDir::currentPath();
        EditorState state;
        enterProgramFolder(state, programFolder.path());
        const QString workingFolder = QDir::currentPath();
        QDir::setCurrent(startFolder);
        QCOMPARE(QFileInfo(workingFolder).canonicalFilePath(),
                 QFileInfo(programFolder.path()).canonicalFilePath());
        QCOMPARE(entriesOf(state.catalogueTable), entriesOf(catalogue));
    }
};

QTEST_MAIN(TestShellWidgets)
#include "tst_shellwidgets.moc"
