#pragma once

#include <QList>
#include <QStringView>

namespace Quillet {

// What a translation must keep of the text it translates, read from one text.

// The placeholders in `text`, in the order they stand: Qt's "%1" to "%99" and "%L1"; printf's
// conversions such as "%s", "%d", "%.2f", "%-5s" and "%1$s" ("%%" is a literal percent sign);
// and braces around a name or number, "{0}" or "{name}". A digit right after "%" is read as Qt's
// numbered argument, so "%10" is the tenth argument, never a printf width.
QList<QStringView> placeholdersIn(QStringView text);

// What one pass over a text counts: the single "&" that mark an access key ("&&" is a literal
// ampersand), the line feeds (a CR LF counts once, by its LF), and whether a "%" or "{" stands
// anywhere, without which no placeholder does.
struct TextCounts
{
    int accessKeys = 0;
    int lineFeeds = 0;
    bool mayHoldPlaceholders = false;
};
TextCounts countsOf(QStringView text);

// The white space at the start and at the end of `text` (empty for none); a text of white space
// alone is all start.
QStringView leadingSpace(QStringView text);
QStringView trailingSpace(QStringView text);

// The kind of punctuation that closes a text, white space at the end left aside.
enum class Ending { None, Colon, Ellipsis, Period, Question, Exclamation };
Ending endingOf(QStringView text);

} // namespace Quillet
