/*
 * Turns translation-check findings into report text. checkSummary gives one sentence per check
 * kind, findingDetail the specifics of one finding, and findingKey the key that finding concerns.
 * findingDetail reads the translation's value from finding.entry and the reference's from
 * finding.reference, using an empty string where either pointer is null. It then builds its
 * wording through the helpers in the anonymous namespace, which extract placeholders, numbers,
 * tags, URLs and bracket signs from both texts again rather than taking them from the finding.
 * User texts shown in the wording go through singleLineText.
 */
#include "findingtext.h"

#include "entrymessages.h"
#include "table/stringtable.h"
#include "tools/bracketbalance.h"
#include "tools/markuptokens.h"
#include "tools/normalizationpairs.h"
#include "tools/numbertokens.h"
#include "tools/repeatedwords.h"
#include "tools/texttraits.h"
#include "tools/urltokens.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

QString quoted(QStringView text)
{
    // The quotes are added after singleLineText, so they are never escaped themselves.
    return u"\""_s + singleLineText(text) + u"\""_s;
}

QString placeholderList(QStringView text)
{
    QStringList names;
    for (const QStringView placeholder : placeholdersIn(text))
        names.append(singleLineText(placeholder));
    // Text without placeholders reads "none", so a contrast never ends up as "reference has ;
    // translation has".
    return names.isEmpty() ? u"none"_s : names.join(u", "_s);
}

QString endingName(Ending ending)
{
    // Ending::None breaks out to the shared return after the switch, which also covers any value
    // outside the enumerators.
    switch (ending) {
    case Ending::Colon:
        return u"a colon"_s;
    case Ending::Ellipsis:
        return u"an ellipsis"_s;
    case Ending::Period:
        return u"a period"_s;
    case Ending::Question:
        return u"a question mark"_s;
    case Ending::Exclamation:
        return u"an exclamation mark"_s;
    case Ending::None:
        break;
    }
    return u"no punctuation"_s;
}

QString spacesOf(QStringView text)
{
    // Either run of space may be empty, which shows as "" in the message.
    return u"starts with "_s + quoted(leadingSpace(text)) + u" and ends with "_s +
           quoted(trailingSpace(text));
}

// The parts as written, joined by commas; "none" for no parts.
QString listOf(const QList<QStringView> &parts)
{
    QStringList texts;
    for (const QStringView part : parts)
        texts.append(singleLineText(part));
    return texts.isEmpty() ? u"none"_s : texts.join(u", "_s);
}

QString numberList(QStringView text)
{
    QList<QStringView> numbers;
    for (const NumberToken &number : numbersIn(text))
        numbers.append(number.text);
    return listOf(numbers);
}

QString markupList(QStringView text)
{
    QList<QStringView> tokens;
    for (const MarkupToken &token : markupIn(text))
        tokens.append(token.text);
    return listOf(tokens);
}

QStringList sortedForms(const QList<MarkupToken> &tokens)
{
    QStringList forms;
    for (const MarkupToken &token : tokens)
        forms.append(comparedForm(token));
    forms.sort();
    return forms;
}

// The tags and entities of both; where they are the same, the trouble is the translation's order.
QString markupDetail(QStringView value, QStringView reference)
{
    const QString lists =
        u"reference has "_s + markupList(reference) + u"; translation has "_s + markupList(value);
    // Sorting the compared forms drops their order, so equal lists mean the same tags in another
    // arrangement. For example, "<b>x</b>" against "</b>x<b>" compares equal and gets the balance
    // wording.
    if (sortedForms(markupIn(value)) == sortedForms(markupIn(reference)))
        return u"the reference's tags are balanced, the translation's are not: "_s + lists;
    return lists;
}

// Where the first two spaces in a row of `text` stand: after which few units.
QString doubleSpaceDetail(QStringView text)
{
    constexpr qsizetype shown = 20;
    // Relies on text holding two spaces in a row; findingDetail calls this only for a DoubleSpace
    // finding.
    const qsizetype at = text.indexOf(u"  ");
    // Shows at most the 20 units before the spaces, with a leading ellipsis only when more come
    // before them. With at 25, "…" is followed by units 5 to 24. With at 20 nothing is cut and no
    // ellipsis is added.
    const QString before = (at > shown ? u"\u2026"_s : QString()) + text.first(at).right(shown);
    return u"the translation has two spaces in a row after "_s + quoted(before);
}

QString repeatedWordDetail(QStringView value)
{
    const QList<QStringView> words = repeatedWordsIn(value, {});
    // Read without the translation's language, a repeat its grammar alone allows is not listed.
    if (words.isEmpty())
        return checkSummary(TranslationCheck::RepeatedWord);
    return u"the translation repeats "_s + listOf(words);
}

// "reference has A; translation has B" for two descriptions of the same trait.
QString contrast(const QString &reference, const QString &translation)
{
    return u"reference has "_s + reference + u"; translation has "_s + translation;
}

// The keys of the other entries of a consistency group, each quoted.
QString keyList(const QStringList &keys)
{
    QStringList quotedKeys;
    for (const QString &key : keys)
        quotedKeys.append(quoted(key));
    return quotedKeys.join(u", "_s);
}

QString consistencyDetail(const TranslationFinding &finding)
{
    // A group of different reference texts has no one reference entry.
    if (!finding.reference)
        return u"translation "_s + quoted(finding.entry->value) +
               u" also translates other reference texts at "_s + keyList(finding.names);
    return u"reference "_s + quoted(finding.reference->value) + u" is translated "_s +
           quoted(finding.entry->value) + u" here and otherwise at "_s + keyList(finding.names);
}

} // namespace

QString checkSummary(TranslationCheck check)
{
    // Every enumerator returns inside the switch; the empty string after it is reached only for a
    // value outside them.
    switch (check) {
    case TranslationCheck::Placeholders:
        return u"The translation's placeholders differ from the reference's."_s;
    case TranslationCheck::AccessKeys:
        return u"The translation's number of access keys (&) differs from the reference's."_s;
    case TranslationCheck::Lines:
        return u"The translation's number of lines differs from the reference's."_s;
    case TranslationCheck::Spaces:
        return u"The white space at the start or the end differs from the reference's."_s;
    case TranslationCheck::Ending:
        return u"The closing punctuation differs from the reference's."_s;
    case TranslationCheck::Empty:
        return u"The translation is empty where the reference is not."_s;
    case TranslationCheck::Untranslated:
        return u"The translation equals the reference."_s;
    case TranslationCheck::Missing:
        return u"The translation lacks a key of the reference."_s;
    case TranslationCheck::Obsolete:
        return u"The translation has a key that the reference lacks."_s;
    case TranslationCheck::RepeatedKey:
        return u"An entry repeats the key of an earlier one."_s;
    case TranslationCheck::TextFormat:
        return u"An entry would not come back unchanged from the text exchange format."_s;
    case TranslationCheck::BinaryFormat:
        return u"An entry would not come back unchanged from the binary format."_s;
    case TranslationCheck::Normalization:
        return u"A key is the reference's in another Unicode normalization."_s;
    case TranslationCheck::Outdated:
        return u"The reference changed since the translation was made."_s;
    case TranslationCheck::Numbers:
        return u"The translation's numbers differ from the reference's."_s;
    case TranslationCheck::Urls:
        return u"A URL or an e-mail address of the reference is not in the translation."_s;
    case TranslationCheck::Markup:
        return u"The translation's tags or entities differ from the reference's."_s;
    case TranslationCheck::DoubleSpace:
        return u"The translation has two spaces in a row."_s;
    case TranslationCheck::RepeatedWord:
        return u"The translation has the same word twice in a row."_s;
    case TranslationCheck::Brackets:
        return u"The translation's brackets or quotes are unbalanced."_s;
    case TranslationCheck::Length:
        return u"The translation is much longer than the reference."_s;
    case TranslationCheck::Consistency:
        return u"Translations of the same reference text differ, or of different ones agree."_s;
    case TranslationCheck::Spelling:
        return u"The translation has words the dictionary does not know."_s;
    }
    return {};
}

QString normalizationDetail(QStringView key, QStringView referenceKey)
{
    // Each form is labelled by normalizationName, so two keys that look identical on screen are
    // told apart by their normalization names.
    return u"the reference has this key as "_s + quoted(referenceKey) + u" ("_s +
           normalizationName(referenceKey) + u"), the translation as "_s + quoted(key) + u" ("_s +
           normalizationName(key) + u"): the same text in another Unicode normalization"_s;
}

QStringView findingKey(const TranslationFinding &finding)
{
    // Without a translation entry, the reference's key is used; the finding must have at least one
    // of the two.
    return finding.entry ? finding.entry->key : finding.reference->key;
}

QString findingDetail(const TranslationFinding &finding)
{
    // Null pointers become empty texts, so checks that have only one side compare against ""
    // instead of dereferencing.
    const QString value = finding.entry ? finding.entry->value : QString();
    const QString reference = finding.reference ? finding.reference->value : QString();
    switch (finding.check) {
    case TranslationCheck::Placeholders:
        return contrast(placeholderList(reference), placeholderList(value));
    case TranslationCheck::AccessKeys:
        // contrast prints just the two counts, for example "reference has 1; translation has 0".
        return contrast(QString::number(countsOf(reference).accessKeys),
                        QString::number(countsOf(value).accessKeys));
    case TranslationCheck::Lines:
        return contrast(QString::number(countsOf(reference).lineFeeds) + u" line feeds"_s,
                        QString::number(countsOf(value).lineFeeds));
    case TranslationCheck::Spaces:
        return u"reference "_s + spacesOf(reference) + u"; translation "_s + spacesOf(value);
    case TranslationCheck::Ending:
        return u"reference ends with "_s + endingName(endingOf(reference)) +
               u"; translation ends with "_s + endingName(endingOf(value));
    case TranslationCheck::Empty:
        // The reference is quoted to show what was expected; the empty value itself is not shown.
        return u"the value is empty; reference has "_s + quoted(reference);
    case TranslationCheck::Untranslated:
        return u"the value equals the reference's"_s;
    case TranslationCheck::Missing:
        return u"the reference has this key; the translation lacks it"_s;
    case TranslationCheck::Obsolete:
        return u"the reference lacks this key"_s;
    case TranslationCheck::RepeatedKey:
        // Both are entry positions; the second is the first entry that holds the key.
        return u"entry %1 repeats the key of entry %2"_s.arg(finding.number)
            .arg(finding.firstNumber);
    case TranslationCheck::TextFormat:
    case TranslationCheck::BinaryFormat:
        // Uses the same formatLossText wording as entryProblems, so format losses read alike in
        // check and in the tool's other messages. finding.entry must be set.
        return u"entry %1 "_s.arg(finding.number) + formatLossText(finding.check, *finding.entry);
    case TranslationCheck::Normalization:
        // Dereferences both pointers: a normalization finding pairs a translation key with its
        // reference key.
        return normalizationDetail(finding.entry->key, finding.reference->key);
    case TranslationCheck::Outdated:
        // earlierReference is dereferenced without a test. An Outdated finding carries the
        // reference value as it was when translated, and this compares it with the current one.
        return u"the reference changed from "_s + quoted(*finding.earlierReference) + u" to "_s +
               quoted(reference) + u" since this was translated"_s;
    case TranslationCheck::Consistency:
        return consistencyDetail(finding);
    case TranslationCheck::Numbers:
        return contrast(numberList(reference), numberList(value));
    case TranslationCheck::Urls:
        // urlsIn already yields views, so listOf takes them directly, whereas numbers and markup
        // tokens are first mapped to their text.
        return contrast(listOf(urlsIn(reference)), listOf(urlsIn(value)));
    case TranslationCheck::Markup:
        return markupDetail(value, reference);
    case TranslationCheck::DoubleSpace:
        return doubleSpaceDetail(value);
    case TranslationCheck::RepeatedWord:
        return repeatedWordDetail(value);
    case TranslationCheck::Brackets:
        // Shows only the bracket and quote signs that bracketSignsOf takes from each text, not the
        // texts themselves.
        return u"the reference's brackets and quotes are balanced, the translation's are not: "_s +
               u"reference has "_s + quoted(bracketSignsOf(reference)) + u"; translation has "_s +
               quoted(bracketSignsOf(value));
    case TranslationCheck::Length:
        // The length is in UTF-16 code units, as QString::size counts them: "Größe" is 5, and a
        // character outside the Basic Multilingual Plane counts 2.
        return contrast(QString::number(reference.size()) + u" code units"_s,
                        QString::number(value.size()));
        return checkSummary(finding.check);
    case TranslationCheck::Spelling:
        // The unknown words come from finding.names. They are joined first, and the joined text is
        // then made single-line as a whole.
        return u"unknown words: "_s + singleLineText(finding.names.join(u", "_s));
    }
    return {};
}

} // namespace Quillet
