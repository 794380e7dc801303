#pragma once

#include "table/stringtable.h"

#include <QString>
#include <QStringView>

#include <memory>

namespace Quillet {

class Requesters;

// A file read whole for Open, Merge, Import or the reference, before it touches the document.
struct FileRead
{
    bool accepted = false; // false when refused; the refusal has been reported
    // Held apart, as a table cannot be moved.
    std::unique_ptr<StringTable> table = std::make_unique<StringTable>();
    QString earlyEnd; // the warning to show once the table is shown; empty for a whole file
};

// Reads the table files the commands take in, and reports what it refuses in a warning that names
// the file and the reason in the catalogue's words.
class TableFileReader
{
public:
    TableFileReader(const StringTable &catalogue, Requesters &requesters);

    // Reads the binary table at `path` for a command that reports failures under the text of
    // `failureKey`. Refused and reported: a file that is not a regular file or cannot be read, a
    // negative count, and a table beyond the format's limits once `entriesBesides` entries are
    // added. A file that ends early is taken as far as it goes, with a warning to show in the
    // text of `earlyEndKey`, which says what the early end means for the command.
    FileRead readBinaryFile(const QString &path, QStringView failureKey, int entriesBesides,
                            QStringView earlyEndKey = u"TEXT_ENDS_EARLY");
    // Reads the text exchange file at `path` for Import, refusing and reporting as above; a file
    // without the UTF-16LE mark is refused with what it looks like.
    FileRead readTextFile(const QString &path);
    // Shows the warning of a file that ended early, if `read` has one.
    void warnOfEarlyEnd(const FileRead &read);

private:
    QString text(QStringView key) const;

    const StringTable &catalogue;
    Requesters &requesters;
};

} // namespace Quillet
