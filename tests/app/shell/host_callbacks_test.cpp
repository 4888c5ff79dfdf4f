// The shell's host-callback slots: all filled, neutral answers to null arguments, boxes that
// answer by themselves in unattended runs and off the GUI thread, and the bitmap path rule.
#include "app/shell/host_callbacks.h"
#include "app/shell/prompts.h"
#include "engine/document/global_config.h"
#include "engine/imaging/host/pano_interface.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

class HostCallbacks : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = panoInterface;
        cbl::host::fillHostCallbacks();
    }
    void TearDown() override
    {
        cbl::host::setUnattended(false);
        panoInterface = saved;
    }
    PanoInterface saved{};
};

TEST_F(HostCallbacks, EverySlotIsFilled)
{
    void* const* entries = reinterpret_cast<void* const*>(&panoInterface);
    for (int i = 0; i < 42; ++i)
        EXPECT_NE(entries[i], nullptr) << "slot " << i;
    EXPECT_EQ(panoInterface.minOverlap, &cbl::globalConfig.stitch.minOverlap);
    EXPECT_EQ(panoInterface.panoTempPath(), cbl::globalConfig.tempPath.c_str());
}

TEST_F(HostCallbacks, UnattendedAnswersAndNullArguments)
{
    cbl::host::setUnattended(true);
    PanoInterface& p = panoInterface;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(p.messageBoxError(L"Datei fehlt", L"Fehler"), 1024);
    EXPECT_EQ(p.messageBoxQuestion(L"Ordner suchen?", nullptr), 65536);
    EXPECT_EQ(p.progMsgBoxError(nullptr, nullptr), 0);
    EXPECT_EQ(p.messageBoxError(nullptr, nullptr), 1024);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Fehler: Datei fehlt\n"), std::string::npos) << err;
    EXPECT_NE(err.find("Ordner suchen?\n"), std::string::npos) << err;

    wchar_t out[8] = L"keep";
    EXPECT_FALSE(p.getHotspotBitmapFilename(out));
    EXPECT_FALSE(p.getOverlayBitmapFilename(nullptr));
    EXPECT_STREQ(out, L"keep");
    p.panAlternativePath(nullptr, nullptr);
    p.panAlternativePath(nullptr, out);
    EXPECT_STREQ(out, L"");
    EXPECT_EQ(p.scrollBars(nullptr, 1, 3, 0), 0);
    p.setCursor(nullptr, 3);
    p.statusText(nullptr);
    p.setStatus(nullptr);
    p.debugOut(nullptr, 0);
    p.filterSetParams(nullptr);
    EXPECT_EQ(p.filterGetID(123456), 0);
    int length = 7;
    EXPECT_EQ(p.writeJPG2Mem(nullptr, 0, 0, &length), nullptr);
    EXPECT_EQ(length, 7);
    p.freeJPGMem(nullptr);
    EXPECT_FALSE(p.toolboxVisible());
    EXPECT_FALSE(p.panoImportVisible());
    p.resetCanceled();
    EXPECT_FALSE(p.canceled());
}

TEST_F(HostCallbacks, WorkerThreadsGetNoBox)
{
    int answer = 0;
    int question = 0;
    ::testing::internal::CaptureStderr();
    std::thread worker([&] {
        answer = panoInterface.messageBoxError(L"aus dem Hintergrund", L"Fehler");
        question = panoInterface.messageBoxQuestion(L"weiter?", L"Frage");
    });
    worker.join();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer, 1024);
    EXPECT_EQ(question, 65536);
    EXPECT_NE(err.find("aus dem Hintergrund"), std::string::npos);
}

QString g_bitmapAnswer;
QString g_bitmapFolder;

QString answerBitmap(QWidget*, const QString&, const QString& folder, const QString&, QString*)
{
    g_bitmapFolder = folder;
    return g_bitmapAnswer;
}

TEST_F(HostCallbacks, BitmapSlotsAskThroughThePrompt)
{
    const auto savedOpen = cbl::prompts::openFile;
    const std::wstring savedOverlay = cbl::globalConfig.overlayBitmapDir;
    const std::wstring savedHotspots = cbl::globalConfig.bitmapHotspotsDir;
    cbl::prompts::openFile = answerBitmap;
    using Slot = bool (*)(wchar_t*);
    const std::pair<Slot, std::wstring*> bitmapSlots[] = {
        {panoInterface.getOverlayBitmapFilename, &cbl::globalConfig.overlayBitmapDir},
        {panoInterface.getHotspotBitmapFilename, &cbl::globalConfig.bitmapHotspotsDir},
    };
    for (const auto& [slot, folder] : bitmapSlots) {
        *folder = L"/start/";
        wchar_t out[1024] = L"keep";
        g_bitmapAnswer = "/pics/logo.png";
        EXPECT_TRUE(slot(out));
        EXPECT_EQ(g_bitmapFolder, "/start/");
        EXPECT_STREQ(out, L"/pics/logo.png");
        EXPECT_EQ(*folder, L"/pics/");
        // A path without room in the buffer counts as no choice; the folder stays.
        g_bitmapAnswer = "/" + QString(1023, 'a');
        wcscpy(out, L"keep");
        EXPECT_FALSE(slot(out));
        EXPECT_STREQ(out, L"keep");
        EXPECT_EQ(*folder, L"/pics/");
        g_bitmapAnswer.clear();
        EXPECT_FALSE(slot(out));
    }
    cbl::prompts::openFile = savedOpen;
    cbl::globalConfig.overlayBitmapDir = savedOverlay;
    cbl::globalConfig.bitmapHotspotsDir = savedHotspots;
}

TEST(BitmapPaths, ChosenPathRule)
{
    struct Case {
        QString chosen;
        bool taken;
        std::wstring path;
        std::wstring folder;
    };
    const QString fits = "/" + QString(1022, 'a');   // 1023 characters and the zero
    const QString tooLong = "/" + QString(1023, 'a'); // 1024 characters: no room for the zero
    const Case cases[] = {
        {"C:\\Bilder\\spot.png", true, L"C:/Bilder/spot.png", L"C:/Bilder/"},
        {"/home/u/\u00E4.png", true, L"/home/u/\u00E4.png", L"/home/u/"},
        {fits, true, fits.toStdWString(), L"/"},
        {tooLong, false, L"keep", L"old/"},
        {QString(), false, L"keep", L"old/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.left(40).toStdString());
        wchar_t out[1024] = L"keep";
        std::wstring remembered = L"old/";
        EXPECT_EQ(cbl::host::takeChosenPath(c.chosen, out, remembered), c.taken);
        EXPECT_EQ(std::wstring(out), c.path);
        EXPECT_EQ(remembered, c.folder);
    }
}

} // namespace
