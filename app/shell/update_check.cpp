/*
 * Asks the configured server for the newest version, compares it with the installed one and, when
 * it is newer, fetches the list of changes and shows both in a modal dialog. checkForUpdates
 * drives the whole run: it limits how often a check goes out, then calls startRequest once for the
 * version and once for the list. startRequest waits in a nested event loop and leaves the text in
 * reply_, which the second request overwrites, so the version must be parsed before the list is
 * fetched. The parsers work on that text alone and hold no state.
 */
#include "app/shell/update_check.h"

#include "app/dialogs/maker_links.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/prompts.h"
#include "common/version.h"
#include "vx_web_hosts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>

#include <climits>

// Filled in member order: update server, German site, international site. The values are read at
// the time of use, so a change takes effect with the next check or link.
UpdateCheckDialog::Hosts UpdateCheckDialog::hosts{QStringLiteral(VX_UPDATE_HOST), QStringLiteral(VX_WEB_HOST_DE),
                                                  QStringLiteral(VX_WEB_HOST)};
std::function<QNetworkAccessManager*(QObject*)> UpdateCheckDialog::makeManager;
std::function<QDate()> UpdateCheckDialog::today;
std::function<void(UpdateCheckDialog*)> UpdateCheckDialog::runHook;
int UpdateCheckDialog::requests = 0;

namespace {

QString ownVersion()
{
    return QStringLiteral("%1.%2.%3").arg(cbl::version::major).arg(cbl::version::minor).arg(cbl::version::patch);
}

QString tr(const char* text) { return QCoreApplication::translate("UpdateCheckDialog", text); }

// text is the untranslated source string, looked up here in the UpdateCheckDialog context; callers
// mark their literals with QT_TRANSLATE_NOOP so that the translation tools find them.
void failureBox(QWidget* parent, const char* text)
{
    cbl::prompts::box(parent, QMessageBox::Critical, QCoreApplication::translate("QObject", "Fehler"), tr(text),
                      QMessageBox::Ok, QMessageBox::NoButton);
}

// The leading decimal number of an attribute, 0 when it has none; clamped to int.
int leadingNumber(const QStringRef& text)
{
    int i = 0;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        negative = text.at(i++) == QLatin1Char('-');
    long long value = 0;
    // Clamping after each digit keeps value * 10 + 9 far inside long long, however long the number
    // is: "99999999999" stays at 2147483647. isDigit() also accepts digits of other scripts, for
    // which subtracting '0' would be wrong, hence the limit of 128. "12b" gives 12.
    for (; i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128; ++i)
        value = std::min<long long>(value * 10 + (text.at(i).unicode() - '0'), INT_MAX);
    return int(negative ? -value : value);
}

// An address on host ("name" or "name:port") over HTTPS.
QUrl httpsUrl(const QString& host, const QString& path)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    // setAuthority splits off a port given with the name; setHost would not accept "name:port".
    url.setAuthority(host);
    url.setPath(path);
    return url;
}

// Only an HTTPS address of the configured update server is asked for the change list.
bool onUpdateHost(const QUrl& url, const QUrl& updateServer)
{
    // 443 stands in for an absent port, so an address without a port matches a server configured
    // as "name:443". An address with a user name or password is turned down.
    return url.isValid() && url.scheme() == QLatin1String("https") && url.userInfo().isEmpty() &&
           url.host().compare(updateServer.host(), Qt::CaseInsensitive) == 0 &&
           url.port(443) == updateServer.port(443);
}

// Inline elements such as b or span are not in the list, so their text runs on in the same line.
bool endsBlock(const QStringRef& name)
{
    static const char* const blocks[] = {"p",  "div", "br", "li", "ul", "ol", "h1",         "h2",
                                         "h3", "h4",  "h5", "h6", "tr", "table", "blockquote", "pre"};
    for (const char* b : blocks)
        if (name.compare(QLatin1String(b), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The character data of the first element named language inside a "vexoraChanges" document,
// with a line break where a block element ends. Fails (false) on another root element.
bool changeListText(const QString& answer, const QString& language, QString& out)
{
    QXmlStreamReader reader(answer);
    bool first = true;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The root is tested once, on the first start element; later elements are compared with
        // language alone.
        if (first && reader.name() != QLatin1String("vexoraChanges"))
            return false;
        first = false;
        if (reader.name() != language)
            continue;
        // Counts the open elements, the language element included, so 0 means that its own end was
        // reached. For <en><p>A</p><b>B</b></en> the depth falls from 2 to 1 at </p>, which adds a
        // break, and the result is "A", a line break, "B".
        int depth = 1;
        // atEnd() also becomes true on a parse error, so a document that breaks off inside the
        // element ends the loop with the text read so far.
        while (!reader.atEnd() && depth > 0) {
            switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                ++depth;
                break;
            case QXmlStreamReader::EndElement:
                if (--depth > 0 && endsBlock(reader.name()))
                    out += QLatin1Char('\n');
                break;
            case QXmlStreamReader::Characters:
                out += reader.text();
                break;
            default:
                break;
            }
        }
        return true;
    }
    // A missing language element is no failure here: out stays as it was, and the caller's test
    // for length turns the empty list down.
    return true;
}

// failed marks an answer with a foreign root element; version and url are then empty. newerMajor
// implies newer.
struct Answer {
    bool failed = false;
    bool newer = false;
    bool newerMajor = false;
    QString version, url;
};

Answer readVersionAnswer(const QString& text)
{
    Answer a;
    QXmlStreamReader reader(text);
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
    }
    if (reader.tokenType() != QXmlStreamReader::StartElement)
        return a; // no element at all: nothing newer
    // An HTML page sent in place of the version document, for example, ends here.
    if (reader.name() != QLatin1String("vexoraVersion")) {
        a.failed = true;
        return a;
    }
    const QXmlStreamAttributes attributes = reader.attributes();
    // A missing attribute reads as 0, so an answer with just major="5" means 5.0.0.
    const int major = leadingNumber(attributes.value(QLatin1String("major")));
    const int minor = leadingNumber(attributes.value(QLatin1String("minor")));
    const int revision = leadingNumber(attributes.value(QLatin1String("revision")));
    a.url = attributes.value(QLatin1String("url")).toString();
    a.version = QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(revision);
    a.newerMajor = major > cbl::version::major;
    // A lower part counts when the parts above it are equal. With 4.2.1 installed, 4.2.2 and 4.3.0
    // are newer, 5.0.0 is also a newer major version, and 3.9.9 is not newer.
    a.newer = a.newerMajor ||
              (major == cbl::version::major &&
               (minor > cbl::version::minor || (minor == cbl::version::minor && revision > cbl::version::patch)));
    return a;
}

} // namespace

// 1 January 1900 gives 2 and the next day 3. The stored "lastCheck" uses this count, so another
// offset would distort the first interval measured after the change.
int UpdateCheckDialog::dayNumber(const QDate& date)
{
    return int(QDate(1900, 1, 1).daysTo(date)) + 2;
}

UpdateCheckDialog::UpdateCheckDialog(QWidget* parent) : QDialog(parent)
{
    // The dialog is the manager's parent, so the default manager is deleted along with it.
    manager_ = makeManager ? makeManager(this) : new QNetworkAccessManager(this);
    setupUi(this);
    // Binds the on_..._linkActivated slots by the object names of the child widgets, which
    // therefore have to exist already.
    QMetaObject::connectSlotsByName(this);
}

UpdateCheckDialog::~UpdateCheckDialog()
{
    // current_ is set just while startRequest is at work, so this concerns a dialog destroyed
    // during the wait.
    if (current_)
        current_->abort();
}

bool UpdateCheckDialog::startRequest(const QUrl& url, int timeout)
{
    QTimer timer;
    timer.setSingleShot(true);
    QEventLoop loop;
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(manager_, &QNetworkAccessManager::finished, &loop, &QEventLoop::quit);
    QNetworkRequest request(url);
    // Redirects are not followed, so a request cannot be led away from the host that was checked
    // beforehand.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    current_ = manager_->get(request);
    bool tooLarge = false;
    if (current_) {
        connect(current_, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // A server that sends more than any answer needs is cut off at once.
        QNetworkReply* reply = current_;
        // With loop as the context object the connection ends when loop goes out of scope, so the
        // lambda cannot touch tooLarge after this call. The flag is set before abort(), which
        // keeps a further progress signal from aborting again.
        connect(current_, &QNetworkReply::downloadProgress, &loop, [&tooLarge, reply](qint64 received, qint64) {
            if (received > kMaxAnswer && !tooLarge) {
                tooLarge = true;
                reply->abort();
            }
        });
    }
    timer.start(timeout * 1000);
    // A reply that has already finished sends no further signal; waiting for it would last until
    // the timeout.
    if (current_ && !current_->isFinished())
        loop.exec();
    QString text;
    // A single-shot timer is inactive once it has fired, so an active one means that the wait
    // ended before the timeout.
    if (timer.isActive()) {
        timer.stop();
        if (current_ && current_->isFinished() && !tooLarge) {
            // Asking for one byte beyond the limit reveals an oversized body: 1048576 bytes are
            // accepted, 1048577 are not.
            QByteArray body = current_->read(kMaxAnswer + 1);
            if (body.size() <= kMaxAnswer) {
                const int nul = body.indexOf('\0');
                if (nul >= 0)
                    body.truncate(nul);
                text = QString::fromUtf8(body);
            }
        }
    }
    // Replaced on failure too, so no text of an earlier request is left behind.
    reply_ = text;
    if (current_) {
        if (!current_->isFinished())
            current_->abort();
        current_->deleteLater();
        // Cleared so that the destructor does not abort a reply already given up for deletion.
        current_ = nullptr;
    }
    // Length alone decides; the HTTP status is not consulted. An HTML error page can pass and is
    // then turned down by its root element.
    return reply_.size() > 16;
}

void UpdateCheckDialog::checkForUpdates(VexoraQT* main, bool interactive, int timeout, int interval, bool showErrors)
{
    ++requests;
    // Without a configured server nothing is sent or stored; the check fails as with a site
    // that cannot be reached.
    if (!configured()) {
        if (showErrors)
            failureBox(main, QT_TRANSLATE_NOOP("UpdateCheckDialog", "Prüfung auf eine neue Version fehlgeschlagen! Webseite konnte nicht erreicht werden."));
        return;
    }
    QSettings settings(QStringLiteral(QT_TRANSLATE_NOOP("VexoraQTClass", "Vexora")), QStringLiteral("Update"));
    const int todayNumber = dayNumber(today ? today() : QDate::currentDate());
    int days = 0;
    if (interval >= 1) {
        // Without a stored value this is the full day number, so a first check goes ahead. With an
        // interval of 7 and a last check on day 45000, day 45006 returns and day 45007 continues.
        // A stored day in the future gives a negative count and returns as well.
        days = todayNumber - settings.value(QStringLiteral("lastCheck")).toString().toInt();
        if (days < interval)
            return;
    }
    // Stored before the request, so a check that fails also starts a new interval.
    settings.setValue(QStringLiteral("lastCheck"), QString::number(todayNumber));
    settings.sync();

    // The nested event loops keep delivering input; disabling the window stops the user from
    // working in it meanwhile.
    if (main)
        main->setEnabled(false);
    auto* dialog = new UpdateCheckDialog(main);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    dialog->reply_.clear();
    // Exits from here on go through this, or the window would stay disabled and the dialog would
    // leak. Override cursors form a stack, so paths that have already restored theirs pass false.
    auto finish = [&](bool cursorSet) {
        if (cursorSet)
            QApplication::restoreOverrideCursor();
        delete dialog;
        if (main)
            main->setEnabled(true);
    };

    const bool french = cbl::maker::interfaceLanguage(true) == cbl::maker::Language::French;
    const QUrl server = httpsUrl(hosts.update, QString());
    QUrl versionUrl = httpsUrl(hosts.update, french ? QStringLiteral("/fr/vexo_update.xml")
                                                    : QStringLiteral("/vexo_update.xml"));
    QString query = QStringLiteral("version=") + ownVersion();
    // A check seven days after the last sends, for example, "version=4.2.1&lc=7"; with an interval
    // below 1 days stays 0 and "lc" is left out.
    if (days > 0)
        query += QStringLiteral("&lc=") + QString::number(days);
    versionUrl.setQuery(query);
    if (!versionUrl.isValid() || !dialog->startRequest(versionUrl, timeout)) {
        if (showErrors)
            failureBox(main, QT_TRANSLATE_NOOP("UpdateCheckDialog", "Prüfung auf eine neue Version fehlgeschlagen! Webseite konnte nicht erreicht werden."));
        finish(true);
        return;
    }

    const Answer answer = readVersionAnswer(dialog->reply_);
    if (answer.failed) {
        if (showErrors)
            failureBox(main, QT_TRANSLATE_NOOP("UpdateCheckDialog", "Prüfung auf eine neue Version fehlgeschlagen!"));
        finish(true);
        return;
    }
    if (!answer.newer) {
        QApplication::restoreOverrideCursor();
        if (interactive)
            cbl::prompts::box(main, QMessageBox::Information, QCoreApplication::translate("QObject", "Hinweis"),
                              QCoreApplication::translate("UpdateCheckDialog",
                                                          "Ihre Version von Vexora ist auf dem neuesten Stand!"),
                              QMessageBox::Ok, QMessageBox::NoButton);
        finish(false);
        return;
    }

    // Strict parsing makes a malformed address invalid instead of repairing it, and onUpdateHost
    // then refuses it.
    const QUrl listUrl(answer.url, QUrl::StrictMode);
    QString changes;
    // The order matters: the address is checked before anything is sent to it, and reply_ is
    // parsed after the request has succeeded.
    const bool listed = !answer.url.isEmpty() && onUpdateHost(listUrl, server) &&
                        dialog->startRequest(listUrl, timeout) &&
                        changeListText(dialog->reply_,
                                       cbl::maker::interfaceLanguage(false) == cbl::maker::Language::German
                                           ? QStringLiteral("de")
                                           : QStringLiteral("en"),
                                       changes) &&
                        changes.size() > 10;
    // A newer version without a usable list is treated as a failed check, and the user is not told
    // of the version.
    if (!listed) {
        if (showErrors)
            failureBox(main, QT_TRANSLATE_NOOP("UpdateCheckDialog", "Prüfung auf eine neue Version fehlgeschlagen!"));
        finish(true);
        return;
    }

    QApplication::restoreOverrideCursor();
    // A new major version keeps updateInfoLabel, whose link leads to the "update" page; within the
    // same major version it is hidden.
    if (answer.newerMajor) {
        dialog->VersionLabel->setText(tr("Eine neue Version Vexora %1 Zel ist verfügbar").arg(answer.version));
    } else {
        dialog->VersionLabel->setText(tr("Ein kostenfreies Update auf Vexora %1 Zel ist verfügbar").arg(answer.version));
        dialog->updateInfoLabel->hide();
    }
    dialog->setWindowTitle(tr("Neue Version %1 Zel verfügbar (installiert ist %2 Zel)").arg(answer.version, ownVersion()));
    // Shown as text: nothing from the server is taken as markup or a link.
    dialog->updateText->setPlainText(changes);
    // Either way the dialog is deleted right afterwards, so a hook must not keep the pointer.
    if (runHook)
        runHook(dialog);
    else
        dialog->exec();
    finish(false);
}

namespace {

// A page of the maker's web site for the interface language; nothing without a configured host.
void openSitePage(const char* page)
{
    const cbl::maker::Language language = cbl::maker::interfaceLanguage(true);
    const QString host =
        language == cbl::maker::Language::German ? UpdateCheckDialog::hosts.webGerman : UpdateCheckDialog::hosts.webInternational;
    if (host.isEmpty())
        return;
    // French has its own folder but shares the international host.
    const char* folder = language == cbl::maker::Language::German   ? "de"
                         : language == cbl::maker::Language::French ? "fr"
                                                                      : "en";
    // %1 is filled in twice: "download" in German becomes "/de/download_de".
    const QString path = QStringLiteral("/%1/%2_%1").arg(QLatin1String(folder), QLatin1String(page));
    const QUrl url = httpsUrl(host, path);
    if (url.isValid())
        cbl::maker::openWebPage(url.toString());
}

} // namespace

// The link text is ignored; the address is built from the page name and the configured host.
void UpdateCheckDialog::on_updateInfoLabel_linkActivated(const QString&)
{
    openSitePage("update");
}

void UpdateCheckDialog::on_downloadLabel_linkActivated(const QString&)
{
    openSitePage("download");
}

void UpdateCheckDialog::on_continueLabel_linkActivated(const QString&)
{
    // Closing ends the exec() in checkForUpdates, which then cleans up.
    close();
}
