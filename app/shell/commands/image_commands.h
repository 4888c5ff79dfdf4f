#pragma once
// What the image commands ask of the user through their own dialogs: run modally and return
// the result. Tests answer in place of the user.
class QDialog;

namespace cbl::imageCommands {

// QDialog::exec by default.
extern int (*runDialog)(QDialog* dialog);

} // namespace cbl::imageCommands
