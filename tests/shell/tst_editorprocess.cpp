/*
 * Runs the built editor as a child process to check what --help, --version and bad arguments
 * print, and the exit status each ends with. runEditor runs the editor where Qt has no display to
 * reach, so a clean exit with the expected output also shows that no window was made. The expected
 * texts come from the usage line and from QUILLET_VERSION_TEXT.
 */
#include "quilletversion.h"

#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What one run left behind: its exit status and both output streams.
struct EditorRun
{
    int exitCode = -1; // -1 when the editor did not exit by itself
    QByteArray out;
    QByteArray err;
};

// Runs the built editor as a process with no display to reach: had it made its window, Qt would
// have stopped it for want of one.
EditorRun runEditor(const QStringList &arguments, const QString &outputFile = QString())
{
    // Starts from the current environment so every other variable still reaches the child process.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    // Forcing xcb makes Qt need an X display, and the variables removed above leave it without
    // one.
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    QProcess process;
    process.setProcessEnvironment(environment);
    // When a file is given, standard output goes there, so out stays empty for that run.
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(QStringLiteral(QUILLET_EDITOR_PATH), arguments);
    EditorRun run;
    // After 60 seconds the process is killed and reaped, and the run comes back with exit code -1
    // and no output.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // A crash leaves exitCode at -1.
    if (process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

class TestEditorProcess : public QObject
{
    Q_OBJECT

private slots:
    void helpAndVersion_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("start");
        const QByteArray usage = "Usage: quillet [OPTIONS] [--] [FILE]\n";
        // Adjacent string literals join, so the expected text is "quillet ", the version and a
        // newline.
        const QByteArray version = "quillet " QUILLET_VERSION_TEXT "\n";
        QTest::newRow("--help") << QStringList{u"--help"_s} << usage;
        QTest::newRow("-h") << QStringList{u"-h"_s} << usage;
        QTest::newRow("--version") << QStringList{u"--version"_s} << version;
        QTest::newRow("-v") << QStringList{u"-v"_s} << version;
        // --version takes precedence over a file given before it.
        QTest::newRow("--version with a file")
            << QStringList{u"/tables/menu.txt.strings.bin"_s, u"--version"_s} << version;
    }

    // Printed on standard output, with success, and no window made.
    void helpAndVersion()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, start);
        const EditorRun run = runEditor(arguments);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith(start), run.out.constData());
        QCOMPARE(run.err, QByteArray());
        // Help must also list --version and Qt's -platform; version output must be exactly the one
        // line.
        if (start.startsWith("Usage"))
            QVERIFY(run.out.contains("--version") && run.out.contains("-platform"));
        else
            QCOMPARE(run.out, start);
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("unknown option")
            << QStringList{u"--frobnicate"_s} << QByteArray("quillet: Unknown option 'frobnicate'");
        QTest::newRow("a file named like an option, without --")
            << QStringList{u"-x.txt.strings.bin"_s}
            << QByteArray("quillet: Unknown option 'x.txt.strings.bin'");
        QTest::newRow("two files") << QStringList{u"a.txt.strings.bin"_s, u"b.txt.strings.bin"_s}
                                   << QByteArray("quillet: Only one FILE can be opened.");
    }

    // The reason and then the usage on standard error, nothing on standard output, status 2.
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        const EditorRun run = runEditor(arguments);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith(message), run.err.constData());
        // The usage follows the reason, starting on a new line.
        QVERIFY(run.err.contains("\nUsage: quillet [OPTIONS] [--] [FILE]\n"));
    }

    // A version that could not be written is not reported as shown.
    void unwritableOutputFails()
    {
        // On Linux, /dev/full accepts the open but every write fails as out of space, so printing
        // the version fails.
        const EditorRun run = runEditor({u"--version"_s}, u"/dev/full"_s);
        QCOMPARE(run.exitCode, 2);
    }
};

// The test itself makes no widgets, so it runs without a GUI application.
QTEST_GUILESS_MAIN(TestEditorProcess)
#include "tst_editorprocess.moc"
