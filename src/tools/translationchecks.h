#pragma once

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace Quillet {

class ReferenceChanges;
class Speller;
class StringEntry;
class StringTable;
struct CarriedTexts;

// The two file formats an entry is checked against (TextFormat and BinaryFormat): what each cannot
// carry, as the caller's formats describe it.
struct CheckedFormats
{
    const CarriedTexts &text;
    const CarriedTexts &binary;
};

// What a translation is checked for. The first group compares an entry with the reference's
// entry of the same key (the first entry of each key on both sides); the second needs the
// reference's keys alone; the third looks at the translation by itself; the last needs what
// changed in the reference since the translation was made.
enum class TranslationCheck {
    Placeholders = 0x001, // the multiset of placeholders differs (their order may)
    AccessKeys = 0x002,   // the number of single "&" differs
    Lines = 0x004,        // the number of line feeds differs
    Spaces = 0x008,       // the white space at the start or the end differs
    Ending = 0x010,       // the closing punctuation differs in kind
    Empty = 0x020,        // the value is empty where the reference's is not
    Untranslated = 0x040, // the value equals the reference's: a hint, never a failure alone
    Missing = 0x080,      // the reference has a key that the translation lacks
    Obsolete = 0x100,     // the translation has a key that the reference lacks
    RepeatedKey = 0x200,  // the key repeats an earlier entry's
    TextFormat = 0x400,   // the entry would not come back unchanged from the text exchange format
    BinaryFormat = 0x800, // ... or from the binary format
    // The translation's key is the reference's in another Unicode normalization, so each seems to
    // lack the other's; reported once, instead of as Missing and Obsolete.
    Normalization = 0x1000,
    Outdated = 0x2000, // the reference's value changed since the translation was made
    // Compared with the reference's value of the key, as the first group; each fires only where
    // the reference itself does not show the same trouble.
    Numbers = 0x4000,       // the multisets of numbers differ, whatever the digit grouping
    Urls = 0x8000,          // a URL or an e-mail address of the reference is not there unchanged
    Markup = 0x10000,       // the tags and entities differ, or tags balanced there are not here
    DoubleSpace = 0x20000,  // two spaces in a row
    RepeatedWord = 0x40000, // the same word twice in a row
    Brackets = 0x80000,     // unbalanced brackets or quotes
    Length = 0x100000,      // longer than CheckSettings allow; only with a ratio set
    // Across the table: one reference text translated in different ways, or different reference
    // texts translated the same way.
    Consistency = 0x200000,
    // A word the table's language's dictionary does not know; only with a dictionary.
    Spelling = 0x400000,
};
Q_DECLARE_FLAGS(TranslationChecks, TranslationCheck)
Q_DECLARE_OPERATORS_FOR_FLAGS(TranslationChecks)

inline constexpr TranslationChecks allTranslationChecks = TranslationChecks::fromInt(0x7FFFFF);

// Every check, in the order findings of one entry are listed.
QList<TranslationCheck> translationCheckOrder();
// The check's name in lower case, as the tool takes and prints it ("access-keys"); and back, as
// an empty set for an unknown name.
QStringView translationCheckName(TranslationCheck check);
TranslationChecks translationCheckNamed(QStringView name);

// How much a finding weighs: an error is wrong (a placeholder or an access key that breaks the
// program, a key the program asks for in vain, a text a file format cannot carry); a warning is
// worth a look but may be what the translator meant.
enum class Severity { Error, Warning };
Severity severityOf(TranslationCheck check);
// "error" or "warning", as the tool prints it.
QStringView severityName(Severity severity);

// What some checks need beyond the two texts.
struct CheckSettings
{
    // The translation's language tag ("fr", "de-CH"), for its quotes and number signs; empty when
    // unknown, and then every language's signs are allowed.
    QString language;
    // Length fires for a translation longer than maxRatio times the reference's length plus
    // maxExtra code units; a maxRatio of 0 turns it off.
    double maxRatio = 0;
    int maxExtra = 10;
    // The dictionary of the translation's language; Spelling runs only with one.
    Speller *speller = nullptr;
};

// The checks that compare `value` with the reference's value `reference` of the same key. An
// empty value is only Empty: the other checks would merely repeat that it is not translated yet.
TranslationChecks compareWithReference(QStringView value, QStringView reference,
                                       const CheckSettings &settings = {});

// One thing found in a translation.
struct TranslationFinding
{
    TranslationCheck check;
    // The translation's entry, and its position counting from 1; nullptr and 0 for Missing.
    const StringEntry *entry = nullptr;
    int number = 0;
    // The reference's entry of the key (for Normalization, of the same key in the other form);
    // nullptr for Obsolete, for the checks of the translation by itself, and for a Consistency
    // group of different reference texts translated the same way (a group of one reference text
    // translated in different ways has the reference's entry).
    const StringEntry *reference = nullptr;
    // For RepeatedKey: the position of the entry whose key is repeated.
    int firstNumber = 0;
    // For Outdated: the reference's value when the translation was made.
    const QString *earlierReference = nullptr;
    // For Spelling: the unknown words, in the order they appear; for Consistency: the keys of the
    // other entries of the group.
    QStringList names;
};

// Checks `table` against `reference` (null: only the checks of the translation by itself) and
// returns the findings of the kinds in `wanted`, entry by entry in table order, then the Missing
// keys in the reference's order; `formats` say what TextFormat and BinaryFormat look for. A key
// that the reference holds in another normalization is one Normalization finding at the
// translation's entry, neither Obsolete nor Missing. One walk of each table with hashed key
// lookups, so it takes linear time. With `changes` (what changed in the reference since the
// translation was made), a translated value of a changed key that did not follow the change is
// Outdated; an empty or untranslated value is reported as such alone. Consistency is one finding
// per group of ConsistencyGroups, at the group's first entry. With a speller in `settings`, each
// value with words it does not know is one Spelling finding naming them; a value equal to the
// reference's is left to Untranslated.
QList<TranslationFinding> checkTranslation(const StringTable &table, const StringTable *reference,
                                           const CheckedFormats &formats,
                                           TranslationChecks wanted = allTranslationChecks,
                                           const ReferenceChanges *changes = nullptr,
                                           const CheckSettings &settings = {});

} // namespace Quillet
