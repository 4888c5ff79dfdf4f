#pragma once
// The form of the splash window: the logo, the name-and-version and copyright lines, the link
// to the maker's page and the Ok button, at fixed places on one container.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

class Ui_SplashDialog {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* widget = nullptr;
    QLabel* bgLabel = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label7 = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class SplashDialog : public Ui_SplashDialog {};
} // namespace Ui
