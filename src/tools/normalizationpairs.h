#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace Quillet {

class KeyIndex;
class StringEntry;
class StringTable;

// Keys that are the same text in different Unicode normalizations: "café" with the one character
// U+00E9 (NFC) and with "e" followed by the combining U+0301 (NFD) look alike and mean the same,
// yet compare unequal unit by unit. A translation whose editor or file system normalized its keys
// would otherwise seem to lack every such key of its reference and to hold one the reference
// lacks, and bringing it up to date would drop its translation.

// A key of the translation that the reference lacks, and the reference's key of the same text in
// another normalization, which the translation lacks. Each is the first entry of its key.
struct NormalizationPair
{
    const StringEntry *entry;
    const StringEntry *reference;
};

// Every such pair, in the table's order; each key is in at most one pair. The second form takes
// the tables' indexes when the caller has built them already.
QList<NormalizationPair> keysInOtherNormalization(const StringTable &table,
                                                  const StringTable &reference);
QList<NormalizationPair> keysInOtherNormalization(const StringTable &table, const KeyIndex &own,
                                                  const StringTable &reference,
                                                  const KeyIndex &theirs);

// The text's normalization as a message names it: "NFC", "NFD", or "neither NFC nor NFD".
QString normalizationName(QStringView text);

} // namespace Quillet
