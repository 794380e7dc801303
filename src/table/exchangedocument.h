#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Quillet {

// Where an entry stands when it goes out to a translator: it still needs a translation (missing,
// empty or equal to the reference), a check finds a problem in it, or it is done.
enum class ExchangeStatus { NeedsWork, Problem, Done };

// One entry as it travels to a translator's tool and back: the key, the reference's value as the
// source, the translation as it stands (empty when the table lacks the key) and, going out, what
// the checks found in it, for the translator to read. Readers fill the key, the source and the
// translation; what the status and notes of an incoming file say is not trusted.
struct ExchangeUnit
{
    QString key;
    QString source;
    QString translation;
    ExchangeStatus status = ExchangeStatus::NeedsWork;
    QStringList notes;
};

// What an exchange file (XLIFF, PO, CSV or XLSX) holds: the languages of the source and the
// translation as language tags ("en", "fr-CA"; empty when unknown) and the units in file order.
struct ExchangeDocument
{
    QString sourceLanguage;
    QString targetLanguage;
    QList<ExchangeUnit> units;
};

// The status as the exchange files write it: "needs-work", "problem" or "done".
inline QString exchangeStatusName(ExchangeStatus status)
{
    switch (status) {
    case ExchangeStatus::NeedsWork:
        return QStringLiteral("needs-work");
    case ExchangeStatus::Problem:
        return QStringLiteral("problem");
    case ExchangeStatus::Done:
        break;
    }
    return QStringLiteral("done");
}

} // namespace Quillet
