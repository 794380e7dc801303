#pragma once

#include <QString>

namespace Quillet {

// Why a reader refused its input; the table is then as it was.
enum class ReadFailure {
    None,
    CannotOpen,    // the file could not be opened for reading (an empty path included)
    NotAFile,      // the name is a character or block device
    NegativeCount, // a binary file announces a negative number of entries
    NotATable,     // a JSON file is not an array of key/value objects
    NotUtf16Le,    // a text file does not begin with the UTF-16LE byte-order mark
    TooLarge,      // the data goes on past anything a table of the format can be
};

// Why a writer did not complete; an existing file then stays as it was.
enum class WriteFailure {
    None,
    TooManyEntries, // more entries than the binary format holds
    TextTooLong,    // a key or value longer than the binary format holds
    CannotCreate,   // the file, or the temporary file beside it, could not be created
    CannotWrite,    // a write or the final flush failed, as on a full disk
    CannotComplete, // the new file could not take the old one's place
};

// What a reader or a writer reports: success, or failure with its reason twice over, as a code
// for callers that decide by it or put it in their own words, and as a text a person can read.
template <typename Failure> struct [[nodiscard]] FormatResult
{
    bool ok = true;
    Failure reason = Failure::None;
    QString error;

    static FormatResult success() { return {}; }
    static FormatResult failure(Failure reason, const QString &error)
    {
        return {false, reason, error};
    }
};

using ReadResult = FormatResult<ReadFailure>;
using WriteResult = FormatResult<WriteFailure>;

} // namespace Quillet
