#include "viewerexport/export_hooks.h"
#include "viewerexport/main_dlg.h"
#include "viewerexport/viewer_settings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <deque>

namespace {

// Answers each file dialog that comes up with the next of answers: a path to accept, or an
// empty text to cancel.
class FileDialogAnswers {
public:
    explicit FileDialogAnswers(std::deque<QString> answers) : answers_(std::move(answers))
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // A later dialog may take a deleted one's address: mark the dialog itself.
            if (!dialog || dialog->property("answered").toBool() || answers_.empty())
                return;
            const QString answer = answers_.front();
            if (!answer.isEmpty()) {
                // The dialog fills its name field while its folder loads: type the answer
                // until the dialog reports it, then accept.
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (name)
                    name->setText(answer);
                // Given up after 5 s: the test then fails instead of hanging.
                if (dialog->selectedFiles().value(0) != answer && ++waited_ < 500)
                    return;
                waited_ = 0;
            }
            dialog->setProperty("answered", true);
            ++shown;
            answers_.pop_front();
            if (answer.isEmpty())
                dialog->reject();
            else
                static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept, checks and all
        });
        timer_.start();
    }
    int shown = 0;

private:
    std::deque<QString> answers_;
    QTimer timer_;
    int waited_ = 0;
};

class StandInDialog : public testing::Test {
protected:
    void SetUp() override
    {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            GTEST_SKIP() << "needs a QApplication";
        }
        ASSERT_TRUE(dir_.isValid());
        cbl::setMessageHook([this](cbl::MessageKind kind, QWidget*, const QString& title,
                                   const QString& text) {
            asked.push_back(text);
            EXPECT_EQ(kind, cbl::MessageKind::question);
            EXPECT_EQ(title, "Hinweis");
            return answer;
        });
    }
    void TearDown() override { cbl::setMessageHook({}); }

    int run(std::deque<QString> answers, std::wstring& path, int* shown = nullptr)
    {
        std::wstring initial = (dir_.path() + "/start").toStdWString();
        cbl::ViewerProperties props;
        cbl::MainDlg dialog(nullptr, initial.data(), props);
        FileDialogAnswers fileDialogs(std::move(answers));
        const int result = dialog.exec();
        path = dialog.outputPath();
        if (shown)
            *shown = fileDialogs.shown;
        return result;
    }

    QTemporaryDir dir_;
    std::vector<QString> asked;
    int answer = QMessageBox::Yes;
};

TEST_F(StandInDialog, ChosenPageGetsItsExtension)
{
    std::wstring path;
    ASSERT_EQ(run({dir_.path() + "/tour"}, path), 1);
    EXPECT_EQ(path, (dir_.path() + "/tour.html").toStdWString());
    EXPECT_TRUE(asked.empty());
}

TEST_F(StandInDialog, CancelAcceptsNothing)
{
    std::wstring path;
    EXPECT_EQ(run({QString()}, path), 0);
    EXPECT_TRUE(path.empty());
}

TEST_F(StandInDialog, ExistingPageIsReplacedOnlyOnYes)
{
    const QString page = dir_.path() + "/tour.html";
    QFile existing(page);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    answer = QMessageBox::No; // back to the file dialog, which is then cancelled
    std::wstring path;
    int shown = 0;
    EXPECT_EQ(run({page, QString()}, path, &shown), 0);
    EXPECT_EQ(shown, 2);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], page + QString::fromUtf8(" besteht bereits.\nMöchten Sie sie ersetzen?"));

    answer = QMessageBox::Yes;
    EXPECT_EQ(run({dir_.path() + "/tour"}, path), 1);
    EXPECT_EQ(path, page.toStdWString());
    EXPECT_EQ(asked.size(), 2u);
}

} // namespace
