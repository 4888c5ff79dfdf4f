#pragma once
// Acting on a modal dialog from inside the call that shows it: the dialog's own event loop
// runs the watch, however slowly the machine gets there.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace vxtest {

// The visible active modal widget if it is a D, else null.
template <class D>
D* shownModal()
{
    auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
    return d && d->isVisible() ? d : nullptr;
}

// While alive, calls action once on the first shown modal widget of type D.
template <class D>
class ModalWatch {
public:
    explicit ModalWatch(std::function<void(D*)> action, int intervalMs = 5) : action_(std::move(action))
    {
        timer_.setInterval(intervalMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            D* d = shownModal<D>();
            if (!d)
                return;
            timer_.stop();
            seen_ = true;
            action_(d);
        });
        timer_.start();
    }
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

    bool seen() const { return seen_; }

private:
    QTimer timer_;
    std::function<void(D*)> action_;
    bool seen_ = false;
};

// The same for a dialog shown after the caller's scope: the watcher ends itself once it has
// acted, and the caller may stop it earlier.
template <class D>
QTimer* whenModal(std::function<void(D*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action]() {
        if (D* d = shownModal<D>()) {
            timer->stop();
            timer->deleteLater();
            action(d);
        }
    });
    timer->start();
    return timer;
}

} // namespace vxtest
