#pragma once
// A main window built in folders of the test's own, with the settings and statics it changes
// put back afterwards.
#include "app/shell/host_callbacks.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/startup.h"
#include "engine/document/global_config.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

class MainWindowFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        savedConfig = cbl::globalConfig;
        savedAppData = AppDataDir;
        savedOwnFiles = OwnFilesDir;
        savedExe = ExeDir;
        savedUnattended = cbl::host::unattended();
        // A shown window loads the program's plug-ins and must never wait on a box.
        ExeDir = QString::fromUtf8(VX_BIN_DIR "/").toStdWString();
        cbl::host::setUnattended(true);
        QApplication::setQuitOnLastWindowClosed(false);
        ASSERT_TRUE(QDir().mkpath(root.filePath("config")));
        ASSERT_TRUE(QDir().mkpath(root.filePath("home")));
        AppDataDir = (root.filePath("config") + "/").toStdWString();
        OwnFilesDir = (root.filePath("home") + "/").toStdWString();
    }
    void TearDown() override
    {
        window.reset();
        PanoMain = nullptr;
        cbl::globalConfig = savedConfig;
        AppDataDir = savedAppData;
        OwnFilesDir = savedOwnFiles;
        ExeDir = savedExe;
        cbl::host::setUnattended(savedUnattended);
    }

    VexoraQT& build()
    {
        window.reset();
        window = std::make_unique<VexoraQT>();
        PanoMain = window.get();
        return *window;
    }

    QTemporaryDir root;
    std::unique_ptr<VexoraQT> window;
    cbl::_CONFIG savedConfig;
    std::wstring savedAppData, savedOwnFiles, savedExe;
    bool savedUnattended = false;
};
