// What `dump` prints for texts that a plain print would confuse. The lines expected below all
// differ, as the tables do: a diff through `dump` shows every change.
#include "tablefixture.h"
#include "toolprocess.h"

#include <QTest>

using namespace Quillet;
using namespace Qt::StringLiterals;

class TestDump : public QObject
{
    Q_OBJECT

private slots:
    void everyCodeUnitIsPrintedApart_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("line");
        const QString highSurrogate(QChar(0xD800));
        const QString lowSurrogate(QChar(0xDC00));
        QTest::newRow("lone high surrogate") << u"a"_s << highSurrogate << "{a}\\uD800"_ba;
        QTest::newRow("lone low surrogate first")
            << u"a"_s << QString(lowSurrogate + u'x') << "{a}\\uDC00x"_ba;
        QTest::newRow("surrogates in reverse order")
            << u"a"_s << QString(lowSurrogate + highSurrogate) << "{a}\\uDC00\\uD800"_ba;
        QTest::newRow("surrogate pair")
            << u"a"_s << QString::fromUcs4(U"\U0001F600") << "{a}\xF0\x9F\x98\x80"_ba;
        QTest::newRow("question mark") << u"a"_s << u"?"_s << "{a}?"_ba;
        QTest::newRow("replacement character") << u"a"_s << u"\uFFFD"_s << "{a}\xEF\xBF\xBD"_ba;
        QTest::newRow("literal backslash-u and hex") << u"a"_s << u"\\uD800"_s << "{a}\\\\uD800"_ba;
        QTest::newRow("line feed") << u"a"_s << u"x\ny"_s << "{a}x\\ny"_ba;
        QTest::newRow("literal backslash-n") << u"a"_s << u"x\\ny"_s << "{a}x\\\\ny"_ba;
        QTest::newRow("backslash before a line feed") << u"a"_s << u"x\\\n"_s << "{a}x\\\\\\n"_ba;
        QTest::newRow("backslash before a lone surrogate")
            << u"a"_s << QString(u'\\' + highSurrogate) << "{a}\\\\\\uD800"_ba;
        QTest::newRow("two backslashes") << u"a"_s << u"\\\\x"_s << "{a}\\\\\\x"_ba;
        QTest::newRow("backslash kept as it is") << u"a"_s << u"C:\\old\\"_s << "{a}C:\\old\\"_ba;
        QTest::newRow("closing brace in the key") << u"a}b"_s << u"c"_s << "{a\\u007Db}c"_ba;
        QTest::newRow("closing brace in the value") << u"a"_s << u"b}c"_s << "{a}b}c"_ba;
        QTest::newRow("line feed in the key") << u"a\nb"_s << QString() << "{a\\nb}"_ba;
        QTest::newRow("backslash-u in the key") << u"\\u"_s << QString() << "{\\\\u}"_ba;
    }

    void everyCodeUnitIsPrintedApart()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, line);
        TableFixture fixture;
        const QString file = fixture.write(u"t.txt.strings.bin"_s, {{key, value}});
        QVERIFY(!file.isEmpty());
        const ToolRun run = runTool({u"dump"_s, file});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, line + '\n');
        QVERIFY(run.err.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDump)
#include "tst_dump.moc"
