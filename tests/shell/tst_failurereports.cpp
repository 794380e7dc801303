#include "modaldialogwatch.h"
#include "shell/dialogrequesters.h"
#include "testfixtures.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

QAbstractButton *buttonWorded(QMessageBox &box, const QString &text)
{
    for (QAbstractButton *button : box.buttons()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace

// Failures as the user meets them in the real window: a start-up parameter or a chosen file that
// cannot be a table is reported and the window shows; a pipe never keeps it from showing; an
// export that would change entries asks with the catalogue's words.
class TestFailureReports : public WindowFixture
{
    Q_OBJECT

private:
private slots:
    void init()
    {
        QVERIFY(resetWindowTest());
        fillTable(state.catalogueTable, {{u"WINDOW_ERROR"_s, u"Error"_s},
                                         {u"BUTTON_CANCEL"_s, u"Annuler"_s},
                                         {u"BUTTON_EXPORT_ANYWAY"_s, u"Exporter quand même"_s}});
    }

    void cleanup() { window.reset(); }

    void refusedStartUpParameterIsReportedAndTheWindowShows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a pipe named as a table")
            << u"fifo.txt.strings.bin"_s << true << u"REASON_SPECIAL_FILE"_s;
        QTest::newRow("a pipe named as a text file")
            << u"fifo.txt"_s << true << u"REASON_SPECIAL_FILE"_s;
        QTest::newRow("a folder") << u"folder.txt.strings.bin"_s << false << u"REASON_FOLDER"_s;
        QTest::newRow("missing") << u"missing.txt"_s << false << u"REASON_MISSING"_s;
        QTest::newRow("another ending") << u"table.csv"_s << false << u"REASON_ENDING"_s;
    }

    void refusedStartUpParameterIsReportedAndTheWindowShows()
    {
        QFETCH(QString, name);
        QFETCH(bool, pipe);
        QFETCH(QString, reason);
        const QString path = pathOf(name);
        if (pipe)
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (name.startsWith(u"folder"_s))
            QVERIFY(QDir().mkdir(path));
        if (name.endsWith(u".csv"_s))
            QVERIFY(storeTable(path, numbered(u"k"_s, 2)));

        startWindow(path);

        QVERIFY(window->isVisible());
        QCOMPARE(requesters.warnings.size(), 1);
        QCOMPARE(requesters.warnings[0].title, u"Error"_s);
        QCOMPARE(requesters.warnings[0].text.split(u'\n').value(2), reason);
        QCOMPARE(window->statusText(), u"0/0"_s);
        QCOMPARE(window->windowTitle(), plainTitle);
        QCOMPARE(state.documentBase, QString());
    }

    // Open through its shortcut: the refused file leaves the listed document as it was.
    void refusedOpenKeepsTheListedDocument()
    {
        const QString file = pathOf(u"menu.txt.strings.bin"_s);
        QVERIFY(storeTable(file, numbered(u"k"_s, 3)));
        const QString damaged = pathOf(u"damaged.txt.strings.bin"_s);
        QVERIFY(writeWholeFile(damaged, leBytes({2, 2048, 0x8000, 0})));
        startWindow(file);
        requesters.pathAnswers = {damaged};
        QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);

        QCOMPARE(requesters.warnings.size(), 1);
        QCOMPARE(requesters.warnings[0].text.split(u'\n'),
                 (QStringList{u"TEXT_OPEN_ERROR"_s, damaged, u"REASON_NEGATIVE_COUNT"_s}));
        QCOMPARE(window->statusText(), u"3/3"_s);
        QCOMPARE(state.documentBase, tableBaseOf(file));
    }

    // Export through its shortcut asks first; Cancel writes nothing and asks for no name.
    void lossyExportAsksFirst()
    {
        fillTable(state.documentTable, {{u"a}b"_s, u"v"_s}});
        startWindow(QString());
        requesters.promptAnswers = {PromptAnswer::Cancel};
        requesters.pathAnswers = {pathOf(u"list"_s)};
        QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(requesters.requesterKinds(), QList{RequesterKind::Proceed});
        QVERIFY(!QFileInfo::exists(pathOf(u"list.txt"_s)));
    }

    // The real question box: the catalogue words its buttons, Escape cancels, and only the
    // button that goes on goes on.
    void proceedBoxWordsItsButtonsAndCancelsOnEscape_data()
    {
        QTest::addColumn<bool>("proceed");
        QTest::newRow("Escape") << false;
        QTest::newRow("Export anyway") << true;
    }

    void proceedBoxWordsItsButtonsAndCancelsOnEscape()
    {
        QFETCH(bool, proceed);
        MainWindow realWindow(state);
        realWindow.show();
        DialogRequesters dialogs(realWindow, lookUpDialogTexts(state.catalogueTable));
        bool answered = !proceed;
        QString shownText;
        const bool seen = handleModalDialog(
            [&] {
                answered = dialogs.askToProceed(u"Title"_s, u"<b>2</b> entries"_s,
                                                u"Exporter quand même"_s);
            },
            [&](QWidget &dialog) {
                auto *box = qobject_cast<QMessageBox *>(&dialog);
                QVERIFY(box);
                shownText = box->text();
                QAbstractButton *goOn = buttonWorded(*box, u"Exporter quand même"_s);
                QVERIFY(goOn);
                QVERIFY(buttonWorded(*box, u"Annuler"_s));
                if (proceed)
                    goOn->click();
                else
                    QTest::keyClick(box, Qt::Key_Escape);
            });
        QVERIFY(seen);
        QCOMPARE(answered, proceed);
        QCOMPARE(shownText, u"<b>2</b> entries"_s);
    }
};

QTEST_MAIN(TestFailureReports)
#include "tst_failurereports.moc"
