#pragma once
// Cursor and error boxes for engine code: only the GUI thread may touch them, every other
// thread stays silent and lets its caller report the failure.
#include <QString>

namespace cbl {

// The thread of the application object; false when there is none.
bool isGuiThread();

// Shows the wait cursor for its lifetime, on the GUI thread of a GUI application only.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool shown_ = false;
};

// Critical box through the host table (slot 9); nothing off the GUI thread or without a host.
void showErrorBox(const QString& text, const QString& title);

} // namespace cbl
