/*
 * Builds and runs the box that shows the program's name, version, logo, notice and links.
 * showAbout drives it: the constructor creates the widgets through setupUi and connects the slots,
 * setUp scales the box and fits the labels around the logo, and exec then blocks until the user
 * closes it. The labels sit at absolute positions in a frame without a layout, so placeBesideLogo
 * has to compute their final places once the logo's size is known. Clicks on the two links come
 * back through slots that Qt connects by object name.
 */
#include "app/dialogs/about_dialog.h"

#include "app/dialogs/dialog_fonts.h"
#include "app/dialogs/licenses_dialog.h"
#include "app/dialogs/maker_links.h"
#include "app/shell/hidpi_tools.h"
#include "common/version.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The object name is more than decoration: connectSlotsByName uses it to find the sender for slots
// such as on_comments_linkActivated. Renaming a label here without its slot cuts the connection.
QLabel* frameLabel(QFrame* frame, const char* name, const QRect& place)
{
    auto* label = new QLabel(frame);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    return label;
}

QString versionText()
{
    return QStringLiteral("Version %1.%2.%3 (64bit)")
        .arg(cbl::version::major)
        .arg(cbl::version::minor)
        .arg(cbl::version::patch);
}

} // namespace

void Ui_AboutDialog::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("AboutDialog"));
    dialog->resize(350, 350);
    dialog->setMinimumSize(350, 350);
    dialog->setMaximumSize(350, 350);
    QSizePolicy fixed(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fixed.setHeightForWidth(dialog->sizePolicy().hasHeightForWidth());
    // The policy, like the equal minimum and maximum above, keeps a surrounding resize from
    // changing the box.
    dialog->setSizePolicy(fixed);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setModal(true);
    dialog->setContextMenuPolicy(Qt::NoContextMenu);

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(6, 6, 6, 6);
    frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setAutoFillBackground(true);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    verticalLayout->addWidget(frame);

    titleLabel = frameLabel(frame, "titleLabel", QRect(12, 8, 321, 25));
    titleLabel->setFont(dialogFont(titleLabel->font(), DesignFont::ArialBlack, 18, 75));
    imgLabel = frameLabel(frame, "imgLabel", QRect(8, 36, 109, 141));
    copyright = frameLabel(frame, "copyright", QRect(16, 140, 311, 16));
    QFont notice = copyright->font();
    notice.setPointSize(9);
    copyright->setFont(notice);
    linkLabel = frameLabel(frame, "linkLabel", QRect(148, 92, 171, 16));
    linkLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // A copy, so the underline stays off the notice font, which the comments label uses further
    // down.
    QFont link = notice;
    link.setUnderline(true);
    linkLabel->setFont(link);
    linkLabel->setCursor(Qt::PointingHandCursor);
    linkLabel->setTextFormat(Qt::RichText);
    label2 = frameLabel(frame, "label2", QRect(136, 60, 157, 16));
    label2->setFont(dialogFont(label2->font(), DesignFont::ArialBlack, -1, QFont::Bold));
    versionLabel = frameLabel(frame, "versionLabel", QRect(140, 42, 157, 16));
    versionLabel->setFont(dialogFont(versionLabel->font(), DesignFont::ArialBlack, 9, QFont::Bold));
    comments = frameLabel(frame, "comments", QRect(16, 270, 311, 21));
    comments->setFont(notice);
    comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    comments->setWordWrap(true);
    comments->setTextFormat(Qt::RichText);

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok);
    buttonBox->setCenterButtons(true);
    verticalLayout->addWidget(buttonBox);

    // Must come last, since it writes to the labels created above.
    retranslateUi(dialog);
}

void Ui_AboutDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("AboutDialog", "Über"));
    titleLabel->setText(QString::fromLatin1(cbl::version::programName));
    copyright->setText(cbl::maker::copyrightLine().toHtmlEscaped());
    const QString address = cbl::maker::webAddress(cbl::maker::Language::International);
    const QString shown = QUrl(address).host();
    // The link text is just the host, without scheme or path. An address with no host gives an
    // empty label rather than a link with nothing to click.
    linkLabel->setText(shown.isEmpty() ? QString()
                                       : QStringLiteral("<a href=\"%1\"><span style=\"color:#0000ff;\">%2</span></a>")
                                             .arg(address.toHtmlEscaped(), shown.toHtmlEscaped()));
    label2->clear();
    versionLabel->setText(versionText());
    // The href is a token, not a web address: on_comments_linkActivated compares it literally, so
    // a translation has to keep it unchanged.
    comments->setText(QCoreApplication::translate(
        "AboutDialog", "<html><head/><body><p><a href=\"third-party-licenses\"><span style=\" text-decoration: "
                       "underline;\">Drittanbieter-Lizenzinformation...</span></a></p></body></html>"));
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Has to follow setupUi, because it searches the existing children for names matching the
    // on_..._linkActivated slots.
    QMetaObject::connectSlotsByName(this);
}

void AboutDialog::setUp()
{
    QPalette palette;
    // The frame fills its background with the Window role, so giving that role the Base colour
    // paints it like a text field.
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(QApplication::palette().color(QPalette::Base)));
    frame->setPalette(palette);
    versionLabel->setText(versionText());
    // Scaling runs before the logo is loaded: the logo label then takes the pixmap's own size, and
    // the last step places the neighbours by that result.
    dpiScale(this, false);
    titleLabel->setText(QString::fromLatin1(cbl::version::programName));
    const QPixmap logo(QStringLiteral(":/splash/BMPS/about_logo_zel.png"));
    imgLabel->setPixmap(logo);
    // Equal minimum and maximum resize the label at once, so placeBesideLogo already reads the new
    // geometry.
    imgLabel->setMinimumSize(logo.size());
    imgLabel->setMaximumSize(logo.size());
    placeBesideLogo();
}

void AboutDialog::placeBesideLogo()
{
    const QRect logo = imgLabel->geometry();
    // The cast drops the fraction. A logo at x 8 with width 109 gives 124.2, so the labels start
    // at 124; their y stays as it was.
    const int x = static_cast<int>(logo.x() + logo.width() + 7.199999999999999);
    for (QLabel* label : {versionLabel, linkLabel, label2})
        label->move(x, label->y());
    // A logo at y 36 with height 141 puts the notice at 189 and the licences link at 221.
    const int y = static_cast<int>(logo.y() + logo.height() + 12.0);
    copyright->move(copyright->x(), y);
    comments->move(comments->x(), y + 32);
}

void AboutDialog::showAbout(QWidget* parent)
{
    auto* dialog = new AboutDialog(parent);
    dialog->setUp();
    dialog->exec();
    // Deleted right after exec, so repeated calls do not pile up hidden boxes as children of
    // parent.
    delete dialog;
}

void AboutDialog::on_linkLabel_linkActivated(const QString&)
{
    // The clicked href is ignored. The page is chosen again by interface language, so a German
    // interface opens the German address although the label shows the international host.
    const bool german = cbl::maker::interfaceLanguage(false) == cbl::maker::Language::German;
    cbl::maker::openWebPage(
        cbl::maker::webAddress(german ? cbl::maker::Language::German : cbl::maker::Language::International));
}

void AboutDialog::on_comments_linkActivated(const QString& link)
{
    if (link != QLatin1String("third-party-licenses"))
        return;
    auto* licences = new LicensesDialog(this);
    dpiScale(licences, false);
    licences->exec();
    delete licences;
}
