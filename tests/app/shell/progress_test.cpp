// The shared progress dialog: bar scaling, event processing, closing while opening, cancel
// rules, and calls from worker threads.
#include "app/shell/progress.h"
#include "tests/support/modal_watch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

class ProgressDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        Progress::Type = 0;
        Progress::Show(1);
        ASSERT_NE(progdlg, nullptr);
        QApplication::processEvents();
    }
    void TearDown() override { Progress::Close(); }
    static QProgressBar* bar() { return progdlg->progressBar; }
};

TEST_F(ProgressDisplay, BarScalingTable)
{
    struct Case {
        int done, total, maximum, value;
    };
    const Case cases[] = {
        {0, 0, 1, 0},
        {50000, 100000, 32767, 16383},
        {32895, 32895, 32766, 32766},
        {10, 32766, 32766, 10},
        {5, -1, 32766, 10}, // unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        Progress::setProgress(c.done, c.total);
        EXPECT_EQ(bar()->maximum(), c.maximum);
        EXPECT_EQ(bar()->value(), c.value);
    }
}

TEST_F(ProgressDisplay, EveryThirdCallProcessesEvents)
{
    int delivered = 0;
    Progress::setProgress(0, 0); // counter 1
    QTimer::singleShot(0, [&] { ++delivered; });
    Progress::setProgress(5, -1); // 2
    EXPECT_EQ(delivered, 0);
    Progress::setProgress(5, -1); // 3: events are processed
    EXPECT_EQ(delivered, 1);
}

TEST_F(ProgressDisplay, CloseWhileShowingWaitsForTheEndOfShow)
{
    Progress::Close();
    Progress::Type = 2;
    Progress::opening = true; // as if Show were running and an event handler closed
    Progress::Close();
    EXPECT_TRUE(Progress::close);
    Progress::opening = false;
    Progress::Show(0);
    EXPECT_EQ(progdlg, nullptr);
    EXPECT_FALSE(Progress::close);
    EXPECT_FALSE(Progress::open);
    EXPECT_EQ(Progress::Type, 0);
}

TEST_F(ProgressDisplay, CancelRules)
{
    // Escape with the button disabled: nothing.
    progdlg->cancelButton->setEnabled(false);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(progdlg, &escape);
    EXPECT_FALSE(Progress::Canceled);
    EXPECT_TRUE(progdlg->isVisible());

    // Type 1 cancels without a question.
    progdlg->cancelButton->setEnabled(true);
    Progress::Type = 1;
    QApplication::sendEvent(progdlg, &escape);
    EXPECT_TRUE(Progress::Canceled);
    EXPECT_FALSE(progdlg->cancelButton->isEnabled());
    EXPECT_TRUE(progdlg->statusLabel->text().startsWith("Status: "));

    // Show(0) on the open dialog keeps the button as it is; a new Show clears the cancel.
    progdlg->cancelButton->setEnabled(true);
    Progress::Show(0);
    EXPECT_TRUE(progdlg->cancelButton->isEnabled());
    EXPECT_FALSE(Progress::Canceled);
}

TEST_F(ProgressDisplay, StatusFallsBackAndIsCut)
{
    Progress::setStatusMsg(L"Bild.jpg");
    EXPECT_EQ(progdlg->statusLabel->text(), QStringLiteral("Status: Bild.jpg"));
    const std::wstring longText(2000, L'x');
    Progress::setStatusMsg(longText.c_str());
    EXPECT_EQ(progdlg->statusLabel->text().size(), 511);
    Progress::setStatusMsg(nullptr);
    EXPECT_EQ(progdlg->statusLabel->text().size(), 511);
}

// A translation whose placeholder does not fit the text is not used as a format.
class StatusTranslation : public QTranslator {
public:
    explicit StatusTranslation(QString text) : text_(std::move(text)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) == "QObject" && QByteArray(source) == "Status: %ls")
            return text_;
        return QString();
    }

private:
    QString text_;
};

TEST_F(ProgressDisplay, MismatchedStatusTranslationFallsBack)
{
    struct Case {
        QString translation, shown;
    };
    for (const Case& c : {Case{"Zustand: %ls", "Zustand: Bild.jpg"}, Case{"Zustand: %d %s", "Status: Bild.jpg"}}) {
        StatusTranslation translator(c.translation);
        QCoreApplication::installTranslator(&translator);
        Progress::setStatusMsg(L"Bild.jpg");
        QCoreApplication::removeTranslator(&translator);
        EXPECT_EQ(progdlg->statusLabel->text(), c.shown);
    }
}

TEST_F(ProgressDisplay, WorkerThreadsTouchNoWidget)
{
    Progress::setProgress(0, 100);
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([] {
            for (int i = 0; i < 10000; ++i)
                Progress::setProgress(i % 50, 100);
        });
    for (std::thread& w : workers)
        w.join();
    EXPECT_EQ(bar()->value(), 0); // nothing shown before the GUI thread gets there
    QApplication::processEvents();
    EXPECT_EQ(bar()->value(), 49); // the workers' last pair, posted once
}

} // namespace

namespace {

// An error box over the progress box: the empty progress box goes away while the error is up,
// comes back when the work goes on, and once it is closed the window it belonged to has the
// keyboard again.
class ProgressErrorBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(600, 400);
        window.show();
        window.activateWindow();
        QApplication::processEvents();
        Progress::Type = 1;
        Progress::Show(1, &window);
        ASSERT_NE(progdlg, nullptr);
        QApplication::processEvents();
    }
    void TearDown() override { Progress::Close(); }

    // Shows the error; returns whether the progress box was out of sight while it was up.
    bool errorWithProgressHidden()
    {
        bool progressHidden = false;
        const vxtest::ModalWatch<QMessageBox> watch([&](QMessageBox* box) {
            progressHidden = progdlg && !progdlg->isVisible();
            box->button(QMessageBox::Ok)->click();
        });
        std::wstring text = L"The project was not opened.", caption = L"Error";
        Progress::MessageBoxCritical(&text[0], &caption[0]);
        EXPECT_TRUE(watch.seen());
        return progressHidden;
    }

    QWidget window;
};

TEST_F(ProgressErrorBox, TheEmptyProgressBoxIsNotLeftBehindTheError)
{
    EXPECT_TRUE(errorWithProgressHidden());
    ASSERT_NE(progdlg, nullptr) << "the progress box still exists until it is closed";
    EXPECT_FALSE(progdlg->isVisible());
}

TEST_F(ProgressErrorBox, WorkGoingOnAfterTheErrorShowsTheProgressAgain)
{
    const struct {
        const char* what;
        std::function<void()> report;
    } cases[] = {
        {"progress", [] { Progress::setProgress(1, 4); }},
        {"status", [] { Progress::setStatusMsg(L"next step"); }},
        {"shown again", [] { Progress::Show(1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(errorWithProgressHidden());
        ASSERT_NE(progdlg, nullptr);
        c.report();
        EXPECT_TRUE(progdlg->isVisible());
    }
}

TEST_F(ProgressErrorBox, TheWindowHasTheKeyboardAgainAfterTheErrorAndTheClose)
{
    for (bool error : {true, false}) {
        SCOPED_TRACE(error ? "after an error box" : "closed without one");
        if (!progdlg) {
            Progress::Show(1, &window);
            QApplication::processEvents();
        }
        progdlg->activateWindow();
        QApplication::processEvents();
        // Only a progress box that has the keyboard gives it back.
        ASSERT_EQ(QApplication::activeWindow(), progdlg);
        if (error)
            errorWithProgressHidden();
        QApplication::processEvents();
        Progress::Close();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &window);
    }
}

} // namespace
