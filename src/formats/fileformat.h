#pragma once

#include <QString>
#include <QStringView>

#include <span>

namespace Quillet {

class StringEntry;

// How an ending test treats letter case: exactly, or with the letters A to Z of the path taken as
// a to z (lowerText's folding, so no other letter and no locale plays a part).
enum class EndingCase { Exact, IgnoreAtoZ };

// What one file format knows about itself besides its reader and writer: the ending of its files'
// names, the file type its requesters offer, and which texts of an entry it cannot carry. Every
// format has one beside its reader and writer; nothing else spells an ending.
struct FileFormat
{
    QStringView ending; // in small letters, starting with "."
    // Texts that do not come back unchanged from a file of this format when a key, or a value,
    // holds them.
    std::span<const QStringView> keyCannotHold;
    std::span<const QStringView> valueCannotHold;

    bool hasEnding(QStringView path, EndingCase endingCase) const;
    // `path` less the ending when it has one, else the whole path.
    QString withoutEnding(const QString &path, EndingCase endingCase) const;
    // `basePath` with the ending appended, whatever it already ends in.
    QString fileName(const QString &basePath) const;
    // The one file type a requester offers for the format: the description, then "|" and the
    // filter, as "Tables (*.ext)|*.ext".
    QString requesterPattern(const QString &description) const;
    // True when both texts of the entry come back unchanged from a file of this format.
    bool carries(const StringEntry &entry) const;
};

// U+0000 as a text of its own: the literal's length is given, as it would otherwise end before it.
inline constexpr QStringView nulText(u"\0", 1);

} // namespace Quillet
