#pragma once

#include "terminaltext.h"
#include "tools/translationchecks.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace Quillet {

class StringEntry;
class StringTable;
struct FileFormat;

// How the tool names entries, and what would not come through unchanged, in its messages.

// Names an entry by its number (counting from 1) and its key in quotes, the key shown as
// singleLineText shows it.
QString entryLabel(int number, QStringView key);

// Why the entry would not come back unchanged from a file of `format`, as "the key holds "}" and a
// line feed"; empty when it would.
QString lossIn(const FileFormat &format, const StringEntry &entry);

// "would not survive the text exchange format: " and why, for a finding of the text-format
// check about `entry`; the same for the binary-format check.
QString formatLossText(TranslationCheck check, const StringEntry &entry);

// One message per entry that would not come back unchanged from a file of `format`.
QStringList entriesLostIn(const FileFormat &format, const StringTable &table);

// One line per entry that would not come back unchanged through the text exchange format or the
// binary format, and per entry whose key repeats an earlier one: the translation checks of the
// table by itself, worded as check words them without a reference.
QStringList entryProblems(const StringTable &table);

} // namespace Quillet
