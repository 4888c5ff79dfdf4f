/*
 * Checks the start dialog in which the user picks a kind of project, from its form to the event it
 * posts. A dialog begins disarmed, and its timer sets ready and enables the controls; the first
 * choice after that sets done, stores the tick box, posts one event to the receiver and closes.
 * The fixture makes an event recorder that receiver, so a test has to flush the posted events
 * before it reads the recorded types. The global flag for showing the dialog is saved and put back
 * around each test.
 */
#include "app/dialogs/project_type_dialog.h"
#include "app/shell/custom_events.h"
#include "engine/document/global_config.h"
#include "tests/app/dialogs/dialogs_fixture.h"
#include "tests/support/missed_lookups.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class ProjectTypeDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        initDialogResources();
        savedFlag = cbl::globalConfig.showProjectDialog;
    }
    void TearDown() override { cbl::globalConfig.showProjectDialog = savedFlag; }

    // Shown, with the events going to recorder.
    void open(ProjectTypeDialog& dialog)
    {
        dialog.receiver = &recorder;
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    // A failed assertion leaves just this helper, and the calling test goes on.
    void waitUntilArmed(ProjectTypeDialog& dialog)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.ready; }, 10000));
    }
    // Lives in the fixture and so outlasts the dialogs, which post to it and are gone before it.
    vxtest::EventRecorder recorder;
    bool savedFlag = false;
};

// Equal minimum and maximum sizes make the window fixed. The timer is still null because it is
// created when the dialog is shown.
TEST_F(ProjectTypeDialogTest, FormAsDesigned)
{
    ProjectTypeDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Vexora 3.6.7 Zel");
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    // In the order of their shortcuts: the multi row button answers to 1, the project button to 5.
    const QPushButton* buttons[] = {dialog.multiRowButton, dialog.singleRowButton, dialog.documentButton,
                                    dialog.importPanoImageButton, dialog.projectButton};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(buttons[i]->isEnabled());
        EXPECT_TRUE(buttons[i]->font().bold());
        EXPECT_EQ(buttons[i]->shortcut(), QKeySequence(QString::number(i + 1)));
        EXPECT_FALSE(buttons[i]->icon().isNull());
    }
    EXPECT_FALSE(dialog.dontShowBox->isEnabled());
    EXPECT_EQ(dialog.timer, nullptr);
    EXPECT_FALSE(dialog.ready);
    EXPECT_FALSE(dialog.done);
}

// Tries three ways past the waiting time: a click, a shortcut and a direct call of the slot.
TEST_F(ProjectTypeDialogTest, NothingHappensBeforeItIsArmed)
{
    ProjectTypeDialog dialog;
    open(dialog);
    ASSERT_NE(dialog.timer, nullptr);
    dialog.timer->stop(); // held in its first 300 ms
    QTest::mouseClick(dialog.singleRowButton, Qt::LeftButton);
    QTest::keyClick(&dialog, Qt::Key_2);
    // A shortcut clicks once its button's press animation is over.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.singleRowButton->isDown(); }, 10000));
    // A direct call gets round the disabled button, so the slot has to test for itself whether the
    // dialog is armed.
    dialog.on_projectButton_clicked();
    QCoreApplication::sendPostedEvents(&recorder);
    EXPECT_TRUE(recorder.types.isEmpty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.done);

    // Armed, the same shortcut chooses.
    dialog.timer->start();
    waitUntilArmed(dialog);
    EXPECT_TRUE(dialog.singleRowButton->isEnabled());
    EXPECT_TRUE(dialog.dontShowBox->isEnabled());
    QTest::keyClick(&dialog, Qt::Key_2);
    // The shortcut presses the button for a moment before it clicks, so the choice comes a little
    // after the key.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.done; }, 10000));
    QCoreApplication::sendPostedEvents(&recorder);
    EXPECT_EQ(recorder.types, QVector<int>{int(cbl::events::singleRowChosen)});
}

TEST_F(ProjectTypeDialogTest, EachButtonPostsItsTaskOnceAndCloses)
{
    struct Case {
        // A pointer to a member and not to a button, since each case builds its own dialog.
        QPushButton* Ui_ProjectTypeDialog::*button;
        QEvent::Type task;
        bool tick;
    };
    const Case cases[] = {
        {&Ui_ProjectTypeDialog::singleRowButton, cbl::events::singleRowChosen, false},
        {&Ui_ProjectTypeDialog::multiRowButton, cbl::events::multiRowChosen, true},
        {&Ui_ProjectTypeDialog::documentButton, cbl::events::documentChosen, false},
        {&Ui_ProjectTypeDialog::importPanoImageButton, cbl::events::importChosen, true},
        {&Ui_ProjectTypeDialog::projectButton, cbl::events::openChosen, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.task));
        recorder.types.clear();
        // The tick box means "do not show again", so a tick stores false. Starting from the
        // opposite value makes sure that the choice really writes the flag.
        cbl::globalConfig.showProjectDialog = c.tick; // the opposite of what the choice sets
        ProjectTypeDialog dialog;
        open(dialog);
        waitUntilArmed(dialog);
        dialog.dontShowBox->setChecked(c.tick);
        QTest::mouseClick(dialog.*c.button, Qt::LeftButton);
        EXPECT_TRUE(recorder.types.isEmpty()); // posted, not sent
        // A second click, sent before the first event is delivered, must not post another one.
        QTest::mouseClick(dialog.*c.button, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(&recorder);
        EXPECT_EQ(recorder.types, QVector<int>{int(c.task)});
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(cbl::globalConfig.showProjectDialog, !c.tick);
    }
}

// A choice would store the opposite of the tick box, here !flag. An unchanged flag therefore shows
// that closing stores nothing.
TEST_F(ProjectTypeDialogTest, ClosingPostsNothingAndKeepsTheFlag)
{
    for (bool flag : {false, true}) {
        cbl::globalConfig.showProjectDialog = flag;
        ProjectTypeDialog dialog;
        open(dialog);
        waitUntilArmed(dialog);
        dialog.dontShowBox->setChecked(flag);
        dialog.close();
        QCoreApplication::sendPostedEvents(&recorder);
        EXPECT_TRUE(recorder.types.isEmpty());
        EXPECT_EQ(cbl::globalConfig.showProjectDialog, flag);
    }
}

TEST_F(ProjectTypeDialogTest, HoverTextsFollowTheButtonsUntilAChoice)
{
    ProjectTypeDialog dialog;
    open(dialog);
    // Sends the events directly, so the test does not depend on where the real mouse pointer is.
    // Descriptions work on buttons that are still disabled.
    const auto hover = [&](QWidget* button, QEvent::Type type) {
        QEvent e(type);
        QCoreApplication::sendEvent(button, &e);
    };
    hover(dialog.importPanoImageButton, QEvent::Enter);
    EXPECT_EQ(dialog.Desc->text(), "Ein bestehendes Panoramabild importieren - zur weiteren Bearbeitung oder zur "
                                   "Ausgabe z.B. als interaktives Panorama.");
    hover(dialog.importPanoImageButton, QEvent::Leave);
    EXPECT_EQ(dialog.Desc->text(), "");
    hover(dialog.singleRowButton, QEvent::Enter);
    EXPECT_TRUE(dialog.Desc->text().startsWith("Fügt Bilder zu einem klassischen"));
    // A number that belongs to no button empties the text left by the line before.
    dialog.enterButton(5);
    EXPECT_EQ(dialog.Desc->text(), "");

    waitUntilArmed(dialog);
    hover(dialog.projectButton, QEvent::Enter);
    const QString before = dialog.Desc->text();
    dialog.projectButton->click();
    // Leaving would empty the text and entering would replace it. After a choice both are ignored.
    hover(dialog.projectButton, QEvent::Leave);
    hover(dialog.documentButton, QEvent::Enter);
    EXPECT_EQ(dialog.Desc->text(), before);
}

// In English and French the wizard finds every text it looks up, the descriptions shown while the
// mouse is over each button among them.
TEST_F(ProjectTypeDialogTest, EveryTextIsFoundInEnglishAndFrench)
{
    for (const char* language : {"en", "fr"}) {
        SCOPED_TRACE(language);
        // Has to exist before the dialog, whose constructor already looks up texts.
        vxtest::LanguageLookups lookups(language);
        ASSERT_TRUE(lookups.language.loaded()) << qPrintable(lookups.language.file());
        ProjectTypeDialog dialog;
        open(dialog);
        QStringList shown; // each button describes itself
        for (QWidget* button : {dialog.singleRowButton, dialog.multiRowButton, dialog.documentButton,
                                dialog.importPanoImageButton, dialog.projectButton}) {
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(button, &enter);
            EXPECT_FALSE(dialog.Desc->text().isEmpty());
            // A repeated text would mean that two buttons share one description.
            EXPECT_FALSE(shown.contains(dialog.Desc->text())) << button->objectName().toStdString();
            shown << dialog.Desc->text();
        }
        // Asked last, so that the lookups made by entering the buttons count as well.
        EXPECT_TRUE(lookups.allFound());
    }
}

} // namespace
