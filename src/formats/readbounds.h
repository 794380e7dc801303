#pragma once

#include "binaryformat.h"

namespace Quillet {

// How far the text and JSON readers go before they stop, so that no input, not even an endless one
// from a pipe, costs more time or memory than the largest table. The bounds are the table's own:
// what the binary format, and so Save, can hold.

// More entries than this end the read with TooManyEntries.
inline constexpr int readerMaxEntries = binaryFormatMaxCount;
// A key or value longer than this ends the read with TextTooLong.
inline constexpr qsizetype readerMaxTextLength = binaryFormatMaxLength;

} // namespace Quillet
