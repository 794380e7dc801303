#include "spellingwords.h"

#include "speller.h"
#include "texttraits.h"

#include <QRegularExpression>
#include <QSet>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>

namespace Quillet {

namespace {

struct Range
{
    qsizetype start = 0;
    qsizetype end = 0;
};

bool isApostrophe(QChar c)
{
    return c == u'\'' || c == u'\u2019' || c == u'\u02BC';
}

// An entity as markup writes it: "&amp;", "&#160;", "&#xA0;".
const QRegularExpression &entityPattern()
{
    static const QRegularExpression pattern(QStringLiteral("&(?:[A-Za-z][A-Za-z0-9]*|#[0-9]+|"
                                                           "#[xX][0-9A-Fa-f]+);"));
    return pattern;
}

// Tags, entities, Qt's "%n" of plural forms, URLs (with a scheme, or starting "www.") and e-mail
// addresses: text that is not prose in any language, and that a dictionary would only call unknown.
const QRegularExpression &notProsePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("</?[A-Za-z!][^<>]*>"
                       "|&(?:[A-Za-z][A-Za-z0-9]*|#[0-9]+|#[xX][0-9A-Fa-f]+);"
                       "|\\b[A-Za-z][A-Za-z0-9+.-]*://[^\\s<>\"]+"
                       "|\\b(?:www\\.|mailto:)[^\\s<>\"]+"
                       "|%n"
                       "|[^\\s<>\"(),;:@]+@[^\\s<>\"(),;:@]+\\.[^\\s<>\"(),;:@]+"),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// The stretches of `value` that hold no words to spell, ordered by where they start.
QList<Range> skippedRanges(QStringView value)
{
    QList<Range> ranges;
    for (const QStringView placeholder : placeholdersIn(value)) {
        const qsizetype start = placeholder.data() - value.data();
        ranges.append({start, start + placeholder.size()});
    }
    const bool mayHoldMore = value.contains(u'<') || value.contains(u'&') || value.contains(u'@') ||
                             value.contains(u':') || value.contains(u"%n") ||
                             value.contains(u"www.", Qt::CaseInsensitive);
    if (mayHoldMore) {
        QRegularExpressionMatchIterator matches = notProsePattern().globalMatch(value);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            ranges.append({match.capturedStart(), match.capturedEnd()});
        }
    }
    std::sort(ranges.begin(), ranges.end(),
              [](const Range &a, const Range &b) { return a.start < b.start; });
    return ranges;
}

// An "&" that marks the access key: one before a letter ("&&" is a literal ampersand, and an
// entity is markup).
bool isAccessKeyAt(QStringView text, qsizetype index)
{
    if (text[index] != u'&' || index + 1 >= text.size() || !text[index + 1].isLetter())
        return false;
    if (index > 0 && text[index - 1] == u'&')
        return false;
    return !entityPattern()
                .match(text.sliced(index), 0, QRegularExpression::NormalMatch,
                       QRegularExpression::AnchorAtOffsetMatchOption)
                .hasMatch();
}

// `value` without the "&" of its access keys, which splits a word ("Fi&le") the dictionary knows
// whole, and where each unit of it stood in `value`. Empty when there is no such "&".
struct Unmarked
{
    QString text;
    QList<qsizetype> origins;
};

Unmarked withoutAccessKeys(QStringView value)
{
    Unmarked unmarked;
    if (!value.contains(u'&'))
        return unmarked;
    for (qsizetype index = 0; index < value.size(); ++index) {
        if (isAccessKeyAt(value, index))
            continue;
        if (unmarked.origins.isEmpty())
            unmarked.origins.reserve(value.size());
        unmarked.text.append(value[index]);
        unmarked.origins.append(index);
    }
    if (unmarked.text.size() == value.size())
        return {};
    return unmarked;
}

// Whether a segment between two word boundaries is a word to spell: letters (with their marks),
// and apostrophes inside them. A digit makes it a name or a number ("MP3", "2nd"); an underscore
// or any other joiner makes it a program's name ("file_name").
bool isSpelledSegment(QStringView segment)
{
    bool hasLetter = false;
    for (const QChar c : segment) {
        if (c.isLetter())
            hasLetter = true;
        else if (!c.isMark() && !isApostrophe(c))
            return false;
    }
    return hasLetter;
}

// Whether the segment [start, end) of `text` is one part of a dotted name, such as a file or host
// name ("notes.txt") or an abbreviation ("e.g."): a dot joins it to a letter or digit.
bool isInDottedName(QStringView text, qsizetype start, qsizetype end)
{
    const bool dotBefore =
        start >= 2 && text[start - 1] == u'.' && text[start - 2].isLetterOrNumber();
    const bool dotAfter =
        end + 1 < text.size() && text[end] == u'.' && text[end + 1].isLetterOrNumber();
    return dotBefore || dotAfter;
}

// The segments of `text` between Qt's word boundaries, as [start, end) pairs, that are words.
template <typename Visit> void forEachWordSegment(QStringView text, Visit visit)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        if (end > start && isSpelledSegment(text.sliced(start, end - start)) &&
            !isInDottedName(text, start, end))
            visit(start, end);
        start = end;
    }
}

QString folded(QStringView word)
{
    return word.toString().toCaseFolded();
}

// The words of a key, case-folded: its word segments whole, and their parts split at anything
// not a letter and where a lower-case letter meets a capital ("menu.openFile" gives "menu",
// "open" and "file"), since keys join words in the program's own ways.
class KeyWords
{
public:
    explicit KeyWords(QStringView key)
    {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Word, key);
        qsizetype start = 0;
        for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
            const QStringView segment = key.sliced(start, end - start);
            start = end;
            add(segment);
            qsizetype partStart = -1;
            for (qsizetype index = 0; index <= segment.size(); ++index) {
                const bool letter = index < segment.size() &&
                                    (segment[index].isLetter() || segment[index].isMark());
                const bool capitalAfterLower =
                    letter && index > 0 && segment[index].isUpper() && segment[index - 1].isLower();
                if (partStart >= 0 && (!letter || capitalAfterLower)) {
                    add(segment.sliced(partStart, index - partStart));
                    partStart = -1;
                }
                if (letter && partStart < 0)
                    partStart = index;
            }
        }
    }

    // Whether `word` is one of them, whatever its case. Most words of a value differ in length
    // from every word of the key, which settles it without folding.
    bool contains(QStringView word) const
    {
        return (lengths & lengthBit(word.size())) != 0 && words.contains(folded(word));
    }

private:
    // A bit for each length up to 62 code units, and the last for every longer one. Qt folds
    // letter for letter, so a word and its folded form have the same length.
    static quint64 lengthBit(qsizetype length)
    {
        return quint64(1) << std::min<qsizetype>(length, 63);
    }

    void add(QStringView word)
    {
        const QString key = folded(word);
        words.insert(key);
        lengths |= lengthBit(key.size());
    }

    QSet<QString> words;
    quint64 lengths = 0;
};

bool overlapsAny(const QList<Range> &ranges, qsizetype &next, qsizetype start, qsizetype end)
{
    while (next < ranges.size() && ranges[next].end <= start)
        ++next;
    for (qsizetype index = next; index < ranges.size() && ranges[index].start < end; ++index) {
        if (ranges[index].end > start)
            return true;
    }
    return false;
}

// Calls `visit` with the span and the word (as spelledWord() gives it) of each word of `value`
// that spelling looks at.
template <typename Visit> void forEachSpelledWord(QStringView value, QStringView key, Visit visit)
{
    if (value.isEmpty())
        return;
    const QList<Range> skipped = skippedRanges(value);
    const std::optional<KeyWords> inKey =
        key.isEmpty() ? std::nullopt : std::optional<KeyWords>(std::in_place, key);
    const Unmarked unmarked = withoutAccessKeys(value);
    const bool shifted = !unmarked.origins.isEmpty();
    const QStringView text = shifted ? QStringView(unmarked.text) : value;
    qsizetype nextSkipped = 0;
    forEachWordSegment(text, [&](qsizetype start, qsizetype end) {
        const QStringView word = text.sliced(start, end - start);
        if (shifted) {
            start = unmarked.origins[start];
            end = unmarked.origins[end - 1] + 1;
        }
        if (overlapsAny(skipped, nextSkipped, start, end) || (inKey && inKey->contains(word)))
            return;
        visit(WordSpan{start, end - start}, word);
    });
}

} // namespace

QList<WordSpan> spelledWordsIn(QStringView value, QStringView key)
{
    QList<WordSpan> spans;
    forEachSpelledWord(value, key, [&spans](WordSpan span, QStringView) { spans.append(span); });
    return spans;
}

QString spelledWord(QStringView value, WordSpan span)
{
    const QStringView word = value.sliced(span.start, span.length);
    if (!word.contains(u'&'))
        return word.toString();
    QString plain;
    plain.reserve(word.size());
    for (qsizetype index = 0; index < word.size(); ++index) {
        if (!isAccessKeyAt(word, index))
            plain.append(word[index]);
    }
    return plain;
}

QList<WordSpan> unknownWordsIn(QStringView value, QStringView key, Speller &speller)
{
    QList<WordSpan> unknown;
    forEachSpelledWord(value, key, [&](WordSpan span, QStringView word) {
        const QString asked = word.toString();
        if (speller.knows(asked))
            return;
        // Dictionaries hold abbreviations with their point ("bzw.", "usw.", "etc."), which the
        // word boundaries leave out of the word.
        const qsizetype end = span.start + span.length;
        if (end < value.size() && value[end] == u'.' && speller.knows(asked + u'.'))
            return;
        unknown.append(span);
    });
    return unknown;
}

} // namespace Quillet
