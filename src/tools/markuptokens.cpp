/*
 * Finds HTML-like tags and character entities in text, as tokens whose views point into that text,
 * so they last only as long as it does. markupIn walks the text, trying readTag at each "<" and
 * entityEnd at each "&", and moves on by one unit where neither matches. comparedForm reads a
 * tag's attributes again to build a form in which spacing and quotes are made uniform and
 * translatable attribute values are masked. tagsBalanced checks that open and close tags nest.
 */
#include "markuptokens.h"

#include <QChar>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

bool isAsciiLetter(QChar unit)
{
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}

bool isAsciiDigit(QChar unit)
{
    return unit >= u'0' && unit <= u'9';
}

bool isHexDigit(QChar unit)
{
    return isAsciiDigit(unit) || (unit >= u'a' && unit <= u'f') || (unit >= u'A' && unit <= u'F');
}

bool isTagNameUnit(QChar unit)
{
    return isAsciiLetter(unit) || isAsciiDigit(unit) || unit == u'-' || unit == u'_' ||
           unit == u':' || unit == u'.';
}

// Returns text.size() when only white space remains.
qsizetype skipSpace(QStringView text, qsizetype at)
{
    while (at < text.size() && text[at].isSpace())
        ++at;
    return at;
}

// An attribute of a tag: its name and its value without quotes (empty for none).
struct Attribute
{
    QStringView name;
    QStringView value;
    bool hasValue = false;
};

// Reads the tag that starts with the "<" at `at`. Returns its end, or -1 when no tag starts there;
// fills `token` and, when given, `read` with the attributes.
qsizetype readTag(QStringView text, qsizetype at, MarkupToken &token,
                  QList<Attribute> *read = nullptr)
{
    qsizetype next = at + 1;
    const bool closing = next < text.size() && text[next] == u'/';
    if (closing)
        ++next;
    // An ASCII letter must follow "<" or "</", so "a < b" and "<3" hold no tag.
    if (next >= text.size() || !isAsciiLetter(text[next]))
        return -1;
    const qsizetype nameStart = next;
    while (next < text.size() && isTagNameUnit(text[next]))
        ++next;
    token.name = text.sliced(nameStart, next - nameStart);
    // Attributes without a value ("hidden") are only read beside one with a value, so that prose
    // such as "a<b and c>d" holds no tag.
    bool attributes = false;
    bool valued = false;
    while (true) {
        // Each pass ends the tag, fails, or reads one attribute and loops again.
        const qsizetype afterSpace = skipSpace(text, next);
        // Text ending before ">" holds no tag. In "a<b and c>d" the name is "b" and "and" and "c"
        // are valueless attributes, so the ">" fails here.
        if (afterSpace >= text.size() || (attributes && !valued && text[afterSpace] == u'>'))
            return -1;
        if (text[afterSpace] == u'>') {
            token.kind = closing ? MarkupToken::Kind::CloseTag : MarkupToken::Kind::OpenTag;
            token.text = text.sliced(at, afterSpace + 1 - at);
            return afterSpace + 1;
        }
        // Only an opening tag can be empty ("<br/>"), under the same rule on valueless attributes.
        if (!closing && text[afterSpace] == u'/' && afterSpace + 1 < text.size() &&
            text[afterSpace + 1] == u'>' && (valued || !attributes)) {
            token.kind = MarkupToken::Kind::EmptyTag;
            token.text = text.sliced(at, afterSpace + 2 - at);
            return afterSpace + 2;
        }
        // An attribute, which white space must come before.
        if (closing || afterSpace == next)
            return -1;
        // A closing tag with anything but white space before its ">" is not a tag.
        Attribute attribute;
        next = afterSpace;
        while (next < text.size() && isTagNameUnit(text[next]))
            ++next;
        // An attribute name must start with a name unit, so "<a @x>" fails.
        if (next == afterSpace)
            return -1;
        attribute.name = text.sliced(afterSpace, next - afterSpace);
        const qsizetype equals = skipSpace(text, next);
        // A name with no "=" after it is a valueless attribute.
        if (equals < text.size() && text[equals] == u'=') {
            const qsizetype valueStart = skipSpace(text, equals + 1);
            if (valueStart >= text.size())
                return -1;
            const QChar quote = text[valueStart];
            if (quote == u'"' || quote == u'\'') {
                // A quoted value runs to the next identical quote and may hold "<" and ">"; with
                // no closing quote there is no tag.
                const qsizetype close = text.indexOf(quote, valueStart + 1);
                if (close < 0)
                    return -1;
                attribute.value = text.sliced(valueStart + 1, close - valueStart - 1);
                next = close + 1;
            } else {
                // An unquoted value stops at white space, ">" or "<"; an empty one, as in "x= >",
                // fails.
                next = valueStart;
                while (next < text.size() && !text[next].isSpace() && text[next] != u'>' &&
                       text[next] != u'<')
                    ++next;
                if (next == valueStart)
                    return -1;
                attribute.value = text.sliced(valueStart, next - valueStart);
            }
            attribute.hasValue = true;
            valued = true;
        }
        attributes = true;
        // Attributes are collected only when asked for, as comparedForm does.
        if (read)
            read->append(attribute);
    }
}

// The end of the entity that starts with the "&" at `at`, or -1 when none starts there.
qsizetype entityEnd(QStringView text, qsizetype at)
{
    // Accepts "&name;", "&#123;" and "&#x1F;". The body must be non-empty and end in ";", so
    // "&amp" and "&#;" are no entities.
    qsizetype next = at + 1;
    if (next >= text.size())
        return -1;
    bool (*isBodyUnit)(QChar) = [](QChar unit) {
        return isAsciiLetter(unit) || isAsciiDigit(unit);
    };
    if (text[next] == u'#') {
        ++next;
        isBodyUnit = isAsciiDigit;
        // After "#x" or "#X" the body is hex digits rather than decimal ones.
        if (next < text.size() && (text[next] == u'x' || text[next] == u'X')) {
            ++next;
            isBodyUnit = isHexDigit;
        }
    } else if (!isAsciiLetter(text[next])) {
        return -1;
    }
    const qsizetype bodyStart = next;
    while (next < text.size() && isBodyUnit(text[next]))
        ++next;
    return next > bodyStart && next < text.size() && text[next] == u';' ? next + 1 : -1;
}

bool isTranslatableAttribute(QStringView name)
{
    // Attributes whose values a reader sees as text; their values may differ between languages.
    static constexpr QStringView names[] = {
        u"abbr",
        u"alt",
        u"aria-description",
        u"aria-label",
        u"aria-placeholder",
        u"aria-roledescription",
        u"aria-valuetext",
        u"label",
        u"placeholder",
        u"summary",
        u"title",
    };
    // Names are matched in any case, so "ALT" counts as "alt".
    return std::any_of(std::begin(names), std::end(names), [name](QStringView translatable) {
        return name.compare(translatable, Qt::CaseInsensitive) == 0;
    });
}

bool isVoidElement(QStringView name)
{
    // Elements that take no closing tag.
    static constexpr QStringView names[] = {
        u"area",  u"base", u"br",   u"col",   u"embed",  u"hr",    u"img",
        u"input", u"link", u"meta", u"param", u"source", u"track", u"wbr",
    };
    return std::any_of(std::begin(names), std::end(names), [name](QStringView element) {
        return name.compare(element, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

QList<MarkupToken> markupIn(QStringView text)
{
    QList<MarkupToken> found;
    qsizetype at = 0;
    while (at < text.size()) {
        const QChar unit = text[at];
        qsizetype end = -1;
        // The kind starts as Entity; readTag sets the kind of any tag it reads, and an entity's
        // text is set only once one is found.
        MarkupToken token{MarkupToken::Kind::Entity, {}, {}};
        if (unit == u'<') {
            end = readTag(text, at, token);
        } else if (unit == u'&') {
            end = entityEnd(text, at);
            if (end > at)
                token.text = text.sliced(at, end - at);
        }
        if (end > at) {
            found.append(token);
            at = end;
        } else {
            // Where nothing starts here, only one unit is skipped, so a "<" that opens no tag
            // cannot hide a tag or entity right after it.
            ++at;
        }
    }
    return found;
}

QString comparedForm(const MarkupToken &token)
{
    // Entities are compared exactly as written.
    if (token.kind == MarkupToken::Kind::Entity)
        return token.text.toString();
    MarkupToken reread{token.kind, {}, {}};
    QList<Attribute> attributes;
    // token.text is a whole tag that readTag accepted once, so reading it again from 0 gives the
    // same attributes.
    readTag(token.text, 0, reread, &attributes);
    QString form = token.kind == MarkupToken::Kind::CloseTag ? u"</"_s : u"<"_s;
    form += token.name;
    for (const Attribute &attribute : std::as_const(attributes)) {
        form += u' ' + attribute.name;
        if (attribute.hasValue) {
            // Translatable values become an ellipsis, so a translated "title" leaves the forms
            // equal while other values, such as an "href", must match. "<a  href='x'>" becomes "<a
            // href=\"x\">".
            form += u"=\""_s +
                    (isTranslatableAttribute(attribute.name) ? u"\u2026"_s
                                                             : attribute.value.toString()) +
                    u'"';
        }
    }
    form += token.kind == MarkupToken::Kind::EmptyTag ? u"/>"_s : u">"_s;
    return form;
}

bool tagsBalanced(const QList<MarkupToken> &tokens)
{
    // The names of tags still open, innermost last.
    QList<QStringView> open;
    for (const MarkupToken &token : tokens) {
        // "<br>" needs no closing tag, and XHTML's "<br></br>" is as good.
        if (token.kind == MarkupToken::Kind::Entity || isVoidElement(token.name))
            continue;
        if (token.kind == MarkupToken::Kind::OpenTag) {
            open.append(token.name);
        } else if (token.kind == MarkupToken::Kind::CloseTag) {
            // A closing tag must match the innermost open one, in any case, so "<b><i></b></i>"
            // fails at "</b>"; empty tags neither open nor close.
            if (open.isEmpty() || open.last().compare(token.name, Qt::CaseInsensitive) != 0)
                return false;
            open.removeLast();
        }
    }
    // Tags left open at the end fail.
    return open.isEmpty();
}

} // namespace Quillet
