#pragma once

#include "tools/referencechanges.h"

#include <QString>

#include <memory>

namespace Quillet {

class StringTable;

// The reference as it was when the translation was made, beside the current one: what changed in
// the reference since, and so which translations are outdated. It is held for the run like the
// reference, never saved and no part of the document, and goes with the reference.
class EarlierReference
{
public:
    EarlierReference();
    ~EarlierReference();

    bool isSet() const { return table != nullptr; }
    // Takes `earlier`, read from the file `fileName`, and compares it with `current`.
    void set(std::unique_ptr<StringTable> earlier, const QString &fileName,
             const StringTable &current);
    // After the reference changed: what changed is worked out again against `current`.
    void compareWith(const StringTable &current);
    void drop();

    // The earlier reference's file name without its folder; empty while none is set.
    const QString &fileName() const { return name; }
    // What changed since; nothing while none is set.
    const ReferenceChanges &changes() const { return changed; }

private:
    std::unique_ptr<StringTable> table;
    QString name;
    ReferenceChanges changed;
};

} // namespace Quillet
