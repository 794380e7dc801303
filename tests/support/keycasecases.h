#pragma once

namespace Quillet {

// The key field's case modes as typing meets them, a case table that the key field's own tests and
// the window's tests both run. Adds the columns "mode" (KeyCase), "shown", "typed" and "result"
// (QString): what the field holds after `typed` is typed at the end of `shown` in `mode`.
void addKeyCaseTypingCases();

} // namespace Quillet
