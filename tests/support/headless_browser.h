#pragma once
// A headless Chromium driven over its DevTools pipe, for tests of the exported viewer pages:
// one page, script evaluation, mouse input, screenshots, and every page error collected.
#include <QImage>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <sys/types.h>
#include <vector>

namespace vxtest {

class HeadlessBrowser {
public:
    // The one limit of every wait for the browser or its page: generous, so that a loaded 2-core
    // machine passes; what never comes fails after it, not at some shorter guess.
    static constexpr int kWaitLimitMs = 120000;

    HeadlessBrowser() = default;
    ~HeadlessBrowser();
    HeadlessBrowser(const HeadlessBrowser&) = delete;
    HeadlessBrowser& operator=(const HeadlessBrowser&) = delete;

    // The chromium on PATH, empty when there is none.
    static std::string findChromium();

    // The page is composited in software unless this is set before start: a test spends
    // about half the CPU (start-up and every frame through the software GPU), and WebGL still
    // draws through it. Benchmarks of the frame rate keep the GPU path a user's browser takes.
    void setGpuCompositing(bool on) { gpuCompositing_ = on; }

    // Starts the browser with one page of 1024 x 640; false with the reason in error.
    bool start(std::string& error);
    // The same with more command-line switches for the browser (e.g. "--disable-webgl").
    bool start(std::string& error, const std::vector<std::string>& extraSwitches);
    bool running() const { return pid_ > 0 && fromBrowser_ >= 0; }

    // One DevTools command to the page (or to the browser); the "result" object, or an object
    // holding "error" when the command failed or timed out.
    QJsonObject command(const QString& method, const QJsonObject& params = {}, int timeoutMs = kWaitLimitMs,
                        bool toPage = true);

    // Loads the URL and waits for its load event.
    bool navigate(const QString& url, int timeoutMs = kWaitLimitMs);
    // The value of a script expression (promises awaited); error gets the exception text.
    QJsonValue evaluate(const QString& expression, QString* error = nullptr, int timeoutMs = kWaitLimitMs);
    // Polls the expression in the page until it is true; false after the timeout.
    bool waitFor(const QString& condition, int timeoutMs = kWaitLimitMs);
    // The same for a signal of the page; a failure names what was awaited, the condition and
    // how long it was awaited, with the page errors seen so far.
    testing::AssertionResult waitUntil(const QString& condition, const std::string& what,
                                       int limitMs = kWaitLimitMs);
    // Loads the URL and waits for its load event; a failure names the URL.
    testing::AssertionResult load(const QString& url, int limitMs = kWaitLimitMs);
    // Two animation frames of the page: its last drawing has reached the screen.
    void nextFrames();

    QImage screenshot();
    void mouseMove(double x, double y, bool leftDown = false);
    void mouseDown(double x, double y);
    void mouseUp(double x, double y);
    void click(double x, double y);
    // A press, moves in steps, a release.
    void drag(double x0, double y0, double x1, double y1, int steps = 10);
    void wheel(double x, double y, double deltaY);
    // A key pressed and released (DOM key and code names, the Windows key code, and the text it
    // types: "\r" for Enter, which presses a focused button).
    void key(const QString& key, const QString& code, int keyCode, const QString& text = {});
    // The browser's process id (its renderers and helpers are its children).
    pid_t pid() const { return pid_; }

    // Uncaught exceptions, console errors and error log entries since the last clear; 404s of
    // tiles and failures of hosts outside the machine are not counted.
    QStringList problems() const { return problems_; }
    void clearProblems() { problems_.clear(); }
    // Every resource the page failed to load (HTTP errors, missing files), tiles included:
    // "<error text> <url>", one a failure, since the last clear.
    QStringList failedRequests() const { return failedRequests_; }
    void clearFailedRequests() { failedRequests_.clear(); }

private:
    bool send(const QJsonObject& message);
    // Reads messages until the answer to id comes or the time is up; events are handled.
    QJsonObject waitForAnswer(int id, int timeoutMs);
    bool readMessage(int timeoutMs, QJsonObject& message);
    void handleEvent(const QJsonObject& message);
    void stop();

    pid_t pid_ = -1;
    bool gpuCompositing_ = false;
    int toBrowser_ = -1;
    int fromBrowser_ = -1;
    int nextId_ = 1;
    QByteArray buffer_;
    QString profile_;
    QString session_;
    bool loaded_ = false;
    // The loader of the main frame's document, and the one whose load event came last: a load
    // event of the page before (about:blank coming up late) must not end the wait for the next.
    QString mainLoader_;
    QString loadedLoader_;
    QStringList problems_;
    QStringList failedRequests_;
};

} // namespace vxtest
