#pragma once

namespace Quillet {

// Which of standard input, output and error the tool was started without (as `2>&-` or `>&-` in a
// shell leave them). A stream's descriptor that is closed is the first one the next open takes,
// so the table read from "-", or a table written to "-", would be read from or written to whatever
// file Qt or the tool opened first.
struct ClosedStreams
{
    bool input = false;
    bool output = false;
    bool error = false;
};

// Call first thing, before anything opens a file: fills each closed standard descriptor with the
// null device, so nothing else lands there, and says which ones were closed. A system whose files
// are not numbered like that finds none.
ClosedStreams occupyClosedStandardStreams();

} // namespace Quillet
