#pragma once

#include <QString>
#include <QStringView>

#include <span>

namespace Quillet {

class StringEntry;

// The system's only case folding: the code units A to Z become a to z, every other unit stays as
// it is (accented and non-Latin capitals included), whatever the user's locale.
QString lowerText(QStringView text);

// True when `needle` is not empty and occurs in `haystack` as a run of equal code units.
bool containsText(QStringView haystack, QStringView needle);

// True when any of `needles` occurs in `haystack`, as containsText tells. One pass over the
// haystack looks for all their first units at once, so a few needles cost about what one does.
bool containsAnyText(QStringView haystack, std::span<const QStringView> needles);

// True when `foldedNeedle` (already passed through lowerText) is not empty and occurs in
// lowerText(haystack). Folds while it compares, so it allocates nothing.
bool containsFoldedText(QStringView haystack, QStringView foldedNeedle);

// The search's test for one entry: the folded needle in its key, or else in its value.
bool entryMatches(const StringEntry &entry, QStringView foldedNeedle);

} // namespace Quillet
