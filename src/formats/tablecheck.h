#pragma once

#include <QString>
#include <QStringView>

class StringEntry;

// Finds what in a table would not come through a file format unchanged.

// Names an entry in a message by its number (counting from 1) and its key in quotes, with line
// breaks shown as \r and \n so that the message stays on one line.
QString entryLabel(int number, QStringView key);
// The text with CR and LF shown as \r and \n, so that it fits on one line.
QString singleLineText(QStringView text);

// Why the entry would not come back unchanged through the text exchange format, or an empty text
// when it would. The reader ends a key at the first "}", cuts a line at "¬", breaks lines at CR,
// LF and U+0000, and turns backslash-n in a value into a line feed.
QString textExchangeLoss(const StringEntry &entry);
// Why the entry would not come back unchanged through the binary format, whose reader cuts a text
// at U+0000, or an empty text when it would.
QString binaryFormatLoss(const StringEntry &entry);
