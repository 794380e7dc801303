#include "testbytes.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct ToolRun
{
    int exitCode = -1; // -1 when the tool did not exit normally
    QByteArray out;
    QByteArray err;
};

ToolRun runTool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(QUILLET_TOOL_PATH), arguments);
    ToolRun run;
    if (!process.waitForFinished(60000))
        return run;
    if (process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void convertsJsonToBinaryAndBack()
    {
        QTemporaryDir dir;
        const QString json = dir.filePath(QStringLiteral("in.json"));
        const QString binary = dir.filePath(QStringLiteral("OUT.TXT.STRINGS.BIN"));
        const QString back = dir.filePath(QStringLiteral("back.json"));
        const QByteArray source = "[\n  {\"key\": \"A\", \"value\": \"bc\"},\n"
                                  "  {\"key\": \"\\ud800\", \"value\": \"l1\\nl2\"}\n]\n";
        QVERIFY(writeWholeFile(json, source));

        ToolRun run = runTool({QStringLiteral("convert"), json, binary});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(readWholeFile(binary),
                 leBytes({2, 2048, 2, 0, 1, QStringLiteral("A"), 2, QStringLiteral("bc"), 1, 0xD800,
                          5, QStringLiteral("l1\nl2"), 0}));

        run = runTool({QStringLiteral("convert"), binary, back});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(readWholeFile(back), source);
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
