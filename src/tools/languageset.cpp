#include "languageset.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

// The endings of the table formats, longest first, so that ".txt.strings.bin" is not taken for
// ".txt". The tools know no file format; these are the names the formats' files go by.
constexpr QStringView tableEndings[] = {u".txt.strings.bin", u".txt", u".json"};

bool isLetter(QChar unit)
{
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}

bool isDigit(QChar unit)
{
    return unit >= u'0' && unit <= u'9';
}

bool allOf(QStringView text, bool (*test)(QChar))
{
    return std::all_of(text.begin(), text.end(), test);
}

bool isSeparator(QChar unit)
{
    return unit == u'-' || unit == u'_';
}

// Whether `code` (in lower case) names a language Qt's locale data knows by its shortest code:
// "fr" and "fil", but not "fra" (French is "fr"), nor words a name may end with such as "old",
// "set" or "bak" (Bashkir is "ba"), which would otherwise pass for languages.
bool isKnownLanguage(const QString &code)
{
    const QLocale::Language language = QLocale::codeToLanguage(code);
    return language != QLocale::AnyLanguage &&
           (code.size() == 2 || QLocale::languageToCode(language, QLocale::ISO639Part1).isEmpty());
}

// The tag in conventional form; "" when `text` is not one. `inName`: the language must be written
// in lower case, as names write it, and be one Qt knows; a tag given by hand may be any.
QString tagIn(QStringView text, bool inName)
{
    QList<QStringView> parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || isSeparator(text[i])) {
            parts.append(text.sliced(start, i - start));
            start = i + 1;
        }
    }
    const QStringView language = parts.front();
    if (parts.size() > 3 || language.size() < 2 || language.size() > 3 ||
        !allOf(language, isLetter) || (inName && language.toString().toLower() != language))
        return {};
    QString tag = language.toString().toLower();
    if (inName && !isKnownLanguage(tag))
        return {};
    qsizetype next = 1;
    if (next < parts.size() && parts[next].size() == 4 && allOf(parts[next], isLetter)) {
        tag += u'-' + parts[next].left(1).toString().toUpper() +
               parts[next].sliced(1).toString().toLower();
        ++next;
    }
    if (next < parts.size() && ((parts[next].size() == 2 && allOf(parts[next], isLetter)) ||
                                (parts[next].size() == 3 && allOf(parts[next], isDigit)))) {
        tag += u'-' + parts[next].toString().toUpper();
        ++next;
    }
    return next == parts.size() ? tag : QString();
}

// A table's name taken apart: its folder (absolute), its base name and its ending.
struct TableName
{
    QString folder;
    QString base;
    QString ending;

    QString fileName() const { return base + ending; }
};

std::optional<TableName> tableNameOf(const QString &path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    for (const QStringView ending : tableEndings) {
        if (name.size() > ending.size() && name.endsWith(ending, Qt::CaseInsensitive))
            return TableName{QDir::cleanPath(info.absolutePath()), name.chopped(ending.size()),
                             name.right(ending.size())};
    }
    return std::nullopt;
}

// What a name beside the reference is to it.
struct Relation
{
    QString tag;             // the tag it carries; "" when none
    bool startsLike = false; // in the reference's folder, named as a member would begin
};

// The reference's name and what other names are read against.
class ReferenceName
{
public:
    explicit ReferenceName(const QString &path) : name(tableNameOf(path))
    {
        if (!name)
            return;
        stem = name->base;
        // The shortest tag the base ends with: "app_fr_CA" is French of Canada, since "CA" is no
        // tag in a name; "my-app-en" is English, not the language "app".
        for (qsizetype i = name->base.size() - 1; i > 0; --i) {
            if (!isSeparator(name->base[i]))
                continue;
            if (QString tag = tagIn(QStringView(name->base).sliced(i + 1), true); !tag.isEmpty()) {
                nameTag = tag;
                stem = name->base.left(i);
                break;
            }
        }
        folderTag = tagIn(QFileInfo(name->folder).fileName(), true);
    }

    bool isTable() const { return name.has_value(); }
    const TableName &table() const { return *name; }
    QString language() const { return nameTag.isEmpty() ? folderTag : nameTag; }

    Relation relationOf(const TableName &other) const
    {
        if (!name)
            return {};
        if (other.folder == name->folder) {
            // The whole base first: "my-app-fr" beside "my-app" is French, whatever "app" is.
            Relation relation = after(other.base, name->base);
            if (relation.tag.isEmpty() && stem != name->base) {
                const Relation toStem = after(other.base, stem);
                relation.tag = toStem.tag;
                relation.startsLike = relation.startsLike || toStem.startsLike;
            }
            return relation;
        }
        const QFileInfo otherFolder(other.folder);
        if (other.base == name->base && otherFolder.absolutePath() == parentFolder())
            return {tagIn(otherFolder.fileName(), true), false};
        return {};
    }

    QString parentFolder() const { return QFileInfo(name->folder).absolutePath(); }

private:
    static Relation after(const QString &base, const QString &prefix)
    {
        if (base.size() <= prefix.size() + 1 || !base.startsWith(prefix) ||
            !isSeparator(base[prefix.size()]))
            return {};
        return {tagIn(QStringView(base).sliced(prefix.size() + 1), true), true};
    }

    std::optional<TableName> name;
    QString stem;
    QString nameTag;
    QString folderTag;
};

bool isSameName(const QString &a, const QString &b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

void sortMembers(LanguageSet &set)
{
    std::sort(set.members.begin(), set.members.end(), [](const SetMember &a, const SetMember &b) {
        return a.language != b.language ? a.language < b.language : a.path < b.path;
    });
}

// Gathers a set's members and unmatched files, each file once and never the reference.
class SetBuilder
{
public:
    explicit SetBuilder(const QString &referencePath) : reference(referencePath)
    {
        set.reference = referencePath;
        set.referenceLanguage = reference.language();
        seen.insert(QFileInfo(referencePath).absoluteFilePath());
    }

    const ReferenceName &referenceName() const { return reference; }

    // Adds `path` as a member when its name carries a tag, as unmatched when `named` or when it
    // starts like a member.
    void add(const QString &path, bool named)
    {
        const std::optional<TableName> name = tableNameOf(path);
        const Relation relation = name ? reference.relationOf(*name) : Relation{};
        if (relation.tag.isEmpty() && !named && !relation.startsLike)
            return;
        if (!firstTime(path))
            return;
        if (relation.tag.isEmpty())
            set.unmatched.append(path);
        else
            set.members.append({path, relation.tag});
    }

    // The tables in `folder` with the reference's ending, as `add` takes them unnamed.
    void addTablesIn(const QString &folder)
    {
        const QString ending = reference.table().ending;
        for (const QString &file : QDir(folder).entryList(QDir::Files, QDir::Name)) {
            if (file.endsWith(ending, Qt::CaseInsensitive))
                add(QDir::cleanPath(folder + u'/' + file), false);
        }
    }

    LanguageSet take()
    {
        sortMembers(set);
        return std::move(set);
    }

private:
    bool firstTime(const QString &path)
    {
        const QString absolute = QFileInfo(path).absoluteFilePath();
        if (seen.contains(absolute))
            return false;
        seen.insert(absolute);
        return true;
    }

    ReferenceName reference;
    LanguageSet set;
    QSet<QString> seen;
};

} // namespace

QString normalizedLanguageTag(QStringView text)
{
    return tagIn(text, false);
}

QString languageTagOf(const QString &referencePath, const QString &path)
{
    const std::optional<TableName> name = tableNameOf(path);
    return name ? ReferenceName(referencePath).relationOf(*name).tag : QString();
}

LanguageSet findLanguageSet(const QString &referencePath)
{
    SetBuilder builder(referencePath);
    const ReferenceName &reference = builder.referenceName();
    if (!reference.isTable())
        return builder.take();
    const QString folder = QFileInfo(referencePath).path();
    builder.addTablesIn(folder);
    if (!QDir(reference.table().folder).isRoot()) {
        const QString fileName = reference.table().fileName();
        const QString parent = folder + u"/.."_s;
        for (const QString &sibling : QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString path = QDir::cleanPath(parent + u'/' + sibling + u'/' + fileName);
            if (QFileInfo(path).isFile())
                builder.add(path, false);
        }
    }
    return builder.take();
}

LanguageSet languageSetOf(const QString &referencePath, const QStringList &paths)
{
    SetBuilder builder(referencePath);
    for (const QString &path : paths) {
        if (QFileInfo(path).isDir()) {
            if (builder.referenceName().isTable())
                builder.addTablesIn(path);
        } else {
            builder.add(path, true);
        }
    }
    return builder.take();
}

void setLanguage(LanguageSet &set, const QString &path, const QString &tag)
{
    if (isSameName(path, set.reference)) {
        set.referenceLanguage = tag;
        return;
    }
    set.unmatched.removeIf([&path](const QString &file) { return isSameName(file, path); });
    const auto member =
        std::find_if(set.members.begin(), set.members.end(),
                     [&path](const SetMember &m) { return isSameName(m.path, path); });
    if (member != set.members.end())
        member->language = tag;
    else
        set.members.append({path, tag});
    sortMembers(set);
}

} // namespace Quillet
