// The toolbox's texts in German, English and French at the default font: every label, button,
// combo-box entry and spin box of every panel gets at least the room its text needs.
#include "tests/app/toolbox/toolbox_fixture.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTranslator>

#include <memory>
#include <string>
#include <vector>

namespace vxtest {
namespace {

struct PanelMode {
    const char* what;
    int mode, type, status;
    bool grid;
    toolboxAction action;
};

const PanelMode kModes[] = {
    {"presets single-row", 2, 0, 1, false, taStitch}, {"presets multi-row", 2, 2, 1, false, taStitch},
    {"grid", 2, 2, 1, true, taStitch},                {"align multi-row", 3, 2, 5, false, taStitch},
    {"align single-row", 3, 0, 5, false, taStitch},   {"exposure multi-row", 4, 2, 5, false, taStitch},
    {"exposure single-row", 4, 0, 5, false, taStitch}, {"render", 5, 0, 10, false, taRender},
    {"render multi-row", 5, 2, 9, false, taRender},   {"hotspots", 6, 0, 12, false, taHotspots},
    {"horizon", 7, 0, 5, false, taStitch},            {"graphics", 8, 0, 12, false, taStitch},
    {"details", 10, 0, 9, false, taStitch},           {"blend", 11, 0, 9, false, taStitch},
};

// What does not fit, one line each; empty when everything does.
std::vector<std::string> clippedTexts(QWidget* root)
{
    std::vector<std::string> out;
    const auto report = [&](QWidget* w, const QString& text, int need, int have) {
        out.push_back(w->metaObject()->className() + std::string(" ") + w->objectName().toStdString() + " \"" +
                      text.toStdString() + "\": needs " + std::to_string(need) + ", has " + std::to_string(have));
    };
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->width() <= 0)
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty() || label->wordWrap() || label->hasScaledContents())
                continue;
            if (label->width() < label->sizeHint().width())
                report(w, label->text(), label->sizeHint().width(), label->width());
        } else if (auto* push = qobject_cast<QPushButton*>(w)) {
            if (push->text().isEmpty())
                continue;
            // The text and icon with the style's margins, not the style's minimum button width.
            const QStyle* style = push->style();
            int need = push->fontMetrics().horizontalAdvance(push->text()) +
                       2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push) / 2 +
                            style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, push));
            if (!push->icon().isNull())
                need += push->iconSize().width() + 4;
            if (push->width() < need)
                report(w, push->text(), need, push->width());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->text().isEmpty())
                continue;
            if (button->width() < button->sizeHint().width())
                report(w, button->text(), button->sizeHint().width(), button->width());
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            const QRect field =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            for (int i = 0; i < combo->count(); ++i) {
                const int need = combo->fontMetrics().horizontalAdvance(combo->itemText(i)) +
                                 (combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4);
                if (field.width() < need)
                    report(w, combo->itemText(i), need, field.width());
            }
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
            if (spin->width() < spin->minimumSizeHint().width())
                report(w, spin->text(), spin->minimumSizeHint().width(), spin->width());
        }
    }
    return out;
}

class ToolboxLabelFit : public ToolboxTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        // Whatever translation the build made; German is the source.
        const QString file = QStringLiteral(VX_BIN_DIR "/vexora_%1.qm").arg(QLatin1String(GetParam()));
        if (QString(GetParam()) != "de") {
            translator = std::make_unique<QTranslator>();
            if (QFile::exists(file) && translator->load(file))
                QCoreApplication::installTranslator(translator.get());
        }
        ToolboxTest::SetUp();
    }
    void TearDown() override
    {
        ToolboxTest::TearDown();
        if (translator)
            QCoreApplication::removeTranslator(translator.get());
    }
    std::unique_ptr<QTranslator> translator;
};

TEST_P(ToolboxLabelFit, EveryPanelsTextsFit)
{
    for (const PanelMode& m : kModes) {
        SCOPED_TRACE(m.what);
        MDIChildWin* w = openWindow(m.type);
        w->project->status.stitchState = m.status;
        Toolbox->focalTool->gridAlignMode = m.grid;
        Toolbox->SetMode(cbl::tPanoEditMode(m.mode), m.action);
        Toolbox->show();
        QCoreApplication::processEvents();
        for (const std::string& clipped : clippedTexts(Toolbox))
            ADD_FAILURE() << clipped;
        Toolbox->hide();
        Toolbox->focalTool->gridAlignMode = false;
        delete w;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ToolboxLabelFit, ::testing::Values("de", "en", "fr"));

} // namespace
} // namespace vxtest
