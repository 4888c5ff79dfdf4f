/*
 * Shows the start-up window in the middle of the main window's screen and closes it by timer or
 * click. The constructor lays out the fixed parts and prepares the timer without starting it. Each
 * show fills in the two text lines, moves the window and posts kAutoClose, and customEvent starts
 * the timer when that arrives. Button, timer and left click all end in close(), where closeEvent
 * stops the timer and empties the lines again.
 */
#include "app/dialogs/splash_dialog.h"

#include "app/dialogs/dialog_fonts.h"
#include "app/dialogs/maker_links.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "common/version.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QUrl>

SplashDialog::SplashDialog(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    QFont windowFont = font();
    windowFont.setPixelSize(11);
    setFont(windowFont);

    // Integer arithmetic, a fifth taller: 20 becomes 24, 23 becomes 27.
    Button1->resize(Button1->width(), Button1->height() * 120 / 100);
    QFont buttonFont = Button1->font();
    buttonFont.setPointSize(11);
    Button1->setFont(buttonFont);

    Label1->setFont(dialogFont(Label1->font(), DesignFont::Helvetica, 12));
    Label2->setFont(dialogFont(Label2->font(), DesignFont::Helvetica, 12, QFont::Normal));
    Label7->setFont(dialogFont(Label7->font(), DesignFont::Helvetica, 12, QFont::Normal));
    // Points here are larger than on the platform the form was drawn for: the lines grow to
    // their font's height about the same middle.
    for (QLabel* label : {Label1, Label2, Label7}) {
        // A label 15 high at y 100 whose font needs 21 moves up by 3 to y 97 and becomes 21 high.
        const int lineHeight = label->fontMetrics().height();
        if (lineHeight > label->height())
            label->setGeometry(label->x(), label->y() - (lineHeight - label->height()) / 2, label->width(), lineHeight);
    }

    // A missing picture leaves the window 0 x 0.
    const QPixmap logo(QStringLiteral(":/splash/BMPS/vexo2_zel_logo.png"));
    // Equal minimum and maximum fix the window to the picture's size.
    setMinimumSize(logo.size());
    setMaximumSize(logo.size());
    bgLabel->setMinimumSize(logo.size());
    bgLabel->setMaximumSize(logo.size());
    bgLabel->setPixmap(logo);

    // Label7 is left out, so this filter does not sit on the link itself.
    for (QWidget* w : {static_cast<QWidget*>(bgLabel), static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    installEventFilter(this);

    const QString address = cbl::maker::webAddress(cbl::maker::interfaceLanguage(true));
    // The line shows the host alone while the link carries the full address; an address without a
    // host leaves the line empty. Both go in with one arg call, so a %2 inside the address is not
    // taken for a placeholder.
    const QString shown = QUrl(address).host();
    if (!shown.isEmpty())
        Label7->setText(tr("<a href='%1'><font color='yellow'>%2</font></a>")
                            .arg(address.toHtmlEscaped(), shown.toHtmlEscaped()));
    else
        Label7->clear();
    Label7->setTextFormat(Qt::RichText);
    connect(Label7, &QLabel::linkActivated, this, &SplashDialog::Label7Click);

    autoClose.setSingleShot(true);
    autoClose.setInterval(autoCloseMs());
    connect(&autoClose, &QTimer::timeout, this, &SplashDialog::on_Button1_clicked);
}

SplashDialog::~SplashDialog() = default;

int SplashDialog::autoCloseMs()
{
    // ok stays false when the variable is unset or not a number. 0 and 200 are taken as they are;
    // -1 and 5000 give 1500.
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("VX_SPLASH_MS", &ok);
    // Never longer than usual: a stray value cannot keep a run waiting.
    return ok && ms >= 0 && ms < kAutoCloseMs ? ms : kAutoCloseMs;
}

QRect SplashDialog::chooseScreen(int index, const QVector<QRect>& screens)
{
    if (screens.isEmpty())
        return QRect();
    return index >= 0 && index < screens.size() ? screens[index] : screens[0];
}

QPoint SplashDialog::centredOn(const QRect& screen, const QRect& window)
{
    // QRect's right and bottom are one less than left plus width and top plus height. A 600 x 400
    // window on a 1920 x 1080 screen at 0, 0 gets x = 959 - 299 = 660 and y = 539 - 199 = 340. The
    // window's present position cancels out.
    return QPoint((screen.left() + screen.right()) / 2 - (window.right() - window.left()) / 2,
                  (screen.top() + screen.bottom()) / 2 - (window.bottom() - window.top()) / 2);
}

void SplashDialog::showEvent(QShowEvent* event)
{
    // Neither line is translated.
    Label1->setText(QStringLiteral("<font color='white'>") + QString::fromLatin1(cbl::version::software)
                    + QStringLiteral("</font>"));
    Label2->setText(QStringLiteral("<font color='white'>") + cbl::maker::copyrightLine().toHtmlEscaped()
                    + QStringLiteral("</font>"));

    // Of the stored main window position, screenIndex alone is used here.
    int left = 0, top = 0, w = 0, h = 0, screenIndex = 0;
    bool maximised = false;
    VexoraQT::mainWindowPositionFromInI(left, top, w, h, maximised, screenIndex);
    QVector<QRect> screens;
    for (const QScreen* s : QGuiApplication::screens())
        screens << s->geometry();
    const QRect screen = chooseScreen(screenIndex, screens);
    // Without screens the rectangle is null and the window stays where it is.
    if (!screen.isNull())
        move(centredOn(screen, geometry()));

    QDialog::showEvent(event);
    // A posted event waits for the event loop, so the time runs from when the window can react,
    // not from the middle of this call. Qt deletes the event after delivery.
    QCoreApplication::postEvent(this, new QEvent(kAutoClose));
}

void SplashDialog::customEvent(QEvent* event)
{
    // If the window was closed before the event arrived, the timer stays off.
    if (event->type() == kAutoClose && isVisible())
        autoClose.start();
}

bool SplashDialog::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        close();
    // False lets the event go on to its receiver, so the labels and the window still handle it
    // normally.
    return false;
}

void SplashDialog::closeEvent(QCloseEvent* event)
{
    autoClose.stop();
    // showEvent sets both texts again on the next show.
    Label1->clear();
    Label2->clear();
    QDialog::closeEvent(event); // rejects: exec returns, finished is emitted
}

void SplashDialog::on_Button1_clicked()
{
    close();
}

void SplashDialog::Label7Click(const QString&)
{
    // Ignores the link passed in and asks for the address again, the same way the constructor did.
    cbl::maker::openWebPage(cbl::maker::webAddress(cbl::maker::interfaceLanguage(true)));
}
