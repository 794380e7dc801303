/*
 * Checks that ValueField returns text given through setText character for character, including
 * carriage returns, Unicode line and paragraph separators and noncharacters, even after edits
 * elsewhere in it. It also checks that every line break typed or pasted comes out as a single line
 * feed. The data-driven tests pair a starting text with a list of step strings. play turns each
 * step into simulated key presses or a clipboard paste, and the field's text() is compared at the
 * end. A last test checks that a second setText discards edits made on top of the first.
 */
#include "shell/valuefield.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

// The value field hands back what it was given, character for character, whatever the user did
// around it, and turns every line break the user types or pastes into one line feed.
class TestValueField : public QObject
{
    Q_OBJECT

private:
    // Plays one step of the user's hand: a key name, "type:TEXT" or "paste:TEXT".
    static void play(ValueField &field, const QString &step)
    {
        // The "type:" prefix is five characters long, so mid(5) is the text to type; "paste:" is
        // six, hence mid(6) below.
        if (step.startsWith(u"type:"_s)) {
            QTest::keyClicks(&field, step.mid(5));
        } else if (step.startsWith(u"paste:"_s)) {
            // The paste goes through the system clipboard, so it overwrites whatever the clipboard
            // held before the test.
            QApplication::clipboard()->setText(step.mid(6));
            QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        } else if (step == u"End"_s) {
            // Ctrl+End and Ctrl+Home move to the ends of the whole text rather than of the current
            // line, which matters when the stored text holds breaks.
            QTest::keyClick(&field, Qt::Key_End, Qt::ControlModifier);
        } else if (step == u"Home"_s) {
            QTest::keyClick(&field, Qt::Key_Home, Qt::ControlModifier);
        } else if (step == u"Right"_s) {
            QTest::keyClick(&field, Qt::Key_Right);
        } else if (step == u"Backspace"_s) {
            QTest::keyClick(&field, Qt::Key_Backspace);
        } else if (step == u"Enter"_s) {
            QTest::keyClick(&field, Qt::Key_Return);
        } else if (step == u"Shift+Enter"_s) {
            QTest::keyClick(&field, Qt::Key_Return, Qt::ShiftModifier);
        } else if (step == u"keypad Enter"_s) {
            // Key_Enter with KeypadModifier is the numeric keypad's Enter, a different key from
            // Return.
            QTest::keyClick(&field, Qt::Key_Enter, Qt::KeypadModifier);
        } else if (step == u"Undo"_s) {
            QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
        } else {
            // A misspelt step in a data row fails the test instead of being silently skipped.
            QFAIL(qPrintable(u"unknown step "_s + step));
        }
    }

private slots:
    void storedCharactersComeBackExactly_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expected");

        // Mixes a lone CR, CR LF, U+2029, U+2028, the noncharacters U+FDD0 and U+FDD1, a no-break
        // space, a tab and trailing spaces; all must survive unchanged even though typed breaks
        // become line feeds.
        const QString odd = u"cr\rcrlf\r\npara\u2029line\u2028nc\uFDD0\uFDD1 nbsp\u00a0tab\t  "_s;
        QTest::newRow("untouched") << odd << QStringList() << odd;
        // Where the user's edit cancels itself out, the exact stored text is expected, so reading
        // back must not normalise the untouched part.
        QTest::newRow("typed and deleted at the end")
            << odd << QStringList{u"End"_s, u"type:x"_s, u"Backspace"_s} << odd;
        QTest::newRow("typed and undone")
            << odd << QStringList{u"End"_s, u"type:x"_s, u"Undo"_s} << odd;
        QTest::newRow("typed at the end")
            << odd << QStringList{u"End"_s, u"type:x"_s} << QString(odd + u"x"_s);
        QTest::newRow("typed at the start")
            << odd << QStringList{u"Home"_s, u"type:x"_s} << QString(u"x"_s + odd);
        QTest::newRow("typed at both ends")
            << u"a\rb"_s << QStringList{u"Home"_s, u"type:x"_s, u"End"_s, u"type:y"_s}
            << u"xa\rby"_s;
        // From the start, three Rights pass a, the CR and b, so X lands just before the second CR:
        // "a\rb\rc" becomes "a\rbX\rc", with each CR one cursor step.
        QTest::newRow("typed between two carriage returns")
            << u"a\rb\rc"_s
            << QStringList{u"Home"_s, u"Right"_s, u"Right"_s, u"Right"_s, u"type:X"_s}
            << u"a\rbX\rc"_s;
        // Two Rights put the cursor just after the CR, so Backspace removes the CR itself and
        // "a\rb" becomes "ab".
        QTest::newRow("a stored break deleted")
            << u"a\rb"_s << QStringList{u"Home"_s, u"Right"_s, u"Right"_s, u"Backspace"_s}
            << u"ab"_s;
    }

    void storedCharactersComeBackExactly()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        ValueField field;
        field.setText(stored);
        for (const QString &step : steps)
            play(field, step);
        QCOMPARE(field.text(), expected);
    }

    void everyTypedLineBreakIsALineFeed_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Enter") << QStringList{u"type:a"_s, u"Enter"_s, u"type:b"_s} << u"a\nb"_s;
        QTest::newRow("Shift+Enter")
            << QStringList{u"type:a"_s, u"Shift+Enter"_s, u"type:b"_s} << u"a\nb"_s;
        QTest::newRow("keypad Enter")
            << QStringList{u"type:a"_s, u"keypad Enter"_s, u"type:b"_s} << u"a\nb"_s;
        QTest::newRow("pasted LF") << QStringList{u"paste:a\nb"_s} << u"a\nb"_s;
        QTest::newRow("pasted CR LF") << QStringList{u"paste:a\r\nb"_s} << u"a\nb"_s;
        // Each lone CR is its own break, so two in a row give two line feeds: "a\rb\r\rc" becomes
        // "a\nb\n\nc".
        QTest::newRow("pasted CR") << QStringList{u"paste:a\rb\r\rc"_s} << u"a\nb\n\nc"_s;
        QTest::newRow("pasted U+2028") << QStringList{u"paste:a\u2028b"_s} << u"a\nb"_s;
        // Only line breaks are converted; a pasted no-break space, tab and trailing spaces stay as
        // pasted.
        QTest::newRow("pasted no-break space and tab kept")
            << QStringList{u"paste:a\u00a0b\tc  "_s} << u"a\u00a0b\tc  "_s;
    }

    void everyTypedLineBreakIsALineFeed()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        ValueField field;
        // Starting from an empty text means the whole result comes from the steps.
        field.setText(QString());
        for (const QString &step : steps)
            play(field, step);
        QCOMPARE(field.text(), expected);
    }

    void newTextReplacesTheRecord()
    {
        ValueField field;
        field.setText(u"first\rvalue"_s);
        play(field, u"End"_s);
        play(field, u"type:!"_s);
        // The "!" typed onto the first text must not leak into the second, and the new text's
        // U+2029 must come back as it was given.
        field.setText(u"second\u2029value"_s);
        QCOMPARE(field.text(), u"second\u2029value"_s);
    }
};

QTEST_MAIN(TestValueField)
#include "tst_valuefield.moc"
