#pragma once

#include <QString>
#include <QStringView>

namespace Quillet {

class StringTable;

// The name of the language a table's tag ("fr", "fr_CA", "pt-BR") stands for, in the user's own
// language where the catalogue names it ("French", "French (Canada)"); the region, where the tag
// names one, as its own speakers name it. A language the catalogue does not name is shown by its
// own name with the tag ("Kiswahili (sw)"), and a tag nothing knows by the tag alone.
QString languageName(const StringTable &catalogue, QStringView tag);

} // namespace Quillet
