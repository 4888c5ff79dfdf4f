/*
 * Drives the about dialog and the licences dialog it opens by calling their slots directly and
 * reading their widgets, without mouse clicks. The AboutDialogTest cases share a fixture that
 * prepares the resources and records opened pages, while the LicencesDialog cases run without it.
 * One case runs a dialog modally and has to end it from a timer, because the slot returns only
 * after that dialog closes.
 */
#include "app/dialogs/about_dialog.h"
#include "app/dialogs/licence_texts.h"
#include "app/dialogs/licenses_dialog.h"
#include "tests/app/dialogs/dialogs_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class AboutDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        initDialogResources();
        vxtest::OpenedPages::install();
    }
};

TEST_F(AboutDialogTest, SetUpFillsTheTextsAndPlacesTheLabelsBesideTheLogo)
{
    AboutDialog dialog;
    dialog.setUp();
    EXPECT_EQ(dialog.windowTitle(), "Über");
    EXPECT_EQ(dialog.titleLabel->text(), "Vexora 3 Zel");
    EXPECT_EQ(dialog.versionLabel->text(), "Version 3.6.7 (64bit)");
    EXPECT_EQ(dialog.frame->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(dialog.imgLabel->pixmap(Qt::ReturnByValue).size(), QSize(109, 141));
    EXPECT_EQ(dialog.imgLabel->size(), QSize(109, 141));
    // The expected places follow the logo's actual position: 7 pixels right of its 109 width, 12
    // below its 141 height.
    const QRect logo = dialog.imgLabel->geometry();
    EXPECT_EQ(dialog.versionLabel->x(), logo.x() + 109 + 7);
    EXPECT_EQ(dialog.copyright->y(), logo.y() + 141 + 12);

    // The moves alone: the logo put back at its place in the form, then the labels follow it.
    dialog.imgLabel->setGeometry(8, 36, 109, 141);
    // Read before the move, because the labels beside the logo may change only their x, to 8 + 109
    // + 7 = 124.
    const int heights[] = {dialog.versionLabel->y(), dialog.linkLabel->y(), dialog.label2->y()};
    dialog.placeBesideLogo();
    EXPECT_EQ(dialog.versionLabel->pos(), QPoint(124, heights[0]));
    EXPECT_EQ(dialog.linkLabel->pos(), QPoint(124, heights[1]));
    EXPECT_EQ(dialog.label2->pos(), QPoint(124, heights[2]));
    EXPECT_EQ(dialog.copyright->y(), 36 + 141 + 12);
    EXPECT_EQ(dialog.comments->y(), 36 + 141 + 44);
}

TEST_F(AboutDialogTest, TheLogoIsAPicture)
{
    AboutDialog dialog;
    dialog.setUp();
    const QImage image = dialog.imgLabel->grab().toImage();
    QSet<QRgb> colours;
    // Every third pixel is enough: at a scale of 1 this takes 37 by 47 samples, and a flat fill
    // would yield a single colour.
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 20);
}

TEST_F(AboutDialogTest, OnlyTheExactLinkOpensTheLicences)
{
    AboutDialog dialog;
    dialog.setUp();
    QPointer<QWidget> seen;
    bool modal = false;
    QTimer closer; // ends the licences dialog once it runs
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* licences = qobject_cast<LicensesDialog*>(QApplication::activeModalWidget())) {
            seen = licences;
            modal = licences->isModal();
            licences->accept();
        }
    });
    // Has to start before the matching link is activated: that call blocks in the dialog's event
    // loop, where the timer fires and accepts it.
    closer.start();
    dialog.on_comments_linkActivated("Third-Party-Licenses");
    EXPECT_TRUE(seen.isNull());
    EXPECT_EQ(dialog.findChild<LicensesDialog*>(), nullptr);
    dialog.on_comments_linkActivated("third-party-licenses");
    // The timer sets modal while the dialog runs, so a null pointer afterwards means it was
    // deleted, not that it never appeared.
    EXPECT_TRUE(modal);
    EXPECT_TRUE(seen.isNull()); // ran, then deleted
    EXPECT_EQ(dialog.findChild<LicensesDialog*>(), nullptr);
}

TEST_F(AboutDialogTest, MakerLinkOpensTheGermanOrInternationalPage)
{
    AboutDialog dialog;
    dialog.on_linkLabel_linkActivated("ignored");
    ASSERT_EQ(vxtest::OpenedPages::urls.size(), 1);
    EXPECT_EQ(vxtest::OpenedPages::urls[0], QUrl(cbl::maker::webAddress(cbl::maker::Language::German)));
}

TEST(LicencesDialog, OneEntryUnfoldedAtATimeByItsKey)
{
    LicensesDialog dialog;
    EXPECT_EQ(dialog.unfolded, cbl::licences::kNone);
    const QString png = "The PNG Module is based on libpng.";
    const auto shown = [&](const QString& text) { return dialog.licenseBrowser->toPlainText().contains(text); };
    EXPECT_FALSE(shown(png));

    dialog.on_licenseBrowser_anchorClicked(QUrl("libpng"));
    EXPECT_EQ(dialog.unfolded, 2);
    EXPECT_TRUE(shown(png));
    dialog.on_licenseBrowser_anchorClicked(QUrl("libpng"));
    EXPECT_EQ(dialog.unfolded, cbl::licences::kNone);
    EXPECT_FALSE(shown(png));

    dialog.on_licenseBrowser_anchorClicked(QUrl("libpng"));
    // With libpng open again, this click moves unfolded from 2 to 8 and takes the libpng text off
    // the page.
    dialog.on_licenseBrowser_anchorClicked(QUrl("lcms"));
    EXPECT_EQ(dialog.unfolded, 8);
    EXPECT_FALSE(shown(png));
    EXPECT_TRUE(shown("Marti Maria Saguer"));

    dialog.on_licenseBrowser_anchorClicked(QUrl("LCMS")); // the label, not the key
    EXPECT_EQ(dialog.unfolded, 8);
}

TEST(LicencesDialog, LibRawUnfoldsAtItsOwnAnchor)
{
    const QString page = LicensesDialog::pageWith(4);
    EXPECT_FALSE(page.contains("<a name=\"libraw\"></a>"));
    EXPECT_TRUE(page.contains("<a name=\"x3ftools\"></a>"));
    const int row = page.indexOf("LibRaw</span>");
    const int text = page.indexOf("COMMON DEVELOPMENT AND DISTRIBUTION LICENSE");
    const int next = page.indexOf("X3F tools</span>");
    // indexOf gives -1 for a missing string, so a lost licence text fails here and a lost X3F
    // tools row fails the next check.
    EXPECT_LT(row, text);
    EXPECT_LT(text, next);
    EXPECT_TRUE(page.contains("<br/>"));
    EXPECT_FALSE(page.contains("%1"));
}

TEST(LicencesDialog, QtEntryNamesTheRunningQt)
{
    // qVersion() reports the library loaded at run time, so the entry has to be filled in then.
    EXPECT_TRUE(cbl::licences::text(7).contains(QString::fromLatin1(qVersion())));
    EXPECT_FALSE(cbl::licences::text(7).contains("5.14.2"));
    for (int i = 0; i < cbl::licences::kEntries; ++i)
        EXPECT_FALSE(cbl::licences::text(i).isEmpty()) << i;
}

} // namespace
