/*
 * Tests diffWords on pairs of texts and checks the list of WordChange pieces it returns.
 * changesWordByWord_data supplies each earlier text, current text and expected marked line, and
 * changesWordByWord runs diffWords on every row. The result is turned into one line with marked
 * and compared with the expected line. joinedWithout then checks that the pieces rebuild both
 * input texts.
 */
#include "tools/worddiff.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// The pieces as one line a reader can compare: removed words in [-…-], added ones in {+…+}.
QString marked(const QList<WordChange> &pieces)
{
    QString line;
    for (const WordChange &piece : pieces) {
        // Spaces and line breaks travel inside piece text, so markers can enclose a trailing
        // space: "Save the file" against "Save file" renders as "Save {+the +}file".
        switch (piece.kind) {
        case WordChange::Kind::Same:
            line += piece.text;
            break;
        case WordChange::Kind::Removed:
            line += u"[-"_s + piece.text + u"-]"_s;
            break;
        case WordChange::Kind::Added:
            line += u"{+"_s + piece.text + u"+}"_s;
            break;
        }
    }
    return line;
}

// The text the pieces make up without those of `left`.
QString joinedWithout(const QList<WordChange> &pieces, WordChange::Kind left)
{
    QString text;
    for (const WordChange &piece : pieces) {
        // Dropping Added pieces leaves the earlier text and dropping Removed pieces leaves the
        // current one; Same pieces belong to both.
        if (piece.kind != left)
            text += piece.text;
    }
    return text;
}

// `count` words, each `stem` and its number.
QString words(const QString &stem, int count, int changedAt = -1)
{
    QStringList list;
    for (int number = 0; number < count; ++number)
        list.append((number == changedAt ? u"changed"_s : stem) + QString::number(number));
    return list.join(u' ');
}

} // namespace

// What changed in a text, word by word, as the reference field shows it.
class TestWordDiff : public QObject
{
    Q_OBJECT

private slots:
    void changesWordByWord_data()
    {
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("expected");

        QTest::newRow("the same text") << u"Open file"_s << u"Open file"_s << u"Open file"_s;
        QTest::newRow("both empty") << QString() << QString() << QString();
        QTest::newRow("from nothing") << QString() << u"New"_s << u"{+New+}"_s;
        QTest::newRow("to nothing") << u"Old text"_s << QString() << u"[-Old text-]"_s;
        QTest::newRow("a word replaced")
            << u"Open the file"_s << u"Open this file"_s << u"Open [-the-]{+this+} file"_s;
        QTest::newRow("a word added")
            << u"Save file"_s << u"Save the file"_s << u"Save {+the +}file"_s;
        QTest::newRow("a word taken away")
            << u"Close all windows"_s << u"Close windows"_s << u"Close [-all -]windows"_s;
        QTest::newRow("a case is a change")
            << u"open file"_s << u"Open file"_s << u"[-open-]{+Open+} file"_s;
        // Only spaces separate the three changed words, so the expected line holds a single
        // removal and a single addition, with the inner spaces inside the markers.
        QTest::newRow("changes a space apart read as one")
            << u"Save all files now"_s << u"Load some documents now"_s
            << u"[-Save all files-]{+Load some documents+} now"_s;
        QTest::newRow("changes a word apart stay two")
            << u"Red and blue"_s << u"Green and yellow"_s
            << u"[-Red-]{+Green+} and [-blue-]{+yellow+}"_s;
        // "..." and the single ellipsis character differ only in their last token, so "file" stays
        // unchanged.
        QTest::newRow("each punctuation sign is a token")
            << u"Open file..."_s << u"Open file…"_s << u"Open file[-...-]{+…+}"_s;
        QTest::newRow("a sign added after a placeholder")
            << u"Delete %1 entries"_s << u"Delete %1 entries?"_s << u"Delete %1 entries{+?+}"_s;
        QTest::newRow("a word with an apostrophe stays whole")
            << u"Don't save"_s << u"Do not save"_s << u"[-Don't-]{+Do not+} save"_s;
        QTest::newRow("a number stays whole")
            << u"Version 3.5"_s << u"Version 3.6"_s << u"Version [-3.5-]{+3.6+}"_s;
        QTest::newRow("a line break is kept")
            << u"one\ntwo"_s << u"one\nthree"_s << u"one\n[-two-]{+three+}"_s;
        QTest::newRow("Chinese characters stand alone")
            << u"打开文件"_s << u"关闭文件"_s << u"[-打开-]{+关闭+}文件"_s;
        QTest::newRow("a character outside the basic plane")
            << u"Save 💾"_s << u"Save 📁"_s << u"Save [-💾-]{+📁+}"_s;
        QTest::newRow("accents and combining marks")
            << u"Créer un fichier"_s << u"Cre\u0301er le fichier"_s
            << u"[-Créer un-]{+Cre\u0301er le+} fichier"_s;

        // With 3000 words, word1500 sits in the middle, far from either end of the text.
        const QString longText = words(u"word"_s, 3000);
        QTest::newRow("a long text with one change is diffed word by word")
            << longText << words(u"word"_s, 3000, 1500)
            << QString(longText).replace(u" word1500 "_s, u" [-word1500-]{+changed1500+} "_s);
        const QString before = words(u"old"_s, 600);
        const QString after = words(u"new"_s, 600);
        // All 600 words differ, so the whole of each text, spaces included, forms one Removed and
        // one Added piece.
        QTest::newRow("a text rewritten is one removal and one addition")
            << before << after << u"[-"_s + before + u"-]{+"_s + after + u"+}"_s;
    }

    void changesWordByWord()
    {
        QFETCH(QString, earlier);
        QFETCH(QString, current);
        QFETCH(QString, expected);
        // Each row goes through the same call; the checks below hold for every row, including the
        // empty ones.
        const QList<WordChange> pieces = diffWords(earlier, current);
        QCOMPARE(marked(pieces), expected);
        // Whatever the texts, the pieces make up both, none is empty and no two side by side are
        // of one kind.
        QCOMPARE(joinedWithout(pieces, WordChange::Kind::Added), earlier);
        QCOMPARE(joinedWithout(pieces, WordChange::Kind::Removed), current);
        for (qsizetype at = 0; at < pieces.size(); ++at) {
            QVERIFY(!pieces[at].text.isEmpty());
            // The first piece has no neighbour to compare with, so the kind check starts at the
            // second.
            if (at > 0)
                QVERIFY(pieces[at].kind != pieces[at - 1].kind);
        }
    }
};

// The class declares Q_OBJECT in a .cpp file, so its moc output is included here for the build to
// link.
QTEST_MAIN(TestWordDiff)
#include "tst_worddiff.moc"
