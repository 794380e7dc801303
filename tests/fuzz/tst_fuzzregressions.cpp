/*
 * Turns every file under the fuzz folder's corpus and regressions subfolders into one data row,
 * then reads that file's bytes and hands them to the fuzz body named by the subfolder the file
 * sits in. The data function decides what runs and the test function only dispatches, so a new
 * input needs no code: a file dropped into an existing subfolder becomes a row on the next run.
 */
#include "fuzzbodies.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Quillet;

// Replays every seed and every input that once broke a fuzz target through the same body the
// fuzzer runs; a broken invariant aborts the test.
class TestFuzzRegressions : public QObject
{
    Q_OBJECT

private slots:
    void replay_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("path");
        const QDir fuzzDir(QStringLiteral(QUILLET_FUZZ_DIR));
        // Inputs lie two levels down, kind/target/file. For example regressions/csv/a becomes the
        // row "regressions/csv/a" with target "csv" and the file's full path.
        for (const QString &kind : {QStringLiteral("corpus"), QStringLiteral("regressions")}) {
            for (const QString &target :
                 QDir(fuzzDir.filePath(kind)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                const QDir inputs(fuzzDir.filePath(kind + u'/' + target));
                for (const QString &name : inputs.entryList(QDir::Files))
                    QTest::addRow("%s/%s/%s", qPrintable(kind), qPrintable(target),
                                  qPrintable(name))
                        << target << inputs.filePath(name);
            }
        }
    }

    void replay()
    {
        QFETCH(QString, target);
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The whole file is passed at its read length, so an empty file reaches the body with a
        // size of 0.
        const auto *data = reinterpret_cast<const std::uint8_t *>(bytes.constData());
        // A subfolder with no matching body fails its rows rather than letting them pass untested.
        if (target == QStringLiteral("binary"))
            fuzzBinaryReader(data, std::size_t(bytes.size()));
        else if (target == QStringLiteral("text"))
            fuzzTextImport(data, std::size_t(bytes.size()));
        else if (target == QStringLiteral("json"))
            fuzzJsonReader(data, std::size_t(bytes.size()));
        else if (target == QStringLiteral("xliff"))
            fuzzXliffReader(data, std::size_t(bytes.size()));
        else if (target == QStringLiteral("po"))
            fuzzPoReader(data, std::size_t(bytes.size()));
        else if (target == QStringLiteral("tool"))
            fuzzToolCommands(data, std::size_t(bytes.size()));
        else if (target == QStringLiteral("csv"))
            fuzzCsvReader(data, std::size_t(bytes.size()));
        else if (target == QStringLiteral("xlsx"))
            fuzzXlsxReader(data, std::size_t(bytes.size()));
        else
            QFAIL("no fuzz body for this folder");
    }
};

// No GUI application is needed, because the bodies only parse bytes.
QTEST_GUILESS_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
