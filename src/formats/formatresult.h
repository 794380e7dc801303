#pragma once

#include <QString>

namespace Quillet {

// Why a reader refused its input; the table is then as it was.
enum class ReadFailure {
    None,
    CannotOpen,     // the file could not be opened for reading (an empty path included)
    NegativeCount,  // a binary file announces a negative number of entries
    NotATable,      // a JSON file is not an array of key/value objects
    NotUtf16Le,     // a text file does not begin with the UTF-16LE byte-order mark
    NotRegularFile, // a folder, a pipe or a device where a file was expected
    TooLarge,       // the data goes on past anything a table of the format can be
    TooManyEntries, // a text or JSON file holds more entries than a table can
    TextTooLong,    // ... or a key or value longer than a table's texts can be
};

// Why a writer did not complete; an existing file then stays as it was.
enum class WriteFailure {
    None,
    TooManyEntries, // more entries than the binary format holds
    TextTooLong,    // a key or value longer than the binary format holds
    CannotCreate,   // the file, or the temporary file beside it, could not be created
    CannotWrite,    // a write or the final flush failed, as on a full disk
    CannotComplete, // the new file could not take the old one's place
    NotAFile,       // the name, or the end of its symbolic links, is a folder, a device, a FIFO,
                    // a socket or a loop of links: only a regular file is ever replaced
    WouldLose,      // an entry the format cannot carry, where the caller's LossWatch refuses one
    UnsafeLink,     // a symbolic link that leads nowhere, or one of another user in a shared sticky
                    // folder: it is not written through
    WouldChangeFile, // the new file could not keep the old one's owner or group, the old one is
                     // read-only, or other hard links share it; the caller did not allow that
};

// What the system said when it refused to open, read or write a file, for a caller that explains
// the failure in the user's language.
enum class SystemCause {
    None,             // no system call failed, or it gave no cause
    Missing,          // the file or a folder on its way does not exist
    PermissionDenied, // the user may not read or write there
    ReadOnly,         // the file system is mounted read-only
    IsFolder,         // a folder has the file's name
    NotRegularFile,   // a pipe, a device or a socket has the file's name
    DiskFull,         // no space, or the user's quota is used up
    Other,            // any other cause; the English text says more
};

// What a reader or a writer reports: success, or failure with its reason twice over, as a code
// for callers that decide by it or put it in their own words, and as a text a person can read;
// when a system call failed, also what the system said.
template <typename Failure> struct [[nodiscard]] FormatResult
{
    bool ok = true;
    Failure reason = Failure::None;
    QString error;
    SystemCause cause = SystemCause::None;

    static FormatResult success() { return {}; }
    static FormatResult failure(Failure reason, const QString &error,
                                SystemCause cause = SystemCause::None)
    {
        return {false, reason, error, cause};
    }
};

using ReadResult = FormatResult<ReadFailure>;
using WriteResult = FormatResult<WriteFailure>;

} // namespace Quillet
