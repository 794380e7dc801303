#pragma once

#include "formatresult.h"
#include "table/carriedtexts.h"

#include <QString>
#include <QStringView>

namespace Quillet {

class StringEntry;

// How an ending test treats letter case: exactly, or with the letters A to Z of the path taken as
// a to z (lowerText's folding, so no other letter and no locale plays a part).
enum class EndingCase { Exact, IgnoreAtoZ };

// What one file format knows about itself besides its reader and writer: which texts of an entry
// it cannot carry (the CarriedTexts it is), the ending of its files' names and the file type its
// requesters offer. Every format has one beside its reader and writer; nothing else spells an
// ending.
struct FileFormat : CarriedTexts
{
    QStringView ending; // in small letters, starting with "."

    bool hasEnding(QStringView path, EndingCase endingCase) const;
    // `path` less the ending when it has one, else the whole path.
    QString withoutEnding(const QString &path, EndingCase endingCase) const;
    // `basePath` with the ending appended, whatever it already ends in.
    QString fileName(const QString &basePath) const;
    // The one file type a requester offers for the format: the description, then "|" and the
    // filter, as "Tables (*.ext)|*.ext".
    QString requesterPattern(const QString &description) const;
};

// A writer's look at each entry as it writes it, for a caller that must know which entries the
// format cannot carry: the check and the write then walk the table once, each entry checked where
// it is written.
class LossWatch
{
public:
    // With `refuse`, the write stops at the first entry the format cannot carry and fails
    // (WriteFailure::WouldLose), so no file is left; without, every entry is written and each one
    // the format cannot carry is counted.
    explicit LossWatch(bool refuse) : refuse(refuse) {}

    // Whether the writer goes on with `entry`.
    bool admits(const FileFormat &format, const StringEntry &entry)
    {
        if (format.carries(entry))
            return true;
        ++lost;
        return !refuse;
    }
    // How many of the entries looked at the format cannot carry.
    int lostEntries() const { return lost; }

private:
    bool refuse;
    int lost = 0;
};

// The failure of a write that a LossWatch stopped.
WriteResult lossRefused();

// U+0000 as a text of its own: the literal's length is given, as it would otherwise end before it.
inline constexpr QStringView nulText(u"\0", 1);

} // namespace Quillet
