#pragma once
// The hidden debug console that start-up creates as a child of the main window.
class DConsoleDialog;
class QWidget;

namespace cbl::startup {

// Builds the console's form with parent as its parent, leaves it hidden and appends
// DConsoleDialog::init to its first text browser. Owned by parent.
DConsoleDialog* createDebugConsole(QWidget* parent);

} // namespace cbl::startup
