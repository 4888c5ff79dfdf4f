/*
 * Builds the debug console's widget tree in code: two text browsers, a chart and a combo box in a
 * vertical splitter, with a row of two buttons below. The widgets are stored in the dialog's own
 * members, so its methods can reach them afterwards. Object names have to be set before the slots
 * are connected by name, and the start text is appended last, when its browser exists. The dialog
 * is returned without being shown.
 */
#include "app/shell/debug_console.h"

#include "app/dialogs/dconsole_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

// Read once, while the console is being built: text put here later does not reach a console that
// already exists.
QString DConsoleDialog::init;

namespace cbl::startup {
namespace {

// Green on black, grey on light grey when disabled.
QPalette consolePalette(QPalette palette)
{
    // Active and inactive windows get the same colours, so the console does not change when it
    // loses the focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, QColor(0, 170, 0));
        palette.setColor(group, QPalette::WindowText, QColor(0, 170, 0));
        palette.setColor(group, QPalette::Base, QColor(0, 0, 0));
    }
    // Only text and base are replaced for the disabled state; its window text keeps the colour of
    // the palette passed in.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(240, 240, 240));
    return palette;
}

QTextBrowser* consoleBrowser(QWidget* parent, const char* name)
{
    auto* browser = new QTextBrowser(parent);
    browser->setObjectName(QLatin1String(name));
    browser->setFont(QFont(QStringLiteral("Courier New")));
    // Starts from the browser's own palette, so roles that consolePalette does not set keep their
    // style's colours.
    browser->setPalette(consolePalette(browser->palette()));
    return browser;
}

// Supplies tr() with the context DConsoleDialog, so that a free function finds the translations
// filed under the dialog's name.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DConsoleDialog)
};

} // namespace

DConsoleDialog* createDebugConsole(QWidget* parent)
{
    auto* dialog = new DConsoleDialog(parent);
    dialog->setObjectName(QStringLiteral("DConsoleDialog"));
    dialog->resize(435, 556);
    dialog->setWindowOpacity(0.8);
    dialog->setAutoFillBackground(false);

    auto* layout = new QVBoxLayout(dialog);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(4);
    layout->setContentsMargins(0, 0, 0, 4);
    auto* widget = new QWidget(dialog);
    widget->setObjectName(QStringLiteral("widget"));
    auto* inner = new QVBoxLayout(widget);
    inner->setObjectName(QStringLiteral("verticalLayout_2"));
    inner->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Vertical, widget);
    splitter->setObjectName(QStringLiteral("splitter"));

    dialog->text = consoleBrowser(splitter, "text");
    dialog->text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    dialog->text->setMinimumHeight(256);
    dialog->text2 = consoleBrowser(splitter, "text2");
    dialog->text2->setHtml(QStringLiteral(
        "<html><body style=\"font-family:'Courier New'; font-size:8.25pt;\"></body></html>"));
    dialog->chartView = new LineChart(splitter);
    dialog->chartView->setObjectName(QStringLiteral("chartView"));
    dialog->chartView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    dialog->comboBox = new QComboBox(splitter);
    dialog->comboBox->setObjectName(QStringLiteral("comboBox"));
    dialog->comboBox->setFixedHeight(20);
    // The four are already children of the splitter. Adding one again moves it to the end, so this
    // loop fixes the order from top to bottom: text, text2, chart, combo box.
    for (QWidget* w : {static_cast<QWidget*>(dialog->text), static_cast<QWidget*>(dialog->text2),
                       dialog->chartView, static_cast<QWidget*>(dialog->comboBox)})
        splitter->addWidget(w);
    inner->addWidget(splitter);
    layout->addWidget(widget);

    // Created without a parent; addLayout below hands it to the dialog's layout, which then owns
    // it.
    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->addStretch();
    dialog->pushButton = new QPushButton(dialog);
    dialog->pushButton->setObjectName(QStringLiteral("pushButton"));
    dialog->pushButton->setText(Texts::tr("PushButton"));
    buttons->addWidget(dialog->pushButton);
    dialog->clearButton = new QPushButton(dialog);
    dialog->clearButton->setObjectName(QStringLiteral("clearButton"));
    dialog->clearButton->setText(Texts::tr("clear"));
    buttons->addWidget(dialog->clearButton);
    buttons->addStretch();
    layout->addLayout(buttons);

    dialog->setWindowTitle(Texts::tr("DConsole"));
    // Matches slots named on_<object>_<signal> against the children's object names. A child
    // created or named after this call would stay unconnected.
    QMetaObject::connectSlotsByName(dialog);
    dialog->text->append(DConsoleDialog::init);
    return dialog;
}

} // namespace cbl::startup
