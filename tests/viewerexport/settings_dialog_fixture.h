/*
 * Sets up the state the settings widget works on before each dialog test and puts it back
 * afterwards. SetUp() fills a zeroed record, makes cbl::parcd point to it, resets the static
 * settings and installs hooks that answer from the fixture's members. makeWidget() then builds the
 * widget from that state, so a test changes the record, the properties or Settings before calling
 * it.
 */
#pragma once
// A fake export record whose application data lives in a temporary folder, and the library's
// hooks answering every box, name dialog and file chooser, for the settings widget and the
// export dialog.
#include "viewerexport/export_applet.h"
#include "viewerexport/export_hooks.h"
#include "viewerexport/interactive_settings_widget.h"
#include "viewerexport/viewer_settings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstring>
#include <deque>
#include <memory>
#include <vector>

// Kept outside the namespace because Q_INIT_RESOURCE must not be used inside one.
static inline void loadSettingsPictures() { Q_INIT_RESOURCE(vexora); }

namespace vxtest {

struct AskedMessage {
    cbl::MessageKind kind;
    QString title, text;
};

class SettingsDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            GTEST_SKIP() << "needs a QApplication";
        ASSERT_TRUE(dir.isValid());
        loadSettingsPictures();
        // The slash at the end lets a test append a file name directly, as in appData +
        // L"Vexora.INI".
        appData = (dir.path() + QStringLiteral("/")).toStdWString();
        // Must come before the assignments below; fields not set there, such as flatImage, stay 0.
        std::memset(&record, 0, sizeof record);
        record.appDataDir = appData.c_str();
        record.getDpiScale = [] { return 1.2; };
        // Has no capture, so the fixture comes back through the context pointer. The two flags are
        // read at the time of the call, so a test may change them after SetUp().
        record.hasLocationData = [](void* context, bool& position, bool& heading) {
            const auto* self = static_cast<SettingsDialogTest*>(context);
            position = self->hasPosition;
            heading = self->hasHeading;
        };
        record.context = this;
        setExtents(360, 180);
        record.pageWidth = 1024;
        record.pageHeight = 540;
        record.pageWidthPct = 80;
        record.pageHeightPct = 80;
        record.pageAdjust = 1;
        record.jpegQuality = 80;
        savedRecord = cbl::parcd;
        cbl::parcd = &record;
        properties.panoWidth = 8000;
        properties.panoHeight = 4000;
        cbl::Settings::initConfig();
        cbl::Settings::initFov();
        cbl::setMessageHook([this](cbl::MessageKind kind, QWidget*, const QString& title, const QString& text) {
            messages.push_back({kind, title, text});
            return answer;
        });
        cbl::setTextInputHook([this](QWidget*, const QString& title, const QString& label, const QString& text,
                                     bool* ok) {
            nameTitles.push_back(title + QStringLiteral("|") + label);
            proposedNames.push_back(text);
            *ok = !names.empty();
            const QString name = names.empty() ? QString() : names.front();
            if (!names.empty())
                names.pop_front();
            return name;
        });
        cbl::setSaveFileHook([this](QWidget*, const QString&, const QString& path, const QString&) {
            chooserStarts.push_back(path);
            return chosenPath;
        });
    }

    void TearDown() override
    {
        // Deletes the widget along with the dialog while the record and the hooks that capture
        // this are still in place.
        host.reset();
        cbl::setMessageHook({});
        cbl::setTextInputHook({});
        cbl::setSaveFileHook({});
        cbl::parcd = savedRecord;
    }

    void setExtents(double horizontal, double vertical)
    {
        // For example, 360 by 180 gives pan 0 to 360 and tilt -90 to 90.
        record.panMin = 0;
        record.panMax = horizontal;
        record.tiltMin = -vertical / 2;
        record.tiltMax = vertical / 2;
    }

    // A fresh widget on the current settings, inside a plain dialog.
    cbl::InteractiveSettingsWidget& makeWidget()
    {
        // Destroys the dialog and widget of an earlier call, so references taken from them must be
        // fetched again.
        host = std::make_unique<QDialog>();
        widget = new cbl::InteractiveSettingsWidget(host.get(), host.get(), properties);
        (new QVBoxLayout(host.get()))->addWidget(widget);
        return *widget;
    }

    QString presetsFolder() const { return dir.path() + QStringLiteral("/appletSettings"); }

    QTemporaryDir dir;
    std::wstring appData;
    cbl::_VXAQTVRRecord record;
    cbl::_VXAQTVRRecord* savedRecord = nullptr;
    cbl::ViewerProperties properties;
    bool hasPosition = true, hasHeading = true;
    std::vector<AskedMessage> messages;
    int answer = QMessageBox::Yes;
    std::deque<QString> names; // answers of the name dialog; none left means cancelled
    std::vector<QString> nameTitles, proposedNames;
    QString chosenPath;        // answer of the save-file chooser, "" cancels
    std::vector<QString> chooserStarts;
    std::unique_ptr<QDialog> host;
    // Owned by host as its child, so it must not be deleted separately or used after host.reset().
    cbl::InteractiveSettingsWidget* widget = nullptr;
};

} // namespace vxtest
