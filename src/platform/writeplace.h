#pragma once

#include <QString>

namespace Quillet {

// Where a write to a path lands, found the way the kernel walks the path: each symbolic link is
// followed through the real folder it lies in, so the `..` of a link's target climbs out of that
// folder, not out of the text of the path. A save must replace the very file a read of the same
// path opened.
struct WritePlace
{
    enum Kind {
        RegularFile,   // `path` is the file to replace
        NewName,       // nothing is there yet: `path` is the name to create in an existing folder
        Folder,        // a folder is there
        Special,       // a FIFO, a device or a socket is there
        MissingFolder, // a folder on the way does not exist or is not a folder (`error` says which)
        LinkLoop,      // more links than the system follows in one path
        DanglingLink,  // the last link (`link`) leads to a name where nothing is
        ForeignLink,   // a link (`link`) in a shared sticky folder belongs to someone else
        Unreachable,   // the walk itself failed, such as for lack of permission (`error`)
    };
    Kind kind = Unreachable;
    // The real path: every folder on it is a real folder, and its last name is no link.
    QString path;
    QString link;  // the link a DanglingLink or a ForeignLink is about
    int error = 0; // the system's error number where the walk failed
};

// Finds where a write to `path` lands. A link in a folder that is sticky and writable by everyone
// (such as /tmp) is followed only when it belongs to the user who writes or to the folder's owner,
// the rule the kernel applies to a process that opens such a link: another user could otherwise
// steer a write into a file they cannot touch themselves.
WritePlace findWritePlace(const QString &path);

} // namespace Quillet
