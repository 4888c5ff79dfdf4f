/*
 * Routes message boxes and file choosers through replaceable functions kept in two function-local
 * statics. showMessage first tests the unattended flag, which sends the text to stderr and answers
 * by itself; otherwise the current hook runs, by default a real Qt box. chooseFile goes straight
 * to its hook, whatever the flag says.
 */
#include "common/widgets/dialog_hooks.h"

#include "common/printable_text.h"
#include "common/widgets/file_dialog.h"

#include <QFileDialog>
#include <QMessageBox>

#include <atomic>
#include <cstdio>

namespace cbl {

namespace {

std::atomic<bool> unattendedMessages{false};

int messageToStderr(MessageKind kind, const QString& title, const QString& text)
{
    const QByteArray line = printableText(title + QStringLiteral(": ") + text + QLatin1Char('\n')).toUtf8();
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    std::fflush(stderr);
    // No keeps an unattended run from agreeing to anything.
    return kind == MessageKind::question ? QMessageBox::No : QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(MessageKind kind)
{
    switch (kind) {
    case MessageKind::question:
        return QMessageBox::Question;
    case MessageKind::warning:
        return QMessageBox::Warning;
    case MessageKind::information:
        return QMessageBox::Information;
    case MessageKind::critical:
        // Leaves the switch for the final return, which also covers a value outside the enum.
        break;
    }
    return QMessageBox::Critical;
}

int realMessage(MessageKind kind, QWidget* parent, const QString& title, const QString& text)
{
    const bool question = kind == MessageKind::question;
    QMessageBox box(boxIcon(kind), title, text, question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    parent);
    box.setTextFormat(kind == MessageKind::information ? Qt::RichText : Qt::PlainText);
    box.setDefaultButton(question ? QMessageBox::Yes : QMessageBox::Ok);
    return box.exec();
}

QString realChooser(FileChooserKind kind, QWidget* parent, const QString& caption, const QString& folder,
                    const QString& filter)
{
    if (kind == FileChooserKind::open)
        return TFileDialog::getOpenFileName(parent, caption, folder, filter, nullptr);
    return QFileDialog::getSaveFileName(parent, caption, folder, filter);
}

MessageHook& messageHook()
{
    // Built on first use, so a hook can be set even during static initialisation.
    static MessageHook hook = realMessage;
    return hook;
}

FileChooserHook& chooserHook()
{
    static FileChooserHook hook = realChooser;
    return hook;
}

} // namespace

void setMessageHook(MessageHook hook)
{
    // Calling an empty std::function would throw, so the real box takes its place.
    messageHook() = hook ? std::move(hook) : MessageHook(realMessage);
}

void setFileChooserHook(FileChooserHook hook)
{
    chooserHook() = hook ? std::move(hook) : FileChooserHook(realChooser);
}

// exchange hands back the old value, so objects can nest: an inner one with off inside an outer
// one with on brings the boxes back only until it ends. They must end in reverse order.
UnattendedMessages::UnattendedMessages(bool on) : previous_(unattendedMessages.exchange(on)) {}

UnattendedMessages::~UnattendedMessages() { unattendedMessages = previous_; }

int showMessage(MessageKind kind, QWidget* parent, const QString& title, const QString& text)
{
    // Tested before the hook, so a replaced hook sees no messages while this is on.
    if (unattendedMessages)
        return messageToStderr(kind, title, text);
    return messageHook()(kind, parent, title, text);
}

QString chooseFile(FileChooserKind kind, QWidget* parent, const QString& caption, const QString& folder,
                   const QString& filter)
{
    return chooserHook()(kind, parent, caption, folder, filter);
}

} // namespace cbl
