// The caption labels that pop up a slider over their spin box, the menu carrying the popup,
// the tooltip menu and the icon styles.
#include "tests/app/toolbox/toolbox_fixture.h"

#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/toolbox/popup_menus.h"
#include "app/toolbox/slider_popup_label.h"

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QStyleFactory>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// Clicks, slider moves and events are fed to caption labels and menus, and the effect is read back
// from spin boxes, value displays and signals. A label does nothing until initPopup() binds it to
// a box and gives it a slider and a menu. A click then carries the box value into the slider, in
// thousandths for the double label and in whole units for the integer one, and the slider writes
// back to the box. Two recorded times, last close and last press, decide whether a click may open
// the popup. The remaining tests send events straight to the menus and measure the icon styles.
const QString kLink = QStringLiteral("<a style=\"color: #303030;\" href=\"#yaw\">Yaw:</a>");

// A shown window with a caption label beside its spin box.
template <class Label, class Box> struct Row {
    // Declared first because the label and the box below are created as its children; it also
    // deletes them.
    QWidget window;
    Label* label = new Label(&window);
    Box* box = new Box(&window);
    // The link text is set before a test binds the label, since binding keeps the text it finds as
    // linkText.
    Row()
    {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(label);
        layout->addWidget(box);
        label->setText(kLink);
        window.move(100, 100);
        window.show();
    }
    // An unbound label has no menu, hence the test for null; an open popup is closed before its
    // label goes.
    ~Row()
    {
        if (label->popupMenu)
            label->popupMenu->hide();
    }
};
using DoubleRow = Row<SliderPopupLabel, QDoubleSpinBox>;
using IntRow = Row<SliderPopupLabelInt, QSpinBox>;

// The caption click as the label sees it, with the press long after the last close.
template <class Label> void clickCaption(Label* label)
{
    // Puts the press 1000000 after the close, far beyond the gap of 100 that opening asks for, so
    // the result does not depend on how fast the test runs.
    label->hideTime = 0;
    label->pressTime = 1000000;
    label->labelLinkActivated(QStringLiteral("#yaw"));
}

// Opening rounds the box value to a whole slider step and writes it back: 12.3456 becomes 12346
// and returns as 12.346, -0.0015 becomes -2 and returns as -0.002, and -10 is clamped to the
// slider's 0.
TEST(SliderPopupLabel, OpeningPassesTheBoxValueThroughTheNearestThousandth)
{
    struct Case {
        const char* what;
        int decimals;
        double boxMin, boxMax, sliderMin, sliderMax, value, expected;
        // The box signals only a real change, so 2.01, which comes back as 2.01, counts 0.
        int boxChanges;
    };
    const Case cases[] = {
        {"three decimals stay as shown", 3, -360, 360, 0, 360, 2.01, 2.01, 0},
        {"a fourth decimal rounds", 4, -360, 360, -360, 360, 12.3456, 12.346, 1},
        {"a negative half rounds away from zero", 4, -360, 360, -360, 360, -0.0015, -0.002, 1},
        {"the slider clamps to its range", 3, -20, 360, 0, 360, -10, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DoubleRow row;
        // Decimals come first: a double spin box rounds what it is given, and with its default of
        // two 12.3456 would already be stored as 12.35.
        row.box->setDecimals(c.decimals);
        row.box->setRange(c.boxMin, c.boxMax);
        row.box->setValue(c.value);
        row.label->initPopup(row.box, QStringLiteral("Yaw:"), 100, c.sliderMin, c.sliderMax, c.value, 1000,
                             QStringLiteral("°"));
        // Attached after the setup so that only changes made by the click are counted.
        QSignalSpy boxChanged(row.box, qOverload<double>(&QDoubleSpinBox::valueChanged));
        clickCaption(row.label);
        EXPECT_DOUBLE_EQ(row.box->value(), c.expected);
        EXPECT_EQ(boxChanged.count(), c.boxChanges);
        EXPECT_EQ(row.label->valueLabel->text(), QStringLiteral("%1°").arg(c.expected, 0, 'f', 3));
    }
}

TEST(SliderPopupLabel, ValueDisplayFollowsTheLocale)
{
    // A default-constructed QLocale is a copy of the current default. That default is shared by
    // the process, so it is put back at the end, after the row is gone.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        DoubleRow row;
        row.box->setValue(12.5);
        row.label->initPopup(row.box, QStringLiteral("Yaw:"), 100, 0, 360, 0, 1000, QStringLiteral("°"));
        clickCaption(row.label);
        EXPECT_EQ(row.label->valueLabel->text(), QStringLiteral("12,500°"));
        // Sized once for the widest value, so dragging does not resize the popup.
        QLabel sample;
        sample.setText(QStringLiteral("999,999°"));
        EXPECT_EQ(row.label->valueLabel->minimumWidth(), sample.sizeHint().width());
    }
    QLocale::setDefault(saved);
}

// Opening emits the value once by itself. If the slider also has to move, here from 0 to 5000, its
// change emits once more; starting at 5.0 it is already in place.
TEST(SliderPopupLabel, OpeningEmitsOnceAtTheValueAndTwiceWhenTheSliderMoves)
{
    for (double start : {5.0, 0.0}) {
        SCOPED_TRACE(start);
        DoubleRow row;
        row.box->setValue(5.0);
        row.label->initPopup(row.box, QStringLiteral("Yaw:"), 100, 0, 360, start, 1000, QString());
        QSignalSpy emitted(row.label, &SliderPopupLabel::valueChanged);
        clickCaption(row.label);
        ASSERT_EQ(emitted.count(), start == 5.0 ? 1 : 2);
        EXPECT_DOUBLE_EQ(emitted.last().at(0).toDouble(), 5.0);
        EXPECT_EQ(row.label->slider->value(), 5000);
    }
}

TEST(SliderPopupLabel, DraggingWritesTheBoxAndTheDisplay)
{
    DoubleRow row;
    // A double spin box starts with the range 0 to 99.99, which would turn the -1.25 below into 0.
    row.box->setRange(-2, 2);
    // The 10 and the 100 become the single and page step as they are, while the limits -2 and 2
    // are multiplied by 1000.
    row.label->initPopup(row.box, QStringLiteral("VP-X:"), 10, -2, 2, 0, 100, QString());
    EXPECT_EQ(row.label->slider->minimum(), -2000);
    EXPECT_EQ(row.label->slider->maximum(), 2000);
    EXPECT_EQ(row.label->slider->singleStep(), 10);
    EXPECT_EQ(row.label->slider->pageStep(), 100);
    QSignalSpy emitted(row.label, &SliderPopupLabel::valueChanged);
    row.label->slider->setValue(-1250);
    EXPECT_DOUBLE_EQ(row.box->value(), -1.25);
    EXPECT_EQ(row.label->valueLabel->text(), QStringLiteral("-1.250"));
    ASSERT_EQ(emitted.count(), 1);
    // Takes the value in the box's units, not in slider steps: 0.5 moves the slider to 500 and the
    // box follows.
    row.label->setValue(0.5);
    EXPECT_EQ(row.label->slider->value(), 500);
    EXPECT_DOUBLE_EQ(row.box->value(), 0.5);
}

TEST(SliderPopupLabelInt, MinimumTextStandsForTheMinimumOnly)
{
    struct Case {
        const char* minimumText;
        int position;
        const char* shown;
    };
    // The text replaces the number only at 0, and only if there is one: position 1 shows its
    // number, and 0 with an empty text shows as 0.
    const Case cases[] = {{"∞", 0, "∞"}, {"∞", 1, "1"}, {"", 0, "0"}, {"", 12345, "12,345 fps"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        IntRow row;
        row.box->setRange(0, 20000);
        // Only the 12345 row gets a suffix; the shown texts of the other rows are expected bare.
        const QString suffix = c.position > 1 ? QStringLiteral(" fps") : QString();
        row.label->initPopup(row.box, QStringLiteral("Wiederholungen:"), 20000, 7, suffix);
        row.label->minimumText = QString::fromUtf8(c.minimumText);
        QSignalSpy emitted(row.label, &SliderPopupLabelInt::valueChanged);
        // The slot is called directly, so position 0 is handled like the others without the slider
        // having to move there.
        row.label->sValueChanged(c.position);
        EXPECT_EQ(row.label->valueLabel->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(row.box->value(), c.position);
        ASSERT_EQ(emitted.count(), 1);
        // The integer label's signal carries a double as well.
        EXPECT_DOUBLE_EQ(emitted.first().at(0).toDouble(), double(c.position));
    }
}

// The start value of 0 given at binding does not matter once the caption is clicked: the box's 42
// wins.
TEST(SliderPopupLabelInt, OpeningTakesTheBoxValue)
{
    IntRow row;
    row.box->setRange(0, 100);
    row.box->setValue(42);
    row.label->initPopup(row.box, QStringLiteral("Zeit:"), 60, 0, QStringLiteral(" sek"));
    EXPECT_EQ(row.label->slider->maximum(), 60);
    EXPECT_EQ(row.label->slider->pageStep(), 10);
    clickCaption(row.label);
    EXPECT_EQ(row.label->slider->value(), 42);
    EXPECT_EQ(row.label->valueLabel->text(), QStringLiteral("42 sek"));
    EXPECT_TRUE(row.label->popupMenu->isVisible());
}

TEST(SliderPopupLabel, TheClickThatClosedThePopupDoesNotReopenIt)
{
    DoubleRow row;
    row.label->initPopup(row.box, QStringLiteral("Yaw:"), 100, 0, 360, 0, 1000, QString());
    clickCaption(row.label);
    PopupMenu* menu = row.label->popupMenu;
    ASSERT_TRUE(menu->isVisible());
    // The popup opens with its corner on the spin box's corner, and the slider has the focus, so
    // arrow keys work at once.
    EXPECT_EQ(menu->geometry().topLeft(), row.box->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(QApplication::focusWidget(), row.label->slider);

    // Closing and pressing record the time; the press follows the close.
    menu->hide();
    EXPECT_GT(row.label->hideTime, 0);
    QTest::mousePress(row.label, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QTest::mouseRelease(row.label, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    // Not strictly greater, because both events can fall on the same clock reading.
    EXPECT_GE(row.label->pressTime, row.label->hideTime);

    // A press on the caption first closes the open popup and then arrives as a click, which must
    // not open it again. A gap of 99 between close and press is ignored, while 100 opens.
    row.label->hideTime = 5000;
    row.label->pressTime = 5099;
    row.label->labelLinkActivated(QString());
    EXPECT_FALSE(menu->isVisible());
    row.label->pressTime = 5100;
    row.label->labelLinkActivated(QString());
    EXPECT_TRUE(menu->isVisible());
}

TEST(SliderPopupLabel, TextFollowsTheEnabledState)
{
    DoubleRow row;
    row.label->initPopup(row.box, QStringLiteral("Yaw:"), 100, 0, 360, 0, 1000, QString());
    EXPECT_EQ(row.label->text(), kLink);
    // A disabled label shows the bare caption without the link; enabling it brings the kept link
    // text back.
    row.label->setEnabled(false);
    EXPECT_EQ(row.label->text(), QStringLiteral("Yaw:"));
    row.label->setEnabled(true);
    EXPECT_EQ(row.label->text(), kLink);
    // A restyle writes the kept text; a palette change puts it up.
    row.label->linkText.replace(QStringLiteral("#303030"), QStringLiteral("#d0d0d0"));
    QPalette palette = row.label->palette();
    // The red only makes the palette differ, so that the label receives a palette change.
    palette.setColor(QPalette::WindowText, Qt::red);
    row.label->setPalette(palette);
    EXPECT_TRUE(row.label->text().contains(QStringLiteral("#d0d0d0")));
}

// Before binding there is no slider, box or menu; clicks, values and state changes must pass
// without creating one or losing the text.
TEST(SliderPopupLabel, AnUnboundLabelIgnoresClicksAndKeepsItsText)
{
    DoubleRow row;
    row.label->labelLinkActivated(QString());
    row.label->setValue(3.0);
    row.label->setEnabled(false);
    row.label->setEnabled(true);
    EXPECT_EQ(row.label->popupMenu, nullptr);
    EXPECT_EQ(row.label->text(), kLink);
    // The text it keeps is the one bound later.
    row.label->initPopup(row.box, QStringLiteral("Yaw:"), 100, 0, 360, 0, 1000, QString());
    EXPECT_EQ(row.label->linkText, kLink);

    IntRow intRow;
    intRow.label->labelLinkActivated(QString());
    EXPECT_EQ(intRow.label->popupMenu, nullptr);
}

// A document canvas that records the moves handed to it.
struct RecordingCanvas : PanoScrollCanvas {
    using PanoScrollCanvas::PanoScrollCanvas;
    struct Move {
        QPoint pos;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
    };
    std::vector<Move> moves;
    // Does not call the base class, so a move causes no work in the view. The values are copied
    // because the event lives only during the call.
    void mouseMoveEvent(QMouseEvent* e) override
    {
        moves.push_back({e->pos(), e->button(), e->buttons(), e->modifiers()});
    }
};

// The canvas needs a document window of its own.
class PopupMenuTest : public vxtest::ToolboxTest {};

TEST_F(PopupMenuTest, MovesOverTheViewReachTheCanvasAtOnce)
{
    QWidget window;
    auto* canvas = new RecordingCanvas(openWindow(0), &window);
    canvas->setGeometry(10, 10, 300, 200);
    window.resize(400, 300);
    window.move(50, 50);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint overView = canvas->viewport()->mapToGlobal(QPoint(40, 30));
    const QPoint outside = window.mapToGlobal(QPoint(380, 280));
    // Makes sure the view is what lies under the point; with another window on top the menu could
    // not find it.
    ASSERT_EQ(QApplication::widgetAt(overView), canvas->viewport());

    PopupMenu menu;
    auto send = [&](const QPoint& at) {
        // The local positions are zero, so only the global one can lead to the right place. The
        // offsets of 0.3 and -0.2 still round to the same pixel, whereas cutting off the fraction
        // would land one row higher.
        QMouseEvent move(QEvent::MouseMove, QPointF(0, 0), QPointF(0, 0), QPointF(at) + QPointF(0.3, -0.2),
                         Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(&menu, &move);
    };
    send(overView);
    EXPECT_TRUE(canvas->moves.empty()); // not aimed at a view

    menu.viewport = canvas->viewport();
    menu.canvas = canvas;
    // The point (380, 280) lies in the window but beyond the canvas, which ends at (310, 210).
    send(outside);
    EXPECT_TRUE(canvas->moves.empty());
    send(overView);
    ASSERT_EQ(canvas->moves.size(), 1u); // handled before sendEvent returned
    // The position arrives in the canvas's coordinates, not in those of its viewport.
    EXPECT_EQ(canvas->moves[0].pos, canvas->mapFromGlobal(overView));
    EXPECT_EQ(canvas->moves[0].button, Qt::NoButton);
    EXPECT_EQ(canvas->moves[0].buttons, Qt::LeftButton);
    EXPECT_EQ(canvas->moves[0].modifiers, Qt::ShiftModifier);

    // Both pointers are needed: with the viewport still set but no canvas, the move is dropped.
    menu.canvas = nullptr;
    send(overView);
    EXPECT_EQ(canvas->moves.size(), 1u);
}

TEST(TooltipMenu, ShowsTheActiveEntrysTooltipUntilTheNextEvent)
{
    TooltipMenu menu;
    QAction* entry = menu.addAction(QStringLiteral("Bild"));
    entry->setToolTip(QStringLiteral("<img src=\":/x.png\"> Bild 1"));
    menu.popup(QPoint(100, 100));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    // Same position as the second help event below, so the active entry alone makes the difference
    // between no tip and a tip.
    QHelpEvent noEntry(QEvent::ToolTip, QPoint(5, 5), menu.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&menu, &noEntry);
    EXPECT_FALSE(QToolTip::isVisible());

    menu.setActiveAction(entry);
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), menu.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&menu, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), entry->toolTip());

    // Stands for any event that is not a tooltip request.
    QEvent other(QEvent::StatusTip);
    QCoreApplication::sendEvent(&menu, &other);
    // Qt lets a hidden tip fade out on its own timer.
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 10000);
    menu.hide();
}

TEST(IconStyles, MenuIconsAreThirtyTwoPixelsTimesTheScale)
{
    auto* style = new MyIconStyle64(freshApplicationBaseStyle());
    ASSERT_NE(style->baseStyle(), nullptr);
    // A proxy style takes ownership of its base, so it needs a style of its own; wrapping the
    // application's would delete that one along with the proxy.
    EXPECT_NE(style->baseStyle(), QApplication::style());
    EXPECT_EQ(style->pixelMetric(QStyle::PM_SmallIconSize), 32);
    EXPECT_EQ(style->pixelMetric(QStyle::PM_ButtonMargin), style->baseStyle()->pixelMetric(QStyle::PM_ButtonMargin));
    style->scale = 1.99;
    // 32 * 1.99 is 63.68, and the fraction is cut off rather than rounded.
    EXPECT_EQ(style->pixelMetric(QStyle::PM_SmallIconSize), 63);
    QMenu menu;
    menu.setStyle(style);
    EXPECT_EQ(menu.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &menu), 63);
    // A widget does not own the style set on it, so the menu lets go before the style is deleted.
    menu.setStyle(nullptr);
    delete style;

    // Over a proxy application style the fresh one is of its base style, not the proxy.
    const QString name = QApplication::style()->objectName();
    auto* proxy = new MyIconStyle(QStyleFactory::create(name));
    QApplication::setStyle(proxy); // the application owns it from here
    QStyle* fresh = freshApplicationBaseStyle();
    // Restores a plain style before the fatal check, so a failure cannot leave the proxy in place.
    // Replacing it also deletes the proxy, which the fresh style must outlive.
    QApplication::setStyle(QStyleFactory::create(name));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(qobject_cast<QProxyStyle*>(fresh), nullptr);
    EXPECT_EQ(fresh->objectName(), name);
    delete fresh;
}

} // namespace
