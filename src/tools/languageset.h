#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace Quillet {

// A program's tables of one kind, one per language, beside the original they translate (the
// reference): "app.txt.strings.bin" with "app-fr.txt.strings.bin" and "app_fr_CA.txt.strings.bin",
// or "en/app.json" with "fr/app.json". Which tables belong together is read from their names
// alone; nothing here opens a table, and finding a set only lists folders.

// A language tag is BCP 47-like: a language of 2 or 3 letters, then optionally a script of 4
// letters and a region of 2 letters or 3 digits, joined by "-" or "_". Within a file or folder
// name the language must be written in lower case ("fr", "fr_CA", "zh-Hans"), so that a region or
// a word in capitals is never taken for one: "app-en-GB" is English of Great Britain, not the
// language "gb" after "app-en".

struct SetMember
{
    QString path;
    QString language; // in conventional form, as "fr-CA"
};

struct LanguageSet
{
    QString reference;
    QString referenceLanguage; // "" when the reference's name carries no tag
    QList<SetMember> members;  // the other tables, sorted by language, then by path
    // The tables named, or found sharing the reference's name, whose language cannot be read from
    // their names; never guessed.
    QStringList unmatched;
};

// The tag written in `text` in conventional form ("fr_ca" → "fr-CA", "ZH-hant" → "zh-Hant"); ""
// when it is not one. For tags given apart from a name, so in any case.
QString normalizedLanguageTag(QStringView text);

// The tag that the name of `path` carries relative to the reference's name; "" when none. In the
// reference's folder: the reference's base name (its name without the ending), or that base
// without its own tag, then "-" or "_" and the tag before the ending: "app-fr.json" beside
// "app.json" or beside "app-en.json". In a sibling folder named by the tag: the reference's own
// name, "../fr/app.json" for "en/app.json". The path must end in a table's ending
// (.txt.strings.bin, .txt or .json, in any case), not necessarily the reference's.
QString languageTagOf(const QString &referencePath, const QString &path);

// The tables beside the reference with the same ending that carry a tag relative to its name, in
// its folder and in the sibling folders named by a tag. The reference's language is the tag its
// own base name ends with ("app-en"), else the tag its folder is named by ("en/app"). Tables in its
// folder whose names start like a member's but end in no tag ("app-old-copy.json") are unmatched.
LanguageSet findLanguageSet(const QString &referencePath);

// The set of the files named. A folder stands for its tables with the reference's ending that
// carry a tag relative to the reference's name (and, when it is the reference's folder, those
// that start like one but carry none, unmatched); a named file with no tag is unmatched. The
// reference itself and a file named twice are taken once.
LanguageSet languageSetOf(const QString &referencePath, const QStringList &paths);

// Gives `path` the language `tag`, whatever its name says: the reference's own, a member's, or an
// unmatched file's, which becomes a member; a file not yet in the set joins it. The members stay
// sorted.
void setLanguage(LanguageSet &set, const QString &path, const QString &tag);

} // namespace Quillet
