// The camera entry editor: what it shows of a record, its checks in order, and what it stores.
#include "app/dialogs/cam_edit_dialog.h"
#include "app/shell/prompts.h"
#include "tests/app/dialogs/dialogs_fixture.h"
#include "engine/imaging/metadata/camera_database.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Gives each test a new dialog and swaps the message box function for one that records the text
// and answers Ok at once, so a failed check never waits for a user.
class CamEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = cbl::prompts::box;
        // The list is static and would otherwise still hold the messages of the test before.
        messages.clear();
        cbl::prompts::box = [](QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                               QMessageBox::StandardButtons, QMessageBox::StandardButton) {
            messages.push_back(text);
            return QMessageBox::Ok;
        };
        dialog = std::make_unique<CamEditDialog>(nullptr);
    }
    void TearDown() override
    {
        // The dialog goes first, while the recorder is still in place; the real box function comes
        // back after it.
        dialog.reset();
        cbl::prompts::box = saved;
    }
    // Finds a widget by its object name in the form. findChild gives null if name or type does not
    // match, and the callers use the result unchecked, so the names here must follow the form.
    template <class W> W* child(const char* name) { return dialog->findChild<W*>(QString::fromLatin1(name)); }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(name); }
    QDoubleSpinBox* spin(const char* name) { return child<QDoubleSpinBox>(name); }
    QComboBox* inputBox() { return child<QComboBox>("inputBox"); }
    // Record fields must be set before this call, as the widgets take their values from them by
    // the time it returns. Processing the events also lets the focus settle for the focusWidget()
    // checks.
    void show()
    {
        dialog->show();
        QApplication::processEvents();
    }
    // Gets a record past the checks for empty texts, so that okQuery() reaches the focal ranges.
    void fillTexts()
    {
        edit("makeEdit")->setText("Make");
        edit("modelEdit")->setText("Model");
        edit("eMakeEdit")->setText("EMake");
        edit("eModelEdit")->setText("EModel");
    }

    // Static so that the recording lambda can reach it without a capture.
    static inline std::vector<QString> messages;
    decltype(cbl::prompts::box) saved = nullptr;
    std::unique_ptr<CamEditDialog> dialog;
};

const char* const kEquivalent =
    "Für das Brennweitenäquivalent der Kamera sind nur Werte zwischen 10 mm und 2000 mm erlaubt!";
const char* const kReal = "Für die Brennweite der Digitalkamera sind nur Werte zwischen 1 mm und 500 mm erlaubt!";

TEST_F(CamEdit, ANewRecordShowsTheBoxesMinimumAndFailsAtTheEquivalentRange)
{
    EXPECT_EQ(dialog->factor, 1.0);
    EXPECT_EQ(dialog->inputMode, 0);
    EXPECT_TRUE(dialog->make.empty());
    show();
    for (const char* name : {"minEdit", "maxEdit", "min35Edit", "max35Edit"})
        EXPECT_DOUBLE_EQ(spin(name)->value(), 1.0) << name;
    EXPECT_DOUBLE_EQ(spin("factorEdit")->value(), 1.0);
    EXPECT_EQ(inputBox()->currentText(), "Brennweiten-Äquivalent");
    for (const char* name : {"makeEdit", "modelEdit", "eMakeEdit", "eModelEdit"})
        EXPECT_TRUE(edit(name)->isEnabled()) << name;
    EXPECT_TRUE(child<QLabel>("textLabel")->text().startsWith("Mit der EXIF-Kennung im Bild"));
    EXPECT_EQ(dialog->windowTitle(), "Kameradaten bearbeiten");

    fillTexts();
    // All four focal boxes still hold 1. That is allowed for a real focal length but below the 10
    // mm of the equivalent, so the complaint is about min35Edit.
    dialog->okQuery();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], kEquivalent);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), spin("min35Edit"));
    EXPECT_TRUE(dialog->make.empty()) << "a failed check stores nothing";
}

// One dialog is used throughout, and each step mends only the field last complained about, so the
// next message shows which check follows.
TEST_F(CamEdit, TheChecksRunInOrder)
{
    show();
    dialog->okQuery();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Das Feld für die Herstellerbezeichnung darf nicht leer sein!");
    // A single blank counts as filled in: the text is not trimmed before the check.
    edit("makeEdit")->setText(" ");
    dialog->okQuery();
    EXPECT_EQ(messages.back(), "Das Feld für die Modellbezeichnung darf nicht leer sein!");
    EXPECT_EQ(QApplication::focusWidget(), edit("modelEdit"));
    edit("modelEdit")->setText("M");
    // Mode 2 passes with untouched focal boxes, so only the EXIF texts can stop okQuery() from
    // here on.
    inputBox()->setCurrentIndex(2);
    dialog->okQuery();
    EXPECT_EQ(messages.back(), "Die Felder für die EXIF-Kennung dürfen nicht leer sein!");
    EXPECT_EQ(QApplication::focusWidget(), edit("eMakeEdit"));
    edit("eMakeEdit")->setText("E");
    dialog->okQuery();
    // Both EXIF fields share one message; the focus tells which of them is empty.
    EXPECT_EQ(QApplication::focusWidget(), edit("eModelEdit"));
}

TEST_F(CamEdit, FocalBoundsOfTheEquivalentMode)
{
    struct Case {
        double min35, max35, min, max;
        const char* message; // null: passes
        const char* focus;
    };
    // The first row shows that the limits themselves are allowed. 9.99 and 500.01 miss them by one
    // hundredth, so the boxes must keep two decimals and accept values outside the limits; a box
    // that clamped 600 to 500 would hide the error. The last two rows put the wrong value in one
    // box of the pair each, to see the focus go to that box.
    const Case cases[] = {
        {10, 2000, 1, 500, nullptr, nullptr},
        {9.99, 2000, 1, 500, kEquivalent, "min35Edit"},
        {10, 2000, 1, 500.01, kReal, "maxEdit"},
        {28, 300, 600, 20, kReal, "minEdit"},
        {28, 300, 4.6, 600, kReal, "maxEdit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.min);
        // A new dialog for each row, so that neither the result nor the values of the row before
        // carry over.
        dialog = std::make_unique<CamEditDialog>(nullptr);
        messages.clear();
        show();
        fillTexts();
        spin("min35Edit")->setValue(c.min35);
        spin("max35Edit")->setValue(c.max35);
        spin("minEdit")->setValue(c.min);
        spin("maxEdit")->setValue(c.max);
        dialog->okQuery();
        if (!c.message) {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_DOUBLE_EQ(dialog->max35, 2000);
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], c.message);
            EXPECT_EQ(QApplication::focusWidget(), spin(c.focus));
        }
    }
}

// The same values of 1 that fail in mode 0 are accepted in modes 1 and 2, and are stored as they
// stand.
TEST_F(CamEdit, FactorAndExifModesPassWithUntouchedFocalBoxes)
{
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        dialog = std::make_unique<CamEditDialog>(nullptr);
        messages.clear();
        show();
        fillTexts();
        inputBox()->setCurrentIndex(mode);
        dialog->okQuery();
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(dialog->inputMode, mode);
        for (double v : {dialog->minFocal, dialog->maxFocal, dialog->min35, dialog->max35})
            EXPECT_DOUBLE_EQ(v, 1.0);
        EXPECT_EQ(dialog->make, "Make");
        EXPECT_EQ(dialog->eModel, "EModel");
    }
}

TEST_F(CamEdit, TheFactorModeComputesTheFactorFromTheFirstPair)
{
    show();
    // The pair is entered before the switch, because changing to mode 1 is what computes the
    // factor: 28 / 4.6 = 6.087, shown as 6.09.
    spin("min35Edit")->setValue(28);
    spin("minEdit")->setValue(4.6);
    inputBox()->setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(spin("factorEdit")->value(), 6.09);
    EXPECT_EQ(child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(), "page_2");
    inputBox()->setCurrentIndex(2);
    EXPECT_EQ(child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(), "page_3");

    // With the real focal length never entered (1) the factor stays.
    spin("factorEdit")->setValue(2.5);
    // Dividing by this 1 would give 28. The box is still in mode 2 here, so the switch below is a
    // real change of index and runs the computation's condition again.
    spin("minEdit")->setValue(1);
    inputBox()->setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(spin("factorEdit")->value(), 2.5);

    // A record of mode 1 gets the computed factor before it is seen.
    dialog = std::make_unique<CamEditDialog>(nullptr);
    dialog->inputMode = 1;
    dialog->minFocal = 5;
    dialog->min35 = 30;
    // Replaced on showing by 30 / 5 = 6.
    dialog->factor = 1.2;
    show();
    EXPECT_DOUBLE_EQ(spin("factorEdit")->value(), 6.0);
}

TEST_F(CamEdit, KnownExifNamesAreFixedAndTextsAreStoredAsLatin1)
{
    // Only the maker's EXIF name is known beforehand, so only its field is locked; the empty model
    // name can still be typed in.
    dialog->eMake = "Canon";
    show();
    EXPECT_FALSE(edit("eMakeEdit")->isEnabled());
    EXPECT_TRUE(edit("eModelEdit")->isEnabled());
    EXPECT_EQ(edit("eMakeEdit")->text(), "Canon");
    edit("makeEdit")->setText("A\tB");
    // Omega has no place in Latin-1 and is stored as a question mark, while the two UTF-8 bytes of
    // the e with acute become the single byte E9.
    edit("modelEdit")->setText(QString::fromUtf8("Ω-\xc3\xa9"));
    edit("eModelEdit")->setText("X");
    inputBox()->setCurrentIndex(2);
    dialog->okQuery();
    EXPECT_EQ(dialog->make, "A B");
    EXPECT_EQ(dialog->model, "?-\xe9");
    // A locked field still takes part in storing and keeps its text.
    EXPECT_EQ(dialog->eMake, "Canon");

    // Latin-1 record texts are shown as such.
    dialog = std::make_unique<CamEditDialog>(nullptr);
    dialog->make = "K\xf6nig";
    show();
    EXPECT_EQ(edit("makeEdit")->text(), QString::fromUtf8("König"));
}

TEST_F(CamEdit, CancelLeavesTheCallersRecord)
{
    cbl::_digicam record;
    record.make = "Nikon";
    record.model = "D1";
    record.exifMake = "NIKON";
    record.exifModel = "D1";
    // These values would not survive a trip through the widgets: 3.3333 has more than two
    // decimals, 9000 and 0 lie outside the allowed ranges, and mode 7 is none of the three used
    // here. Getting them back exactly shows that cancelling writes nothing from the widgets into
    // the record.
    record.minFocal = 3.3333;
    record.maxFocal = 9000;
    record.minFocal35 = 0;
    record.maxFocal35 = 50;
    record.cropFactor = 0.1;
    record.inputMode = 7;
    dialog->setRecord(record);
    show();
    edit("makeEdit")->setText("Changed");
    inputBox()->setCurrentIndex(2);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    cbl::_digicam back;
    dialog->getRecord(back);
    EXPECT_EQ(back.make, "Nikon");
    EXPECT_EQ(back.exifModel, "D1");
    EXPECT_EQ(back.minFocal, 3.3333);
    EXPECT_EQ(back.maxFocal, 9000);
    EXPECT_EQ(back.minFocal35, 0);
    EXPECT_EQ(back.cropFactor, 0.1);
    EXPECT_EQ(back.inputMode, 7);
}

} // namespace

namespace {

// With VX_SHOT_DIR set: the editor over a record of the focal panel, for a look.
TEST_F(CamEdit, PictureForALook)
{
    const QByteArray shots = qgetenv("VX_SHOT_DIR");
    if (shots.isEmpty())
        GTEST_SKIP() << "VX_SHOT_DIR not set";
    // The fixture does not load the resources, so this comes before a new dialog is built to
    // replace the one from SetUp.
    initDialogResources();
    dialog = std::make_unique<CamEditDialog>(nullptr);
    dialog->make = dialog->eMake = "Synthetic";
    dialog->model = dialog->eModel = "Equirect cutter";
    dialog->min35 = dialog->max35 = 26;
    dialog->minFocal = dialog->maxFocal = 25.71;
    show();
    dialog->grab().save(QString::fromUtf8(shots) + "/cam_edit.png");
    // The switch computes the factor for the second picture: 26 / 25.71 gives 1.01.
    inputBox()->setCurrentIndex(1);
    dialog->grab().save(QString::fromUtf8(shots) + "/cam_edit_factor.png");
}

} // namespace
