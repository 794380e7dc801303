#include "pofile.h"

#include "table/exchangedocument.h"

namespace Quillet {

// Placeholder until the format lands.
WriteResult writePo(QIODevice &, const ExchangeDocument &)
{
    return WriteResult::failure(WriteFailure::CannotWrite, QStringLiteral("not written yet"));
}

ReadResult readPo(QIODevice &, ExchangeDocument &)
{
    return ReadResult::failure(ReadFailure::NotATable, QStringLiteral("not read yet"));
}

} // namespace Quillet
