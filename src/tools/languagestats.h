#pragma once

namespace Quillet {

class ReferenceChanges;
class StringTable;

// How far a translation has come with its reference. Keys are compared as the translation checks
// compare them: the first entry of each key on both sides, and a key that the reference holds in
// another Unicode normalization counts as that key. Each key of the reference is exactly one of
// translated, untranslated, empty, missing and outdated.
struct LanguageStats
{
    int entries = 0;      // the translation's entries, repeated keys included
    int translated = 0;   // reference keys whose value is not empty, differs from the reference's
                          // and is not outdated
    int untranslated = 0; // reference keys whose value equals the reference's (both empty too)
    int empty = 0;        // reference keys whose value is empty where the reference's is not
    int missing = 0;      // reference keys the translation lacks
    int obsolete = 0;     // keys of the translation the reference lacks
    // Translated or outdated keys whose value fails a check that compares it with the
    // reference's: placeholders, access keys, line feeds, spaces at either end, closing
    // punctuation. An empty value counts under empty alone.
    int withProblems = 0;
    // Reference keys whose value is not empty and differs from the reference's, but whose
    // reference changed since the translation was made (see ReferenceChanges); always 0 without
    // the changes.
    int outdated = 0;

    // The reference's keys: the five counts that divide them.
    int referenceKeys() const { return translated + untranslated + empty + missing + outdated; }
    // translated / referenceKeys(), from 0 to 1; 1 when the reference has no key.
    double shareDone() const;

    LanguageStats &operator+=(const LanguageStats &other);
};

// The counts of `translation` against `reference`, and with `changes`, which of its values are
// outdated. One walk of each table with hashed key look-ups.
LanguageStats languageStats(const StringTable &translation, const StringTable &reference,
                            const ReferenceChanges *changes = nullptr);

} // namespace Quillet
