/*
 * Drives a headless Chromium through two pipes with the DevTools protocol. start() spawns the
 * browser with its own profile folder and process group and attaches to one page; from then on
 * command() sends a numbered JSON message and reads until the answer with that number arrives.
 * Events met on the way go to handleEvent(), which tracks page loads and collects page errors.
 * There is no reader thread, so events are noticed only while a command or navigate() is waiting.
 * stop() ends the processes and removes the profile.
 */
#include "headless_browser.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace vxtest {

namespace {

// Moves a descriptor above the ones the browser expects (3 and 4), close-on-exec.
int highFd(int fd)
{
    // pipe() may well return 3 to 6. Placing one end on 3 in the child could then overwrite
    // another that is still needed, so all ends are first moved to 10 or higher.
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 10);
    ::close(fd);
    return moved;
}

bool ignoredFailure(const QString& text, const QString& url)
{
    // Tiles outside a partial panorama are missing on purpose; outside hosts are blocked.
    return url.contains(QLatin1String("_tiles/")) || url.endsWith(QLatin1String("/favicon.ico")) ||
           text.contains(QLatin1String("ERR_NAME_NOT_RESOLVED")) || text.contains(QLatin1String("~NOTFOUND"));
}

} // namespace

std::string HeadlessBrowser::findChromium()
{
    const char* path = std::getenv("PATH");
    const std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    // The <= lets an empty last entry through: for "/bin:" the second round starts at 5, the
    // length, and looks in the current folder, as an empty PATH entry means.
    while (start <= dirs.size()) {
        const size_t end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::string candidate = (dir.empty() ? "." : dir) + "/chromium";
        struct stat st {};
        // Folders can carry the execute bit as well, so access() alone would not be enough.
        if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return {};
}

HeadlessBrowser::~HeadlessBrowser() { stop(); }

bool HeadlessBrowser::start(std::string& error) { return start(error, {}); }

bool HeadlessBrowser::start(std::string& error, const std::vector<std::string>& extraSwitches)
{
    const std::string exe = findChromium();
    if (exe.empty()) {
        error = "chromium not found";
        return false;
    }
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vx_chromium_XXXXXX";
    if (!::mkdtemp(&pattern[0])) {
        error = "no temporary folder for the browser profile";
        return false;
    }
    // Recorded at once, so that stop() removes the folder even when a later step fails.
    profile_ = QString::fromStdString(pattern);

    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) {
        error = "pipe failed";
        return false;
    }
    // Names follow the browser's view: it reads from "in" and writes to "out", so this side keeps
    // the opposite ends.
    const int childRead = highFd(in[0]), parentWrite = highFd(in[1]);
    const int parentRead = highFd(out[0]), childWrite = highFd(out[1]);

    std::vector<std::string> args = {
        exe,
        "--headless=new",
        "--remote-debugging-pipe",
        "--user-data-dir=" + pattern,
        "--no-first-run",
        "--no-default-browser-check",
        "--window-size=1024,640",
        "--use-angle=swiftshader",
        "--enable-unsafe-swiftshader",
        "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
        // Without these the browser keeps calling outside hosts the machine cannot reach.
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--disable-quic",
        "--disable-background-timer-throttling",
        "--disable-renderer-backgrounding",
        "--disable-backgrounding-occluded-windows",
        "--hide-scrollbars",
        "--mute-audio",
        "about:blank",
    };
    // Inserted before the last argument, because the page address has to stay at the end, after
    // the switches.
    if (!gpuCompositing_)
        args.insert(args.end() - 1, "--disable-gpu-compositing");
    args.insert(args.end() - 1, extraSwitches.begin(), extraSwitches.end());
    if (::geteuid() == 0)
        args.insert(args.begin() + 1, "--no-sandbox"); // the sandbox refuses to run as root
    // These pointers refer to the strings in args, so args must not change any more before the
    // spawn.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);

    const std::string log = pattern + "/browser.log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The browser reads commands from descriptor 3 and writes answers to 4. The copies made by
    // dup2 lose close-on-exec, so they survive into the browser while the high originals do not.
    posix_spawn_file_actions_adddup2(&actions, childRead, 3);
    posix_spawn_file_actions_adddup2(&actions, childWrite, 4);
    // The log has to be opened as standard output first; the next action then copies it to
    // standard error.
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    // The browser's own temporary files (its singleton socket among them, which it leaves
    // behind when it is stopped) go into the profile, which stop() removes.
    std::vector<std::string> env = {"TMPDIR=" + pattern};
    // An inherited TMPDIR is dropped, since with two entries of that name it would be open which
    // one counts.
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "TMPDIR=", 7) != 0)
            env.push_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(&e[0]);
    envp.push_back(nullptr);
    // A process group of its own, so that stop() can end the helpers that outlive the browser
    // (a renderer writing into the profile would bring it back after its removal).
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 means a new group whose id is the child's own pid, which is what lets stop() address
    // it as -pid_.
    posix_spawnattr_setpgroup(&attributes, 0);
    const int rc = ::posix_spawn(&pid, exe.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    // The child's pipe ends are closed on this side too. As long as this process held the writing
    // end, a browser that died would never show up as end of file in readMessage().
    posix_spawn_file_actions_destroy(&actions);
    ::close(childRead);
    ::close(childWrite);
    // posix_spawn() returns the error number itself. The members are set only after this check, so
    // a failed spawn leaves stop() no process to end.
    if (rc != 0) {
        ::close(parentRead);
        ::close(parentWrite);
        error = "cannot start chromium";
        return false;
    }
    pid_ = pid;
    toBrowser_ = parentWrite;
    fromBrowser_ = parentRead;

    // The browser answers once it is up; then one page of our own, attached flat.
    const QJsonObject version = command(QStringLiteral("Browser.getVersion"), {}, kWaitLimitMs, false);
    if (version.contains(QLatin1String("error"))) {
        error = "chromium did not answer: " + QJsonDocument(version).toJson(QJsonDocument::Compact).toStdString();
        stop();
        return false;
    }
    // This and the attach command go to the browser itself (last argument false), as there is no
    // page session yet.
    const QJsonObject target = command(QStringLiteral("Target.createTarget"),
                                       {{"url", "about:blank"}}, kWaitLimitMs, false);
    const QString targetId = target.value(QLatin1String("targetId")).toString();
    const QJsonObject attached = command(QStringLiteral("Target.attachToTarget"),
                                         {{"targetId", targetId}, {"flatten", true}}, kWaitLimitMs, false);
    session_ = attached.value(QLatin1String("sessionId")).toString();
    // Covers a failure of either step: without a target id the attach fails as well and no session
    // id comes back. The message therefore holds both answers.
    if (session_.isEmpty()) {
        error = "cannot attach to the page: " +
                QJsonDocument(target).toJson(QJsonDocument::Compact).toStdString() +
                QJsonDocument(attached).toJson(QJsonDocument::Compact).toStdString();
        stop();
        return false;
    }
    // The browser sends the events of a domain only after it is enabled. handleEvent() depends on
    // these three for page loads, exceptions, console errors and log entries.
    for (const char* domain : {"Page.enable", "Runtime.enable", "Log.enable"})
        command(QLatin1String(domain));
    // With a scale factor of 1, a CSS pixel in the mouse calls is one pixel in screenshot().
    command(QStringLiteral("Emulation.setDeviceMetricsOverride"),
            {{"width", 1024}, {"height", 640}, {"deviceScaleFactor", 1}, {"mobile", false}});
    command(QStringLiteral("Emulation.setFocusEmulationEnabled"), {{"enabled", true}});
    return true;
}

// May be called repeatedly, and after a start() that failed halfway: each part runs only if its
// member is set, and resets it.
void HeadlessBrowser::stop()
{
    if (toBrowser_ >= 0)
        ::close(toBrowser_);
    if (fromBrowser_ >= 0)
        ::close(fromBrowser_);
    toBrowser_ = fromBrowser_ = -1;
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        bool ended = false;
        // Gives the browser up to 100 * 20 ms = 2 s to end by itself before it is killed. Waiting
        // for the pid also collects it, so no zombie remains.
        for (int i = 0; i < 100 && !ended; ++i) {
            ended = ::waitpid(pid_, &status, WNOHANG) == pid_;
            if (!ended)
                ::usleep(20000);
        }
        if (!ended) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
        }
        ::kill(-pid_, SIGKILL); // whatever of its group is left
        pid_ = -1;
    }
    if (!profile_.isEmpty()) {
        QDir(profile_).removeRecursively();
        profile_.clear();
    }
}

bool HeadlessBrowser::send(const QJsonObject& message)
{
    if (toBrowser_ < 0)
        return false;
    QByteArray bytes = QJsonDocument(message).toJson(QJsonDocument::Compact);
    // A zero byte ends each message on the pipe; readMessage() splits the incoming bytes at the
    // same mark.
    bytes.append('\0');
    const char* p = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        // write() may take only part of the bytes, so the loop goes on from where it stopped.
        const ssize_t n = ::write(toBrowser_, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= size_t(n);
    }
    return true;
}

// Takes the next message out of buffer_, reading more when it holds no complete one. Returns false
// on a timeout or when the browser is gone; bytes of an unfinished message stay in buffer_ for the
// next call.
bool HeadlessBrowser::readMessage(int timeoutMs, QJsonObject& message)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        const int nul = buffer_.indexOf('\0');
        if (nul >= 0) {
            // Text that is not a JSON object becomes an empty one, which callers then treat as an
            // event without a name.
            message = QJsonDocument::fromJson(buffer_.left(nul)).object();
            buffer_.remove(0, nul + 1);
            return true;
        }
        // Checked after the buffer, so a message already received is delivered even with no time
        // left. Recomputing the rest each round keeps interruptions and partial reads from
        // stretching the limit.
        const int left = timeoutMs - int(timer.elapsed());
        if (left <= 0 || fromBrowser_ < 0)
            return false;
        pollfd p{fromBrowser_, POLLIN, 0};
        const int r = ::poll(&p, 1, left);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        char chunk[65536];
        const ssize_t n = ::read(fromBrowser_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) { // the browser went away
            ::close(fromBrowser_);
            // Makes later calls fail at once instead of polling a closed descriptor.
            fromBrowser_ = -1;
            return false;
        }
        buffer_.append(chunk, int(n));
    }
}

QJsonObject HeadlessBrowser::waitForAnswer(int id, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        QJsonObject m;
        if (!readMessage(timeoutMs - int(timer.elapsed()), m))
            return {{"error", QStringLiteral("no answer")}};
        // Events carry no id and read as -1. A late answer to a command that timed out has a
        // different id; it goes to handleEvent(), which ignores it because it names no method.
        if (m.value(QLatin1String("id")).toInt(-1) == id) {
            // Refusals by the browser are returned under the same "error" key as a timeout or a
            // failed send, so callers have one key to test.
            if (m.contains(QLatin1String("error")))
                return {{"error", m.value(QLatin1String("error"))}};
            return m.value(QLatin1String("result")).toObject();
        }
        handleEvent(m);
    }
}

QJsonObject HeadlessBrowser::command(const QString& method, const QJsonObject& params, int timeoutMs, bool toPage)
{
    const int id = nextId_++;
    QJsonObject message{{"id", id}, {"method", method}, {"params", params}};
    // The session id directs the message to the attached page; without it the browser itself
    // handles the command.
    if (toPage && !session_.isEmpty())
        message.insert(QStringLiteral("sessionId"), session_);
    if (!send(message))
        return {{"error", QStringLiteral("browser not running")}};
    return waitForAnswer(id, timeoutMs);
}

void HeadlessBrowser::handleEvent(const QJsonObject& m)
{
    const QString method = m.value(QLatin1String("method")).toString();
    const QJsonObject p = m.value(QLatin1String("params")).toObject();
    if (method == QLatin1String("Page.loadEventFired")) {
        loaded_ = true;
        // Remembers which document this load belongs to, so that navigate() does not take the late
        // load event of the previous page for the new one.
        loadedLoader_ = mainLoader_;
    } else if (method == QLatin1String("Page.frameNavigated")) {
        const QJsonObject frame = p.value(QLatin1String("frame")).toObject();
        // Frames inside the page have a parent; only the top frame's loader may count as the
        // page's.
        if (!frame.contains(QLatin1String("parentId")))
            mainLoader_ = frame.value(QLatin1String("loaderId")).toString();
    } else if (method == QLatin1String("Runtime.exceptionThrown")) {
        const QJsonObject d = p.value(QLatin1String("exceptionDetails")).toObject();
        problems_ << QStringLiteral("exception: ") + d.value(QLatin1String("text")).toString() + QLatin1Char(' ') +
                         d.value(QLatin1String("exception")).toObject().value(QLatin1String("description")).toString();
    } else if (method == QLatin1String("Runtime.consoleAPICalled")) {
        if (p.value(QLatin1String("type")).toString() != QLatin1String("error"))
            return;
        QStringList parts;
        for (const QJsonValue& a : p.value(QLatin1String("args")).toArray()) {
            const QJsonObject o = a.toObject();
            // Plain values arrive as "value"; objects such as an Error have just a description.
            parts << (o.contains(QLatin1String("value")) ? o.value(QLatin1String("value")).toVariant().toString()
                                                         : o.value(QLatin1String("description")).toString());
        }
        problems_ << QStringLiteral("console error: ") + parts.join(QLatin1Char(' '));
    } else if (method == QLatin1String("Log.entryAdded")) {
        const QJsonObject e = p.value(QLatin1String("entry")).toObject();
        if (e.value(QLatin1String("level")).toString() != QLatin1String("error"))
            return;
        const QString text = e.value(QLatin1String("text")).toString();
        const QString url = e.value(QLatin1String("url")).toString();
        // Network failures are all kept here, including those that ignoredFailure() holds back
        // from problems_.
        if (e.value(QLatin1String("source")).toString() == QLatin1String("network"))
            failedRequests_ << text + QLatin1Char(' ') + url;
        if (!ignoredFailure(text, url))
            problems_ << QStringLiteral("log error: ") + text + QLatin1Char(' ') + url;
    }
}

bool HeadlessBrowser::navigate(const QString& url, int timeoutMs)
{
    // Reset before the command, because the load event may already be handled while command()
    // waits for its answer.
    loaded_ = false;
    const QJsonObject r = command(QStringLiteral("Page.navigate"), {{"url", url}}, timeoutMs);
    // An address that cannot be opened still gets a regular answer, with the reason in errorText.
    if (r.contains(QLatin1String("error")) || r.contains(QLatin1String("errorText")))
        return false;
    // A navigation within the document has no loader of its own: any load event ends it.
    const QString loader = r.value(QLatin1String("loaderId")).toString();
    QElapsedTimer timer;
    timer.start();
    // If the event came in during the command, the condition is already met and the loop does not
    // run. Otherwise the wait has a timeoutMs of its own, on top of the time the command took.
    while (loader.isEmpty() ? !loaded_ : loadedLoader_ != loader) {
        QJsonObject m;
        if (!readMessage(timeoutMs - int(timer.elapsed()), m))
            return false;
        handleEvent(m);
    }
    return true;
}

// Runs the expression in the page. A promise is awaited and its result returned, and the value is
// copied out as JSON. On failure the result is a null value, which the expression can also yield,
// so callers that must tell the two apart need the error argument.
QJsonValue HeadlessBrowser::evaluate(const QString& expression, QString* error, int timeoutMs)
{
    const QJsonObject r = command(QStringLiteral("Runtime.evaluate"),
                                  {{"expression", expression}, {"awaitPromise", true}, {"returnByValue", true}},
                                  timeoutMs);
    QString failure;
    if (r.contains(QLatin1String("error")))
        failure = QJsonDocument(r).toJson(QJsonDocument::Compact);
    else if (r.contains(QLatin1String("exceptionDetails"))) {
        const QJsonObject d = r.value(QLatin1String("exceptionDetails")).toObject();
        failure = d.value(QLatin1String("exception")).toObject().value(QLatin1String("description")).toString();
        if (failure.isEmpty())
            failure = d.value(QLatin1String("text")).toString();
    }
    // Also written on success, as an empty string, so that an old message does not linger in the
    // caller's variable.
    if (error)
        *error = failure;
    if (!failure.isEmpty())
        return QJsonValue();
    return r.value(QLatin1String("result")).toObject().value(QLatin1String("value"));
}

// Lets the page do the polling, every 20 ms inside a single evaluate(), instead of sending a
// command for each try. A condition that throws, for instance because an element does not exist
// yet, counts as not met.
bool HeadlessBrowser::waitFor(const QString& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        const int left = timeoutMs - int(timer.elapsed());
        const QString poll = QStringLiteral(
                                 "new Promise(function(done){ var t0 = performance.now(); (function p(){ var v = false;"
                                 " try { v = !!(%1); } catch (e) {} if (v) done(true); else if (performance.now() - t0 > %2)"
                                 " done(false); else setTimeout(p, 20); })(); })")
                                 .arg(condition)
                                 .arg(std::max(0, left));
        QString error;
        // The 5 s extra let the page's own deadline end the poll first: with 3000 ms left it
        // answers false after about 3000, while evaluate() would wait 8000.
        const QJsonValue v = evaluate(poll, &error, std::max(0, left) + 5000);
        if (error.isEmpty())
            return v.toBool();
        // The page went away under the poll (a navigation): poll the next one, if time is left.
        const bool pageGone = error.contains(QLatin1String("context"), Qt::CaseInsensitive) ||
                              error.contains(QLatin1String("navigated"), Qt::CaseInsensitive);
        // Other errors, such as a syntax error in the condition, would come back each time, so
        // they end the wait early.
        if (!pageGone || !running() || timer.elapsed() >= timeoutMs)
            return false;
        ::usleep(20000);
    }
}

// Wraps waitFor() for use in assertions. A failure names the time waited, the condition and the
// page errors collected so far, which often explain why it was never met.
testing::AssertionResult HeadlessBrowser::waitUntil(const QString& condition, const std::string& what, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    if (waitFor(condition, limitMs))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "waited " << timer.elapsed() / 1000.0 << " s (limit " << limitMs / 1000.0
                                       << " s) for " << what << " (" << condition.toStdString() << ")"
                                       << (problems_.isEmpty() ? "" : "; page errors:\n")
                                       << problems_.join('\n').toStdString();
}

testing::AssertionResult HeadlessBrowser::load(const QString& url, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    if (navigate(url, limitMs))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "waited " << timer.elapsed() / 1000.0 << " s (limit " << limitMs / 1000.0
                                       << " s) for the load event of " << url.toStdString()
                                       << (running() ? "" : " (the browser is not running)");
}

void HeadlessBrowser::nextFrames()
{
    // The first callback runs before the next frame is painted, the second not before the frame
    // after it, so what changed before this call has had a frame to be drawn in.
    evaluate(QStringLiteral("new Promise(function(r){ requestAnimationFrame(function(){ "
                            "requestAnimationFrame(function(){ r(true); }); }); })"));
}

QImage HeadlessBrowser::screenshot()
{
    const QJsonObject r = command(QStringLiteral("Page.captureScreenshot"), {{"format", "png"}});
    // Without an answer there is no data, and the result is a null image rather than an error.
    const QByteArray png = QByteArray::fromBase64(r.value(QLatin1String("data")).toString().toLatin1());
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
}

// With leftDown the move reports the button as held (mask 1), which a page needs to see it as part
// of a drag and not as hovering.
void HeadlessBrowser::mouseMove(double x, double y, bool leftDown)
{
    command(QStringLiteral("Input.dispatchMouseEvent"),
            {{"type", "mouseMoved"}, {"x", x}, {"y", y}, {"button", leftDown ? "left" : "none"},
             {"buttons", leftDown ? 1 : 0}});
}

void HeadlessBrowser::mouseDown(double x, double y)
{
    command(QStringLiteral("Input.dispatchMouseEvent"),
            {{"type", "mousePressed"}, {"x", x}, {"y", y}, {"button", "left"}, {"buttons", 1}, {"clickCount", 1}});
}

void HeadlessBrowser::mouseUp(double x, double y)
{
    command(QStringLiteral("Input.dispatchMouseEvent"),
            {{"type", "mouseReleased"}, {"x", x}, {"y", y}, {"button", "left"}, {"buttons", 0}, {"clickCount", 1}});
}

void HeadlessBrowser::click(double x, double y)
{
    // The pointer arrives first, as with a real mouse, so that hover handlers run before the
    // press.
    mouseMove(x, y);
    mouseDown(x, y);
    mouseUp(x, y);
}

void HeadlessBrowser::drag(double x0, double y0, double x1, double y1, int steps)
{
    mouseMove(x0, y0);
    mouseDown(x0, y0);
    // Starting at 1 and ending at steps puts the last move exactly on the target: 0 to 100 in 4
    // steps goes to 25, 50, 75, 100. With steps at 0 the button is released at the target without
    // a move.
    for (int i = 1; i <= steps; ++i)
        mouseMove(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, true);
    mouseUp(x1, y1);
}

void HeadlessBrowser::wheel(double x, double y, double deltaY)
{
    command(QStringLiteral("Input.dispatchMouseEvent"),
            {{"type", "mouseWheel"}, {"x", x}, {"y", y}, {"deltaX", 0}, {"deltaY", deltaY}});
}

void HeadlessBrowser::key(const QString& key, const QString& code, int keyCode, const QString& text)
{
    QJsonObject down{{"type", "keyDown"}, {"key", key}, {"code", code}, {"windowsVirtualKeyCode", keyCode}};
    // Only keys that type something carry text; for arrows or Escape it stays empty and the page
    // gets just the key events.
    if (!text.isEmpty())
        down.insert(QStringLiteral("text"), text);
    command(QStringLiteral("Input.dispatchKeyEvent"), down);
    command(QStringLiteral("Input.dispatchKeyEvent"),
            {{"type", "keyUp"}, {"key", key}, {"code", code}, {"windowsVirtualKeyCode", keyCode}});
}

} // namespace vxtest
