/*
 * Checks a message box that carries a "don't show again" check box, first its layout and then its
 * answer. The layout test compares grid cells between an untouched box and one changed by
 * placeCheckBox. The answer test goes through prompts::note, which blocks until the box is closed,
 * so a timer started beforehand finds the box and operates it. The fixture switches unattended
 * mode off for each test and puts the old value back afterwards.
 */
#include "app/dialogs/notification_box.h"
#include "app/shell/host_callbacks.h"
#include "app/shell/prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The defaults mean "not in the grid", since real rows and columns start at 0.
struct Cell {
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    bool operator==(const Cell& o) const
    {
        return row == o.row && column == o.column && rowSpan == o.rowSpan && columnSpan == o.columnSpan;
    }
};

// Relies on QMessageBox using a QGridLayout. With another layout, or a widget outside it, the
// default cell comes back, which is why the test first asserts a row of at least 0.
Cell cellOf(QMessageBox& box, QWidget* widget)
{
    Cell c;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const int index = grid ? grid->indexOf(widget) : -1;
    if (index >= 0)
        grid->getItemPosition(index, &c.row, &c.column, &c.rowSpan, &c.columnSpan);
    return c;
}

class NotificationBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        wasUnattended = cbl::host::unattended();
        cbl::host::setUnattended(false);
        cbl::prompts::useQtDialogs();
    }
    void TearDown() override { cbl::host::setUnattended(wasUnattended); }

    // Runs the hint through the prompts; answer acts on the box once it is up.
    bool runNote(const std::function<void(QMessageBox&)>& answer)
    {
        bool answered = false;
        QTimer poll;
        // The timer fires inside the box's own event loop, the only place where code of the test
        // can run while note() blocks.
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || answered)
                return;
            // Set before the answer is given, because answering may process events and let the
            // timer fire again.
            answered = true;
            answer(*box);
        });
        poll.start();
        const bool ticked = cbl::prompts::note(nullptr, "Hinweis", "Das Panoramabild ist groß.", "ignored");
        EXPECT_TRUE(answered);
        return ticked;
    }
    bool wasUnattended = false;
};

TEST_F(NotificationBoxTest, CheckBoxTakesTheButtonRowAndTheButtonsMoveBelow)
{
    QMessageBox plain(QMessageBox::Information, "Hinweis", "Text", QMessageBox::Ok);
    const Cell buttonsBefore = cellOf(plain, plain.findChild<QDialogButtonBox*>());
    ASSERT_GE(buttonsBefore.row, 0);

    QMessageBox box(QMessageBox::Information, "Hinweis", "Text", QMessageBox::Ok);
    auto* check = new QCheckBox("Diesen Hinweis nicht mehr anzeigen", &box);
    NotificationBox::placeCheckBox(box, check);
    EXPECT_EQ(cellOf(box, check), buttonsBefore);
    // The buttons keep their column and spans and move down exactly one row.
    Cell below = buttonsBefore;
    below.row += 1;
    EXPECT_EQ(cellOf(box, box.findChild<QDialogButtonBox*>()), below);
    auto* grid = static_cast<QGridLayout*>(box.layout());
    EXPECT_EQ(grid->itemAt(grid->indexOf(check))->alignment(), Qt::AlignLeft | Qt::AlignTop);
}

TEST_F(NotificationBoxTest, ClosingWayDoesNotChangeTheAnswer)
{
    struct Case {
        const char* name;
        bool tick;
        std::function<void(QMessageBox&)> close;
    };
    const auto escape = [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); };
    const auto ok = [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); };
    const auto closeButton = [](QMessageBox& box) { box.close(); };
    // Tick and closing way are mixed, so a result derived from the button pressed would fail:
    // Escape with a tick must give true, OK without one false.
    const Case cases[] = {{"ticked, Escape", true, escape},      {"unticked, OK", false, ok},
                          {"ticked, OK", true, ok},              {"unticked, Escape", false, escape},
                          {"ticked, close button", true, closeButton}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool ticked = runNote([&](QMessageBox& box) {
            auto* check = box.findChild<QCheckBox*>();
            ASSERT_NE(check, nullptr);
            EXPECT_EQ(check->text(), "Diesen Hinweis nicht mehr anzeigen");
            check->setChecked(c.tick);
            c.close(box);
        });
        EXPECT_EQ(ticked, c.tick);
    }
}

} // namespace
