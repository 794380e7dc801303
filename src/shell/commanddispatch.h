#pragma once

namespace Quillet {

class Editor;

// The two dispatch tables: which Editor handler a menu command (ids 0 to 16, items and shortcuts
// alike) or a control event (ids 1 and 4 to 8) runs. Ids without a handler give nullptr.
using CommandHandler = void (*)(Editor &);

CommandHandler menuCommandHandler(int id);
CommandHandler controlEventHandler(int id);

// Control ids of the controls whose events are dispatched (the key field is 2, the value field 3).
enum ControlId {
    EntryListId = 1,
    AddButtonId = 4,
    ModifyButtonId = 5,
    DeleteButtonId = 6,
    UpButtonId = 7,
    DownButtonId = 8,
};

} // namespace Quillet
