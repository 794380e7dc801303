// What `dump` prints for texts that a plain print would confuse or a terminal would act on. The
// lines expected below all differ, as the tables do: a diff through `dump` shows every change.
#include "tablefixture.h"
#include "toolprocess.h"

#include <QTest>

using namespace Quillet;
using namespace Qt::StringLiterals;

// Each test writes tables through TableFixture, runs the tool and compares what it prints byte for
// byte.
class TestDump : public QObject
{
    Q_OBJECT

private slots:
    void everyCodeUnitIsPrintedApart_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("line");
        // Lone or misordered surrogates cannot be encoded as UTF-8, so they print as a backslash,
        // u and four upper-case hex digits, while a valid pair prints as the UTF-8 bytes of its
        // code point.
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
        // U+FFFD itself prints raw, so it stays distinct from a lone surrogate.
        QTest::newRow("replacement character") << u"a"_s << u"\uFFFD"_s << "{a}\xEF\xBF\xBD"_ba;
        // A backslash is doubled only where what follows would read as an escape: before a literal
        // u or n, before another backslash, or before a unit that is itself escaped. Elsewhere, as
        // in the path C:\old\, it stays single.
        QTest::newRow("literal backslash-u and hex") << u"a"_s << u"\\uD800"_s << "{a}\\\\uD800"_ba;
        QTest::newRow("line feed") << u"a"_s << u"x\ny"_s << "{a}x\\ny"_ba;
        QTest::newRow("literal backslash-n") << u"a"_s << u"x\\ny"_s << "{a}x\\\\ny"_ba;
        QTest::newRow("backslash before a line feed") << u"a"_s << u"x\\\n"_s << "{a}x\\\\\\n"_ba;
        QTest::newRow("backslash before a lone surrogate")
            << u"a"_s << QString(u'\\' + highSurrogate) << "{a}\\\\\\uD800"_ba;
        // Two backslashes then x print as three: the first is doubled since a backslash follows
        // it, while the second is kept since x follows.
        QTest::newRow("two backslashes") << u"a"_s << u"\\\\x"_s << "{a}\\\\\\x"_ba;
        QTest::newRow("backslash kept as it is") << u"a"_s << u"C:\\old\\"_s << "{a}C:\\old\\"_ba;
        // In the key a closing brace would end the key early, so it is escaped; in the value it
        // stays.
        QTest::newRow("closing brace in the key") << u"a}b"_s << u"c"_s << "{a\\u007Db}c"_ba;
        QTest::newRow("closing brace in the value") << u"a"_s << u"b}c"_s << "{a}b}c"_ba;
        // An empty value prints nothing after the key's closing brace.
        QTest::newRow("line feed in the key") << u"a\nb"_s << QString() << "{a\\nb}"_ba;
        QTest::newRow("backslash-u in the key") << u"\\u"_s << QString() << "{\\\\u}"_ba;
        // What a terminal would act on instead of showing.
        QTest::newRow("escape sequence in the key")
            << u"hide\x1B[8m"_s << u"v"_s << "{hide\\u001B[8m}v"_ba;
        QTest::newRow("title sequence in the value")
            << u"k"_s << u"evil\x1B]0;title\a"_s << "{k}evil\\u001B]0;title\\u0007"_ba;
        // Carriage return and tab are escaped by their code like other controls; only the line
        // feed gets a letter.
        QTest::newRow("carriage return and tab")
            << u"k"_s << u"a\rb\tc"_s << "{k}a\\u000Db\\u0009c"_ba;
        QTest::newRow("DEL and a C1 control")
            << u"k"_s << u"a\u007Fb\u009Bc"_s << "{k}a\\u007Fb\\u009Bc"_ba;
        QTest::newRow("bidirectional override and isolate")
            << u"\u202Ek"_s << u"\u2066v\u2069"_s << "{\\u202Ek}\\u2066v\\u2069"_ba;
        QTest::newRow("backslash before an escape") << u"k"_s << u"\\\x1B"_s << "{k}\\\\\\u001B"_ba;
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

    // Every output meant for a person escapes what a terminal would act on, as dump does: the
    // keys and values that check, check --against and diff print, and the file names and texts
    // that diagnostics on standard error echo.
    void terminalControlsAreEscapedEverywhere_data()
    {
        QTest::addColumn<QStringList>("arguments"); // TABLE and REF stand for the paths
        QTest::newRow("check") << QStringList{u"check"_s, u"TABLE"_s};
        QTest::newRow("check --against")
            << QStringList{u"check"_s, u"--against"_s, u"REF"_s, u"TABLE"_s};
        QTest::newRow("check --against --format github") << QStringList{
            u"check"_s, u"--against"_s, u"REF"_s, u"--format"_s, u"github"_s, u"TABLE"_s};
        QTest::newRow("diff") << QStringList{u"diff"_s, u"--values"_s, u"REF"_s, u"TABLE"_s};
        QTest::newRow("sync") << QStringList{u"sync"_s, u"TABLE"_s, u"REF"_s, u"-o"_s,
                                             u"TABLE.json"_s};
        // The test creates no file under this name, so the diagnostic echoing it is where the
        // controls appear.
        QTest::newRow("a diagnostic naming the file")
            << QStringList{u"dump"_s, u"TABLE.evil\x1B]0;title\a\u009B\u202E.json"_s};
    }

    void terminalControlsAreEscapedEverywhere()
    {
        QFETCH(QStringList, arguments);
        TableFixture fixture;
        // Holds ESC, BEL, a C1 control, a right-to-left override and a closing brace.
        const QString hostile = u"evil\x1B]0;title\a\u009B\u202E}"_s;
        // Repeated, and holding "}", so that check names it too.
        const QString file = fixture.write(u"t.json"_s, {{hostile, hostile}, {hostile, u"x"_s}});
        const QString reference = fixture.write(u"ref.json"_s, {{u"k"_s, hostile}});
        arguments.replaceInStrings(u"REF"_s, reference).replaceInStrings(u"TABLE"_s, file);
        const ToolRun run = runTool(arguments);
        // Both streams are scanned together, since the controls may reach either one.
        const QString printed = QString::fromUtf8(run.out + run.err);
        QVERIFY2(printed.contains(u"evil\\u001B]0;title\\u0007\\u009B\\u202E"_s),
                 qPrintable(printed));
        // Apart from the line feed, no printed unit may be a C0 control, DEL, a C1 control, a
        // bidirectional embedding or override from U+202A to U+202E, or an isolate from U+2066 to
        // U+2069.
        for (const QChar unit : printed) {
            const char16_t code = unit.unicode();
            QVERIFY2(code == u'\n' || !(code < 0x20 || (code >= 0x7F && code <= 0x9F) ||
                                        (code >= 0x202A && code <= 0x202E) ||
                                        (code >= 0x2066 && code <= 0x2069)),
                     qPrintable(u"U+%1 printed raw"_s.arg(int(code), 4, 16, QChar(u'0'))));
        }
    }
};

QTEST_GUILESS_MAIN(TestDump)
#include "tst_dump.moc"
