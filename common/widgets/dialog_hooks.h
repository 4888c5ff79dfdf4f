#pragma once
// The libraries' message boxes and file choosers. Each library that links this keeps its own
// copy; its tests replace the real boxes and choosers here to count and answer them without
// a display.
#include <QString>

#include <functional>

class QWidget;

namespace cbl {

enum class MessageKind {
    critical,    // OK only
    question,    // Yes and No, Yes the default
    warning,     // OK only
    information, // OK only; the text is the library's own markup (links), never user text
};

// The answer is a QMessageBox::StandardButton.
using MessageHook = std::function<int(MessageKind, QWidget* parent, const QString& title,
                                      const QString& text)>;

enum class FileChooserKind { open, save };
// The chosen path, or "" when nothing was chosen.
using FileChooserHook = std::function<QString(FileChooserKind, QWidget* parent, const QString& caption,
                                              const QString& folder, const QString& filter)>;

// An empty hook restores the real one.
void setMessageHook(MessageHook hook);
void setFileChooserHook(FileChooserHook hook);

// A run without a dialog (the command line) has nobody to answer: while one of these is
// alive with on, every message goes to stderr instead of a box and answers by itself, a
// question with No.
class UnattendedMessages {
public:
    explicit UnattendedMessages(bool on);
    ~UnattendedMessages();
    UnattendedMessages(const UnattendedMessages&) = delete;
    UnattendedMessages& operator=(const UnattendedMessages&) = delete;

private:
    bool previous_;
};

// Texts are shown as plain text (but for information): paths in them never become markup.
int showMessage(MessageKind kind, QWidget* parent, const QString& title, const QString& text);
QString chooseFile(FileChooserKind kind, QWidget* parent, const QString& caption, const QString& folder,
                   const QString& filter);

} // namespace cbl
