/*
 * Fills the data table shared by the key field's typing tests and the window's typing tests, with
 * one or more rows for each case mode.
 */
#include "keycasecases.h"

#include "commands/entryfields.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace Quillet {

void addKeyCaseTypingCases()
{
    QTest::addColumn<KeyCase>("mode");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("upper") << KeyCase::Upper << QString() << u"abc"_s << u"ABC"_s;
    QTest::newRow("upper keeps the shown text")
        << KeyCase::Upper << u"abc"_s << u"d"_s << u"abcD"_s;
    QTest::newRow("lower, accented") << KeyCase::Lower << u"ABC"_s << u"DéÉ"_s << u"ABCdéé"_s;
    // Upper-casing ß would give two letters, so this row expects it to stay as it is.
    QTest::newRow("sharp s keeps its length") << KeyCase::Upper << QString() << u"ß"_s << u"ß"_s;
    QTest::newRow("no case") << KeyCase::None << QString() << u"aBc"_s << u"aBc"_s;
}

} // namespace Quillet
