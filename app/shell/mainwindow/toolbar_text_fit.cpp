/*
 * Decides which buttons show their text from two inputs: the wish stored as a property on each
 * button and the width of the bar. setTextWanted() stores the wish and refits the bars concerned,
 * and Resize and Show events refit through the event filter. A fit reads the stored wish without
 * changing it.
 */
#include "app/shell/mainwindow/toolbar_text_fit.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QToolBar>
#include <QToolButton>

namespace {

// Kept on each button: whether its text is wanted, as the program's state decided it.
const char* const kWantsText = "vxWantsText";

void showText(QAction* action, bool shown)
{
    for (QWidget* w : action->associatedWidgets())
        if (auto* button = qobject_cast<QToolButton*>(w))
            button->setToolButtonStyle(shown ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
}

bool wantsText(const QAction* action)
{
    for (QWidget* w : action->associatedWidgets())
        if (auto* button = qobject_cast<QToolButton*>(w)) {
            // The first tool button found answers for the action; without a stored wish its
            // present style counts.
            const QVariant wanted = button->property(kWantsText);
            return wanted.isValid() ? wanted.toBool() : button->toolButtonStyle() != Qt::ToolButtonIconOnly;
        }
    return false;
}

} // namespace

ToolbarTextFit::ToolbarTextFit(QToolBar* bar, QVector<QAction*> order)
    : QObject(bar), bar_(bar), order_(std::move(order))
{
    bar_->installEventFilter(this);
}

void ToolbarTextFit::setTextWanted(QAction* action, bool wanted)
{
    if (!action)
        return;
    QVector<QToolBar*> bars;
    for (QWidget* w : action->associatedWidgets())
        if (auto* button = qobject_cast<QToolButton*>(w)) {
            button->setProperty(kWantsText, wanted);
            if (auto* bar = qobject_cast<QToolBar*>(button->parentWidget()); bar && !bars.contains(bar))
                bars.append(bar);
        }
    showText(action, wanted);
    for (QToolBar* bar : bars)
        if (auto* fitter = bar->findChild<ToolbarTextFit*>(QString(), Qt::FindDirectChildrenOnly))
            fitter->fit();
}

bool ToolbarTextFit::textWanted(const QAction* action)
{
    return action && wantsText(action);
}

void ToolbarTextFit::fit()
{
    // Changing texts can resize the bar and lead back here through the event filter; fitting_ ends
    // such a nested run.
    if (fitting_ || !bar_->layout() || !bar_->isVisible())
        return;
    fitting_ = true;
    for (QAction* a : order_)
        if (wantsText(a))
            showText(a, true);
    const auto needed = [this] {
        // The layout caches its size hint, so without this the width from before the last change
        // would be measured.
        bar_->layout()->invalidate();
        return bar_->layout()->sizeHint().width();
    };
    // With a bar 500 wide and needs of 560, 530 and 490 after each step, two texts go and the rest
    // stay.
    for (QAction* a : order_) {
        if (needed() <= bar_->width())
            break;
        if (wantsText(a))
            showText(a, false);
    }
    fitting_ = false;
}

bool ToolbarTextFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == bar_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        fit();
    return QObject::eventFilter(watched, event);
}
