#pragma once

#include "formats/atomicfilewriter.h"

#include <QString>
#include <QStringView>

namespace Quillet {

class DocumentWatcher;
class Requesters;
class StringTable;

// The questions a save or an export asks before it replaces a file, each true when the write may
// go on.
class ReplaceQuestions
{
public:
    ReplaceQuestions(const StringTable &catalogue, Requesters &requesters);

    // True when writing `filePath` replaces nothing the user has not agreed to replace: the file
    // does not exist, is `ownFile`, or the user answered Yes to the question.
    bool mayReplace(const QString &filePath, const QString &ownFile);
    // Whether a write to `filePath` may go on: a file that would not stay what it was (another
    // owner or group, read-only, other hard links that a new file would part from it) is
    // replaced only when the user answers Yes to a question that names the reasons; `policy`
    // then lets the writer replace it. No keeps the document as it is, unsaved.
    bool mayChangeFile(const QString &filePath, ReplacePolicy &policy);
    // Save over a file another program changed since the editor read or wrote it asks first.
    bool mayOverwriteChangedFile(const DocumentWatcher &watcher);

private:
    QString text(QStringView key) const;

    const StringTable &catalogue;
    Requesters &requesters;
};

} // namespace Quillet
