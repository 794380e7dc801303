#include "xlsxfile.h"

#include "table/exchangedocument.h"

namespace Quillet {

// Placeholder until the format lands.
WriteResult writeXlsx(QIODevice &, const ExchangeDocument &)
{
    return WriteResult::failure(WriteFailure::CannotWrite, QStringLiteral("not written yet"));
}

ReadResult readXlsx(QIODevice &, ExchangeDocument &)
{
    return ReadResult::failure(ReadFailure::NotATable, QStringLiteral("not read yet"));
}

} // namespace Quillet
