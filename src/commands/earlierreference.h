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

    // Remembers the translation as it stands now, document number `documentNumber`: a value
    // edited after this follows the new reference and is no longer outdated.
    void rememberTranslation(const StringTable &translation, int documentNumber);
    // Whether the translation remembered is that of document number `documentNumber`, as it
    // stood when the earlier reference or the reference was last taken.
    bool remembersDocument(int documentNumber) const { return remembered == documentNumber; }

    // The earlier reference's file name without its folder; empty while none is set.
    const QString &fileName() const { return name; }
    // What changed since; nothing while none is set.
    const ReferenceChanges &changes() const { return changed; }

private:
    std::unique_ptr<StringTable> table;
    QString name;
    ReferenceChanges changed;
    int remembered = -1; // the document number of the translation remembered; -1: none
};

} // namespace Quillet
