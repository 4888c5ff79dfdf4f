// The effect dialogs in German, English and French at the default font: every label, check
// and radio button and spin box gets the room its text (a spin box: its widest value) needs.
#include "effects/dialogs/balance_dialog.h"
#include "effects/dialogs/brightness_dialog.h"
#include "effects/dialogs/levels_dialog.h"
#include "effects/dialogs/sharpen_dialog.h"
#include "effects/dialogs/tone_curve_dialog.h"
#include "effects/dialogs/unsharp_dialog.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> clippedTexts(QWidget* dialog)
{
    std::vector<std::string> out;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (!w->isVisible() || qobject_cast<QDialogButtonBox*>(w->parentWidget()))
            continue;
        int need = 0;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) {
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
        // Whatever translation the build made, beside the program; German is the source.
        const QString file =
            QApplication::applicationDirPath() + QStringLiteral("/../bin/vexora_%1.qm").arg(QLatin1String(GetParam()));
        if (QString(GetParam()) != "de" && QFile::exists(file) && translator.load(file))
            QCoreApplication::installTranslator(&translator);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&translator); }
    QTranslator translator;
};

TEST_P(EffectTextsFit, EveryDialogsTextsFit)
{
    const std::vector<std::pair<const char*, std::function<QDialog*()>>> dialogs = {
        {"sharpen", [] { return new FXDlg2(nullptr); }},   {"colour balance", [] { return new FXDlg3(nullptr); }},
        {"levels", [] { return new FXDlg4(nullptr); }},    {"brightness", [] { return new FXDlg7(nullptr); }},
        {"unsharp mask", [] { return new FXDlg8(nullptr); }}, {"tone curve", [] { return new FXDlg(nullptr); }},
    };
    for (const auto& [name, make] : dialogs) {
        SCOPED_TRACE(name);
        std::unique_ptr<QDialog> d(make());
        d->show();
        QCoreApplication::processEvents();
        for (const std::string& clipped : clippedTexts(d.get()))
            ADD_FAILURE() << clipped;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EffectTextsFit, ::testing::Values("de", "en", "fr"));

} // namespace
