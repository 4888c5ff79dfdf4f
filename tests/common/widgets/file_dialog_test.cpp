// The one-file dialog: its folder at every show, and the chosen filter only on accept.
#include "common/widgets/file_dialog.h"
#include "tests/support/modal_watch.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class TFileDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir().mkpath(folder.filePath("other")));
        // The file has to exist, because accepting in ExistingFile mode checks the selection.
        QFile f(folder.filePath("a.jpg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QTemporaryDir folder;
    const QString filters = QStringLiteral("Alle Dateien (*.*);;JPEG (*.jpg)");
};

TEST_F(TFileDialogTest, ShowingAppliesTheGivenFolderAgain)
{
    TFileDialog dialog(nullptr, QStringLiteral("c"), folder.path(), filters);
    // Keeps to Qt's own dialog, so that the test does not depend on the desktop's.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(dialog.directory, folder.path());
    // Moves away from the given folder, so that it takes show() to bring it back.
    dialog.setDirectory(folder.filePath("other"));
    dialog.show();
    // Qualified because the member named directory in TFileDialog hides the base class function.
    EXPECT_EQ(QDir(dialog.QFileDialog::directory()).absolutePath(), QDir(folder.path()).absolutePath());
    dialog.hide();
}

TEST_F(TFileDialogTest, TheChosenFilterIsWrittenBackOnlyOnAccept)
{
    const QString a = folder.filePath("a.jpg");
    QString filter = QStringLiteral("JPEG (*.jpg)");
    QString preselected;
    // Set up before the call below, which blocks until the dialog is closed.
    vxtest::whenModal<TFileDialog>([&](TFileDialog* d) {
        preselected = d->selectedNameFilter();
        d->reject();
    });
    EXPECT_EQ(TFileDialog::getOpenFileName(nullptr, "c", folder.path(), filters, &filter), QString());
    EXPECT_EQ(preselected, QStringLiteral("JPEG (*.jpg)"));
    EXPECT_EQ(filter, QStringLiteral("JPEG (*.jpg)"));

    // Emptied, so that a filter found afterwards can only have been written by the accepted
    // dialog.
    filter.clear();
    vxtest::whenModal<TFileDialog>([&](TFileDialog* d) {
        EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
        d->selectNameFilter(QStringLiteral("Alle Dateien (*.*)"));
        d->selectFile(a);
        // accept() is protected in QFileDialog but public in QDialog; being virtual, it still
        // reaches the file dialog's version through the cast.
        static_cast<QDialog*>(d)->accept(); // validates the selection as the button does
    });
    EXPECT_EQ(TFileDialog::getOpenFileName(nullptr, "c", folder.path(), filters, &filter), a);
    EXPECT_EQ(filter, QStringLiteral("Alle Dateien (*.*)"));

    vxtest::whenModal<TFileDialog>([&](TFileDialog* d) {
        d->selectFile(a);
        static_cast<QDialog*>(d)->accept(); // validates the selection as the button does
    });
    // With a null pointer there is nowhere to write the filter, and the chosen path must still
    // come back.
    EXPECT_EQ(TFileDialog::getOpenFileName(nullptr, "c", folder.path(), filters, nullptr), a) << "no filter pointer";
}

} // namespace
