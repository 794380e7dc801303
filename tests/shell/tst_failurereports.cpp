/*
 * Checks how failures and questions reach the user, partly through WindowFixture's scripted
 * requesters and partly through a real MainWindow with DialogRequesters. Real boxes are caught by
 * handleModalDialog or ModalDialogWatch, and each test acts on the box from a callback, since a
 * modal box keeps the call that opened it waiting until it closes. init resets the window and
 * loads a catalogue with the error title and two button words, so the real boxes can be checked
 * for those words. The scripted warnings are compared line by line: a text key, the path, then a
 * reason key.
 */
#include "modaldialogwatch.h"
#include "shell/dialogrequesters.h"
#include "shell/startup.h"
#include "testfixtures.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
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

// Returns the first button whose text matches exactly, or nullptr when none does.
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
// cannot be a table is reported, as an error over the shown window; a pipe never keeps it from
// showing; an export that would change entries asks with the catalogue's words. The window's own
// message boxes show their kind, and its search requester proposes the last search.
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
        // The .csv row holds a valid table, so only its ending is wrong.
        QTest::newRow("another ending") << u"table.csv"_s << false << u"REASON_ENDING"_s;
    }

    void refusedStartUpParameterIsReportedAndTheWindowShows()
    {
        QFETCH(QString, name);
        QFETCH(bool, pipe);
        QFETCH(QString, reason);
        const QString path = pathOf(name);
        // Makes a named pipe. Opening a pipe for reading blocks until a writer appears, so the row
        // passes only if start-up gets past it and shows the window.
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
        QVERIFY(requesters.warnings[0].error);
        // The third line of the warning is the reason key.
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
        // Bytes that the reader refuses with the negative-count reason checked below.
        QVERIFY(writeWholeFile(damaged, leBytes({2, 2048, 0x8000, 0})));
        startWindow(file);
        requesters.pathAnswers = {damaged};
        QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);

        QCOMPARE(requesters.warnings.size(), 1);
        // The warning reads as three lines: the open-error key, the path, and the reason key.
        QCOMPARE(requesters.warnings[0].text.split(u'\n'),
                 (QStringList{u"TEXT_OPEN_ERROR"_s, damaged, u"REASON_NEGATIVE_COUNT"_s}));
        QCOMPARE(window->statusText(), u"3/3"_s);
        QCOMPARE(state.documentBase, tableBaseOf(file));
    }

    // Export through its shortcut asks first; Cancel writes nothing and asks for no name.
    void lossyExportAsksFirst()
    {
        // A key holding a brace makes this an export that asks before going on.
        fillTable(state.documentTable, {{u"a}b"_s, u"v"_s}});
        startWindow(QString());
        requesters.promptAnswers = {PromptAnswer::Cancel};
        requesters.pathAnswers = {pathOf(u"list"_s)};
        QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
        // Only the Proceed question was asked: after Cancel no Save requester came, even though a
        // path was scripted for one.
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
        // Starts at the opposite of the expected answer, so an answer that never arrives fails the
        // comparison.
        bool answered = !proceed;
        QString shownText;
        // The first lambda opens the box and blocks inside it; the second acts on the box; the
        // result tells whether a dialog was seen at all.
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

    // The real window's own dialogs: the box about a refused start-up file comes once the window
    // is on screen, over it, as an error.
    void startUpFailureComesOverTheShownWindow()
    {
        MainWindow realWindow(state);
        QWidget *parent = nullptr;
        bool windowShown = false;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString shownText;
        // Records the box's parent, whether the window was already visible at that moment, and the
        // icon and text, then closes the box so start-up can continue.
        const ModalDialogWatch watch([&](QWidget &dialog) {
            parent = dialog.parentWidget();
            windowShown = realWindow.isVisible();
            if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
                icon = box->icon();
                shownText = box->text();
            }
            dialog.close();
        });
        showEditorWindow(realWindow, pathOf(u"table.csv"_s));
        // QTRY_COMPARE keeps polling the event loop, because the box comes only once the window is
        // on screen.
        QTRY_COMPARE(watch.dialogsSeen(), 1);
        QCOMPARE(parent, &realWindow);
        QVERIFY(windowShown);
        QCOMPARE(icon, QMessageBox::Critical);
        // The path is the second line of the error text.
        QCOMPARE(shownText.split(u'\n').value(1), pathOf(u"table.csv"_s));
    }

    void messageBoxesShowTheirKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QMessageBox::Icon>("icon");
        // kind indexes the array of requester functions below: 0 information, 1 warning, 2 error.
        QTest::newRow("information") << 0 << QMessageBox::Information;
        QTest::newRow("warning") << 1 << QMessageBox::Warning;
        QTest::newRow("error") << 2 << QMessageBox::Critical;
    }

    void messageBoxesShowTheirKind()
    {
        QFETCH(int, kind);
        QFETCH(QMessageBox::Icon, icon);
        MainWindow realWindow(state);
        realWindow.show();
        DialogRequesters dialogs(realWindow, lookUpDialogTexts(state.catalogueTable));
        QMessageBox::Icon shown = QMessageBox::NoIcon;
        QWidget *parent = nullptr;
        const bool seen = handleModalDialog(
            [&] {
                // Member function pointers wrapped in std::function, each called with the
                // requesters object as its first argument.
                const std::function<void(Requesters &, const QString &, const QString &)> show[] = {
                    &Requesters::showInformation, &Requesters::showWarning, &Requesters::showError};
                show[kind](dialogs, u"Title"_s, u"Text"_s);
            },
            [&](QWidget &dialog) {
                auto *box = qobject_cast<QMessageBox *>(&dialog);
                QVERIFY(box);
                shown = box->icon();
                parent = box->parentWidget();
                box->close();
            });
        QVERIFY(seen);
        QCOMPARE(shown, icon);
        QCOMPARE(parent, &realWindow);
    }

    // The search requester proposes the last text searched for, selected; Escape keeps it.
    void searchRequesterProposesTheLastSearch()
    {
        MainWindow realWindow(state);
        realWindow.show();
        DialogRequesters dialogs(realWindow, lookUpDialogTexts(state.catalogueTable));
        // Returns the proposed text and the result of one search requester, or an empty list when
        // no dialog appeared.
        const auto search = [&dialogs](const std::function<void(QLineEdit &)> &answer) {
            QString proposed;
            QString result;
            const bool seen = handleModalDialog(
                [&] { result = dialogs.askSearchText(u"Search"_s, u"Find:"_s); },
                [&](QWidget &dialog) {
                    auto *field = dialog.findChild<QLineEdit *>();
                    QVERIFY(field);
                    // The selected text if there is a selection, otherwise the whole field.
                    proposed = field->hasSelectedText() ? field->selectedText() : field->text();
                    answer(*field);
                });
            return seen ? QStringList{proposed, result} : QStringList();
        };
        const auto type = [](const QString &text) {
            return [text](QLineEdit &field) {
                QTest::keyClicks(&field, text);
                QTest::keyClick(&field, Qt::Key_Return);
            };
        };
        const auto escape = [](QLineEdit &field) {
            QTest::keyClick(&field, Qt::Key_Escape);
        };
        QCOMPARE(search(type(u"lake"_s)), (QStringList{QString(), u"lake"_s}));
        QCOMPARE(search(escape), (QStringList{u"lake"_s, QString()}));
        QCOMPARE(search(type(u"sea"_s)), (QStringList{u"lake"_s, u"sea"_s}));
        // In turn: nothing is proposed at first; after Escape the result is empty, yet "lake" is
        // still proposed; then "sea" replaces it. Pressing Return without typing accepts the
        // proposed "sea" as the result.
        QCOMPARE(search(type(QString())), (QStringList{u"sea"_s, u"sea"_s}));
    }
};

// The moc include is needed for the Q_OBJECT class declared in this .cpp file.
QTEST_MAIN(TestFailureReports)
#include "tst_failurereports.moc"
