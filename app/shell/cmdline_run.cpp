/*
 * Turns the parsed command line into an exit status and the decision whether the program quits.
 * Help comes before errors, so a line with both prints the help and returns success.
 */
#include "app/shell/cmdline.h"

#include "app/shell/exit_status.h"

#include <QFile>

namespace {

// Until the project file can be read: a project begins with "VXPF" and a version byte below 47.
bool looksLikeProject(const std::wstring& path)
{
    QFile file(QString::fromStdWString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(16);
    // The size test guards the read of the fifth byte. The cast matters where char is signed: a
    // byte of 200 would otherwise be negative and pass as below 47.
    return head.size() >= 5 && head.startsWith("VXPF") && static_cast<unsigned char>(head[4]) < 47;
}

} // namespace

int CmdLineProcessor::process(QStringList& args, bool& quit)
{
    const CmdLineRun run = parse(args, looksLikeProject);
    // Dropped only after parse has seen the whole list; removeFirst must not be called on an empty
    // one.
    if (!args.isEmpty())
        args.removeFirst();
    if (run.kind == CmdLineRun::Kind::help) {
        printHelp(run.programPath);
        quit = true;
        return cbl::exitStatus::success;
    }
    quit = run.quit;
    if (!run.errors.isEmpty()) {
        for (const QString& error : run.errors)
            consoleLog(L"%ls", error.toStdWString().c_str());
        quit = true;
        return cbl::exitStatus::commandLineError;
    }
    const bool asksForWork = run.kind == CmdLineRun::Kind::project || !run.inputs.empty()
                             || !run.jpegPath.empty() || !run.viewerPath.empty();
    if (asksForWork) {
        consoleLog(L"command-line runs are not available yet");
        quit = true;
        return cbl::exitStatus::commandLineError;
    }
    return cbl::exitStatus::success;
}
