#include "normalizationpairs.h"

#include "keyindex.h"
#include "table/stringtable.h"

#include <QHash>

namespace Quillet {

namespace {

QString composed(QStringView text)
{
    return text.toString().normalized(QString::NormalizationForm_C);
}

} // namespace

QList<NormalizationPair> keysInOtherNormalization(const StringTable &table,
                                                  const StringTable &reference)
{
    return keysInOtherNormalization(table, KeyIndex(table), reference, KeyIndex(reference));
}

QList<NormalizationPair> keysInOtherNormalization(const StringTable &table, const KeyIndex &own,
                                                  const StringTable &reference,
                                                  const KeyIndex &theirs)
{
    // The reference's keys that the table lacks, by their composed form. Only keys without an
    // exact match are normalized, so a translation in step with its reference costs no more.
    QHash<QString, const StringEntry *> lackedByComposedForm;
    for (const StringEntry &entry : reference.entries()) {
        if (theirs.isFirst(entry) && !own.contains(entry.key))
            lackedByComposedForm.insert(composed(entry.key), &entry);
    }
    QList<NormalizationPair> pairs;
    if (lackedByComposedForm.isEmpty())
        return pairs;
    for (const StringEntry &entry : table.entries()) {
        if (!own.isFirst(entry) || theirs.contains(entry.key))
            continue;
        // Taken out once paired, so no reference key pairs twice.
        if (const StringEntry *match = lackedByComposedForm.take(composed(entry.key)))
            pairs.append(NormalizationPair{&entry, match});
    }
    return pairs;
}

QString normalizationName(QStringView text)
{
    const QString whole = text.toString();
    if (whole.normalized(QString::NormalizationForm_C) == whole)
        return QStringLiteral("NFC");
    if (whole.normalized(QString::NormalizationForm_D) == whole)
        return QStringLiteral("NFD");
    return QStringLiteral("neither NFC nor NFD");
}

} // namespace Quillet
