#include "urltokens.h"

#include <QChar>

#include <algorithm>

namespace Quillet {

namespace {

bool isAsciiLetter(QChar unit)
{
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}

bool isSchemeUnit(QChar unit)
{
    return isAsciiLetter(unit) || (unit >= u'0' && unit <= u'9') || unit == u'+' || unit == u'-' ||
           unit == u'.';
}

// A unit that ends a URL: white space, and the signs that stand around one in prose or markup.
bool endsUrl(QChar unit)
{
    constexpr QStringView ends = u"<>\"'`\u00AB\u00BB\u201C\u201D\u201E\u2018\u201A\u2039";
    return unit.isSpace() || ends.contains(unit);
}

bool isMailLocalUnit(QChar unit)
{
    constexpr QStringView signs = u"._%+-";
    return unit.isLetterOrNumber() || signs.contains(unit);
}

bool isDomainUnit(QChar unit)
{
    return unit.isLetterOrNumber() || unit == u'.' || unit == u'-';
}

// Where a URL that runs to `end` ends once the punctuation after it is left out.
qsizetype withoutClosingPunctuation(QStringView text, qsizetype start, qsizetype end)
{
    constexpr QStringView closing = u".,;:!?)]}\u2019\u203A\u3002";
    while (end > start && closing.contains(text[end - 1])) {
        if (text[end - 1] == u')') {
            const QStringView url = text.sliced(start, end - start);
            if (url.count(u'(') >= url.count(u')'))
                break;
        }
        --end;
    }
    return end;
}

// The start of the scheme whose "://" stands at `at`, or -1 when no scheme ends there.
qsizetype schemeStart(QStringView text, qsizetype at)
{
    qsizetype start = at;
    while (start > 0 && isSchemeUnit(text[start - 1]))
        --start;
    // A scheme starts with a letter; signs before it ("x.https://") stay outside.
    while (start < at && !isAsciiLetter(text[start]))
        ++start;
    return start < at ? start : -1;
}

qsizetype urlEnd(QStringView text, qsizetype from)
{
    qsizetype end = from;
    while (end < text.size() && !endsUrl(text[end]))
        ++end;
    return end;
}

struct Span
{
    qsizetype start;
    qsizetype end;
};

// The URLs: each "://" with a scheme before it, and each "www." at the start of a word.
QList<Span> urlSpans(QStringView text)
{
    QList<Span> spans;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype scheme = text.indexOf(u"://", at);
        const qsizetype www = text.indexOf(u"www.", at, Qt::CaseInsensitive);
        if (scheme < 0 && www < 0)
            break;
        qsizetype start = -1;
        qsizetype next;
        if (scheme >= 0 && (www < 0 || scheme < www)) {
            start = schemeStart(text, scheme);
            next = scheme + 3;
        } else {
            if (www == 0 || !text[www - 1].isLetterOrNumber())
                start = www;
            next = www + 4;
        }
        if (start < 0) {
            at = next;
            continue;
        }
        const qsizetype end = withoutClosingPunctuation(text, start, urlEnd(text, next));
        if (end > next)
            spans.append({start, end});
        at = std::max(end, next);
    }
    return spans;
}

// The e-mail address around the "@" at `at`; its start is -1 when there is none.
Span mailAround(QStringView text, qsizetype at)
{
    qsizetype start = at;
    while (start > 0 && isMailLocalUnit(text[start - 1]))
        --start;
    while (start < at && text[start] == u'.')
        ++start;
    qsizetype end = at + 1;
    while (end < text.size() && isDomainUnit(text[end]))
        ++end;
    while (end > at + 1 && (text[end - 1] == u'.' || text[end - 1] == u'-'))
        --end;
    const QStringView domain = text.sliced(at + 1, end - at - 1);
    const qsizetype dot = domain.lastIndexOf(u'.');
    if (start == at || dot <= 0 || dot + 1 >= domain.size())
        return {-1, at + 1};
    return {start, end};
}

} // namespace

QList<QStringView> urlsIn(QStringView text)
{
    QList<QStringView> found;
    const QList<Span> urls = urlSpans(text);
    qsizetype at = 0;
    for (auto url = urls.begin();; ++url) {
        // The e-mail addresses between the URLs: an "@" within a URL is the URL's.
        const qsizetype limit = url == urls.end() ? text.size() : url->start;
        while (true) {
            const qsizetype sign = text.indexOf(u'@', at);
            if (sign < 0 || sign >= limit)
                break;
            const Span mail = mailAround(text, sign);
            if (mail.start >= at) {
                found.append(text.sliced(mail.start, mail.end - mail.start));
                at = mail.end;
            } else {
                at = sign + 1;
            }
        }
        if (url == urls.end())
            break;
        found.append(text.sliced(url->start, url->end - url->start));
        at = url->end;
    }
    return found;
}

} // namespace Quillet
