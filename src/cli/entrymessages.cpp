/*
 * Words what a file format would not carry unchanged, and the problems a table shows by itself,
 * for the tool's messages. lossIn first asks the format whether it carries an entry at all, and
 * only when it does not does it name which of the format's key and value troubles each text holds,
 * through describeHeld and troubleName, joined by joinReasons. entriesLostIn and entryProblems
 * walk a table and label each affected entry through entryLabel by its position counted from 1.
 * entryProblems takes its findings from checkTranslation, run with no reference, and orders them
 * per entry.
 */
#include "entrymessages.h"

#include "formats/binaryformat.h"
#include "formats/textformat.h"
#include "table/stringtable.h"
#include "table/textmatch.h"
#include "tools/translationchecks.h"

#include <algorithm>
#include <span>
#include <utility>

namespace Quillet {

namespace {

// What a message calls a text that a format cannot carry.
QString troubleName(QStringView text)
{
    if (text == u"\r")
        return QStringLiteral("a carriage return");
    if (text == u"\n")
        return QStringLiteral("a line feed");
    if (text == u"\\n")
        return QStringLiteral("a backslash-n");
    // A lone U+0000 is named by its code point rather than put in quotes; any other trouble is
    // shown as its own text in quotes, so "}" reads as "\"}\"".
    if (text == nulText)
        return QStringLiteral("U+0000");
    return QStringLiteral("\"") + text + QStringLiteral("\"");
}

// "the key holds "}" and a line feed": the names of those of `troubles` that occur in `text`.
QString describeHeld(QStringView what, QStringView text, std::span<const QStringView> troubles)
{
    QStringList held;
    for (const QStringView trouble : troubles) {
        if (containsText(text, trouble))
            held.append(troubleName(trouble));
    }
    if (held.isEmpty())
        return {};
    // The last name is split off so that several read as "A, B and C". With one name, held is
    // empty after takeLast and that name stands alone. Example: "}" and "\n" both present give
    // "the key holds \"}\" and a line feed".
    const QString last = held.takeLast();
    const QString names =
        held.isEmpty() ? last : held.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    return QStringLiteral("the ") + what.toString() + QStringLiteral(" holds ") + names;
}

QString joinReasons(const QString &first, const QString &second)
{
    // When only one of key or value has a trouble, the other reason is empty and no "; " is added.
    // Two empty reasons give an empty result.
    if (first.isEmpty() || second.isEmpty())
        return first + second;
    return first + QStringLiteral("; ") + second;
}

} // namespace

QString entryLabel(int number, QStringView key)
{
    return QStringLiteral("entry %1 (\"").arg(number) + singleLineText(key) + QStringLiteral("\")");
}

QString lossIn(const FileFormat &format, const StringEntry &entry)
{
    // Nearly every entry is carried: one pass over each text settles it before any naming.
    if (format.carries(entry))
        return {};
    // Key and value are each tested against their own list of troubles, so the result can read
    // "the key holds …; the value holds …".
    return joinReasons(describeHeld(u"key", entry.key, format.keyCannotHold),
                       describeHeld(u"value", entry.value, format.valueCannotHold));
}

QString formatLossText(TranslationCheck check, const StringEntry &entry)
{
    if (check == TranslationCheck::TextFormat)
        return QStringLiteral("would not survive the text exchange format: ") +
               lossIn(textFileFormat, entry);
    return QStringLiteral("would not survive the binary format: ") +
           lossIn(binaryFileFormat, entry);
}

QStringList entriesLostIn(const FileFormat &format, const StringTable &table)
{
    QStringList losses;
    // Every entry is counted, lost or not, so a label's number is the entry's position in table
    // order, starting at 1.
    int number = 0;
    for (const StringEntry &entry : table.entries()) {
        ++number;
        if (const QString loss = lossIn(format, entry); !loss.isEmpty())
            losses.append(entryLabel(number, entry.key) + QStringLiteral(": ") + loss);
    }
    return losses;
}

namespace {

// The line for a finding of the repeated-key, text-format or binary-format check.
QString entryProblem(const TranslationFinding &finding)
{
    const QString label = entryLabel(finding.number, finding.entry->key);
    if (finding.check == TranslationCheck::RepeatedKey)
        return label + QStringLiteral(": the key repeats entry %1").arg(finding.firstNumber);
    return label + u' ' + formatLossText(finding.check, *finding.entry);
}

} // namespace

QStringList entryProblems(const StringTable &table)
{
    QList<TranslationFinding> findings =
        checkTranslation(table, nullptr, {textFileFormat, binaryFileFormat},
                         TranslationCheck::RepeatedKey | TranslationCheck::TextFormat |
                             TranslationCheck::BinaryFormat);
    // The lines of one entry say first what the formats would lose, then that its key repeats.
    const auto place = [](const TranslationFinding &finding) {
        // false sorts before true, so at one entry number the format findings come before the
        // repeated-key one. stable_sort keeps checkTranslation's order among findings with an
        // equal place.
        return std::pair(finding.number, finding.check == TranslationCheck::RepeatedKey);
    };
    std::stable_sort(findings.begin(), findings.end(),
                     [&place](const TranslationFinding &x, const TranslationFinding &y) {
                         return place(x) < place(y);
                     });
    QStringList problems;
    for (const TranslationFinding &finding : std::as_const(findings))
        problems.append(entryProblem(finding));
    return problems;
}

} // namespace Quillet
