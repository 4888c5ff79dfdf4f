#pragma once
// The overview thumbnail of the thumbnail toolbar and the pop-up overview window. For now
// empty widgets of the sizes and texts the main window gives them.
#include <QDialog>
#include <QWidget>

class PanoPreviewThumb : public QWidget {
    Q_OBJECT
public:
    PanoPreviewThumb(QWidget* parent, bool inToolbar) : QWidget(parent), inToolbar(inToolbar) {}
    const bool inToolbar;
};

class PopupOverviewDialog : public QDialog {
    Q_OBJECT
public:
    explicit PopupOverviewDialog(QWidget* parent = nullptr) : QDialog(parent) {}
    PanoPreviewThumb* thumb = nullptr; // none until a document shows its overview
};

// The one pop-up overview, owned by the main window; null before and after it.
extern PopupOverviewDialog* PopupOverview;
