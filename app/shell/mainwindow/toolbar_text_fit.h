#pragma once
// A toolbar whose buttons with their texts are wider than the bar: the texts of the least needed
// buttons go (their icons and tool tips stay) until every button is on the bar, so that none
// hides behind the overflow button. Where the bar is wide enough again they come back.
#include <QObject>
#include <QVector>

class QAction;
class QToolBar;

class ToolbarTextFit : public QObject {
    Q_OBJECT
public:
    // order: the actions whose texts may go, the first to go first.
    ToolbarTextFit(QToolBar* bar, QVector<QAction*> order);

    // Whether the action's buttons show their texts where there is room; a bar with a fit of
    // its own is fitted again.
    static void setTextWanted(QAction* action, bool wanted);
    // Whether the program's state wants the action's text shown, room or not.
    static bool textWanted(const QAction* action);
    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolBar* bar_;
    QVector<QAction*> order_;
    bool fitting_ = false;
};
