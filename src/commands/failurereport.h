#pragma once

#include <QString>
#include <QStringView>

namespace Quillet {

class Requesters;
class StringTable;

// Tells the user that a file could not be read or written: an error box titled with WINDOW_ERROR,
// whose message is the catalogue's text of `textKey`, the file's name and the reason, each on its
// own line, so that every failure reads alike.
void reportFailure(Requesters &requesters, const StringTable &catalogue, QStringView textKey,
                   const QString &fileName, const QString &reason);

} // namespace Quillet
