/*
 * Loads an earlier JSON report of check --against into a set and answers whether a finding of this
 * run is in it. read parses the whole file, requires an array whose items each name a file, a key
 * and a known check, and stores each item as one string made by findingId. contains makes the same
 * string from a finding of the current run, so both sides must go through findingId to match.
 */
#include "baseline.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

// The key comes last: a file name and a check name never hold U+0000, a key may.
QString findingId(const QString &file, QStringView check, QStringView key)
{
    // cleanPath makes "./fr.txt" and "fr.txt" the same id. File "./fr.txt", check "length" and key
    // "k" give "fr.txt", U+0000, "length", U+0000, "k".
    return QDir::cleanPath(file) + u'\0' + check + u'\0' + key;
}

} // namespace

bool Baseline::read(const QString &path, QString &problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = file.errorString();
        return false;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        problem =
            u"not JSON: "_s + error.errorString() + u" at byte "_s + QString::number(error.offset);
        return false;
    }
    if (!document.isArray()) {
        problem = u"not a report of check --against --format json (an array of findings)"_s;
        return false;
    }
    // Cleared once the document parsed as an array, so a second read keeps only the second
    // report's findings.
    findings.clear();
    for (const QJsonValue &value : document.array()) {
        // An item that is not an object becomes an empty object; its missing fields fail the test
        // below.
        const QJsonObject finding = value.toObject();
        const QJsonValue name = finding.value(u"file"_s);
        const QJsonValue check = finding.value(u"check"_s);
        const QJsonValue key = finding.value(u"key"_s);
        // The check must only be a known name. The name string, not its flag, goes into the id, so
        // contains must rebuild it with translationCheckName to match.
        if (!name.isString() || !key.isString() || !translationCheckNamed(check.toString())) {
            problem = u"a finding without a file, a key or a known check"_s;
            return false;
        }
        // A finding listed twice is stored once.
        findings.insert(findingId(name.toString(), check.toString(), key.toString()));
    }
    return true;
}

bool Baseline::contains(const QString &file, QStringView key, TranslationCheck check) const
{
    return findings.contains(findingId(file, translationCheckName(check), key));
}

} // namespace Quillet
