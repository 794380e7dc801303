#include "languagenames.h"

#include "interfacetext.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

// A region subtag: two letters or three digits ("CA", "419"); a script is four letters.
bool isRegion(QStringView part)
{
    const auto allOf = [part](bool (*test)(QChar)) {
        return std::all_of(part.begin(), part.end(), [test](QChar unit) { return test(unit); });
    };
    return (part.size() == 2 && allOf([](QChar unit) { return unit.isLetter(); })) ||
           (part.size() == 3 && allOf([](QChar unit) { return unit.isDigit(); }));
}

} // namespace

QString languageName(const StringTable &catalogue, QStringView tag)
{
    const QStringList parts = tag.toString().split(QRegularExpression(u"[-_]"_s));
    const QString language = parts.value(0).toLower();
    const QString key = u"LANGUAGE_"_s + language.toUpper();
    const QString named = language.isEmpty() ? QString() : interfaceText(catalogue, key);
    if (named.isEmpty() || named == key) {
        const QString native = QLocale(tag.toString()).nativeLanguageName();
        const bool known = !native.isEmpty() && QLocale(tag.toString()).language() != QLocale::C;
        return known ? u"%1 (%2)"_s.arg(native, tag) : tag.toString();
    }
    // Only a tag of a language and a region is named with the region; a script or a variant is
    // shown as the tag gives it.
    if (parts.size() == 1)
        return named;
    // QLocale falls back to another region for one it has no data of, which must not be named.
    if (const QLocale locale(tag.toString());
        parts.size() == 2 && isRegion(parts[1]) &&
        QLocale::territoryToCode(locale.territory()) == parts[1].toUpper()) {
        if (const QString region = locale.nativeTerritoryName(); !region.isEmpty())
            return u"%1 (%2)"_s.arg(named, region);
    }
    return u"%1 (%2)"_s.arg(named, tag);
}

} // namespace Quillet
