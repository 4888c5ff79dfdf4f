/*
 * Serves the files of one folder over HTTP on the loopback address, from a thread with its own
 * event loop. start hands over the folder, launches the thread and blocks until the port is known;
 * after that the sockets are handled only in that thread. The request log and the lists of delays
 * and failures are shared with the test's thread, so a mutex guards them. Each request is logged,
 * matched against both lists and answered, and its connection is then closed.
 */
#include "local_http_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVector>
#include <QPair>

#include <future>

namespace vxtest {

namespace {

// The suffix decides, in any case: "A.JPG" is image/jpeg, while an unlisted one such as "css"
// falls through to the generic type.
QByteArray contentType(const QString& path)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("html") || ext == QLatin1String("htm"))
        return "text/html; charset=utf-8";
    if (ext == QLatin1String("js"))
        return "text/javascript; charset=utf-8";
    if (ext == QLatin1String("json"))
        return "application/json; charset=utf-8";
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return "image/jpeg";
    if (ext == QLatin1String("png"))
        return "image/png";
    if (ext == QLatin1String("gif"))
        return "image/gif";
    return "application/octet-stream";
}

QByteArray response(int code, const char* reason, const QByteArray& type, const QByteArray& body)
{
    QByteArray r = "HTTP/1.1 " + QByteArray::number(code) + ' ' + reason + "\r\n";
    if (!type.isEmpty())
        r += "Content-Type: " + type + "\r\n";
    // no-store makes the browser ask again on a repeated load, so that the load appears in the
    // request log instead of coming from a cache.
    r += "Content-Length: " + QByteArray::number(body.size()) + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n";
    return r + body;
}

} // namespace

struct LocalHttpServer::Impl : QThread {
    QString root;
    mutable QMutex mutex;
    QStringList log;
    QVector<QPair<QString, int>> delays;
    QVector<QPair<QString, int>> failures; // path part, failures left
    std::promise<quint16> ready;

    // The delay of a request: 0 none, negative never answered.
    int delayOf(const QString& path) const
    {
        QMutexLocker lock(&mutex);
        // The first matching entry wins: with "a" at 100 ms added before "a.jpg" at 500 ms, a.jpg
        // is held for 100 ms.
        for (const auto& d : delays)
            if (path.contains(d.first))
                return d.second;
        return 0;
    }

    // Whether this request is one to fail (and counts it).
    bool failNow(const QString& path)
    {
        QMutexLocker lock(&mutex);
        // A used-up entry is skipped, so a later one can still match. With 2 failures left, two
        // requests get 503 and the third is served.
        for (auto& f : failures)
            if (f.second > 0 && path.contains(f.first)) {
                --f.second;
                return true;
            }
        return false;
    }

    void run() override
    {
        // Created inside run so that it belongs to this thread, whose event loop delivers its
        // signals; its sockets are its children and go with it.
        QTcpServer server;
        if (!server.listen(QHostAddress::LocalHost, 0)) {
            // start is blocked on this value, so the failing path must set it too; 0 means no
            // port.
            ready.set_value(0);
            return;
        }
        QObject::connect(&server, &QTcpServer::newConnection, [this, &server] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { serve(s); });
            }
        });
        ready.set_value(server.serverPort());
        exec();
    }

    void serve(QTcpSocket* s)
    {
        // A request head may arrive in pieces; what came so far waits in the socket's property
        // until the blank line is there.
        QByteArray head = s->property("head").toByteArray() + s->readAll();
        if (head.size() > 65536) {
            s->abort();
            return;
        }
        if (!head.contains("\r\n\r\n")) {
            s->setProperty("head", head);
            return;
        }
        const QList<QByteArray> first = head.left(head.indexOf("\r\n")).split(' ');
        QByteArray reply;
        int delay = 0;
        if (first.size() < 2 || first[0] != "GET") {
            reply = response(405, "Method Not Allowed", {}, {});
        } else {
            QByteArray target = first[1];
            // The query goes before decoding, so an encoded "%3F" stays part of the file name.
            const int cut = target.indexOf('?');
            if (cut >= 0)
                target.truncate(cut);
            const QString path = QUrl::fromPercentEncoding(target);
            {
                // The scope ends the lock before delayOf and failNow take the same non-recursive
                // mutex, which would otherwise deadlock. Delayed and failed requests are logged
                // too.
                QMutexLocker lock(&mutex);
                log << path;
            }
            delay = delayOf(path);
            const QString clean = QDir::cleanPath(path);
            const QString file = root + clean;
            // Checked before the file is looked up, so a missing file also gets 503 and uses up
            // one failure.
            if (failNow(path)) {
                reply = response(503, "Service Unavailable", "text/plain", "try again");
            } else if (path == QLatin1String("/favicon.ico")) {
                // Browsers ask for this icon unprompted; an empty success keeps it from showing up
                // as a failed load.
                reply = response(204, "No Content", {}, {});
            } else if (!clean.startsWith(QLatin1Char('/')) || clean.contains(QLatin1String("/../")) ||
                       !QFileInfo(file).isFile()) {
                reply = response(404, "Not Found", "text/plain", "not found");
            } else {
                QFile f(file);
                reply = f.open(QIODevice::ReadOnly) ? response(200, "OK", contentType(file), f.readAll())
                                                    : response(404, "Not Found", "text/plain", "not found");
            }
        }
        if (delay < 0)
            return; // held until the browser gives up or the server ends
        // The wait runs in the event loop, so other requests are answered meanwhile. With s as the
        // context, the answer is dropped if the socket is deleted first.
        if (delay > 0) {
            // Precise: a coarse timer may fire 5 % early, and the tests measure the hold.
            QTimer::singleShot(delay, Qt::PreciseTimer, s, [s, reply] {
                s->write(reply);
                s->disconnectFromHost();
            });
            return;
        }
        s->write(reply);
        // Closes only after the pending bytes are written, so the reply is not cut short.
        s->disconnectFromHost();
    }
};

LocalHttpServer::LocalHttpServer() : d_(new Impl) {}

LocalHttpServer::~LocalHttpServer()
{
    // The thread must have ended before its QThread object is destroyed; requests still held get
    // no answer.
    if (d_->isRunning()) {
        d_->quit();
        d_->wait();
    }
}

bool LocalHttpServer::start(const QString& folder)
{
    // Set before the thread starts and only read afterwards, hence no lock. Call start once per
    // object: a second get_future on the same promise throws.
    d_->root = QDir(folder).absolutePath();
    std::future<quint16> port = d_->ready.get_future();
    d_->start();
    const quint16 p = port.get();
    d_->setProperty("port", p);
    return p != 0;
}

// 0 until start has succeeded, as an unset property converts to 0.
quint16 LocalHttpServer::port() const { return quint16(d_->property("port").toUInt()); }

QString LocalHttpServer::url(const QString& encodedPath) const
{
    // The slash is already there, so the path comes without one and percent-encoded, as in
    // "a%20b.html".
    return QStringLiteral("http://127.0.0.1:%1/").arg(port()) + encodedPath;
}

QStringList LocalHttpServer::requests() const
{
    QMutexLocker lock(&d_->mutex);
    return d_->log;
}

void LocalHttpServer::clearRequests()
{
    QMutexLocker lock(&d_->mutex);
    d_->log.clear();
}

void LocalHttpServer::delayRequests(const QString& pathPart, int ms)
{
    QMutexLocker lock(&d_->mutex);
    d_->delays.append({pathPart, ms});
}

void LocalHttpServer::clearDelays()
{
    // Drops the planned failures as well; a request already being held keeps its delay.
    QMutexLocker lock(&d_->mutex);
    d_->delays.clear();
    d_->failures.clear();
}

void LocalHttpServer::failRequests(const QString& pathPart, int times)
{
    QMutexLocker lock(&d_->mutex);
    d_->failures.append({pathPart, times});
}

} // namespace vxtest
