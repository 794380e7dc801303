#include "textcomparisons.h"

#include "bracketbalance.h"
#include "markuptokens.h"
#include "numbertokens.h"
#include "repeatedwords.h"
#include "textsigns.h"
#include "urltokens.h"

#include <QString>
#include <QStringList>

#include <algorithm>

namespace Quillet {

namespace {

// The values of the numbers of `text`, sorted; none without a digit.
QStringList numberValues(QStringView text, TextSigns signs)
{
    QStringList values;
    if (!signs.testFlag(TextSign::Digits))
        return values;
    for (const NumberToken &number : numbersIn(text))
        values.append(number.value);
    values.sort();
    return values;
}

// The runs of digits of the numbers of `text`, as written (in ASCII digits), sorted: what is left
// of a number when every sign in it may be one a language puts there.
QStringList digitRuns(QStringView text)
{
    QStringList runs;
    for (const NumberToken &number : numbersIn(text)) {
        QString run;
        for (const QChar unit : number.text) {
            if (const int digit = unit.digitValue(); digit >= 0) {
                run.append(QChar(u'0' + digit));
            } else if (!run.isEmpty()) {
                runs.append(run);
                run.clear();
            }
        }
        if (!run.isEmpty())
            runs.append(run);
    }
    runs.sort();
    return runs;
}

// Whether the numbers differ: by value, and also digit run by digit run, so that a sign one
// language reads as a decimal point and another as a separator ("10.05 Uhr" for "10:05") is not
// taken for another number.
bool numbersDiffer(QStringView value, QStringView reference, TextSigns ours, TextSigns theirs)
{
    return numberValues(value, ours) != numberValues(reference, theirs) &&
           digitRuns(value) != digitRuns(reference);
}

// Whether each URL and e-mail address of the reference stands in the value as often.
bool keepsUrls(QStringView value, QStringView reference)
{
    QList<QStringView> ours = urlsIn(value);
    QList<QStringView> theirs = urlsIn(reference);
    std::sort(ours.begin(), ours.end());
    std::sort(theirs.begin(), theirs.end());
    return std::includes(ours.cbegin(), ours.cend(), theirs.cbegin(), theirs.cend());
}

bool markupDiffers(QStringView value, QStringView reference)
{
    const QList<MarkupToken> ours = markupIn(value);
    const QList<MarkupToken> theirs = markupIn(reference);
    const auto formsOf = [](const QList<MarkupToken> &tokens) {
        QStringList forms;
        for (const MarkupToken &token : tokens)
            forms.append(comparedForm(token));
        forms.sort();
        return forms;
    };
    return formsOf(ours) != formsOf(theirs) || (tagsBalanced(theirs) && !tagsBalanced(ours));
}

bool tooLong(QStringView value, QStringView reference, const CheckSettings &settings)
{
    return settings.maxRatio > 0 &&
           double(value.size()) > settings.maxRatio * double(reference.size()) + settings.maxExtra;
}

} // namespace

TranslationChecks compareTexts(QStringView value, QStringView reference,
                               const CheckSettings &settings)
{
    const TextSigns ours = signsOf(value);
    const TextSigns theirs = signsOf(reference);
    const TextSigns both = ours | theirs;
    TranslationChecks found;
    found.setFlag(TranslationCheck::Numbers,
                  both.testFlag(TextSign::Digits) && numbersDiffer(value, reference, ours, theirs));
    found.setFlag(TranslationCheck::Urls,
                  theirs.testFlag(TextSign::UrlStart) && !keepsUrls(value, reference));
    found.setFlag(TranslationCheck::Markup,
                  both.testFlag(TextSign::Markup) && markupDiffers(value, reference));
    found.setFlag(TranslationCheck::DoubleSpace,
                  ours.testFlag(TextSign::DoubleSpace) && !theirs.testFlag(TextSign::DoubleSpace));
    found.setFlag(TranslationCheck::Brackets, ours.testFlag(TextSign::Brackets) &&
                                                  !bracketsBalanced(value, settings.language) &&
                                                  bracketsBalanced(reference, {}));
    found.setFlag(TranslationCheck::RepeatedWord,
                  holdsRepeatedWord(value, settings.language) && !holdsRepeatedWord(reference, {}));
    found.setFlag(TranslationCheck::Length, tooLong(value, reference, settings));
    return found;
}

} // namespace Quillet
