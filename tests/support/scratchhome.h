#pragma once

class QTemporaryDir;

namespace Quillet {

// Points HOME and XDG_CONFIG_HOME into `folder`, so that what Qt keeps for the user, such as the
// file requester's last folder and view, is written there instead of into the real home folder.
void keepUserSettingsIn(const QTemporaryDir &folder);

} // namespace Quillet
