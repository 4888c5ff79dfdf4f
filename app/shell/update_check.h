#pragma once
// The check for a newer version on the maker's update server, and the dialog that shows the
// new version with its list of changes. Nothing is sent unless the build names an update host;
// only HTTPS is used, and the change list is shown as plain text.
#include <QDate>
#include <QDialog>
#include <QString>

#include <functional>

class QFrame;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QTextBrowser;
class QUrl;
class QVBoxLayout;
class VexoraQT;

class Ui_UpdateCheckDlg {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* frame_2 = nullptr;
    QLabel* VersionLabel = nullptr;
    QLabel* updateInfoLabel = nullptr;
    QTextBrowser* updateText = nullptr;
    QFrame* frame = nullptr;
    QLabel* continueLabel = nullptr;
    QLabel* downloadLabel = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class UpdateCheckDialog : public QDialog, private Ui_UpdateCheckDlg {
    Q_OBJECT
public:
    explicit UpdateCheckDialog(QWidget* parent);
    ~UpdateCheckDialog() override;

    // interactive: a check the user asked for (says when the version is current); interval:
    // days between automatic checks (below 1: always); showErrors: failures get a message box.
    static void checkForUpdates(VexoraQT* main, bool interactive, int timeout, int interval, bool showErrors);

    // GET url, waiting at most timeout seconds; true when more than 16 characters came back.
    bool startRequest(const QUrl& url, int timeout);
    const QString& replyText() const { return reply_; }

    // Host names ("name" or "name:port") of the update server and of the German and the
    // international web sites; from the build, empty when it names none.
    struct Hosts {
        QString update, webGerman, webInternational;
    };
    static Hosts hosts;
    // Whether the build names an update host; without one there is nothing to check.
    static bool configured() { return !hosts.update.isEmpty(); }
    // Answers larger than this are refused.
    static constexpr qint64 kMaxAnswer = 1 << 20;

    // Seams for tests: the network manager made for each dialog, the date of today and the
    // dialog's modal run (given the filled dialog; exec when null).
    static std::function<QNetworkAccessManager*(QObject* parent)> makeManager;
    static std::function<QDate()> today;
    static std::function<void(UpdateCheckDialog*)> runHook;
    static int requests; // calls of checkForUpdates

    // The day number: days since 1 January 1900, plus 2.
    static int dayNumber(const QDate& date);

    // Test access to the form.
    const Ui_UpdateCheckDlg& form() const { return *this; }

public Q_SLOTS:
    void on_updateInfoLabel_linkActivated(const QString& link);
    void on_downloadLabel_linkActivated(const QString& link);
    void on_continueLabel_linkActivated(const QString& link);

private:
    QNetworkAccessManager* manager_ = nullptr;
    QNetworkReply* current_ = nullptr;
    QString reply_;
};
