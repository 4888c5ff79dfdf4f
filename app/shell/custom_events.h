#pragma once
// The custom events dialogs, views and start-up hand to the main window (and the two the
// document window takes itself), so that the work runs after the sender's handler returned.
#include <QEvent>
#include <string>

namespace cbl::events {

constexpr QEvent::Type singleRowChosen = QEvent::Type(1704);
constexpr QEvent::Type documentChosen = QEvent::Type(1705);
constexpr QEvent::Type multiRowChosen = QEvent::Type(1706);
constexpr QEvent::Type importChosen = QEvent::Type(1707);
constexpr QEvent::Type openChosen = QEvent::Type(1708);
constexpr QEvent::Type viewChanged = QEvent::Type(1710);
constexpr QEvent::Type contentChanged = QEvent::Type(1711);
constexpr QEvent::Type askProjectType = QEvent::Type(1712);     // QChildEvent: the document window
constexpr QEvent::Type startupComplete = QEvent::Type(1713);    // QChildEvent: the active window or null
constexpr QEvent::Type commandLineStartup = QEvent::Type(1714); // QChildEvent: the new window
constexpr QEvent::Type keypointEditor = QEvent::Type(1750);
constexpr QEvent::Type imageAlign = QEvent::Type(1751);
constexpr QEvent::Type openProject = QEvent::Type(1752);
constexpr QEvent::Type loadProject = QEvent::Type(1753);

} // namespace cbl::events

// A project file the desktop asked to open; posted, owned by the event loop after delivery.
class OpenProjectEvent : public QEvent {
public:
    static constexpr QEvent::Type kType = cbl::events::openProject;
    explicit OpenProjectEvent(std::wstring projectPath) : QEvent(kType), path(std::move(projectPath)) {}
    std::wstring path;
};

// The same path one step later, after a running project-type dialog has gone.
class LoadProjectEvent : public QEvent {
public:
    static constexpr QEvent::Type kType = cbl::events::loadProject;
    explicit LoadProjectEvent(std::wstring projectPath) : QEvent(kType), path(std::move(projectPath)) {}
    std::wstring path;
};

// A control-point pair to edit; second is -1 when only one image was hit.
class KeypointEditorEvent : public QEvent {
public:
    static constexpr QEvent::Type kType = cbl::events::keypointEditor;
    KeypointEditorEvent(int first, int second) : QEvent(kType), first(first), second(second) {}
    int first;
    int second;
};

// The image to align by hand.
class OpenImgAlignEvent : public QEvent {
public:
    static constexpr QEvent::Type kType = cbl::events::imageAlign;
    explicit OpenImgAlignEvent(int image) : QEvent(kType), image(image) {}
    int image;
};
