// The levels dialog of the loaded plug-in run by command 1, then applied as the host does when
// the dialog was accepted: the image changes and one effect record is logged.
#include "effects_fixture.h"

#include "engine/document/editing/img_history.h"

#include <QApplication>
#include <QDialog>
#include <QSpinBox>
#include <QTimer>

using namespace vxtest::fx;

namespace {

class LevelsThroughHost : public EffectsTest {
protected:
    // Command 1 with the shown dialog's input points set (the plug-in's classes are its own:
    // the controls are found by name).
    uint64_t runLevels(bool accept)
    {
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || dialog->objectName() != QLatin1String("FXDialog4"))
                return;
            poll.stop();
            dialog->findChild<QSpinBox*>(QStringLiteral("inLowEdit"))->setValue(60);
            dialog->findChild<QSpinBox*>(QStringLiteral("inHiEdit"))->setValue(180);
            accept ? dialog->accept() : dialog->reject();
        });
        poll.start();
        DirectRecord direct(image.get(), image.get());
        direct.record.parent = nullptr;
        return send(kLevels, 1, &direct.record);
    }
    // The effect command: the effect runs only after an accepted dialog.
    uint64_t effectCommand(bool accept)
    {
        const uint64_t slot = runLevels(accept);
        if (slot == 1)
            PFilters::applyFilter(nullptr, image.get(), &history, actionOf(kLevels));
        return slot;
    }

    Image image = rampImage(32, 16, false);
    cbl::ImgHistory history;
};

TEST_F(LevelsThroughHost, AcceptedLevelsChangeTheImageAndLogOneRecord)
{
    const Image before = copyOf(*image);
    EXPECT_EQ(effectCommand(true), 1u);
    ASSERT_EQ(history.records.size(), 1u);
    EXPECT_EQ(cbl::ImgHistory::kindOf(history.records[0]), cbl::histEffect);
    bool changed = false;
    for (int y = 0; y < image->height && !changed; ++y)
        changed = std::memcmp(before->rows[y], image->rows[y], size_t(image->width) * 4) != 0;
    EXPECT_TRUE(changed);
    const std::vector<uint8_t> block = params(kLevels);
    LevelsBlock levels;
    ASSERT_GE(block.size(), sizeof levels);
    std::memcpy(&levels, block.data(), sizeof levels);
    EXPECT_EQ(levels.inLow[3], 60);
    EXPECT_EQ(levels.inHigh[3], 180);
}

TEST_F(LevelsThroughHost, CancelledLevelsChangeNothing)
{
    const Image before = copyOf(*image);
    const std::vector<uint8_t> opened = params(kLevels);
    EXPECT_EQ(effectCommand(false), 0u);
    EXPECT_TRUE(history.records.empty());
    for (int y = 0; y < image->height; ++y)
        EXPECT_EQ(std::memcmp(before->rows[y], image->rows[y], size_t(image->width) * 4), 0) << y;
    EXPECT_EQ(params(kLevels), opened);
}

} // namespace
