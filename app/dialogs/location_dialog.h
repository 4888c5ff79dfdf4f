#pragma once
// Edits where a panorama was taken: latitude and longitude (typed in decimal or
// degree notation, or pasted as a web-map link), the direction of the image
// centre and the altitude. Works on a copy of the project's location record,
// which the caller copies back after OK.
#include "engine/imaging/metadata/location_information.h"

#include <QCoreApplication>
#include <QDialog>

#include <functional>

class QDialogButtonBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;

class Ui_GeotaggingDialog {
    Q_DECLARE_TR_FUNCTIONS(GeotaggingDialog)

public:
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* widget = nullptr;
    QLabel* label = nullptr;
    QLabel* textLabel = nullptr;
    QGroupBox* groupBox = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label_3 = nullptr;
    QLineEdit* latitudeEdit = nullptr;
    QLabel* latitudeLabel = nullptr;
    QLabel* label_2 = nullptr;
    QLineEdit* longitudeEdit = nullptr;
    QLabel* longitudeLabel = nullptr;
    QLabel* label_4 = nullptr;
    QLineEdit* directionEdit = nullptr;
    QLabel* directionLabel = nullptr;
    QLabel* label_5 = nullptr;
    QLineEdit* altitudeEdit = nullptr;
    QLabel* altitudeLabel = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
using GeotaggingDialog = Ui_GeotaggingDialog;
}

class LocationDialog : public QDialog {
    Q_OBJECT
public:
    explicit LocationDialog(QWidget* parent);

    Ui_GeotaggingDialog ui;
    // The form's controls the caller sets up.
    QLabel* textLabel = nullptr;
    QLineEdit* longitudeEdit = nullptr;
    QLineEdit* latitudeEdit = nullptr;
    cbl::LocationInformation location; // the working copy of the project's record

    int run();
    static inline std::function<int(LocationDialog&)> runHook;

public Q_SLOTS:
    void on_directionEdit_editingFinished();
    void on_altitudeEdit_editingFinished();
    void on_latitudeEdit_editingFinished();
    void on_longitudeEdit_editingFinished();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void coordinateFinished(QLineEdit* edit, bool isLatitude);
    // One number at the start of text in the record's number format; false when there is none.
    bool readNumber(const QString& text, double& value) const;
    void showPosition();
    void showDirection();
    void showAltitude();
    void fail(const char* message);
};
