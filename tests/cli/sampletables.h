#pragma once

#include "testbytes.h"

#include <QByteArray>

namespace Quillet {

// Tables and damaged files that several of the tool's tests start from.

// Keys out of order, in two letter cases, with a repeated and an empty key.
inline const EntryList unsortedTable = {{QStringLiteral("b"), QStringLiteral("1")},
                                        {QStringLiteral("B"), QStringLiteral("2")},
                                        {QStringLiteral("a"), QStringLiteral("3")},
                                        {QStringLiteral("b"), QStringLiteral("4")},
                                        {QString(), QStringLiteral("5")}};

// A binary file whose entry count 0x8000 is negative: the reader refuses it.
inline const QByteArray negativeCountFile = leBytes({2, 2048, 0x8000, 0});
// A binary file that ends after the first of the three entries its count announces.
inline const QByteArray shortOfEntriesFile =
    leBytes({2, 2048, 3, 0, 1, QStringLiteral("a"), 1, QStringLiteral("b")});

} // namespace Quillet
