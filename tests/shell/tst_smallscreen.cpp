/*
 * Checks that the main window and its file, search and row-choice requesters each fit inside the
 * available screen area, frame included, on a small simulated screen. main writes a screen
 * description to a temporary file and points the offscreen platform at it, with a scale factor of
 * 2, before the application exists. initTestCase then confirms the resulting 640 x 400 room and
 * shows one main window, which parents every requester. Each test shows its requester, waits until
 * it is exposed, and compares outgrows' report with an empty string, so a failure prints the
 * overflowing geometry.
 */
#include "commands/editorstate.h"
#include "requestertexts.h"
#include "scratchhome.h"
#include "shell/filerequester.h"
#include "shell/mainwindow.h"
#include "shell/rowchoicedialog.h"
#include "shell/searchrequester.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

const QString pattern = QStringLiteral("Tables (*.txt.strings.bin)|*.txt.strings.bin");

// A 1280 x 800 screen, and window frames as a window manager draws them.
constexpr char screenConfig[] = R"({"windowFrameMargins": true,
    "screens": [{"name": "small", "x": 0, "y": 0, "width": 1280, "height": 800,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

// Returns an empty string when the frame lies inside the available area, otherwise a message such
// as "Search at 700x300+0+0 outgrows 640x400", giving the title, the frame's size and position,
// then the room's size.
QString outgrows(const QWidget &window)
{
    // Available geometry is in logical pixels, so the 1280 x 800 screen at scale 2 gives 640 x 400
    // here.
    const QRect room = window.screen()->availableGeometry();
    if (room.contains(window.frameGeometry()))
        return QString();
    const QRect frame = window.frameGeometry();
    return u"%1 at %2x%3+%4+%5 outgrows %6x%7"_s.arg(window.windowTitle())
        .arg(frame.width())
        .arg(frame.height())
        .arg(frame.x())
        .arg(frame.y())
        .arg(room.width())
        .arg(room.height());
}

} // namespace

// The window and its requesters on a 1280 x 800 screen at a scale factor of 2, which leaves
// 640 x 400 to lay them out in: each fits inside the screen, frame and all.
class TestSmallScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        keepUserSettingsIn(home);
        // Guards the premise: had the screen file or scale factor not taken effect, the fit tests
        // would pass on a larger screen.
        QCOMPARE(QApplication::primaryScreen()->availableGeometry().size(), QSize(640, 400));
        window = std::make_unique<MainWindow>(state);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanupTestCase() { window.reset(); }

    void windowFits() { QCOMPARE(outgrows(*window), QString()); }

    void fileRequesterFits_data()
    {
        QTest::addColumn<FileRequesterKind>("kind");
        QTest::addColumn<QSize>("size");
        QTest::newRow("open") << FileRequesterKind::Open << QSize();
        QTest::newRow("save") << FileRequesterKind::Save << QSize();
        // An explicit resize beyond 640 x 400 must still leave the frame on screen.
        QTest::newRow("made larger than the screen") << FileRequesterKind::Save << QSize(900, 700);
    }

    void fileRequesterFits()
    {
        QFETCH(FileRequesterKind, kind);
        QFETCH(QSize, size);
        FileRequester requester(window.get(), kind, u"Choose"_s, home.path() + u'/', pattern,
                                englishDialogTexts);
        if (size.isValid())
            requester.resize(size);
        requester.show();
        QVERIFY(QTest::qWaitForWindowExposed(&requester));
        QCOMPARE(outgrows(requester), QString());
        // With frame margins on, frame and client geometry differ; this shows that the fit check
        // really covered the decorations.
        QVERIFY(requester.frameGeometry() != requester.geometry());
    }

    void searchRequesterFits()
    {
        SearchRequester requester(window.get(), u"Search"_s,
                                  u"Show the entries whose key or value contains:"_s,
                                  englishDialogTexts);
        requester.show();
        QVERIFY(QTest::qWaitForWindowExposed(&requester));
        QCOMPARE(outgrows(requester), QString());
    }

    // The Languages table with more columns and rows than the screen holds.
    void rowChoiceDialogFits()
    {
        RowChoice choice;
        // Nine long headers and 40 rows of long cells are far larger than 640 x 400 at natural
        // size.
        for (int column = 0; column < 9; ++column)
            choice.headers.append(u"A long column header %1"_s.arg(column));
        for (int row = 0; row < 40; ++row)
            choice.rows.append(QStringList(9, u"Norwegian Bokmål (Norway)"_s));
        RowChoiceDialog dialog(window.get(), u"Languages"_s, u"The tables:"_s, choice, u"&Open"_s,
                               u"Close"_s);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(outgrows(dialog), QString());
    }

private:
    QTemporaryDir home;
    EditorState state;
    // Declared last, so it is destroyed before home and state; cleanupTestCase resets it earlier
    // still.
    std::unique_ptr<MainWindow> window;
};

// The offscreen platform takes its screen from a file, which must exist before the application
// starts; the scale factor too is read then.
int main(int argc, char *argv[])
{
    // The folder lives until main returns, so the file stays on disk while the application runs.
    const QTemporaryDir configFolder;
    const QString configPath = configFolder.filePath(u"screen.json"_s);
    QFile config(configPath);
    // sizeof counts the closing null byte, which is not written, hence the minus one.
    if (!configFolder.isValid() || !config.open(QIODevice::WriteOnly) ||
        config.write(screenConfig) != qint64(sizeof screenConfig - 1))
        return 1;
    config.close();
    // encodeName gives the path in the local 8-bit encoding that the environment variable needs.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(configPath));
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    TestSmallScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smallscreen.moc"
