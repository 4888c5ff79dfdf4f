#pragma once
// The application object: a file the desktop asks the program to open becomes an open-project
// request to the main window.
#include "app/shell/custom_events.h"

#include <QApplication>

class QWidget;

// The splash window while it exists (a child of the main window).
extern QWidget* labDialog;

// The file-open request: closes a visible splash, takes start-up over from the main window
// and posts it the path. Accepted (true) also when no main window exists yet; false for
// every other event.
bool handleFileOpen(QEvent* event);

class PanoApplication : public QApplication {
    Q_OBJECT
public:
    PanoApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool event(QEvent* event) override;
    // An allocation that fails inside an event handler (a paint, a layout) must not unwind
    // through Qt, which cannot be left that way: the event is dropped and the shortage noted,
    // so that the step it stops is told as a memory shortage.
    bool notify(QObject* receiver, QEvent* event) override;
};
