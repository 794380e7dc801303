#include "worddiff.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>
#include <vector>

namespace Quillet {

namespace {

using Kind = WordChange::Kind;
using Tokens = QList<QStringView>;

struct Step
{
    Kind kind;
    QStringView token;
};

Tokens wordTokens(QStringView text)
{
    Tokens tokens;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        if (end > start)
            tokens.append(text.sliced(start, end - start));
        start = end;
    }
    return tokens;
}

// Walks Myers' furthest reaching paths back from the end: `trace[round]` holds, for each diagonal
// k = x − y from −round to round (at k + round), how far along `earlier` the path of round − 1
// reached.
QList<Step> traceBack(const Tokens &earlier, const Tokens &current,
                      const std::vector<std::vector<qsizetype>> &trace)
{
    QList<Step> steps;
    qsizetype x = earlier.size();
    qsizetype y = current.size();
    for (qsizetype round = qsizetype(trace.size()) - 1; round > 0; --round) {
        const std::vector<qsizetype> &reached = trace[std::size_t(round)];
        const auto at = [&](qsizetype k) {
            return reached[std::size_t(k + round)];
        };
        const qsizetype k = x - y;
        const bool added = k == -round || (k != round && at(k - 1) < at(k + 1));
        const qsizetype fromK = added ? k + 1 : k - 1;
        const qsizetype fromX = at(fromK);
        // The tokens both share after the step, then the step itself.
        const qsizetype snakeStart = added ? fromX : fromX + 1;
        while (x > snakeStart) {
            --x;
            --y;
            steps.append({Kind::Same, earlier[x]});
        }
        if (added)
            steps.append({Kind::Added, current[--y]});
        else
            steps.append({Kind::Removed, earlier[--x]});
    }
    while (x > 0)
        steps.append({Kind::Same, earlier[--x]});
    std::reverse(steps.begin(), steps.end());
    return steps;
}

// The fewest removals and additions that make `current` of `earlier`, in order, with the tokens
// both keep between them; none when that takes more than mostChangedTokens of them.
std::optional<QList<Step>> shortestEdit(const Tokens &earlier, const Tokens &current)
{
    const qsizetype n = earlier.size();
    const qsizetype m = current.size();
    const qsizetype limit = std::min(n + m, mostChangedTokens);
    const qsizetype offset = limit + 1;
    // For each diagonal k (at k + offset): how far along `earlier` a path of this many steps
    // reaches.
    std::vector<qsizetype> furthest(std::size_t(2 * offset + 1), 0);
    std::vector<std::vector<qsizetype>> trace;
    for (qsizetype round = 0; round <= limit; ++round) {
        trace.emplace_back(furthest.begin() + (offset - round),
                           furthest.begin() + (offset + round + 1));
        const auto at = [&](qsizetype k) -> qsizetype & {
            return furthest[std::size_t(k + offset)];
        };
        for (qsizetype k = -round; k <= round; k += 2) {
            qsizetype x =
                (k == -round || (k != round && at(k - 1) < at(k + 1))) ? at(k + 1) : at(k - 1) + 1;
            qsizetype y = x - k;
            while (x < n && y < m && earlier[x] == current[y]) {
                ++x;
                ++y;
            }
            at(k) = x;
            if (x >= n && y >= m)
                return traceBack(earlier, current, trace);
        }
    }
    return std::nullopt;
}

bool isSpace(QStringView token)
{
    return std::all_of(token.begin(), token.end(), [](QChar c) { return c.isSpace(); });
}

void appendPiece(QList<WordChange> &pieces, Kind kind, const QString &text)
{
    if (text.isEmpty())
        return;
    if (!pieces.isEmpty() && pieces.last().kind == kind)
        pieces.last().text += text;
    else
        pieces.append({kind, text});
}

// A change as its pieces. Spaces that both sides start or end with are no part of it: of two
// equally short edits, "[-Don't-]{+Do not+} save" reads better than "[-Don't -]{+Do not +}save".
void appendChange(QList<WordChange> &pieces, const QString &removed, const QString &added)
{
    const qsizetype shorter = std::min(removed.size(), added.size());
    const auto sharedSpace = [&](qsizetype inRemoved, qsizetype inAdded) {
        return removed[inRemoved] == added[inAdded] && removed[inRemoved].isSpace();
    };
    qsizetype lead = 0;
    while (lead < shorter && sharedSpace(lead, lead))
        ++lead;
    qsizetype trail = 0;
    while (lead + trail < shorter &&
           sharedSpace(removed.size() - 1 - trail, added.size() - 1 - trail))
        ++trail;
    appendPiece(pieces, Kind::Same, removed.first(lead));
    appendPiece(pieces, Kind::Removed, removed.sliced(lead, removed.size() - lead - trail));
    appendPiece(pieces, Kind::Added, added.sliced(lead, added.size() - lead - trail));
    appendPiece(pieces, Kind::Same, removed.last(trail));
}

// Runs of steps as pieces: each change's removed words before its added ones, and a space
// between two changes taken into both.
QList<WordChange> piecesOf(const QList<Step> &steps)
{
    QList<WordChange> pieces;
    for (qsizetype at = 0; at < steps.size();) {
        if (steps[at].kind == Kind::Same) {
            appendPiece(pieces, Kind::Same, steps[at++].token.toString());
            continue;
        }
        QString removed;
        QString added;
        while (true) {
            for (; at < steps.size() && steps[at].kind != Kind::Same; ++at)
                (steps[at].kind == Kind::Removed ? removed : added) += steps[at].token;
            const bool joined = at + 1 < steps.size() && isSpace(steps[at].token) &&
                                steps[at + 1].kind != Kind::Same;
            if (!joined)
                break;
            removed += steps[at].token;
            added += steps[at].token;
            ++at;
        }
        appendChange(pieces, removed, added);
    }
    return pieces;
}

} // namespace

QList<WordChange> diffWords(QStringView earlier, QStringView current)
{
    if (const std::optional<QList<Step>> steps =
            shortestEdit(wordTokens(earlier), wordTokens(current)))
        return piecesOf(*steps);
    QList<WordChange> whole;
    appendPiece(whole, Kind::Removed, earlier.toString());
    appendPiece(whole, Kind::Added, current.toString());
    return whole;
}

} // namespace Quillet
