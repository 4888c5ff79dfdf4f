/*
 * Builds a fixed 400 by 420 dialog whose one container holds a background label, a button and
 * three text labels at absolute positions. setupUi ends with retranslateUi, which resets the label
 * contents as well as the captions, so a caller fills in its own contents afterwards. The button
 * is not connected here.
 */
#include "app/dialogs/ui_splash_dialog.h"

#include "app/dialogs/dialog_fonts.h"

#include <QCoreApplication>

namespace {

QLabel* textLabel(QWidget* parent, const char* name, const QRect& place, bool bold, bool underline)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    // The font is changed on a copy, so it takes effect only through setFont.
    QFont font = dialogFont(label->font(), DesignFont::Tahoma);
    font.setBold(bold);
    font.setUnderline(underline);
    label->setFont(font);
    return label;
}

} // namespace

void Ui_SplashDialog::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("SplashDialog"));
    dialog->resize(400, 420);
    dialog->setMinimumSize(400, 420);
    dialog->setMaximumSize(400, 420);

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // Without spacing and margins the container fills the dialog, so coordinates in it equal
    // dialog coordinates.
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    widget = new QWidget(dialog);
    widget->setObjectName(QStringLiteral("widget"));
    verticalLayout->addWidget(widget);

    // Lowest first.
    bgLabel = new QLabel(widget);
    bgLabel->setObjectName(QStringLiteral("bgLabel"));
    bgLabel->setGeometry(0, 0, 400, 420);
    bgLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    bgLabel->setScaledContents(false);

    // Later siblings lie above earlier ones. Created before bgLabel, the button would be covered
    // by it.
    Button1 = new QPushButton(widget);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(164, 388, 73, 27);

    Label1 = textLabel(widget, "Label1", QRect(16, 242, 149, 16), true, false);
    Label2 = textLabel(widget, "Label2", QRect(168, 242, 209, 16), false, false);
    Label7 = textLabel(widget, "Label7", QRect(144, 364, 121, 16), false, true);
    Label7->setAlignment(Qt::AlignCenter);

    retranslateUi(dialog);
}

void Ui_SplashDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("SplashDialog", "Dialog"));
    // Setting a text, even an empty one, clears a label's pixmap, so a picture has to be set after
    // this call.
    bgLabel->setText(QString());
    Button1->setText(QCoreApplication::translate("SplashDialog", "Ok"));
    Label1->setText(QStringLiteral("_"));
    Label2->setText(QStringLiteral("_"));
    Label7->setText(QStringLiteral("_"));
}
