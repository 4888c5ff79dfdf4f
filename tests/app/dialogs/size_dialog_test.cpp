/*
 * Drives the size dialog through its own fields and checks how pixels, percentages, print size and
 * the aspect lock follow one another. The lock, resolution and unit live in statics shared by all
 * dialogs of the process, so the fixture saves them and the default locale before a test and puts
 * them back afterwards. Tests open a dialog for a given panorama, change one field and read the
 * others back.
 */
#include "app/dialogs/size_dialog.h"

#include <QLocale>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Keeps the tests independent of each other's order, although they change process-wide state.
class SizeDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved[0] = SizeDialog::_ratio;
        saved[1] = SizeDialog::_dpi;
        saved[2] = SizeDialog::_unit;
        savedLocale = QLocale();
        // Fixes the decimal point, so results do not depend on the machine's locale.
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override
    {
        SizeDialog::_ratio = saved[0];
        SizeDialog::_dpi = saved[1];
        SizeDialog::_unit = saved[2];
        QLocale::setDefault(savedLocale);
    }
    // A shown dialog for a panorama of width x height at dpi.
    std::unique_ptr<SizeDialog> open(int width, int height, double dpi = 300, bool locked = true)
    {
        // Set before the dialog is created, since a dialog takes its initial lock state from the
        // static. This overwrites whatever a test had stored there.
        SizeDialog::_ratio = locked ? 1 : 0;
        auto dialog = std::make_unique<SizeDialog>();
        dialog->setPanorama(width, height, dpi);
        dialog->show();
        return dialog;
    }
    // Order: width and height in pixels, then width and height in percent.
    static QVector<int> values(SizeDialog& d)
    {
        return {d.pixelXEdit->value(), d.pixelYEdit->value(), d.prozXEdit->value(), d.prozYEdit->value()};
    }
    // Lock, resolution and unit, in that order.
    int saved[3] = {};
    QLocale savedLocale;
};

// Holds in any test order because TearDown restores the statics after the tests that change them.
TEST_F(SizeDialogTest, StartsWithTheStaticsOfTheProgram)
{
    EXPECT_EQ(SizeDialog::_ratio, 1);
    EXPECT_EQ(SizeDialog::_dpi, 100);
    EXPECT_EQ(SizeDialog::_unit, 1);
}

TEST_F(SizeDialogTest, PrintSizeInEachUnitAndLocale)
{
    struct Case {
        const char* locale;
        int unit;
        const char* text;
    };
    // 8000 pixels at 300 dpi are 26.67 inches, which is 67.73 cm or 677.3 mm. Unit 0 is
    // millimetres with one decimal, 1 centimetres and 2 inches with two; the trailing space
    // belongs to the text.
    const Case cases[] = {
        {"C", 0, "677.3 x 338.7 "},       {"C", 1, "67.73 x 33.87 "},       {"C", 2, "26.67 x 13.33 "},
        {"de_DE", 0, "677,3 x 338,7 "},   {"de_DE", 1, "67,73 x 33,87 "},   {"de_DE", 2, "26,67 x 13,33 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(c.unit));
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        SizeDialog::_unit = c.unit;
        auto d = open(8000, 4000);
        EXPECT_EQ(values(*d), (QVector<int>{8000, 4000, 100, 100}));
        EXPECT_EQ(d->mBox->currentIndex(), c.unit);
        EXPECT_EQ(d->sizeLabel->text(), QString::fromUtf8(c.text));
    }
}

TEST_F(SizeDialogTest, LockedAspectFollowsEitherSideWithoutReentry)
{
    auto d = open(8000, 4000);
    // The spies start after the dialog is filled, so they count only what the edit below causes.
    QSignalSpy pixelX(d->pixelXEdit, qOverload<int>(&QSpinBox::valueChanged));
    QSignalSpy pixelY(d->pixelYEdit, qOverload<int>(&QSpinBox::valueChanged));
    QSignalSpy percentX(d->prozXEdit, qOverload<int>(&QSpinBox::valueChanged));
    QSignalSpy percentY(d->prozYEdit, qOverload<int>(&QSpinBox::valueChanged));
    // 4000 of 8000 is 50 percent, and the lock applies that to the height: 2000.
    d->pixelXEdit->setValue(4000);
    EXPECT_EQ(values(*d), (QVector<int>{4000, 2000, 50, 50}));
    EXPECT_FLOAT_EQ(d->height, 2000);
    // Each field changed once: no slot set its own field again.
    for (QSignalSpy* spy : {&pixelX, &pixelY, &percentX, &percentY})
        EXPECT_EQ(spy->count(), 1);

    auto e = open(8000, 4000);
    e->prozYEdit->setValue(25);
    EXPECT_EQ(values(*e), (QVector<int>{2000, 1000, 25, 25}));
    EXPECT_FLOAT_EQ(e->width, 2000);
}

TEST_F(SizeDialogTest, RoundingOfPercentAndPixels)
{
    auto d = open(3000, 1000, 300, false);
    d->pixelXEdit->setValue(2999);
    // 2999 of 3000 is 99.97 percent, cut to 99 and not rounded to 100. The typed width must
    // survive this: recomputed from 99 percent it would be 2970.
    EXPECT_EQ(d->prozXEdit->value(), 99);
    EXPECT_EQ(d->pixelXEdit->value(), 2999);

    auto e = open(1000, 500, 300, false);
    e->prozXEdit->setValue(33);
    EXPECT_EQ(e->pixelXEdit->value(), 330);
    EXPECT_EQ(e->pixelYEdit->value(), 500); // unlocked: the height stays

    auto f = open(3001, 1000, 300, false);
    f->prozXEdit->setValue(50);
    // Pixels do round: half of 3001 is 1500.5, which becomes 1501.
    EXPECT_EQ(f->pixelXEdit->value(), 1501);

    auto g = open(1, 1, 300, false);
    g->prozXEdit->setValue(1);
    EXPECT_EQ(g->pixelXEdit->value(), 1); // never below one pixel
}

TEST_F(SizeDialogTest, TickingTheLockRecomputesTheHeightFromTheWidth)
{
    auto d = open(8000, 4000, 300, false);
    d->pixelXEdit->setValue(4000);
    EXPECT_EQ(values(*d), (QVector<int>{4000, 4000, 50, 100}));
    // Ticking keeps the width and recomputes the height, 4000 * 4000 / 8000 = 2000, discarding the
    // unlocked one.
    d->ratioBox->setChecked(true);
    EXPECT_EQ(values(*d), (QVector<int>{4000, 2000, 50, 50}));
}

TEST_F(SizeDialogTest, OnlyAcceptingChangesTheStatics)
{
    SizeDialog::_unit = 1;
    auto d = open(8000, 4000, 240);
    d->ratioBox->setChecked(false);
    d->mBox->setCurrentIndex(2);
    d->dpiEdit->setValue(72);
    d->reject();
    // Has to be checked before the next open, which writes this static itself.
    EXPECT_EQ(SizeDialog::_ratio, 1);
    EXPECT_EQ(SizeDialog::_unit, 1);

    auto next = open(8000, 4000, 240);
    EXPECT_TRUE(next->ratioBox->isChecked());
    EXPECT_EQ(next->mBox->currentIndex(), 1);
    // The resolution comes from the panorama passed in, not from the static or the 72 typed into
    // the rejected dialog.
    EXPECT_EQ(next->dpiEdit->value(), 240);
    next->ratioBox->setChecked(false);
    next->mBox->setCurrentIndex(0);
    next->dpiEdit->setValue(72);
    next->on_buttonBox_accepted();
    EXPECT_EQ(next->result(), QDialog::Accepted);
    EXPECT_EQ(SizeDialog::_ratio, 0);
    EXPECT_EQ(SizeDialog::_unit, 0);
    EXPECT_EQ(SizeDialog::_dpi, 72);
}

} // namespace
