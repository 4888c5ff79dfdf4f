// The form of the update dialog: the headline panel, the change list and the link panel.
#include "app/shell/hidpi_tools.h"
#include "app/shell/update_check.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The application's family (a fixed one may be missing), at the size the box is laid out for.
QFont designFont(double points, bool bold = false, bool underline = false)
{
    // A copy of the application's font, so the changes below stay with the widget that receives
    // it.
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

// The rectangle is relative to the frame and no layout manages the label, so a longer translation
// does not widen it: text has to fit the given size.
QLabel* placedLabel(QFrame* frame, const char* name, const QRect& place)
{
    auto* label = new QLabel(frame);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    return label;
}

void makeLink(QLabel* label)
{
    label->setFont(designFont(8, false, true));
    label->setCursor(Qt::PointingHandCursor);
    // Rich text is set explicitly because link() delivers markup; as plain text the user would see
    // the tags.
    label->setTextFormat(Qt::RichText);
}

// Every link has the same target "#", so a handler must tell them apart by the label that sent the
// signal, not by the address. The caption is escaped after translation, so an ampersand or angle
// bracket in a translated text shows as typed.
QString link(const char* caption)
{
    return QStringLiteral("<font color=\"blue\"><a href=\"#\">%1</a></font>")
        .arg(QCoreApplication::translate("UpdateCheckDlg", caption).toHtmlEscaped());
}

} // namespace

void Ui_UpdateCheckDlg::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("UpdateCheckDlg"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setModal(true);
    dialog->resize(480, 335);
    // Equal minimum and maximum fix the size, which the hand-placed labels rely on.
    dialog->setMinimumSize(480, 335);
    dialog->setMaximumSize(480, 335);
    dialog->setContextMenuPolicy(Qt::NoContextMenu);

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(2);
    verticalLayout->setContentsMargins(4, 2, 4, 2);

    frame_2 = new QFrame(dialog);
    frame_2->setObjectName(QStringLiteral("frame_2"));
    // The labels are outside any layout and give the frame no height of their own, so this minimum
    // keeps them visible: the lower one ends at 40 + 16 = 56, within 64. In the bottom panel 4 +
    // 20 = 24 fits within 26.
    frame_2->setMinimumHeight(64);
    frame_2->setFrameShape(QFrame::StyledPanel);
    frame_2->setFrameShadow(QFrame::Raised);
    VersionLabel = placedLabel(frame_2, "VersionLabel", QRect(10, 6, 391, 31));
    VersionLabel->setFont(designFont(8, true));
    VersionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    VersionLabel->setWordWrap(true);
    updateInfoLabel = placedLabel(frame_2, "updateInfoLabel", QRect(20, 40, 181, 16));
    makeLink(updateInfoLabel);
    verticalLayout->addWidget(frame_2);

    updateText = new QTextBrowser(dialog);
    updateText->setObjectName(QStringLiteral("updateText"));
    updateText->setFont(designFont(8.25));
    updateText->setFrameShape(QFrame::NoFrame);
    // The change list is the server's text: shown, never followed.
    updateText->setOpenLinks(false);
    updateText->setOpenExternalLinks(false);
    // Text can be selected and copied, but without the link flags neither mouse nor keyboard can
    // activate a link in it.
    updateText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    verticalLayout->addWidget(updateText);

    frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setMinimumHeight(26);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    continueLabel = placedLabel(frame, "continueLabel", QRect(380, 4, 71, 20));
    continueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    makeLink(continueLabel);
    downloadLabel = placedLabel(frame, "downloadLabel", QRect(10, 4, 191, 20));
    makeLink(downloadLabel);
    verticalLayout->addWidget(frame);

    // Must follow the creation of all four labels, since it writes to each through its pointer.
    retranslateUi(dialog);
    // Added to the existing flags rather than replacing them. Qt hides a visible window when its
    // flags change, so this belongs before the dialog is shown.
    dialog->setWindowFlags(dialog->windowFlags() | Qt::Tool);
    dpiScale(dialog, false);
}

void Ui_UpdateCheckDlg::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("UpdateCheckDlg", "Neue Version verfügbar"));
    // A general sentence: calling retranslateUi again later overwrites whatever more specific text
    // was put in this label.
    VersionLabel->setText(QCoreApplication::translate("UpdateCheckDlg", "Ein kostenfreies Update auf Vexora ... ist verfügbar"));
    // QT_TRANSLATE_NOOP only marks the text for the translation tools; the lookup happens in
    // link(), under the same "UpdateCheckDlg" context. If the two contexts differed, the caption
    // would stay German.
    updateInfoLabel->setText(link(QT_TRANSLATE_NOOP("UpdateCheckDlg", "Update-Information...")) + QLatin1Char(' '));
    continueLabel->setText(link(QT_TRANSLATE_NOOP("UpdateCheckDlg", "Schließen")));
    downloadLabel->setText(link(QT_TRANSLATE_NOOP("UpdateCheckDlg", "Zur Download-Seite...")) + QLatin1Char(' '));
}
