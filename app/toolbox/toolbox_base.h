#pragma once
// The interface between the toolbox window and its panels: the window asks a
// panel for its page, has it refresh from the document, tells it when it is
// shown, hidden or chosen, and hands it the window's buttons and the choice of
// the edited overlap.
#include <QObject>

class MDIChildWin;
class QWidget;

namespace cbl {
class PanoramaProject;
}

class ToolboxBase : public QObject {
    Q_OBJECT
public:
    // parentWidget is the toolbox window; the panel is created without a QObject
    // parent and deleted by the window.
    explicit ToolboxBase(QWidget* parentWidget);

    virtual void updateStyle() {}
    virtual QWidget* getWidget() = 0;
    // Lets the window refresh its navigation, its size and the current panel.
    virtual void parentFormUpdate();
    virtual void formUpdate(cbl::PanoramaProject* project) = 0;
    virtual void onShow() {}
    virtual void onHide() {}
    virtual void onInit() {}
    virtual void okClicked(MDIChildWin*) {}
    virtual void readyClicked() {}
    virtual void resetClicked(MDIChildWin*) {}
    virtual void cancelClicked(MDIChildWin*) {}
    virtual void setOverlap(int, bool) {}

    QWidget* parentWidget; // the toolbox window; never changes
};
