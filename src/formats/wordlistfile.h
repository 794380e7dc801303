#pragma once

#include "formatresult.h"

#include <QString>
#include <QStringList>

namespace Quillet {

// The words a project accepts beyond the dictionary, kept beside a table as
// "<table name>.words.txt": UTF-8, one word a line; blank lines and white space around a word are
// ignored.
class WordListFile
{
public:
    // The word list's path for the table at `tablePath`.
    static QString pathFor(const QString &tablePath);

    // Reads the list at `path`; a missing file is an empty list, not a failure. Bounded as the
    // table readers are.
    ReadResult read(const QString &path);

    const QStringList &words() const { return list; }
    bool contains(const QString &word) const { return list.contains(word); }
    // Adds `word` (once) and writes the list to `path` atomically, creating it when it does not
    // exist yet. The file is read again first and the word added at its end: its lines stay as
    // they are, words another program added since are kept (and join the list in memory), and a
    // file that cannot be read is not replaced. On failure the list in memory keeps the word.
    WriteResult addAndSave(const QString &word, const QString &path);

private:
    QStringList list;
};

} // namespace Quillet
