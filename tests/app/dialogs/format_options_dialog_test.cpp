// The option dialogs of the program's own format plug-in, opened through the format host as the
// save dialog opens them: one field per format, placed in the form, its value shown, set and kept.
#include "engine/imaging/formats/image_formats.h"
#include "tests/app/dialogs/built_format_host.h"
#include "tests/support/modal_watch.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Formats = vxtest::BuiltFormatHost;

// Runs the format's options with inspect called on the shown dialog; inspect closes it.
bool runOptions(ImageFormats& host, int id, const std::function<void(QDialog*)>& inspect)
{
    // ShowOptions returns only after the dialog has closed, so the watch must exist before the
    // call.
    const vxtest::ModalWatch<QDialog> watch(inspect, 10);
    const bool accepted = host.ShowOptions(id, nullptr);
    // Without this check a host that shows nothing would pass, because the expectations inside
    // inspect would never run.
    EXPECT_TRUE(watch.seen());
    return accepted;
}

// Goes through the real button, so the dialog's own accept or reject handling runs, including what
// it stores.
void press(QDialog* dialog, QDialogButtonBox::StandardButton which)
{
    auto* box = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    box->button(which)->click();
}

// The one input field of the dialog, placed beside its label with nothing over either.
template <class Field> Field* onlyField(QDialog* dialog, const QString& label)
{
    // The size is settled first because the checks below compare positions and widths.
    dialog->adjustSize();
    // QAbstractSpinBox covers the integer and the decimal spin boxes alike, so together with the
    // combo boxes a second field of either kind is counted.
    EXPECT_EQ(dialog->findChildren<QAbstractSpinBox*>().size() + dialog->findChildren<QComboBox*>().size(), 1)
        << "a second field would lie unplaced over the first";
    auto* field = dialog->findChild<Field*>();
    // A function that returns a value cannot use ASSERT_NE, so a missing field is reported here
    // and returned as null; callers test for it.
    EXPECT_NE(field, nullptr);
    if (!field)
        return nullptr;
    EXPECT_TRUE(field->isVisible());
    QLabel* caption = nullptr;
    for (QLabel* l : dialog->findChildren<QLabel*>())
        if (l->text() == label)
            caption = l;
    EXPECT_NE(caption, nullptr) << label.toStdString();
    if (caption) {
        EXPECT_TRUE(caption->isVisible());
        // Both rectangles are relative to the parent widget, so they compare directly only while
        // label and field share one parent.
        EXPECT_FALSE(caption->geometry().intersects(field->geometry()));
        EXPECT_GE(caption->width(), caption->sizeHint().width()) << "label clipped";
    }
    EXPECT_GE(field->width(), field->sizeHint().width()) << "field narrower than its value";
    EXPECT_TRUE(dialog->rect().contains(field->geometry()));
    return field;
}

TEST(FormatOptionsDialog, JpegShowsSetsAndKeepsTheQuality)
{
    Formats f;
    ASSERT_GE(f.host.jpegId, 0);
    // Stays -1 if the field was never found, which the range check after the dialog then reports.
    int shown = -1;
    EXPECT_TRUE(runOptions(f.host, f.host.jpegId, [&](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "JPEG-Optionen");
        auto* quality = onlyField<QSpinBox>(dialog, "Qualität");
        if (quality) {
            shown = quality->value();
            EXPECT_EQ(quality->minimum(), 1);
            EXPECT_EQ(quality->maximum(), 100);
            quality->setValue(73);
        }
        // Pressed even when the field is missing, since otherwise the modal dialog would stay open
        // and the test would hang.
        press(dialog, QDialogButtonBox::Ok);
    }));
    EXPECT_GE(shown, 1);
    // A new QSettings object on the same file shows what was stored, not what the dialog holds in
    // memory.
    EXPECT_EQ(QSettings(f.ini(), QSettings::IniFormat).value("JPEG/Quality").toInt(), 73);

    // The next show starts from the kept value; Cancel changes nothing.
    EXPECT_FALSE(runOptions(f.host, f.host.jpegId, [&](QDialog* dialog) {
        if (auto* quality = dialog->findChild<QSpinBox*>()) {
            EXPECT_EQ(quality->value(), 73);
            quality->setValue(20);
        }
        press(dialog, QDialogButtonBox::Cancel);
    }));
    // The 20 entered before Cancel must not reach the file, so the 73 from the first show is still
    // there.
    EXPECT_EQ(QSettings(f.ini(), QSettings::IniFormat).value("JPEG/Quality").toInt(), 73);
}

TEST(FormatOptionsDialog, TiffFormatsShowAndSetTheCompressionOnly)
{
    Formats f;
    // Both formats store under the same key. They therefore choose different entries, 2 for the
    // first and 0 for the second; with equal values the second check would pass even if its dialog
    // stored nothing.
    for (int id : {f.host.tiffId, f.host.bigTiffId}) {
        SCOPED_TRACE(id);
        ASSERT_GE(id, 0);
        EXPECT_TRUE(runOptions(f.host, id, [&](QDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "TIFF-Optionen");
            auto* compression = onlyField<QComboBox>(dialog, "Kompression");
            if (compression) {
                EXPECT_EQ(compression->count(), 3);
                compression->setCurrentIndex(id == f.host.tiffId ? 2 : 0);
            }
            press(dialog, QDialogButtonBox::Ok);
        }));
        EXPECT_EQ(QSettings(f.ini(), QSettings::IniFormat).value("TIFF/Compression").toInt(), id == f.host.tiffId ? 2 : 0);
    }
}

TEST(FormatOptionsDialog, FormatsWithoutOptionsShowNoDialog)
{
    Formats f;
    for (int id : {f.host.pngId, f.host.psdId, f.host.psbId}) {
        SCOPED_TRACE(id);
        ASSERT_GE(id, 0);
        // Called directly because runOptions expects a dialog to appear. Having nothing to show
        // counts as not accepted.
        EXPECT_FALSE(f.host.ShowOptions(id, nullptr));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

} // namespace
