/*
 * Drives the file requester from the keyboard in a real window. A typed path must close it at the
 * first Return and come back as its chosen path. A folder holding a FIFO must list and close
 * without hanging. Opening and closing either kind must leave the configuration folder empty, and
 * an oversized requester must still fit the screen. Each test builds a requester, shows it, waits
 * until it is exposed, sends keys to its file-name field and waits until it hides.
 */
#include "requestertexts.h"
#include "shell/filerequester.h"
#include "shell/startup.h"
#include "testbytes.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// Every requester gets this filter; its pattern matches the tables the tests write, so those
// tables are listed in the folder.
const QString pattern = QStringLiteral("Tables (*.txt.strings.bin)|*.txt.strings.bin");

QLineEdit *nameField(const FileRequester &requester)
{
    // The tests dereference the result straight away, so the requester's file-name field must
    // carry this object name.
    return requester.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

} // namespace

// What the user types into a file requester is taken as typed, at the first Enter; and the
// requester never hangs on a file it shows nor outgrows the screen.
class TestFileRequesterInput : public QObject
{
    Q_OBJECT

private slots:
    // Five inputs run for each kind of requester, and the kind is put at the front of each row
    // name, as in "save: full path".
    void typedPathIsTakenAtTheFirstEnter_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("keyByKey"); // typed one key at a time, so the completion shows
        for (const bool save : {false, true}) {
            const QString kind = save ? u"save: "_s : u"open: "_s;
            QTest::newRow(qPrintable(kind + u"full path"_s))
                << save << u"FOLDER/menu.txt.strings.bin"_s << false;
            QTest::newRow(qPrintable(kind + u"full path typed"_s))
                << save << u"FOLDER/menu.txt.strings.bin"_s << true;
            QTest::newRow(qPrintable(kind + u"bare name typed"_s))
                << save << u"menu.txt.strings.bin"_s << true;
            // The "sub" folder made by the test exists, so the path resolves back to
            // menu.txt.strings.bin in the temporary folder.
            QTest::newRow(qPrintable(kind + u"relative name typed"_s))
                << save << u"sub/../menu.txt.strings.bin"_s << true;
            // Both "menu…" and "menus…" start with "me", so the completion has two names to offer;
            // the row expects "me" itself to be chosen, not either completion.
            QTest::newRow(qPrintable(kind + u"prefix of two names typed"_s))
                << save << u"me"_s << true;
        }
    }

    void typedPathIsTakenAtTheFirstEnter()
    {
        QFETCH(bool, save);
        QFETCH(QString, typed);
        QFETCH(bool, keyByKey);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkdir(u"sub"_s));
        QVERIFY(writeWholeFile(folder.filePath(u"menu.txt.strings.bin"_s), "table"));
        QVERIFY(writeWholeFile(folder.filePath(u"menus.txt.strings.bin"_s), "table"));
        typed.replace(u"FOLDER"_s, folder.path());

        FileRequester requester(nullptr, save ? FileRequesterKind::Save : FileRequesterKind::Open,
                                u"Choose"_s, folder.path() + u'/', pattern, englishDialogTexts);
        requester.show();
        QVERIFY(QTest::qWaitForWindowExposed(&requester));
        QLineEdit *field = nameField(requester);
        field->setFocus();
        if (keyByKey) {
            // keyClicks sends one key per character, so the completer reacts as it would to a
            // user; setText below puts the whole text in at once.
            QTest::keyClicks(field, typed);
        } else {
            field->setText(typed);
        }
        QWidget *popup = field->completer()->popup();
        // Whether the completion list shows depends on how far the folder was read: Enter goes
        // to the list when it shows and to the field when not, and must choose the name either way.
        QTest::keyClick(popup && popup->isVisible() ? popup : field, Qt::Key_Return);
        QTRY_VERIFY(!requester.isVisible());
        // absoluteFilePath leaves an absolute path as it is and puts a relative one under the
        // folder; cleanPath then removes "sub/..". So "sub/../menu.txt.strings.bin" and
        // "menu.txt.strings.bin" both expect <folder>/menu.txt.strings.bin, and "me" expects
        // <folder>/me.
        QCOMPARE(requester.chosenPath(),
                 QDir::cleanPath(QDir(folder.path()).absoluteFilePath(typed)));
    }

    void folderHoldingAFifoDoesNotHang()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // mkfifo returns 0 when it makes the named pipe; the pipe carries the tables' extension,
        // so the filter alone would match it.
        QCOMPARE(mkfifo(qPrintable(folder.filePath(u"pipe.txt.strings.bin"_s)), 0600), 0);
        QVERIFY(writeWholeFile(folder.filePath(u"menu.txt.strings.bin"_s), "table"));
        {
            FileRequester requester(nullptr, FileRequesterKind::Open, u"Choose"_s,
                                    folder.path() + u'/', pattern, englishDialogTexts);
            requester.show();
            QVERIFY(QTest::qWaitForWindowExposed(&requester));
            auto *model = requester.findChild<QFileSystemModel *>();
            QVERIFY(model);
            const QModelIndex root = model->index(folder.path());
            // The requester lists the table (a FIFO is a system file it leaves out); its type
            // column is where Qt would read a file's contents.
            QTRY_COMPARE(model->rowCount(root), 1);
            // A non-empty type means file information for the listed table has been gathered
            // before the requester is closed.
            QTRY_VERIFY(!model->index(0, 2, root).data().toString().isEmpty());
            QTest::keyClick(nameField(requester), Qt::Key_Escape);
            QTRY_VERIFY(!requester.isVisible());
        } // destroying the requester waits for its file-information thread
        // Getting here is the check: the test would stay inside the block above if destruction
        // hung.
        QVERIFY(true);
    }

    void requestersWriteNoSettings()
    {
        QTemporaryDir config;
        QTemporaryDir throwaway;
        QVERIFY(config.isValid() && throwaway.isValid());
        // Points the per-user configuration folder at the empty temporary folder, so any settings
        // file written there during the loop shows up in the listing below.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        keepNoSettings(throwaway.path());
        for (const FileRequesterKind kind : {FileRequesterKind::Open, FileRequesterKind::Save}) {
            FileRequester requester(nullptr, kind, u"Choose"_s, config.path() + u'/', pattern,
                                    englishDialogTexts);
            requester.show();
            QVERIFY(QTest::qWaitForWindowExposed(&requester));
            QTest::keyClick(nameField(requester), Qt::Key_Escape);
            QTRY_VERIFY(!requester.isVisible());
        }
        // Hidden is included so that dot files and dot folders count too; the list must be empty.
        QCOMPARE(
            QDir(config.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    }

    void requesterFitsTheScreen()
    {
        FileRequester requester(nullptr, FileRequesterKind::Save, u"Choose"_s, QString(), pattern,
                                englishDialogTexts);
        // Asks for a size far beyond the screen; after show, the frame, title bar included, must
        // lie within the screen's available area.
        requester.resize(5000, 5000);
        requester.show();
        QVERIFY(QTest::qWaitForWindowExposed(&requester));
        const QRect room = requester.screen()->availableGeometry();
        QVERIFY2(room.contains(requester.frameGeometry()),
                 qPrintable(u"%1x%2 on %3x%4"_s.arg(requester.frameGeometry().width())
                                .arg(requester.frameGeometry().height())
                                .arg(room.width())
                                .arg(room.height())));
    }
};

QTEST_MAIN(TestFileRequesterInput)
#include "tst_filerequesterinput.moc"
