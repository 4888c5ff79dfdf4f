// The update check against a scripted network manager on a fixed date: when it asks, what it
// asks, how it reads the answers and what it shows; the main window enabled again every time.
#include "app/dialogs/maker_links.h"
#include "app/shell/update_check.h"
#include "tests/app/shell/commands/commands_fixture.h"
#include "tests/support/missed_lookups.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>
#include <QUrlQuery>

#include <cstring>
#include <map>

namespace {

// An answer given at the next round of the event loop, or never (silent).
class ScriptedReply : public QNetworkReply {
public:
    // The device has to be opened here, or reads would be refused. Unbuffered keeps QIODevice from
    // holding bytes of its own beside body_. A silent reply gets no timer and stays unfinished
    // until abort().
    ScriptedReply(const QNetworkRequest& request, QByteArray body, bool silent, QObject* parent)
        : QNetworkReply(parent), body_(std::move(body))
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        // Even with a delay of zero the signals wait for the event loop, so the caller has the
        // reply in hand and can connect to it first. With this as the context object, the timer
        // does nothing once the reply is destroyed.
        if (!silent)
            QTimer::singleShot(0, this, [this] {
                // Set before the signals, so a slot that asks isFinished() already gets true.
                setFinished(true);
                emit downloadProgress(body_.size(), body_.size());
                emit readyRead();
                emit finished();
            });
    }
    // The way a silent reply comes to an end: waiting code still receives finished(), along with
    // an error. A reply already finished is left alone, so its signal is not repeated.
    void abort() override
    {
        if (isFinished())
            return;
        setError(OperationCanceledError, QStringLiteral("aborted"));
        setFinished(true);
        emit finished();
    }
    // The base class adds what it holds itself; the rest is what readData has not handed out yet.
    qint64 bytesAvailable() const override { return body_.size() - offset_ + QIODevice::bytesAvailable(); }
    bool isSequential() const override { return true; }

protected:
    // Copies no more than is left and moves on: a body of 16 bytes read with max 10 gives 10, then
    // 6, then 0.
    qint64 readData(char* out, qint64 max) override
    {
        const qint64 n = std::min<qint64>(max, body_.size() - offset_);
        std::memcpy(out, body_.constData() + offset_, size_t(n));
        offset_ += n;
        return n;
    }

private:
    QByteArray body_;
    qint64 offset_ = 0;
};

// Answers by path; records every address asked for. A path without an answer stays silent.
struct Script {
    // Keyed by the path alone, so host and query do not matter for finding an answer. A key with
    // an empty body still finishes, unlike a missing key.
    std::map<QString, QByteArray> answers;
    QList<QUrl> asked;
};

class ScriptedManager : public QNetworkAccessManager {
public:
    // Only a reference is kept, so the script must outlive the manager; the fixture owns it and
    // reads the recorded addresses after the check.
    ScriptedManager(Script& script, QObject* parent) : QNetworkAccessManager(parent), script_(script) {}

protected:
    // Operation and upload data are ignored. The address is recorded before the lookup, so
    // requests that stay silent count as well, and the reply is a child of the manager.
    QNetworkReply* createRequest(Operation, const QNetworkRequest& request, QIODevice*) override
    {
        script_.asked << request.url();
        const auto it = script_.answers.find(request.url().path());
        const bool silent = it == script_.answers.end();
        return new ScriptedReply(request, silent ? QByteArray() : it->second, silent, this);
    }

private:
    Script& script_;
};

// The French interface: only "Abbrechen" is translated.
class FrenchCancel : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QLatin1String(context) == QLatin1String("QObject") && QLatin1String(source) == QLatin1String("Abbrechen"))
            return QStringLiteral("Annuler");
        // A null string means no translation here, so Qt goes on to the next translator and at
        // last to the source text. All other texts therefore stay German.
        return QString();
    }
    // No file is loaded, so the base class would report empty, and installTranslator returns false
    // for an empty translator.
    bool isEmpty() const override { return false; }
};

// Fixed in place of the real date, so day counts and stored values can be compared exactly.
const QDate kToday(2026, 12, 18);
const char kHost[] = "update.test";

// The default url leads to the host the fixture configures and to the path it answers with
// kChanges, so a newer version goes through to the dialog unless a test passes another url.
QByteArray version(const char* major, const char* minor, const char* revision,
                   const char* url = "https://update.test/changes.xml")
{
    return QStringLiteral("<vexoraVersion major=\"%1\" minor=\"%2\" revision=\"%3\" url=\"%4\"/>")
        .arg(QLatin1String(major), QLatin1String(minor), QLatin1String(revision), QLatin1String(url))
        .toUtf8();
}

// German and English differ in text, so the result shows which was taken. There is no French part,
// and only the English one has markup and a link to be removed.
const QByteArray kChanges = "<vexoraChanges><de><p>Neu: schnellere Ausrichtung</p></de>"
                            "<en><p>New: faster <b>alignment</b>, see <a href=\"https://elsewhere.test/\">here</a></p>"
                            "<p>Second line</p></en></vexoraChanges>";

// A copy of what the dialog showed, taken while it exists, since the dialog is gone when the test
// looks. mainEnabled starts as true, so finding false proves that the hook ran.
struct Shown {
    int runs = 0;
    QString headline, title, text, html;
    bool infoHidden = false;
    bool mainEnabled = true;
};

class UpdateCheck : public vxtest::MainWindowCommands {
protected:
    void SetUp() override
    {
        // The base class goes first: the run hook reads window, which the fixture gets from there.
        MainWindowCommands::SetUp();
        savedHosts = UpdateCheckDialog::hosts;
        // Three different names, so that an opened or requested address tells which of them was
        // used.
        UpdateCheckDialog::hosts = {QString::fromLatin1(kHost), QStringLiteral("www.test"), QStringLiteral("world.test")};
        UpdateCheckDialog::today = [] { return kToday; };
        UpdateCheckDialog::makeManager = [this](QObject* parent) { return new ScriptedManager(script, parent); };
        UpdateCheckDialog::runHook = [this](UpdateCheckDialog* d) {
            ++shown.runs;
            shown.headline = d->form().VersionLabel->text();
            shown.title = d->windowTitle();
            shown.text = d->form().updateText->toPlainText();
            shown.html = d->form().updateText->toHtml();
            shown.infoHidden = d->form().updateInfoLabel->isHidden();
            shown.mainEnabled = window->isEnabled();
        };
        // The value is stored outside the test object and would carry over from an earlier test;
        // without it, an automatic check is due.
        settings().remove(QStringLiteral("lastCheck"));
        script.answers[QStringLiteral("/changes.xml")] = kChanges;
    }
    // The hooks are static and capture this fixture, so they have to be cleared before it goes
    // away, and before the base class takes down the window they use.
    void TearDown() override
    {
        UpdateCheckDialog::hosts = savedHosts;
        UpdateCheckDialog::today = nullptr;
        UpdateCheckDialog::makeManager = nullptr;
        UpdateCheckDialog::runHook = nullptr;
        MainWindowCommands::TearDown();
    }
    // One object for the whole run. The sync() on each call writes pending changes and picks up
    // those made through other QSettings objects, so a test reads the current state.
    static QSettings& settings()
    {
        static QSettings s(QStringLiteral("Vexora"), QStringLiteral("Update"));
        s.sync();
        return s;
    }
    // For the fixed date this is 46374: 1 January 2026 is 46023, and 18 December comes 351 days
    // later.
    static int today() { return UpdateCheckDialog::dayNumber(kToday); }
    void storeLastCheck(int day)
    {
        // Stored as text and synced at once, so that the check that follows finds it.
        settings().setValue(QStringLiteral("lastCheck"), QString::number(day));
        settings().sync();
    }
    // The user's check (true) or the automatic one at start-up.
    void check(bool user)
    {
        // The 5 is the time limit in seconds. The next number is the least count of days between
        // checks: 0 lets the user's check go ahead on the same day, 3 holds the automatic one
        // back.
        if (user)
            UpdateCheckDialog::checkForUpdates(window.get(), true, 5, 0, true);
        else
            UpdateCheckDialog::checkForUpdates(window.get(), false, 5, 3, false);
        // Every outcome leaves the main window usable and the cursor as it was.
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    // Sets the answer for the default path only; the French interface asks another one, which
    // needs its own entry.
    void answerVersion(const QByteArray& body) { script.answers[QStringLiteral("/vexo_update.xml")] = body; }
    // Title and text joined in the order shown, so one comparison covers the number of boxes,
    // their order and their wording.
    std::vector<QString> boxTexts() const
    {
        std::vector<QString> out;
        for (const vxtest::Box& b : vxtest::Prompts::boxes)
            out.push_back(b.title + "|" + b.text);
        return out;
    }

    UpdateCheckDialog::Hosts savedHosts;
    Script script;
    Shown shown;
};

const QString kUnreachable = QStringLiteral(
    "Fehler|Prüfung auf eine neue Version fehlgeschlagen! Webseite konnte nicht erreicht werden.");
// kUnreachable stands for an answer that is missing, too short or too long; this one for an answer
// that arrived but whose content is refused.
const QString kFailed = QStringLiteral("Fehler|Prüfung auf eine neue Version fehlgeschlagen!");

TEST_F(UpdateCheck, DayNumbersCountFrom1900PlusTwo)
{
    EXPECT_EQ(UpdateCheckDialog::dayNumber(QDate(1900, 1, 1)), 2);
    EXPECT_EQ(UpdateCheckDialog::dayNumber(QDate(1900, 1, 2)), 3);
    // 1 January 2000 is 36524 days after 1 January 1900 (100 times 365 plus 24 leap days), and the
    // count starts at 2.
    EXPECT_EQ(UpdateCheckDialog::dayNumber(QDate(2000, 1, 1)), 36526);
}

TEST_F(UpdateCheck, TheIntervalDecidesWhetherAndWhatIsAsked)
{
    answerVersion(version("3", "6", "7"));
    // The lc value is today's number minus the stored one: 46374 - 46371 = 3. With nothing stored
    // the subtrahend is 0, so the whole 46374 is sent. The user's check sends none.
    const struct {
        const char* name;
        int lastCheck; // -1: none stored
        bool automatic;
        bool asks;
        QString lc; // "" none
    } cases[] = {
        {"two days back", today() - 2, true, false, {}},
        {"three days back", today() - 3, true, true, QStringLiteral("3")},
        {"never checked", -1, true, true, QString::number(today())},
        {"the user's check, checked today", today(), false, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        script.asked.clear();
        if (c.lastCheck >= 0)
            storeLastCheck(c.lastCheck);
        else
            settings().remove(QStringLiteral("lastCheck"));
        check(!c.automatic);
        // Version 3.6.7 is the installed one, so the change list is not asked for and one request
        // is all there is. A wrong count ends the test here, before the first address is read.
        ASSERT_EQ(script.asked.size(), c.asks ? 1 : 0);
        // A check that asks stores today's number; one that is held back leaves the old number, so
        // the interval keeps running from the last real check.
        EXPECT_EQ(settings().value(QStringLiteral("lastCheck")).toString().toInt(), c.asks ? today() : c.lastCheck);
        if (!c.asks)
            continue;
        const QUrl url = script.asked[0];
        EXPECT_EQ(url.scheme(), QStringLiteral("https"));
        EXPECT_EQ(url.host(), QString::fromLatin1(kHost));
        EXPECT_EQ(url.path(), QStringLiteral("/vexo_update.xml"));
        const QUrlQuery query(url);
        EXPECT_EQ(query.queryItemValue(QStringLiteral("version")), QStringLiteral("3.6.7"));
        EXPECT_EQ(query.queryItemValue(QStringLiteral("lc")), c.lc);
        // queryItemValue gives an empty string for a missing item as well, so this tells an absent
        // lc from an empty one.
        EXPECT_EQ(query.hasQueryItem(QStringLiteral("lc")), !c.lc.isEmpty());
    }
}

TEST_F(UpdateCheck, VersionComparisonChoosesTheHeadline)
{
    // Installed is 3.6.7, and the first number that differs decides: 2.9.9 is older because of its
    // 2, and 3.5.99 because of its 5, whatever follows.
    const struct {
        const char *major, *minor, *revision;
        bool newer;
        bool newMajor;
    } cases[] = {
        {"4", "0", "0", true, true},  {"3", "7", "0", true, false}, {"3", "6", "8", true, false},
        {"3", "6", "7", false, false}, {"2", "9", "9", false, false}, {"3", "5", "99", false, false},
        {"4x", "", "", true, true},    // leading numbers; a missing number is 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.major) + "." + c.minor + "." + c.revision);
        answerVersion(version(c.major, c.minor, c.revision));
        // The rows share one fixture, so the record and the boxes are emptied for each. The stored
        // last check can stay, since the user's check does not wait for an interval.
        shown = Shown();
        vxtest::Prompts::boxes.clear();
        check(true);
        EXPECT_EQ(shown.runs, c.newer ? 1 : 0);
        if (!c.newer) {
            EXPECT_EQ(boxTexts(),
                      std::vector<QString>{QStringLiteral("Hinweis|Ihre Version von Vexora ist auf dem neuesten Stand!")});
            continue;
        }
        EXPECT_TRUE(vxtest::Prompts::boxes.empty());
        // Builds the expected number the same way for each row: the first character of "4x" gives
        // 4 and empty texts give 0, so that row expects 4.0.0.
        const QString v = QStringLiteral("%1.%2.%3")
                              .arg(QString::number(QString::fromLatin1(c.major).left(1).toInt()),
                                   QString::number(QString::fromLatin1(c.minor).toInt()),
                                   QString::number(QString::fromLatin1(c.revision).toInt()));
        // A higher major number brings the headline without the word for free and leaves the info
        // label visible; a higher minor number or revision brings the free update and hides it.
        EXPECT_EQ(shown.headline, c.newMajor ? QStringLiteral("Eine neue Version Vexora %1 Zel ist verfügbar").arg(v)
                                             : QStringLiteral("Ein kostenfreies Update auf Vexora %1 Zel ist verfügbar").arg(v));
        EXPECT_EQ(shown.infoHidden, !c.newMajor);
        EXPECT_EQ(shown.title, QStringLiteral("Neue Version %1 Zel verfügbar (installiert ist 3.6.7 Zel)").arg(v));
        EXPECT_FALSE(shown.mainEnabled); // disabled while the dialog runs
    }
}

TEST_F(UpdateCheck, TheChangeListIsShownAsTextWithoutLinks)
{
    answerVersion(version("4", "0", "0"));
    check(true);
    ASSERT_EQ(shown.runs, 1);
    // The untranslated interface is German, so the German part is taken although the English one
    // is there too.
    EXPECT_EQ(shown.text.trimmed(), QStringLiteral("Neu: schnellere Ausrichtung"));
    EXPECT_FALSE(shown.html.contains(QStringLiteral("<a"))) << shown.html.toStdString();
    EXPECT_FALSE(shown.html.contains(QStringLiteral("elsewhere")));
}

TEST_F(UpdateCheck, TheFrenchInterfaceAsksItsOwnFileAndTakesTheEnglishList)
{
    FrenchCancel french;
    // "Abbrechen" is the one text this translator changes, so it alone is what turns the request
    // to the French path.
    QCoreApplication::installTranslator(&french);
    script.answers[QStringLiteral("/fr/vexo_update.xml")] = version("4", "0", "0");
    check(true);
    QCoreApplication::removeTranslator(&french);
    // First the version, then the change list. As the list has no French part, the English one is
    // shown.
    ASSERT_EQ(script.asked.size(), 2);
    EXPECT_EQ(script.asked[0].path(), QStringLiteral("/fr/vexo_update.xml"));
    ASSERT_EQ(shown.runs, 1);
    // Markup and the link gone, a line break after each paragraph.
    EXPECT_EQ(shown.text.trimmed(), QStringLiteral("New: faster alignment, see here\nSecond line"));
    EXPECT_FALSE(shown.html.contains(QStringLiteral("elsewhere")));
}

TEST_F(UpdateCheck, FailuresShowABoxOnlyWhenAskedTo)
{
    // 2 << 20 is 2097152 bytes. They follow an element that would announce version 4, so it is the
    // length that gets the answer refused.
    const QByteArray big(2 << 20, 'x');
    // One request means the check stopped at the version answer, so a refused url is never asked;
    // two means the change list was fetched and then refused. The url with another port keeps
    // scheme and host, so the port alone is the reason there.
    const struct {
        const char* name;
        QByteArray versionAnswer; // empty: no answer in time
        QByteArray changes;
        QString box;
        int requests;
    } cases[] = {
        {"16 characters", QByteArray(16, 'x'), kChanges, kUnreachable, 1},
        {"2 MiB", QByteArray("<vexoraVersion major=\"4\"/>") + big, kChanges, kUnreachable, 1},
        {"wrong root", "<somethingElse major=\"4\" minor=\"0\"/>", kChanges, kFailed, 1},
        {"empty url", version("4", "0", "0", ""), kChanges, kFailed, 1},
        {"url over http", version("4", "0", "0", "http://update.test/changes.xml"), kChanges, kFailed, 1},
        {"url on another host", version("4", "0", "0", "https://elsewhere.test/changes.xml"), kChanges, kFailed, 1},
        {"url with another port", version("4", "0", "0", "https://update.test:8443/changes.xml"), kChanges, kFailed, 1},
        {"change list without the language", version("4", "0", "0"),
         "<vexoraChanges><fr><p>Nouveau: tout</p></fr></vexoraChanges>", kFailed, 2},
        {"change list of 10 characters", version("4", "0", "0"),
         "<vexoraChanges><de>0123456789</de></vexoraChanges>", kFailed, 2},
        {"change list with a wrong root", version("4", "0", "0"),
         "<other><de>Neu: schnellere Ausrichtung</de></other>", kFailed, 2},
    };
    for (const auto& c : cases) {
        for (bool user : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (user ? " (user)" : " (automatic)"));
            answerVersion(c.versionAnswer);
            script.answers[QStringLiteral("/changes.xml")] = c.changes;
            script.asked.clear();
            // The check before has stored today's number, even though it failed. Without removing
            // it, the automatic run would not be due and would send nothing.
            settings().remove(QStringLiteral("lastCheck"));
            vxtest::Prompts::boxes.clear();
            shown = Shown();
            check(user);
            EXPECT_EQ(shown.runs, 0);
            EXPECT_EQ(script.asked.size(), c.requests);
            EXPECT_EQ(boxTexts(), user ? std::vector<QString>{c.box} : std::vector<QString>{});
            // A failed check counts as done for the interval: the number is stored whatever the
            // answer was.
            EXPECT_EQ(settings().value(QStringLiteral("lastCheck")).toString().toInt(), today());
        }
    }
}

TEST_F(UpdateCheck, LongTextWithoutAnElementIsUpToDate)
{
    // With 23 characters this is long enough to count as an answer, where 16 are not. Having no
    // element in it is read as nothing new, unlike a wrong root element, which is a failure.
    answerVersion("no update for you today");
    check(true);
    EXPECT_EQ(boxTexts(), std::vector<QString>{QStringLiteral("Hinweis|Ihre Version von Vexora ist auf dem neuesten Stand!")});
    vxtest::Prompts::boxes.clear();
    // Makes the automatic check due again, so its silence comes from the answer and not from the
    // interval.
    settings().remove(QStringLiteral("lastCheck"));
    check(false);
    EXPECT_TRUE(vxtest::Prompts::boxes.empty());
}

TEST_F(UpdateCheck, AnswersEndAtTheirFirstNul)
{
    // After the NUL: ignored. Before it: too short to count as an answer.
    answerVersion(version("4", "0", "0") + QByteArray("\0<junk", 6));
    check(true);
    EXPECT_EQ(shown.runs, 1);
    EXPECT_TRUE(vxtest::Prompts::boxes.empty());
    // The explicit length of 37 carries the NUL and what follows into the array; without it the
    // text would end at the NUL. Cut there, "<vexora" leaves 7 characters.
    answerVersion(QByteArray("<vexora\0Version major=\"4\" minor=\"0\"/>", 37));
    check(true);
    // The record was not emptied in between, so a count still at 1 means that the second answer
    // opened no dialog.
    EXPECT_EQ(shown.runs, 1);
    EXPECT_EQ(boxTexts(), std::vector<QString>{kUnreachable});
}

TEST_F(UpdateCheck, NoAnswerInTimeIsUnreachable)
{
    // No answer for the path: the reply never finishes, the one-second limit ends the wait.
    script.answers.erase(QStringLiteral("/vexo_update.xml"));
    // Called directly rather than through check(), which would wait five seconds, so the checks on
    // window and cursor are repeated here.
    UpdateCheckDialog::checkForUpdates(window.get(), true, 1, 0, true);
    EXPECT_EQ(boxTexts(), std::vector<QString>{kUnreachable});
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// In English and French every answer of the check finds its texts: up to date, a new version, a
// free update, a failure and no configured server.
TEST_F(UpdateCheck, EveryAnswerFindsItsTextsInEnglishAndFrench)
{
    for (const char* language : {"en", "fr"}) {
        SCOPED_TRACE(language);
        vxtest::LanguageLookups lookups(language);
        ASSERT_TRUE(lookups.language.loaded()) << qPrintable(lookups.language.file());
        // One answer for each outcome: up to date, new major version, free update, and a wrong
        // root element.
        for (const QByteArray& answer : {version("3", "6", "7"), version("4", "0", "0"), version("3", "7", "0"),
                                         QByteArray("<somethingElse major=\"4\"/>")}) {
            SCOPED_TRACE(answer.toStdString());
            // The two languages ask different paths; filling both lets the same loop serve either.
            for (const char* path : {"/vexo_update.xml", "/fr/vexo_update.xml"})
                script.answers[QString::fromLatin1(path)] = answer;
            vxtest::Prompts::boxes.clear();
            shown = Shown();
            check(true);
            // Either the dialog ran or one box was shown, never both and never neither.
            EXPECT_EQ(shown.runs + int(vxtest::Prompts::boxes.size()), 1);
        }
        UpdateCheckDialog::hosts.update.clear();
        vxtest::Prompts::boxes.clear();
        check(true);
        EXPECT_EQ(vxtest::Prompts::boxes.size(), 1u);
        // Put back for the next language, which would otherwise start without a server.
        UpdateCheckDialog::hosts.update = QString::fromLatin1(kHost);
        EXPECT_TRUE(lookups.allFound());
    }
}

TEST_F(UpdateCheck, WithoutAConfiguredHostNothingIsSentOrStored)
{
    UpdateCheckDialog::hosts.update.clear();
    answerVersion(version("4", "0", "0"));
    check(false);
    EXPECT_TRUE(vxtest::Prompts::boxes.empty());
    check(true);
    // The user's check fails as one whose site cannot be reached.
    EXPECT_EQ(boxTexts(), std::vector<QString>{kUnreachable});
    EXPECT_EQ(vxtest::Prompts::boxes.back().icon, QMessageBox::Critical);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(script.asked.isEmpty());
    // Nothing was asked, so no day is stored and the interval does not start.
    EXPECT_FALSE(settings().contains(QStringLiteral("lastCheck")));
}

TEST_F(UpdateCheck, LinksOpenOnlyHttpsPagesOfTheConfiguredSites)
{
    std::vector<QUrl> opened;
    auto* savedOpen = cbl::maker::openUrl;
    // openUrl is a plain function pointer, so the replacement may not capture anything and reaches
    // the list through this static pointer.
    static std::vector<QUrl>* sink = nullptr;
    sink = &opened;
    cbl::maker::openUrl = [](const QUrl& url) {
        sink->push_back(url);
        return true;
    };
    UpdateCheckDialog dialog(window.get());
    // The link text passed in is empty, and still a page opens: the address comes from the
    // configured sites and the interface language.
    dialog.on_updateInfoLabel_linkActivated(QString());
    dialog.on_downloadLabel_linkActivated(QString());
    FrenchCancel french;
    QCoreApplication::installTranslator(&french);
    dialog.on_downloadLabel_linkActivated(QString());
    QCoreApplication::removeTranslator(&french);
    UpdateCheckDialog::hosts.webGerman.clear();
    dialog.on_updateInfoLabel_linkActivated(QString()); // German site not configured: nothing
    // Restored before the assertions, since a failing ASSERT leaves the test at once.
    cbl::maker::openUrl = savedOpen;
    // Four links were followed and three opened, as the last had no site. The French interface
    // went to the other site and its own folder.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://www.test/de/update_de")));
    EXPECT_EQ(opened[1], QUrl(QStringLiteral("https://www.test/de/download_de")));
    EXPECT_EQ(opened[2], QUrl(QStringLiteral("https://world.test/fr/download_fr")));
}

TEST_F(UpdateCheck, TheFormIsFixedInSizeAndTakesItsTexts)
{
    UpdateCheckDialog dialog(window.get());
    EXPECT_EQ(dialog.objectName(), QStringLiteral("UpdateCheckDlg"));
    // Equal smallest and largest sizes are what keep the window from being resized.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    // Qt::Tool consists of several bits, and testFlag is true only when all of them are set.
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Neue Version verfügbar"));
    EXPECT_TRUE(dialog.form().continueLabel->text().contains(QStringLiteral("Schließen")));
    EXPECT_TRUE(dialog.form().downloadLabel->text().contains(QStringLiteral("Zur Download-Seite...")));
    // With both switched off, a click in the text neither loads a page into the view nor hands it
    // to the browser.
    EXPECT_FALSE(dialog.form().updateText->openLinks());
    EXPECT_FALSE(dialog.form().updateText->openExternalLinks());
}

} // namespace
