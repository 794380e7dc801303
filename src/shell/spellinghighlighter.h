#pragma once

#include "tools/spellingwords.h"

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <functional>

class QTextDocument;

namespace Quillet {

// Underlines with a red wavy line the words of a field's text that the dictionary does not know,
// one line (a block of the document) at a time: Qt works out again only the lines an edit
// touches, so typing asks the dictionary, which remembers its answers, for one line's words.
class SpellingHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    // `unknownWords` gives the unknown words of a line of text.
    SpellingHighlighter(QTextDocument *document,
                        std::function<QList<WordSpan>(QStringView line)> unknownWords);

protected:
    void highlightBlock(const QString &text) override;

private:
    std::function<QList<WordSpan>(QStringView)> unknownWords;
    QTextCharFormat unknownFormat;
};

} // namespace Quillet
