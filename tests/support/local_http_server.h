#pragma once
// A small web server on 127.0.0.1 for browser tests: GET of the files of one folder, 204 for
// /favicon.ico, 404 otherwise (or 503 where told to fail); it runs in a thread of its own and logs the paths asked for.
#include <QString>
#include <QStringList>

#include <memory>

namespace vxtest {

class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Serves the folder on a port the system chooses; false when no port could be had.
    bool start(const QString& folder);
    quint16 port() const;
    // "http://127.0.0.1:port/" followed by the path (already encoded).
    QString url(const QString& encodedPath) const;
    // The decoded paths of the requests so far, in order.
    QStringList requests() const;
    void clearRequests();
    // Answers the requests whose decoded path contains pathPart only after ms milliseconds, or
    // never when ms is negative: a slow machine or network, for tests of waiting for a page.
    void delayRequests(const QString& pathPart, int ms);
    void clearDelays(); // the failures too
    // Answers the first `times` requests whose decoded path contains pathPart with 503: a
    // server that fails now and then.
    void failRequests(const QString& pathPart, int times);

    struct Impl;

private:
    std::unique_ptr<Impl> d_;
};

} // namespace vxtest
