/*
 * Turns a text script into mouse events for a window's canvas and sums up the resulting state in
 * one line. The script is parsed completely into steps before the first event goes out. During the
 * replay g_held carries the button state from step to step, and the pointer services hand it to
 * the handlers in place of Qt's own state.
 */
#include "pointer_replay.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/views/display_props.h"
#include "app/views/mouse_handlers_pointer.h"
#include "app/views/renderer_3d.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QStringList>

#include <vector>

namespace {

// For a wait, x is the time in milliseconds, and y and keys have no effect.
struct Step {
    QChar kind;
    int x = 0, y = 0, keys = 0;
};

// Outlives a single replay: a script that ends after a press leaves the button held for the next
// one.
Qt::MouseButtons g_held;

// Reads "d:100,200,1" as a left press at (100, 200) with Shift. The third number may be left out
// and is then 0, but a wait also needs two, as in "w:500,0". Repeated spaces are ignored.
bool parse(const QString& script, std::vector<Step>& steps)
{
    for (const QString& part : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList head = part.split(QLatin1Char(':'));
        if (head.size() != 2 || head[0].size() != 1 || !QStringLiteral("dmuw").contains(head[0][0]))
            return false;
        const QStringList numbers = head[1].split(QLatin1Char(','));
        if (numbers.size() < 2 || numbers.size() > 3)
            return false;
        Step s;
        s.kind = head[0][0];
        bool ok = true, okY = true, okKeys = true;
        s.x = numbers[0].toInt(&ok);
        s.y = numbers[1].toInt(&okY);
        if (numbers.size() == 3)
            s.keys = numbers[2].toInt(&okKeys);
        if (!ok || !okY || !okKeys)
            return false;
        steps.push_back(s);
    }
    return true;
}

} // namespace

bool replayPointer(MDIChildWin* window, const QString& script)
{
    std::vector<Step> steps;
    if (!window || !window->canvas || !parse(script, steps))
        return false;
    // Synthetic events leave Qt's button state alone: the handlers read the replayed one.
    cbl::pointerServices.mouseButtons = [] { return g_held; };
    QWidget* target = window->canvas->viewport();
    for (const Step& s : steps) {
        if (s.kind == QLatin1Char('w')) {
            // The event loop runs on for x milliseconds (timers such as the view's turn fire).
            QElapsedTimer clock;
            clock.start();
            // Each round handles events for up to about 10 ms, so the wait can run slightly over.
            // With x at 0 or below, no events are processed.
            while (clock.elapsed() < s.x)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            continue;
        }
        // The keys are bits, so 3 means Shift and Control together.
        const Qt::KeyboardModifiers mods = (s.keys & 1 ? Qt::ShiftModifier : Qt::NoModifier) |
                                           (s.keys & 2 ? Qt::ControlModifier : Qt::NoModifier);
        const QPointF at(s.x, s.y);
        QEvent::Type type = QEvent::MouseMove;
        Qt::MouseButton button = Qt::NoButton;
        if (s.kind == QLatin1Char('d')) {
            type = QEvent::MouseButtonPress, button = Qt::LeftButton;
            // Changed before the event is built: a press then lists the left button among those
            // held and a release does not, as with real Qt events.
            g_held = Qt::LeftButton;
        } else if (s.kind == QLatin1Char('u')) {
            type = QEvent::MouseButtonRelease, button = Qt::LeftButton;
            g_held = Qt::NoButton;
        }
        QMouseEvent e(type, at, target->mapToGlobal(at.toPoint()), button, g_held, mods);
        // Delivered directly rather than queued, so the handler has returned before the next step
        // begins.
        QCoreApplication::sendEvent(target, &e);
    }
    return true;
}

QString handlerStateLine(MDIChildWin* window)
{
    const cbl::PanoramaProject* project = window ? window->project : nullptr;
    const cbl::PanoramaBase* doc = project ? project->document : nullptr;
    if (!doc || !window->displayProps)
        return QStringLiteral("no document");
    QStringList selected;
    for (size_t i = 0; i < doc->images.size(); ++i)
        if (doc->images[i] && doc->images[i]->selected)
            selected << QString::number(i);
    // Without an editor the current image reads -1, and without options the horizon reads 0.
    QString line = QStringLiteral("current %1, selected [%2], drop place %3, horizon %4")
                       .arg(project->editor ? project->editor->current : -1)
                       .arg(selected.join(QLatin1Char(' ')))
                       .arg(window->displayProps->dropIndex)
                       .arg(doc->options ? doc->options->panoConfig.horizonPos : 0.0);
    // The cast gives null for other renderers, so the camera and the angles of image 0 appear only
    // in the 3D view.
    if (const auto* r = dynamic_cast<const cbl::Renderer3D*>(window->renderer)) {
        line += QStringLiteral(", camera yaw %1 pitch %2 fov %3").arg(r->camera.yaw).arg(r->camera.pitch).arg(r->camera.fov);
        if (!doc->images.empty() && doc->images[0])
            line += QStringLiteral(", image 0 yaw %1 pitch %2 roll %3")
                        .arg(doc->images[0]->projection.yaw)
                        .arg(doc->images[0]->projection.pitch)
                        .arg(doc->images[0]->projection.roll);
    }
    return line;
}
