#include "textsimilarity.h"

#include <QChar>

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace Quillet {

namespace {

enum class UnitKind : std::uint8_t { Kept, Space, Punctuation };

// What each Latin-1 unit is to the comparison form, and its folded case: nearly every unit of an
// interface text in a Latin script is one, and a table spares asking Unicode's for each.
struct LatinFolding
{
    std::array<UnitKind, 256> kind{};
    std::array<char16_t, 256> folded{};

    LatinFolding()
    {
        for (char32_t unit = 0; unit < 256; ++unit) {
            kind[unit] = QChar::isSpace(unit)   ? UnitKind::Space
                         : QChar::isPunct(unit) ? UnitKind::Punctuation
                                                : UnitKind::Kept;
            folded[unit] = char16_t(QChar::toCaseFolded(unit));
        }
    }
};

// Spreads the units of one script, which lie side by side, over a small table.
std::size_t hashOf(char16_t unit)
{
    return (std::size_t(unit) * 0x9E3779B1U) >> 7;
}

// Beyond Latin-1 white space and punctuation are general categories, read in one lookup.
UnitKind kindOf(char32_t codePoint)
{
    const QChar::Category category = QChar::category(codePoint);
    if (category >= QChar::Separator_Space && category <= QChar::Separator_Paragraph)
        return UnitKind::Space;
    if (category >= QChar::Punctuation_Connector && category <= QChar::Punctuation_Other)
        return UnitKind::Punctuation;
    return UnitKind::Kept;
}

} // namespace

QString similarityForm(QStringView text)
{
    static const LatinFolding latin;
    // Simple case folding never makes a code point longer in UTF-16, so the form fits in the
    // text's length.
    QString form(text.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(form.data());
    char16_t *const start = out;
    bool spaceBefore = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at].unicode();
        char32_t codePoint = unit;
        UnitKind kind;
        if (unit < 256) {
            kind = latin.kind[unit];
        } else {
            if (QChar::isHighSurrogate(unit) && at + 1 < text.size() &&
                text[at + 1].isLowSurrogate())
                codePoint = QChar::surrogateToUcs4(unit, text[++at].unicode());
            kind = kindOf(codePoint);
        }
        if (kind == UnitKind::Space) {
            spaceBefore = true;
            continue;
        }
        if (kind == UnitKind::Punctuation)
            continue;
        if (spaceBefore && out != start)
            *out++ = u' ';
        spaceBefore = false;
        if (unit < 256) {
            *out++ = latin.folded[unit];
            continue;
        }
        const char32_t folded = QChar::toCaseFolded(codePoint);
        if (QChar::requiresSurrogates(folded)) {
            *out++ = QChar::highSurrogate(folded);
            *out++ = QChar::lowSurrogate(folded);
        } else {
            *out++ = char16_t(folded);
        }
    }
    form.truncate(out - start);
    return form;
}

int textSimilarity(QStringView a, QStringView b)
{
    if (a.isEmpty() || b.isEmpty())
        return 0;
    if (a == b)
        return 100;
    const QString formA = similarityForm(a);
    const QString formB = similarityForm(b);
    if (formA.isEmpty() || formB.isEmpty())
        return 0;
    if (formA == formB)
        return 99;
    if (formA.size() > longestComparedText || formB.size() > longestComparedText)
        return 0;
    const qsizetype longer = std::max(formA.size(), formB.size());
    return percentAlike(longer, EditDistance(formA).to(formB, longer));
}

EditDistance::EditDistance(QStringView pattern)
    : length(std::min(pattern.size(), longestComparedText)), words(std::size_t(length + 63) / 64),
      masks(1)
{
    qsizetype others = 0;
    for (qsizetype row = 0; row < length; ++row)
        others += pattern[row].unicode() >= 256 ? 1 : 0;
    if (others > 0)
        otherPlaces.resize(std::bit_ceil(std::size_t(2 * others)));
    for (qsizetype row = 0; row < length; ++row) {
        const char16_t unit = pattern[row].unicode();
        std::uint16_t place = placeOf(unit);
        if (place == 0) {
            place = std::uint16_t(masks.size());
            masks.emplace_back();
            if (unit < 256) {
                latinPlaces[unit] = place;
            } else {
                const std::size_t mask = otherPlaces.size() - 1;
                std::size_t at = hashOf(unit) & mask;
                while (otherPlaces[at].second != 0)
                    at = (at + 1) & mask;
                otherPlaces[at] = {unit, place};
            }
        }
        masks[place][std::size_t(row) / 64] |= std::uint64_t(1) << (row % 64);
    }
}

std::uint16_t EditDistance::placeOf(char16_t unit) const
{
    if (unit < 256)
        return latinPlaces[unit];
    if (otherPlaces.empty())
        return 0;
    const std::size_t mask = otherPlaces.size() - 1;
    for (std::size_t at = hashOf(unit) & mask;; at = (at + 1) & mask) {
        const auto &[held, place] = otherPlaces[at];
        if (place == 0 || held == unit)
            return place;
    }
}

qsizetype EditDistance::to(QStringView text, qsizetype limit) const
{
    const qsizetype columns = text.size();
    if (std::abs(length - columns) > limit)
        return limit + 1;
    if (length == 0 || columns == 0)
        return std::max(length, columns);
    // The vertical differences of the current column, a bit per row of the pattern: plus one in
    // `plus`, minus one in `minus`. The first column counts up from the empty text's 0.
    Bits plus;
    Bits minus{};
    plus.fill(~std::uint64_t(0));
    constexpr std::uint64_t highBit = std::uint64_t(1) << 63;
    const std::uint64_t lastBit = std::uint64_t(1) << ((length - 1) % 64);
    qsizetype score = length; // the distance from the whole pattern to the text read so far
    for (qsizetype column = 0; column < columns; ++column) {
        const Bits &equal = masks[placeOf(text[column].unicode())];
        // The horizontal difference entering each word from above: the top row counts up by one.
        int carry = 1;
        for (std::size_t word = 0; word < words; ++word) {
            const std::uint64_t pv = plus[word];
            const std::uint64_t mv = minus[word];
            const std::uint64_t inPlus = carry > 0 ? 1 : 0;
            const std::uint64_t inMinus = carry < 0 ? 1 : 0;
            const std::uint64_t eq = equal[word] | inMinus;
            const std::uint64_t xv = equal[word] | mv;
            const std::uint64_t xh = (((eq & pv) + pv) ^ pv) | eq;
            std::uint64_t ph = mv | ~(xh | pv);
            std::uint64_t mh = pv & xh;
            const std::uint64_t outBit = word + 1 == words ? lastBit : highBit;
            carry = (ph & outBit) ? 1 : (mh & outBit) ? -1 : 0;
            ph = (ph << 1) | inPlus;
            mh = (mh << 1) | inMinus;
            plus[word] = mh | ~(xv | ph);
            minus[word] = ph & xv;
        }
        score += carry;
        // Each further column moves the score by one at most.
        if (score - (columns - column - 1) > limit)
            return limit + 1;
    }
    return score;
}

} // namespace Quillet
