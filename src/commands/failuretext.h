#pragma once

#include "formats/formatresult.h"
#include "formats/textformat.h"

#include <QString>

namespace Quillet {

class StringTable;

// The reasons the editor gives for a failed read or write, in the catalogue's language: the core
// hands over a code and, where a system call failed, the system's cause; its English texts are
// for the command-line tool alone.

// Why a read was refused. `encoding` is what the file looks like, for NotUtf16Le.
QString readFailureText(const StringTable &catalogue, const ReadResult &result,
                        TextEncodingGuess encoding = TextEncodingGuess::EightBit);
// Why a write did not complete.
QString writeFailureText(const StringTable &catalogue, const WriteResult &result);

} // namespace Quillet
