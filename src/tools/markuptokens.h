#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace Quillet {

// A tag or an entity of HTML-like markup in a text.
struct MarkupToken
{
    enum class Kind {
        OpenTag,  // "<b>", "<a href=\"…\">"
        CloseTag, // "</b>"
        EmptyTag, // "<br/>", "<img src=\"…\" />"
        Entity,   // "&amp;", "&#160;", "&#x41;"
    };

    Kind kind;
    QStringView text; // as written
    QStringView name; // the tag's name; empty for an entity
};

// The tags and entities in `text`, in the order they stand. A tag is "<", an optional "/", a name
// that starts with an ASCII letter, attributes (a name, "=" and a value, quoted or not; or a name
// alone beside at least one with a value), white space before each, and ">" or "/>"; so
// "a < b", "x <5" and "a<b and c>d" hold none, nor does a "<" that no ">" closes. An entity is "&"
// and a name, "#" and decimal digits or "#x" and hexadecimal digits, closed by ";": an access key
// ("&File") or a lone "&" is not one.
QList<MarkupToken> markupIn(QStringView text);

// What a translation must keep of a token, for comparing: entities and tag names as written, the
// attributes in their order with each value in double quotes and single spaces between them. The
// values of the attributes meant for a reader (alt, title, placeholder, label, summary, abbr and
// ARIA's texts) may be translated and are left out; every other value (href, src, class, …) must
// stay as it is.
QString comparedForm(const MarkupToken &token);

// Whether each tag opened in `tokens` is closed by a tag of the same name (letter case aside),
// nested properly. The void elements of HTML ("<br>", "<img …>", "<hr>", …) need no closing tag.
bool tagsBalanced(const QList<MarkupToken> &tokens);

} // namespace Quillet
