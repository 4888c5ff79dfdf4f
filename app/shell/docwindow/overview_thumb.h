#pragma once
// The overview thumbnail: a small picture of the active document with a red rectangle over the
// part its window shows; clicks and drags scroll the window or turn its spherical view. The
// pop-up overview shows a larger one in a tool window.
#include <QDialog>
#include <QImage>
#include <QWidget>

#include <climits>
#include <memory>

class CLayout;
class MDIChildWin;

class PanoPreviewThumb : public QWidget {
    Q_OBJECT
public:
    PanoPreviewThumb(QWidget* parent, bool opensPopup);

    std::unique_ptr<int[]> pixelStore; // the pixels under the view rectangle, 4 x (width + height)
    bool rectDrawn = false;
    int viewRect[4] = {0, 0, 0, 0}; // left, top, right, bottom (inclusive)
    int thumbWidth = 0;             // 0: no picture
    int thumbHeight = 0;
    int thumbLeft = 0;
    int thumbTop = 0;
    int thumbRight = 0; // left + width
    int thumbBottom = 0;
    bool darkPalette;
    int pressX = INT_MAX;
    int pressY = INT_MAX;
    int pressScrollX = INT_MAX;
    int pressScrollY = INT_MAX;
    bool dragging = false;
    const bool opensPopup; // right and double click open the pop-up (else close it)
    QImage buffer;         // everything the widget shows

    // Rebuilds background, frame, picture and rectangle.
    void Update();
    // Moves the view rectangle to what the window shows, touching only the two outlines.
    void DrawViewRect();
    // Turns the spherical view to the picture point (x, y).
    void SetMRView(int x, int y);
    // Centres the flat view on the picture point (x, y).
    void SetStartPos(int x, int y);
    void initBuffer();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool bufferNew = false; // initBuffer made it; the next Update draws background and frame
    MDIChildWin* activeWindow() const;
    bool spherical(MDIChildWin* window) const;
    // The canvas's content size over the picture's size; false without content.
    bool contentScale(MDIChildWin* window, double& sx, double& sy) const;
    void popupClick();
    void startDrag(MDIChildWin* window, int x, int y);
    void outline(const int rect[4], bool save, uint32_t colour);
};

class PopupOverviewDialog : public QDialog {
    Q_OBJECT
public:
    explicit PopupOverviewDialog(QWidget* parent = nullptr) : QDialog(parent) {}
    ~PopupOverviewDialog() override;

    CLayout* layout = nullptr;        // the dialog's layout
    PanoPreviewThumb* thumb = nullptr; // none until a document shows its overview

protected:
    void showEvent(QShowEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

// The one pop-up overview, owned by the main window; null before and after it.
extern PopupOverviewDialog* PopupOverview;
