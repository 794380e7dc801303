#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <utility>

namespace Quillet {

// A strict parser for the one JSON shape a table is stored in: an array of objects that each hold
// the string members "key" and "value" exactly once. It decodes strings straight to UTF-16 code
// units, so a \uXXXX escape of a lone surrogate comes back as that very unit (a general JSON
// library would replace it). Input is UTF-8, checked strictly; a leading byte-order mark is
// skipped. The first fault ends the parse with a message that starts with its line and column.
class JsonTableParser
{
public:
    using Entries = QList<std::pair<QString, QString>>;

    explicit JsonTableParser(QByteArrayView data);

    bool parse(Entries &entries);
    const QString &error() const { return errorText; }

private:
    bool parseEntry(QString &key, QString &value);
    bool parseString(QString &text);
    bool parseEscape(QString &text);
    bool parseMultiByteCharacter(QString &text);
    bool expect(char wanted, const char *what);
    void skipWhitespace();
    bool atEnd() const { return position >= data.size(); }
    uchar peek() const { return uchar(data[position]); }

    bool fail(const QString &message) { return failAt(position, message); }
    bool failAt(qsizetype offset, const QString &message);
    // "expected X, found Y" with Y describing what stands at the current position.
    bool failExpecting(const char *what);
    QString describeCurrent() const;

    QByteArrayView data;
    qsizetype position = 0;
    qsizetype textStart = 0; // after the byte-order mark, where line 1 starts
    QString errorText;
};

} // namespace Quillet
