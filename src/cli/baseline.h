#pragma once

#include "tools/translationchecks.h"

#include <QSet>
#include <QString>

namespace Quillet {

// The findings of an earlier check --against, known and accepted for now: a report written with
// --format json (or --write-baseline). A finding is known when one there has the same file, key
// and check; the file is compared as named, "./fr.txt" and "fr.txt" alike.
class Baseline
{
public:
    // Reads the report at `path`; false, with what is wrong in `problem`, when it cannot be read
    // or is not such a report.
    bool read(const QString &path, QString &problem);
    bool contains(const QString &file, QStringView key, TranslationCheck check) const;

private:
    QSet<QString> findings; // each as the file, the check and the key, apart by U+0000
};

} // namespace Quillet
