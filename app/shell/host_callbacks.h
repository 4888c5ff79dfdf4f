#pragma once
// The shell's side of the host-callback table through which the engine reaches the interface.
#include <QString>
#include <string>

namespace cbl::host {

// Unattended: message boxes print to stderr and answer by themselves (an error OK, a question
// No), file questions answer "none". On while a command line is processed, and always when no
// QApplication exists.
void setUnattended(bool on);
bool unattended();

// Fills every slot of panoInterface. Off the GUI thread the slots that touch widgets post their
// work to it, boxes act unattended and cursors are dropped.
void fillHostCallbacks();

// The bitmap dialogs' answer: the chosen path with "/" separators into out (1024 characters
// with the terminating zero) and its folder into remembered. False, nothing changed, for no
// choice or a path that does not fit.
bool takeChosenPath(const QString& chosen, wchar_t* out, std::wstring& remembered);

} // namespace cbl::host
