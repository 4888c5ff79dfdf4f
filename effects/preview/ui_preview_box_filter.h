/*
 * Gathers the pointers to the actions, layouts and widgets of one form, in the manner of the
 * classes Qt's uic generates. They start null, so setupUi has to run on the box before a pointer
 * is used.
 */
#pragma once
// The form of the before-and-after preview: the two views in a splitter, the zoom panel at the
// right and room for the tool bar below.
#include <QCoreApplication>
#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSplitter>
#include <QVBoxLayout>
#include <QWidget>

class CallbackPreview;

class Ui_previewBoxFilter {
    // The class is no QObject, so this macro supplies its tr(), with previewBoxFilter as the
    // translation context; translations are looked up under that name, so a renamed context no
    // longer finds them.
    Q_DECLARE_TR_FUNCTIONS(previewBoxFilter)

public:
    QAction* zoomInAction = nullptr;
    QAction* zoomOutAction = nullptr;
    QAction* zoomAllAction = nullptr;
    QAction* zoom11Action = nullptr;
    QAction* singlePrevAction = nullptr;
    QAction* doublePrevAction = nullptr;
    QAction* waitIconAction = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* widget_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* panelWidget = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QSplitter* splitter = nullptr;
    QWidget* leftWidget = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QWidget* widget_3 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* bText = nullptr;
    QWidget* before = nullptr;
    QWidget* rightWidget = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QWidget* widget = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QLabel* aText = nullptr;
    CallbackPreview* after = nullptr;
    QWidget* zoomPanel = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QLabel* zoomValue = nullptr;
    QSlider* zoomBar = nullptr;
    QWidget* bottomWidget = nullptr;

    void setupUi(QWidget* box);
    void retranslateUi(QWidget* box);
};

namespace Ui {
// Adds nothing of its own; it only offers the form under the name Ui::previewBoxFilter.
class previewBoxFilter : public Ui_previewBoxFilter {};
} // namespace Ui
