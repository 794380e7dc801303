#include "importplan.h"

#include "table/stringtable.h"

namespace Quillet {

// Placeholder until the import lands.
int ImportPlan::count(ImportOutcome) const
{
    return 0;
}

bool ImportPlan::changesTable() const
{
    return false;
}

ImportPlan planImport(const StringTable &, const StringTable *, const ExchangeDocument &,
                      const ImportOptions &)
{
    return {};
}

void applyImport(StringTable &, const ImportPlan &)
{}

} // namespace Quillet
