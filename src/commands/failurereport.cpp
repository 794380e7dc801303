/*
 * Builds and shows the one error box every file failure uses, with its title and first line taken
 * from the catalogue.
 */
#include "failurereport.h"

#include "interfacetext.h"
#include "requesters.h"

namespace Quillet {

void reportFailure(Requesters &requesters, const StringTable &catalogue, QStringView textKey,
                   const QString &fileName, const QString &reason)
{
    requesters.showError(interfaceText(catalogue, u"WINDOW_ERROR"),
                         interfaceText(catalogue, textKey) + u'\n' + fileName + u'\n' + reason);
}

} // namespace Quillet
