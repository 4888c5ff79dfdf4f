/*
 * Builds the toolbox window: a banner of fixed height, a scrolling area for the pages and a strip
 * of buttons. The width is pinned, so only the height varies. PageScrollArea reports the page's
 * height up to its limit, and PageLayout tells it whenever the page's layout changes, so that the
 * window's layout asks for the new size. Setup closes with the texts and with connecting slots by
 * name, which both need the finished widgets.
 */
#include "app/toolbox/ui_toolbox_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Places the button by coordinates, which works because the strip that holds the buttons has no
// layout. Giving that strip a layout would override these positions.
QPushButton* button(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, w, h);
    return b;
}

// Besides the bold font this makes the button the dialog's default, the one that Enter presses. A
// dialog has one default button and the last call wins, so after setupUi it is OkButton and not
// ReadyButton.
void makeBold(QPushButton* b)
{
    QFont font = b->font();
    font.setBold(true);
    font.setWeight(75);
    b->setFont(font);
    b->setDefault(true);
}

// The fallback is a complete resource path, to which nothing is added; it is used when the icon
// theme lacks the name.
QIcon themeIcon(const char* name, const char* fallback)
{
    return QIcon::fromTheme(QString::fromLatin1(name), QIcon(QString::fromLatin1(fallback)));
}

// The pages' layout: a change of a page's size reaches the scroll area at once, so that the
// window takes its new size with the next adjustment.
class PageLayout : public QVBoxLayout {
public:
    PageLayout(QWidget* host, QScrollArea* area) : QVBoxLayout(host), area_(area) {}
    void invalidate() override
    {
        // The base class goes first, so that its cached sizes are already dropped when the scroll
        // area's hint is asked for again.
        QVBoxLayout::invalidate();
        if (area_)
            area_->updateGeometry();
    }

private:
    // Not owned. In setupUi the area holds the page host, which in turn holds this layout. With a
    // null pointer the class acts as a plain QVBoxLayout.
    QScrollArea* area_;
};

} // namespace

PageScrollArea::PageScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // The page is resized along with the viewport and so fills its width, which is why the
    // horizontal bar can stay off.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void PageScrollArea::setHeightLimit(int limit)
{
    // The lower bound of 1 keeps a zero or negative limit from producing an invalid height: a
    // limit of -20 is stored as 1. The enclosing layout then has to be told, since the size hint
    // depends on the limit.
    limit_ = std::max(1, limit);
    updateGeometry();
}

bool PageScrollArea::scrolls() const
{
    // Compares the page's wish, not its current size, and uses the same test as sizeHint, so the
    // two agree. With a limit of 600 a page of 600 does not scroll and one of 601 does. Without a
    // page the answer is false.
    return widget() && widget()->sizeHint().height() > limit_;
}

QSize PageScrollArea::sizeHint() const
{
    // Without a page the area asks for no room at all.
    if (!widget())
        return {0, 0};
    QSize hint = widget()->sizeHint();
    // Beyond the limit the height is cut and the width of the vertical bar added, so that the bar
    // does not cover the page. With a limit of 600 and a bar 15 wide, a page of 300 by 900 gives
    // 315 by 600.
    if (hint.height() > limit_) {
        hint.setHeight(limit_);
        hint.rwidth() += verticalScrollBar()->sizeHint().width();
    }
    return hint;
}

// With the hint as minimum, the layout cannot squeeze the area below it, which would make a page
// scroll although it is within the limit.
QSize PageScrollArea::minimumSizeHint() const { return sizeHint(); }

// Expects a dialog without a layout. A name the caller has already given it is kept.
void Ui_ToolboxDialog::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("ToolboxDialog"));
    dialog->resize(306, 472);
    dialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    // Minimum and maximum of 306 pin the width, while the minimum height of 0 leaves the height to
    // the layout.
    dialog->setMinimumSize(306, 0);
    dialog->setMaximumWidth(306);

    toplevelLayout = new QVBoxLayout(dialog);
    toplevelLayout->setObjectName(QStringLiteral("toplevelLayout"));
    toplevelLayout->setSpacing(0);
    toplevelLayout->setContentsMargins(0, 0, 0, 0);

    topWidget = new QWidget(dialog);
    topWidget->setObjectName(QStringLiteral("topWidget"));
    topWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    topWidget->setMinimumSize(306, 0);
    topWidget->setMaximumSize(306, 75);
    verticalLayout = new QVBoxLayout(topWidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setSizeConstraint(QLayout::SetMinimumSize);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    bannerWidget = new QWidget(topWidget);
    bannerWidget->setObjectName(QStringLiteral("bannerWidget"));
    bannerWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    bannerWidget->setMinimumSize(306, 75);
    bannerWidget->setMaximumSize(1000, 75);
    backgroundLabel = new QLabel(bannerWidget);
    backgroundLabel->setObjectName(QStringLiteral("backgroundLabel"));
    backgroundLabel->setGeometry(0, 0, 306, 75);
    backgroundLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    backgroundLabel->setMinimumSize(306, 75);
    backgroundLabel->setMaximumSize(1000, 75);
    backgroundLabel->setFrameShape(QFrame::NoFrame);
    backgroundLabel->setPixmap(QPixmap(QStringLiteral(":/background/BMPS/png/VERLAUF6.png")));
    backgroundLabel->setScaledContents(true);

    // Created after backgroundLabel and therefore stacked above it; in the reverse order the
    // picture would cover the text. Both are placed by coordinates, as bannerWidget has no layout.
    Desc = new QLabel(bannerWidget);
    Desc->setObjectName(QStringLiteral("Desc"));
    Desc->setGeometry(4, 4, 297, 65);
    Desc->setFixedSize(297, 65);
    QPalette palette = Desc->palette();
    // Inactive needs the colour too, or the text would change when the window loses the focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(118, 116, 108));
    Desc->setPalette(palette);
    QFont descFont;
    descFont.setStyleStrategy(QFont::PreferDefault);
    Desc->setFont(descFont);
    Desc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Desc->setWordWrap(true);
    verticalLayout->addWidget(bannerWidget);
    toplevelLayout->addWidget(topWidget);

    // The panel pages, scrolled where the screen is lower than the page.
    pageArea = new PageScrollArea(dialog);
    pageArea->setObjectName(QStringLiteral("pageArea"));
    pageHost = new QWidget(pageArea);
    pageHost->setObjectName(QStringLiteral("pageHost"));
    // Needs pageArea to exist, as the layout reports its changes there. The member is a plain
    // QVBoxLayout pointer, and Qt reaches the override through the virtual call.
    mainLayout = new PageLayout(pageHost, pageArea);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSizeConstraint(QLayout::SetNoConstraint);
    // Comes after the layout is installed, because QScrollArea expects its widget's layout to be
    // in place at this point. The area owns pageHost from here on.
    pageArea->setWidget(pageHost);
    toplevelLayout->addWidget(pageArea);

    bottomWidget = new QWidget(dialog);
    bottomWidget->setObjectName(QStringLiteral("bottomWidget"));
    bottomWidget->setMinimumSize(306, 40);
    // 16777215 is Qt's value for no limit. In height, the first button row ends at 35 and
    // detailsButton at 93, so the strip shows one row at its minimum of 40 and all three at 95.
    bottomWidget->setMaximumSize(16777215, 95);
    prevButton = button(bottomWidget, "prevButton", 10, 10, 31, 25);
    nextButton = button(bottomWidget, "nextButton", 50, 10, 31, 25);
    ResetButton = button(bottomWidget, "ResetButton", 118, 10, 89, 25);
    // Keeps this button from becoming the default when it gets the focus, so that Enter does not
    // reset by accident. CancelButton is treated the same way.
    ResetButton->setAutoDefault(false);
    ReadyButton = button(bottomWidget, "ReadyButton", 212, 10, 89, 25);
    makeBold(ReadyButton);
    LoadButton = button(bottomWidget, "LoadButton", 10, 40, 25, 24);
    LoadButton->setFlat(true);
    LoadButton->setIcon(themeIcon("open", ":/icons/icons/VexoIcons/png/open.png"));
    LoadButton->setIconSize(QSize(16, 16));
    SaveButton = button(bottomWidget, "SaveButton", 40, 40, 25, 24);
    SaveButton->setFlat(true);
    SaveButton->setIcon(themeIcon("save", ":/icons/icons/VexoIcons/png/save.png"));
    SaveButton->setIconSize(QSize(16, 16));
    CancelButton = button(bottomWidget, "CancelButton", 118, 40, 89, 25);
    CancelButton->setAutoDefault(false);
    OkButton = button(bottomWidget, "OkButton", 212, 40, 89, 25);
    makeBold(OkButton);
    detailsButton = button(bottomWidget, "detailsButton", 96, 68, 121, 25);
    toplevelLayout->addWidget(bottomWidget);

    // Each call puts the second button right after the first, so the calls must run along the
    // chain. The order differs from that of creation, which would apply otherwise.
    QWidget::setTabOrder(prevButton, nextButton);
    QWidget::setTabOrder(nextButton, LoadButton);
    QWidget::setTabOrder(LoadButton, SaveButton);
    QWidget::setTabOrder(SaveButton, ResetButton);
    QWidget::setTabOrder(ResetButton, CancelButton);
    QWidget::setTabOrder(CancelButton, ReadyButton);
    QWidget::setTabOrder(ReadyButton, OkButton);
    QWidget::setTabOrder(OkButton, detailsButton);

    retranslateUi(dialog);
    // Connects the dialog's slots named on_<object name>_<signal> to the children with those
    // names. The object names above are therefore part of the interface: renaming one cuts its
    // connection without a build error.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_ToolboxDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("ToolboxDialog", "Werkzeuge"));
    Desc->setText(QCoreApplication::translate("ToolboxDialog", "TextLabel"));
    prevButton->setText(QCoreApplication::translate("ToolboxDialog", "<<"));
    prevButton->setToolTip(QCoreApplication::translate("ToolboxDialog", "Vorheriges Bild/Vorherige Überlappung"));
    prevButton->setStatusTip(QCoreApplication::translate("ToolboxDialog", "Vorheriges Bild/Vorherige Überlappung"));
    nextButton->setText(QCoreApplication::translate("ToolboxDialog", ">>"));
    nextButton->setToolTip(QCoreApplication::translate("ToolboxDialog", "Nächstes Bild/Nächste Überlappung"));
    nextButton->setStatusTip(QCoreApplication::translate("ToolboxDialog", "Nächstes Bild/Nächste Überlappung"));
    ResetButton->setText(QCoreApplication::translate("ToolboxDialog", "Zurücksetzen"));
    ReadyButton->setText(QCoreApplication::translate("ToolboxDialog", "Fertig!"));
    // LoadButton and SaveButton show only an icon, which leaves their tool and status tips as the
    // only explanation.
    LoadButton->setText(QString());
    LoadButton->setToolTip(QCoreApplication::translate("ToolboxDialog", "Einstellung laden"));
    LoadButton->setStatusTip(QCoreApplication::translate("ToolboxDialog", "Einstellung laden"));
    SaveButton->setText(QString());
    SaveButton->setToolTip(QCoreApplication::translate("ToolboxDialog", "Diese Einstellung speichern"));
    SaveButton->setStatusTip(QCoreApplication::translate("ToolboxDialog", "Diese Einstellung speichern"));
    CancelButton->setText(QCoreApplication::translate("ToolboxDialog", "Abbrechen"));
    OkButton->setText(QCoreApplication::translate("ToolboxDialog", "Ok"));
    detailsButton->setText(QCoreApplication::translate("ToolboxDialog", "Auf-/Zuklappen"));
    detailsButton->setToolTip(QCoreApplication::translate("ToolboxDialog", "Fenster auf-/zuklappen"));
    detailsButton->setStatusTip(QCoreApplication::translate("ToolboxDialog", "Fenster auf-/zuklappen"));
}
