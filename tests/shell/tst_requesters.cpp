/*
 * Tests the dialog helpers without a main window. requesterStart splits a default path into a
 * folder and a proposed name, FileRequester is a non-native file dialog, and QuestionBox comes in
 * a Yes/No(/Cancel) form and a two-choice form. Also covered are the import report shown through
 * DialogRequesters and sizeWithin, which fits a window into the room a screen leaves. Interactive
 * tests show each dialog non-modally, play the user with key and mouse events, and wait with QTRY
 * for it to close before reading its answer. The report test uses handleModalDialog instead, since
 * askToProceedWith runs its dialog itself.
 */
#include "modaldialogwatch.h"
#include "requestertexts.h"
#include "shell/dialogrequesters.h"
#include "shell/filerequester.h"
#include "shell/questionbox.h"
#include "shell/reportdialog.h"
#include "testbytes.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// Only the part before '|' ends up as the requester's one name filter, as the checks on
// nameFilters show.
const QString pattern = QStringLiteral("Tables (*.txt.strings.bin)|*.txt.strings.bin");
const DialogTexts &texts = englishDialogTexts;

// "fileNameEdit" is the object name of the name field in Qt's own file dialog; it exists only
// because the requester does not use the native dialog.
QLineEdit *nameField(const FileRequester &requester)
{
    return requester.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

} // namespace

class TestRequesters : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a default path and the folder, kept with its trailing separator, and the name
    // the requester should start from.
    void requesterStart_data()
    {
        QTest::addColumn<QString>("defaultPath");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("proposedName");
        // Split at the last '/': folder "/t/", name "menu".
        QTest::newRow("folder and name") << u"/t/menu"_s << u"/t/"_s << u"menu"_s;
        QTest::newRow("folder only") << u"/t/"_s << u"/t/"_s << QString();
        // With no separator there is no folder, only a name.
        QTest::newRow("name only") << u"menu"_s << QString() << u"menu"_s;
        QTest::newRow("empty") << QString() << QString() << QString();
        // A separator only at position 0 yields neither a folder nor a name.
        QTest::newRow("separator only at the start") << u"/menu"_s << QString() << QString();
        // Spaces, several dots and non-ASCII letters all stay in a proposed name.
        QTest::newRow("spaces, dots and letters")
            << u"/t/My menu é.v2"_s << u"/t/"_s << u"My menu é.v2"_s;
        // Each listed character blocks the whole name while the folder stays. The range-for also
        // visits the literal's terminating U+0000, so that character gets a row too.
        for (const QChar blocked : u"\"*:<>?|\u0001\t\u001f") {
            const QString name = u"me"_s + blocked + u"nu"_s;
            // The row is named by the character's code, e.g. '?' gives "blocked U+003F".
            QTest::addRow("blocked U+%04X", blocked.unicode())
                << u"/t/"_s + name << u"/t/"_s << QString();
        }
#ifndef Q_OS_WIN
        // Not a separator here, but never part of a proposed name.
        QTest::newRow("backslash") << u"/t/a\\b"_s << u"/t/"_s << QString();
#endif
    }

    void requesterStart()
    {
        QFETCH(QString, defaultPath);
        QFETCH(QString, folder);
        QFETCH(QString, proposedName);
        // The leading :: reaches the free function, which this slot of the same name would
        // otherwise hide.
        const RequesterStart start = ::requesterStart(defaultPath);
        QCOMPARE(start.folder, folder);
        QCOMPARE(start.proposedName, proposedName);
    }

    void fileRequesterStartsWhereItsDefaultPathSays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("name proposed") << u"menu"_s << u"menu"_s;
        QTest::newRow("no name") << QString() << QString();
        // A blocked name gives no proposal, but the folder is still taken from the path.
        QTest::newRow("blocked name") << u"me?nu"_s << QString();
    }

    void fileRequesterStartsWhereItsDefaultPathSays()
    {
        QFETCH(QString, name);
        QFETCH(QString, proposed);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The default path is the temporary folder plus '/' plus the name; with no name it ends
        // with the separator.
        FileRequester requester(nullptr, FileRequesterKind::Save, u"Save it"_s,
                                folder.path() + u'/' + name, pattern, texts);
        QCOMPARE(requester.windowTitle(), u"Save it"_s);
        // The non-native dialog is what lets nameField find its line edit.
        QVERIFY(requester.testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(requester.directory().absolutePath(), folder.path());
        QCOMPARE(nameField(requester)->text(), proposed);
        QCOMPARE(requester.nameFilters(), QStringList{u"Tables (*.txt.strings.bin)"_s});
        QCOMPARE(requester.selectedNameFilter(), u"Tables (*.txt.strings.bin)"_s);
        // No default suffix, so nothing is appended to a typed name.
        QCOMPARE(requester.defaultSuffix(), QString());
    }

    // Open must accept a name that does not exist; Save must take an existing name without an
    // overwrite question.
    void fileRequesterReturnsTheTypedNameUnchanged_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("typed");
        QTest::newRow("open a missing file") << false << u"missing.dat"_s;
        QTest::newRow("open an existing file") << false << u"menu.txt.strings.bin"_s;
        QTest::newRow("save under a new name") << true << u"new name"_s;
        QTest::newRow("save over an existing file") << true << u"menu.txt.strings.bin"_s;
    }

    // Enters a name and presses Enter as a user would: the requester hands the name back as a full
    // path, adds no ending, asks no question and leaves the working folder where it was.
    void fileRequesterReturnsTheTypedNameUnchanged()
    {
        QFETCH(bool, save);
        QFETCH(QString, typed);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Gives the "existing file" rows a file to hit; its contents are checked unchanged at the
        // end.
        QVERIFY(writeWholeFile(folder.filePath(u"menu.txt.strings.bin"_s), "table"));
        // The working folder must differ from the dialog's, so that a change of working folder
        // would show.
        const QString workingFolder = QDir::currentPath();
        QVERIFY(workingFolder != folder.path());

        // The default path ends in '/', so the name field starts empty and the typed text is all
        // it holds.
        FileRequester requester(nullptr, save ? FileRequesterKind::Save : FileRequesterKind::Open,
                                u"Choose"_s, folder.path() + u'/', pattern, texts);
        requester.show(); // not modal: the test plays the user
        QVERIFY(QTest::qWaitForWindowExposed(&requester));
        // A question the requester should not ask is closed and named, instead of waited on.
        QStringList unexpected;
        // Records the title of any modal dialog it is handed and closes it; it stays active until
        // the end of the test.
        const ModalDialogWatch guard([&unexpected](QWidget &dialog) {
            unexpected.append(dialog.windowTitle());
            dialog.close();
        });
        // Set whole rather than typed, so that no completion list takes the Enter key.
        nameField(requester)->setText(typed);
        QTest::keyClick(nameField(requester), Qt::Key_Return);

        // Stops waiting at whichever comes first, the requester closing or a stray question.
        QTRY_VERIFY(!requester.isVisible() || !unexpected.isEmpty());
        QCOMPARE(unexpected, QStringList{});
        QVERIFY(!requester.isVisible());
        // The full path of the typed name, with no ending added.
        QCOMPARE(requester.chosenPath(), folder.filePath(typed));
        QCOMPARE(QDir::currentPath(), workingFolder);
        QCOMPARE(readWholeFile(folder.filePath(u"menu.txt.strings.bin"_s)), QByteArray("table"));
    }

    // Escape in the name field rejects the requester, which then reports an empty path.
    void fileRequesterCancelGivesTheEmptyText()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        FileRequester requester(nullptr, FileRequesterKind::Open, u"Choose"_s,
                                folder.filePath(u"menu"_s), pattern, texts);
        requester.show();
        QVERIFY(QTest::qWaitForWindowExposed(&requester));
        QTest::keyClick(nameField(requester), Qt::Key_Escape);
        QTRY_VERIFY(!requester.isVisible());
        QCOMPARE(requester.chosenPath(), QString());
    }

    // Each row gives a form, its standard buttons and the answer it holds before any button is
    // pressed.
    void questionBoxIsAWarningWithItsButtons_data()
    {
        QTest::addColumn<QuestionBox::Choices>("choices");
        QTest::addColumn<QMessageBox::StandardButtons>("buttons");
        QTest::addColumn<PromptAnswer>("unanswered");
        QTest::newRow("Yes/No/Cancel")
            << QuestionBox::Choices::YesNoCancel
            << (QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) << PromptAnswer::Cancel;
        QTest::newRow("Yes/No") << QuestionBox::Choices::YesNo
                                << QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No)
                                << PromptAnswer::No;
    }

    void questionBoxIsAWarningWithItsButtons()
    {
        QFETCH(QuestionBox::Choices, choices);
        QFETCH(QMessageBox::StandardButtons, buttons);
        QFETCH(PromptAnswer, unanswered);
        QuestionBox box(nullptr, choices, u"Quit"_s, u"Save <b>first</b>?"_s, texts);
        QCOMPARE(box.windowTitle(), u"Quit"_s);
        QCOMPARE(box.text(), u"Save <b>first</b>?"_s);
        // Plain text, so the <b> tags show as written instead of being rendered.
        QCOMPARE(box.textFormat(), Qt::PlainText);
        QCOMPARE(box.icon(), QMessageBox::Warning);
        QCOMPARE(box.standardButtons(), buttons);
        // Before the box is shown, the answer is already the one given when it is left unanswered.
        QCOMPARE(box.answer(), unanswered);
    }

    // With three buttons, Escape and the close box mean Cancel; with only Yes and No they mean No.
    void questionBoxAnswers_data()
    {
        QTest::addColumn<QuestionBox::Choices>("choices");
        QTest::addColumn<QString>("action");
        QTest::addColumn<PromptAnswer>("answer");
        const auto three = QuestionBox::Choices::YesNoCancel;
        const auto two = QuestionBox::Choices::YesNo;
        QTest::newRow("Yes") << three << u"Yes"_s << PromptAnswer::Yes;
        QTest::newRow("No") << three << u"No"_s << PromptAnswer::No;
        QTest::newRow("Cancel") << three << u"Cancel"_s << PromptAnswer::Cancel;
        QTest::newRow("Escape") << three << u"Escape"_s << PromptAnswer::Cancel;
        QTest::newRow("close box") << three << u"close"_s << PromptAnswer::Cancel;
        QTest::newRow("Yes/No: Yes") << two << u"Yes"_s << PromptAnswer::Yes;
        QTest::newRow("Yes/No: No") << two << u"No"_s << PromptAnswer::No;
        QTest::newRow("Yes/No: Escape") << two << u"Escape"_s << PromptAnswer::No;
        QTest::newRow("Yes/No: close box") << two << u"close"_s << PromptAnswer::No;
    }

    void questionBoxAnswers()
    {
        QFETCH(QuestionBox::Choices, choices);
        QFETCH(QString, action);
        QFETCH(PromptAnswer, answer);
        QuestionBox box(nullptr, choices, u"Quit"_s, u"Save first?"_s, texts);
        box.show(); // the test plays the user instead of a modal loop
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QMap<QString, QMessageBox::StandardButton> buttons{
            {u"Yes"_s, QMessageBox::Yes},
            {u"No"_s, QMessageBox::No},
            {u"Cancel"_s, QMessageBox::Cancel}};
        // The action is a button's text, Escape, or anything else, which closes the box.
        if (buttons.contains(action))
            QTest::mouseClick(box.button(buttons[action]), Qt::LeftButton);
        else if (action == u"Escape"_s)
            QTest::keyClick(&box, Qt::Key_Escape);
        else
            QVERIFY(box.close());
        QTRY_VERIFY(!box.isVisible());
        QCOMPARE(box.answer(), answer);
    }

    // `ticked` lists option indices to tick. `answer` holds one flag per option when applying, or
    // nullopt when the report is left.
    void reportAnswers_data()
    {
        QTest::addColumn<bool>("withRows");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QString>("action");
        QTest::addColumn<std::optional<QList<bool>>>("answer");
        // Applying with nothing ticked gives one false flag per option.
        QTest::newRow("apply as offered")
            << true << QList<int>{} << u"apply"_s << std::optional(QList<bool>{false, false});
        QTest::newRow("apply with the second option")
            << true << QList<int>{1} << u"apply"_s << std::optional(QList<bool>{false, true});
        // Enter applies even when no rows are shown.
        QTest::newRow("Enter with both, no rows")
            << false << QList<int>{0, 1} << u"Enter"_s << std::optional(QList<bool>{true, true});
        // Ticks made before cancelling do not matter: the answer is nullopt.
        QTest::newRow("Cancel") << true << QList<int>{0} << u"Cancel"_s
                                << std::optional<QList<bool>>();
        QTest::newRow("Escape") << true << QList<int>{} << u"Escape"_s
                                << std::optional<QList<bool>>();
        QTest::newRow("close box")
            << false << QList<int>{1} << u"close"_s << std::optional<QList<bool>>();
    }

    // The report of an import as the window shows it: the text, the rows passed over with a tip
    // where one says more, the options unticked, and the answer the user gives.
    void reportAnswers()
    {
        QFETCH(bool, withRows);
        QFETCH(QList<int>, ticked);
        QFETCH(QString, action);
        QFETCH(std::optional<QList<bool>>, answer);
        QWidget window;
        DialogRequesters requesters(window, texts);
        // Headers, then rows of key and reason, then one tip per row. The first row's tip is shown
        // on its reason; the second has none.
        const RowChoice rows =
            withRows ? RowChoice{{u"Key"_s, u"Reason"_s},
                                 {{u"open"_s, u"changed"_s}, {u"new"_s, u"lacking"_s}},
                                 {u"Open -> Open %1"_s, QString()}}
                     : RowChoice{{u"Key"_s, u"Reason"_s}, {}, {}};
        // Starts as an empty list rather than nullopt, so a call that never assigns it matches
        // neither a cancel nor any real answer.
        std::optional<QList<bool>> given{QList<bool>{}};
        QStringList faults;
        // The first lambda opens the report; the second plays the user on it. The test needs
        // `came` to be true.
        const bool came = handleModalDialog(
            [&] {
                given =
                    requesters.askToProceedWith(u"Import"_s, u"To apply: 1"_s, rows,
                                                {u"&Changed too"_s, u"&Add keys"_s}, u"A&pply"_s);
            },
            [&](QWidget &dialog) {
                // Faults are collected rather than checked with QVERIFY, which would only leave
                // the lambda and could leave the dialog open; any other dialog is closed so the
                // test cannot hang.
                auto *report = qobject_cast<ReportDialog *>(&dialog);
                if (!report) {
                    faults.append(u"not a report: "_s + dialog.windowTitle());
                    dialog.close();
                    return;
                }
                const QTreeWidget *table = report->table();
                if (report->windowTitle() != u"Import"_s)
                    faults.append(u"title "_s + report->windowTitle());
                // The table is hidden when there are no rows, and it holds exactly the rows given.
                if (table->isVisible() != withRows ||
                    table->topLevelItemCount() != rows.rows.size())
                    faults.append(u"rows shown wrongly"_s);
                if (withRows && (table->topLevelItem(1)->text(1) != u"lacking"_s ||
                                 table->topLevelItem(0)->toolTip(1) != u"Open -> Open %1"_s))
                    faults.append(u"row texts"_s);
                QStringList options;
                // Every option must start unticked, in the order passed.
                for (QCheckBox *box : report->optionBoxes()) {
                    options.append(box->text());
                    if (box->isChecked())
                        faults.append(u"ticked from the start: "_s + box->text());
                }
                if (options != QStringList{u"&Changed too"_s, u"&Add keys"_s})
                    faults.append(u"options "_s + options.join(u'|'));
                // On the box itself: the check box reaches across the dialog, past its words.
                for (const int option : ticked) {
                    QCheckBox *box = report->optionBoxes().value(option);
                    // Clicks at half the box's height from its top-left corner, on the indicator
                    // rather than on the words.
                    QTest::mouseClick(box, Qt::LeftButton, {},
                                      QPoint(box->height() / 2, box->height() / 2));
                }
                // "Cancel" stands for the cancel button through reject(); any other unlisted
                // action uses the close box.
                if (action == u"apply"_s)
                    QTest::mouseClick(report->proceedButton(), Qt::LeftButton);
                else if (action == u"Enter"_s)
                    QTest::keyClick(report, Qt::Key_Return);
                else if (action == u"Escape"_s)
                    QTest::keyClick(report, Qt::Key_Escape);
                else if (action == u"Cancel"_s)
                    report->reject();
                else
                    report->close();
            });
        QVERIFY(came);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
        QCOMPARE(given, answer);
    }

    // sizeWithin fits `wanted` into `room` less `frame`. With a 4, 30, 4, 4 frame in 640 x 376, at
    // most 632 x 342 is left.
    void sizeWithin_data()
    {
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("room");
        QTest::addColumn<QSize>("size");
        // 1280 x 800 at a scale factor of 2, less a panel.
        const QRect halfScreen(0, 0, 640, 376);
        QTest::newRow("fits") << QSize(500, 300) << QMargins(4, 30, 4, 4) << halfScreen
                              << QSize(500, 300);
        // 360 exceeds 376 - 34 = 342, so only the height is cut.
        QTest::newRow("too tall for its frame")
            << QSize(500, 360) << QMargins(4, 30, 4, 4) << halfScreen << QSize(500, 342);
        QTest::newRow("too large both ways")
            << QSize(5000, 5000) << QMargins(4, 30, 4, 4) << halfScreen << QSize(632, 342);
        // With no frame the whole room is available.
        QTest::newRow("no frame") << QSize(5000, 5000) << QMargins() << halfScreen
                                  << QSize(640, 376);
        // Only the room's size counts, not its position: 300 - 2 = 298 wide, while 200 fits in 600
        // - 2.
        QTest::newRow("room not at the origin") << QSize(5000, 200) << QMargins(1, 1, 1, 1)
                                                << QRect(1280, 24, 300, 600) << QSize(298, 200);
        // 376 - 1000 is negative, so the height stops at 0 while the width fits.
        QTest::newRow("frame larger than the room")
            << QSize(100, 100) << QMargins(0, 500, 0, 500) << halfScreen << QSize(100, 0);
    }

    void sizeWithin()
    {
        QFETCH(QSize, wanted);
        QFETCH(QMargins, frame);
        QFETCH(QRect, room);
        QFETCH(QSize, size);
        QCOMPARE(::sizeWithin(wanted, frame, room), size);
    }

    // The first choice answers Yes and the second No; Enter takes the default button, which is the
    // first.
    void choiceBoxWordsItsOwnButtons_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<PromptAnswer>("answer");
        QTest::newRow("first") << u"The reference's value"_s << PromptAnswer::Yes;
        QTest::newRow("second") << u"Empty value"_s << PromptAnswer::No;
        QTest::newRow("Cancel") << u"Cancel"_s << PromptAnswer::Cancel;
        QTest::newRow("Escape") << u"Escape"_s << PromptAnswer::Cancel;
        QTest::newRow("close box") << u"close"_s << PromptAnswer::Cancel;
        QTest::newRow("Enter") << u"Enter"_s << PromptAnswer::Yes;
    }

    // The two ways to go on are plain buttons that accept, not a Yes and a No worded otherwise,
    // which a style would show with the icons of Yes and No.
    void choiceBoxWordsItsOwnButtons()
    {
        QFETCH(QString, action);
        QFETCH(PromptAnswer, answer);
        // This form takes the texts of its two choices instead of a Choices value.
        QuestionBox box(nullptr, u"Add missing keys"_s, u"Keys: 3"_s, u"The reference's value"_s,
                        u"Empty value"_s, texts);
        QCOMPARE(box.icon(), QMessageBox::Question);
        // Cancel is the only standard button; the two choices are buttons of their own.
        QCOMPARE(box.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Cancel));
        QStringList shown;
        for (QAbstractButton *button : box.buttons()) {
            shown.append(button->text());
            if (button != box.button(QMessageBox::Cancel)) {
                QCOMPARE(box.standardButton(button), QMessageBox::NoButton);
                QCOMPARE(box.buttonRole(button), QMessageBox::AcceptRole);
                QVERIFY(button->icon().isNull());
            }
        }
        // Sorted, so the check does not rest on the order the box lays its buttons out in.
        shown.sort();
        QCOMPARE(shown, (QStringList{u"Cancel"_s, u"Empty value"_s, u"The reference's value"_s}));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.defaultButton()->text(), u"The reference's value"_s);
        if (action == u"Escape"_s) {
            QTest::keyClick(&box, Qt::Key_Escape);
        } else if (action == u"Enter"_s) {
            QTest::keyClick(&box, Qt::Key_Return);
        } else if (action == u"close"_s) {
            QVERIFY(box.close());
        } else {
            // Clicks the button whose text is the action.
            for (QAbstractButton *button : box.buttons()) {
                if (button->text() == action)
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        }
        QTRY_VERIFY(!box.isVisible());
        QCOMPARE(box.answer(), answer);
    }
};

QTEST_MAIN(TestRequesters)
#include "tst_requesters.moc"
