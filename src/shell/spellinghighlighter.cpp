/*
 * Applies a red wavy underline to the spans that the given callback reports for each block, or
 * line, that Qt asks it to highlight.
 */
#include "spellinghighlighter.h"

namespace Quillet {

SpellingHighlighter::SpellingHighlighter(
    QTextDocument *document, std::function<QList<WordSpan>(QStringView line)> unknownWords)
    : QSyntaxHighlighter(document), unknownWords(std::move(unknownWords))
{
    unknownFormat.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    unknownFormat.setUnderlineColor(Qt::red);
}

void SpellingHighlighter::highlightBlock(const QString &text)
{
    // The spans' start and length count from the start of this block, as setFormat expects.
    for (const WordSpan &word : unknownWords(text))
        setFormat(int(word.start), int(word.length), unknownFormat);
}

} // namespace Quillet
