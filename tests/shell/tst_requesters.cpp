#include "shell/filerequester.h"
#include "shell/yesnocancelbox.h"
#include "testbytes.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QString pattern = QStringLiteral("Tables (*.txt.strings.bin)|*.txt.strings.bin");

// Closes every modal dialog that opens while it lives and remembers its title, so that a question
// the requester should not ask fails the test instead of waiting for an answer.
class UnexpectedDialogGuard
{
public:
    UnexpectedDialogGuard()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                titles.append(dialog->windowTitle());
                dialog->close();
            }
        });
        timer.start();
    }

    QStringList titles;

private:
    QTimer timer;
};

QLineEdit *nameField(const FileRequester &requester)
{
    return requester.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

} // namespace

class TestRequesters : public QObject
{
    Q_OBJECT

private slots:
    void requesterStart_data()
    {
        QTest::addColumn<QString>("defaultPath");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("proposedName");
        QTest::newRow("folder and name") << u"/t/menu"_qs << u"/t/"_qs << u"menu"_qs;
        QTest::newRow("folder only") << u"/t/"_qs << u"/t/"_qs << QString();
        QTest::newRow("name only") << u"menu"_qs << QString() << u"menu"_qs;
        QTest::newRow("empty") << QString() << QString() << QString();
        QTest::newRow("separator only at the start") << u"/menu"_qs << QString() << QString();
        QTest::newRow("spaces, dots and letters")
            << u"/t/My menu é.v2"_qs << u"/t/"_qs << u"My menu é.v2"_qs;
        for (const QChar blocked : u"\"*:<>?|\u0001\t\u001f") {
            const QString name = u"me"_qs + blocked + u"nu"_qs;
            QTest::addRow("blocked U+%04X", blocked.unicode())
                << u"/t/"_qs + name << u"/t/"_qs << QString();
        }
#ifndef Q_OS_WIN
        // Not a separator here, but never part of a proposed name.
        QTest::newRow("backslash") << u"/t/a\\b"_qs << u"/t/"_qs << QString();
#endif
    }

    void requesterStart()
    {
        QFETCH(QString, defaultPath);
        QFETCH(QString, folder);
        QFETCH(QString, proposedName);
        const RequesterStart start = ::requesterStart(defaultPath);
        QCOMPARE(start.folder, folder);
        QCOMPARE(start.proposedName, proposedName);
    }

    void fileRequesterStartsWhereItsDefaultPathSays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("name proposed") << u"menu"_qs << u"menu"_qs;
        QTest::newRow("no name") << QString() << QString();
        QTest::newRow("blocked name") << u"me?nu"_qs << QString();
    }

    void fileRequesterStartsWhereItsDefaultPathSays()
    {
        QFETCH(QString, name);
        QFETCH(QString, proposed);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        FileRequester requester(nullptr, FileRequesterKind::Save, u"Save it"_qs,
                                folder.path() + u'/' + name, pattern);
        QCOMPARE(requester.windowTitle(), u"Save it"_qs);
        QVERIFY(requester.testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(requester.directory().absolutePath(), folder.path());
        QCOMPARE(nameField(requester)->text(), proposed);
        QCOMPARE(requester.nameFilters(), QStringList{u"Tables (*.txt.strings.bin)"_qs});
        QCOMPARE(requester.selectedNameFilter(), u"Tables (*.txt.strings.bin)"_qs);
        QCOMPARE(requester.defaultSuffix(), QString());
    }

    void fileRequesterReturnsTheTypedNameUnchanged_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("typed");
        QTest::newRow("open a missing file") << false << u"missing.dat"_qs;
        QTest::newRow("open an existing file") << false << u"menu.txt.strings.bin"_qs;
        QTest::newRow("save under a new name") << true << u"new name"_qs;
        QTest::newRow("save over an existing file") << true << u"menu.txt.strings.bin"_qs;
    }

    // Enters a name and presses Enter as a user would: the requester hands the name back as a full
    // path, adds no ending, asks no question and leaves the working folder where it was.
    void fileRequesterReturnsTheTypedNameUnchanged()
    {
        QFETCH(bool, save);
        QFETCH(QString, typed);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(writeWholeFile(folder.filePath(u"menu.txt.strings.bin"_qs), "table"));
        const QString workingFolder = QDir::currentPath();
        QVERIFY(workingFolder != folder.path());

        FileRequester requester(nullptr, save ? FileRequesterKind::Save : FileRequesterKind::Open,
                                u"Choose"_qs, folder.path() + u'/', pattern);
        requester.show(); // not modal: the test plays the user
        QVERIFY(QTest::qWaitForWindowExposed(&requester));
        UnexpectedDialogGuard guard;
        // Set whole rather than typed, so that no completion list takes the Enter key.
        nameField(requester)->setText(typed);
        QTest::keyClick(nameField(requester), Qt::Key_Return);

        QTRY_VERIFY(!requester.isVisible() || !guard.titles.isEmpty());
        QCOMPARE(guard.titles, QStringList{});
        QVERIFY(!requester.isVisible());
        QCOMPARE(requester.chosenPath(), folder.filePath(typed));
        QCOMPARE(QDir::currentPath(), workingFolder);
        QCOMPARE(readWholeFile(folder.filePath(u"menu.txt.strings.bin"_qs)), QByteArray("table"));
    }

    void fileRequesterCancelGivesTheEmptyText()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        FileRequester requester(nullptr, FileRequesterKind::Open, u"Choose"_qs,
                                folder.filePath(u"menu"_qs), pattern);
        requester.show();
        QVERIFY(QTest::qWaitForWindowExposed(&requester));
        QTest::keyClick(nameField(requester), Qt::Key_Escape);
        QTRY_VERIFY(!requester.isVisible());
        QCOMPARE(requester.chosenPath(), QString());
    }

    void yesNoCancelBoxIsAWarningWithThreeButtons()
    {
        YesNoCancelBox box(nullptr, u"Quit"_qs, u"Save first?"_qs);
        QCOMPARE(box.windowTitle(), u"Quit"_qs);
        QCOMPARE(box.text(), u"Save first?"_qs);
        QCOMPARE(box.icon(), QMessageBox::Warning);
        QCOMPARE(box.standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.answer(), PromptAnswer::Cancel);
    }

    void yesNoCancelBoxAnswers_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<PromptAnswer>("answer");
        QTest::newRow("Yes") << u"Yes"_qs << PromptAnswer::Yes;
        QTest::newRow("No") << u"No"_qs << PromptAnswer::No;
        QTest::newRow("Cancel") << u"Cancel"_qs << PromptAnswer::Cancel;
        QTest::newRow("Escape") << u"Escape"_qs << PromptAnswer::Cancel;
        QTest::newRow("close box") << u"close"_qs << PromptAnswer::Cancel;
    }

    void yesNoCancelBoxAnswers()
    {
        QFETCH(QString, action);
        QFETCH(PromptAnswer, answer);
        YesNoCancelBox box(nullptr, u"Quit"_qs, u"Save first?"_qs);
        box.show(); // the test plays the user instead of a modal loop
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QMap<QString, QMessageBox::StandardButton> buttons{
            {u"Yes"_qs, QMessageBox::Yes},
            {u"No"_qs, QMessageBox::No},
            {u"Cancel"_qs, QMessageBox::Cancel}};
        if (buttons.contains(action))
            QTest::mouseClick(box.button(buttons[action]), Qt::LeftButton);
        else if (action == u"Escape"_qs)
            QTest::keyClick(&box, Qt::Key_Escape);
        else
            QVERIFY(box.close());
        QTRY_VERIFY(!box.isVisible());
        QCOMPARE(box.answer(), answer);
    }
};

QTEST_MAIN(TestRequesters)
#include "tst_requesters.moc"
