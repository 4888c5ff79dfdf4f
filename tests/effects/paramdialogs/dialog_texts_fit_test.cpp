// The effect dialogs in German, English and French at the default font: every label, check
// and radio button and spin box gets the room its text (a spin box: its widest value) needs.
#include "dialog_run.h"

#include "effects/dialogs/balance_dialog.h"
#include "effects/dialogs/brightness_dialog.h"
#include "effects/dialogs/levels_dialog.h"
#include "effects/dialogs/sharpen_dialog.h"
#include "effects/dialogs/tone_curve_dialog.h"
#include "effects/dialogs/unsharp_dialog.h"
#include "effects/tonecurve/tone_fixture.h"
#include "support/program_language.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// Opens six effect dialogs in each of three languages and reports every checked text whose widget
// is narrower than its size hint. EffectTextsFit holds the language object for the length of a
// test; expectTextsFit runs an effect's command 1, and its script passes the shown dialog to
// clippedTexts before rejecting it. Misfits come back as strings and become non-fatal failures, so
// one run lists them together. The language is set before a dialog opens, and the dialog must be
// visible while it is measured, because hidden widgets are skipped.
extern "C" void FXEntry4(unsigned command, _EffectRecord* record, void* io); // tone curve

namespace {

std::vector<std::string> clippedTexts(QWidget* dialog)
{
    std::vector<std::string> out;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        // A hidden widget may not have been laid out yet, so its width proves nothing; direct
        // children of a button box are sized by that box.
        if (!w->isVisible() || qobject_cast<QDialogButtonBox*>(w->parentWidget()))
            continue;
        int need = 0;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // A wrapping label can grow in height instead, and a label that is empty or shows a
            // pixmap has no text to cut off.
            if (label->text().isEmpty() || label->wordWrap() || !label->pixmap(Qt::ReturnByValue).isNull())
                continue;
            need = label->sizeHint().width();
            text = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->text().isEmpty() || !qobject_cast<QWidget*>(button->parent()))
                continue;
            if (button->inherits("QPushButton"))
                continue; // laid out by the button box
            need = button->sizeHint().width();
            text = button->text();
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
            need = spin->sizeHint().width();
            text = spin->text();
        } else {
            continue;
        }
        // A hint of 84 in a widget 80 wide is reported as "needs 84, has 80"; equal widths pass.
        if (w->width() < need)
            out.push_back(w->objectName().toStdString() + " \"" + text.toStdString() + "\": needs " +
                          std::to_string(need) + ", has " + std::to_string(w->width()));
    }
    return out;
}

class EffectTextsFit : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        // Whatever translation the build made, beside the program.
        translation = std::make_unique<vxtest::ProgramLanguage>(GetParam());
    }
    void TearDown() override { translation.reset(); }
    std::unique_ptr<vxtest::ProgramLanguage> translation;
};

// Each dialog as its effect's command 1 opens it, closed again with Cancel.
template <class D> void expectTextsFit(vxtest::params::Entry entry, _EffectRecord& record)
{
    // Command 3 comes first so that the dialog does not open with values an earlier run left in
    // the effect.
    vxtest::params::resetEffect(entry);
    vxtest::params::runDialog<D>(entry, record, [](D& d) {
        // Delivers pending layout and resize events, so that width() is final when the texts are
        // measured.
        QCoreApplication::processEvents();
        for (const std::string& clipped : clippedTexts(&d))
            ADD_FAILURE() << clipped;
        d.reject();
    });
}

TEST_P(EffectTextsFit, EveryDialogsTextsFit)
{
    using namespace vxtest::params;
    const uint32_t pixel[4] = {60, 110, 170, 255};
    vxtest::tone::ToneImage img = vxtest::tone::ToneImage::filled(32, 20, false, pixel);
    vxtest::tone::ToneRecord record{img};
    {
        // The trace lasts until the end of its block, so a failure names just the dialog it came
        // from.
        SCOPED_TRACE("sharpen");
        expectTextsFit<FXDlg2>(FXEntry, record.record);
    }
    {
        SCOPED_TRACE("unsharp mask");
        expectTextsFit<FXDlg8>(FXEntry2, record.record);
    }
    {
        SCOPED_TRACE("brightness and contrast");
        expectTextsFit<FXDlg7>(FXEntry3, record.record);
    }
    {
        SCOPED_TRACE("levels");
        expectTextsFit<FXDlg4>(FXEntry5, record.record);
    }
    {
        SCOPED_TRACE("colour balance");
        expectTextsFit<FXDlg3>(FXEntry6, record.record);
    }
    {
        SCOPED_TRACE("tone curve");
        expectTextsFit<FXDlg>(FXEntry4, record.record);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EffectTextsFit, ::testing::Values("de", "en", "fr"));

} // namespace
