/*
 * Shows the library list as one HTML page in a text browser. The rows come from the licence table;
 * a click on a row's link rebuilds the whole page with that entry's text inserted at the anchor
 * below its row. The only state kept between clicks is unfolded.
 */
#include "app/dialogs/licenses_dialog.h"

#include "app/dialogs/licence_texts.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString licenceStyleSheet()
{
    return QStringLiteral(
        ".header { font-family: 'Arial Black', 'DejaVu Sans'; font-size: 14pt; font-weight: bold; }\n"
        ".section { font-family: 'Arial Black', 'DejaVu Sans'; font-size: 14pt; font-weight: bold; "
        "text-decoration: underline; color: #000000; background-color: #cccccc; }\n"
        ".text { font-family: '.SF NS Text', 'Helvetica Neue', 'Lucida Grande', 'DejaVu Sans'; font-size: 10.5pt; "
        "font-weight: 400; font-style: normal; color: #222222; background-color: #eeeeee; }\n");
}

// The page with its "%1" still open.
QString pageTemplate()
{
    QString rows;
    for (int i = 0; i < cbl::licences::kEntries; ++i) {
        const cbl::licences::Entry& e = cbl::licences::entry(i);
        // The anchor stands between two table rows, because pageWith replaces it with a complete
        // row. Its spelling must match the string built there exactly, or the entry would not
        // unfold.
        rows += QStringLiteral("<tr><td bgcolor=\"#cccccc\"><a href=\"%1\"><span class=\"section\">%2</span></a></td></tr>"
                               "<a name=\"%3\"></a>\n")
                    .arg(QLatin1String(e.key), QLatin1String(e.label), QLatin1String(e.anchor));
    }
    // This "%1" survives because the arg call above works on the row alone. The percent sign in
    // the table width is no place marker, as no digit follows it.
    return QStringLiteral("<html><head><style type=\"text/css\">%1</style></head><body class=\"text\">\n"
                          "<p align=\"center\" class=\"header\">Third-party licenses<br/>and Acknowledgements</p>\n"
                          "<table width=\"100%\" cellspacing=\"2\" cellpadding=\"4\">\n")
           + rows + QStringLiteral("</table></body></html>");
}

} // namespace

LicensesDialog::LicensesDialog(QWidget* parent) : QDialog(parent), unfolded(cbl::licences::kNone)
{
    setObjectName(QStringLiteral("LicensesDialog"));
    setWindowTitle(QCoreApplication::translate("LicensesDialog", "Drittanbieter-Lizenzinformation"));
    setWindowModality(Qt::ApplicationModal);
    setModal(true);
    resize(640, 350);
    setMinimumSize(640, 350);
    setContextMenuPolicy(Qt::NoContextMenu);
    setSizeGripEnabled(true);

    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    licenseBrowser = new QTextBrowser(this);
    licenseBrowser->setObjectName(QStringLiteral("licenseBrowser"));
    licenseBrowser->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    licenseBrowser->setOpenLinks(false); // clicks arrive as anchorClicked
    verticalLayout->addWidget(licenseBrowser);
    buttonBox = new QDialogButtonBox(this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok);
    buttonBox->setCenterButtons(true);
    verticalLayout->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connects on_licenseBrowser_anchorClicked through the browser's object name, so it must come
    // after the browser is created and named.
    QMetaObject::connectSlotsByName(this);

    licenseBrowser->setHtml(licencePage());
}

QString LicensesDialog::licencePage()
{
    return pageTemplate().arg(licenceStyleSheet());
}

QString LicensesDialog::pageWith(int index)
{
    // Also takes kNone, which entry() would clamp to the last row.
    if (index < 0 || index >= cbl::licences::kEntries)
        return licencePage();
    // Escaping comes first; the other way round the inserted line breaks would be shown as text.
    QString text = cbl::licences::text(index).toHtmlEscaped();
    text.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    const QString anchor = QStringLiteral("<a name=\"%1\"></a>").arg(QLatin1String(cbl::licences::entry(index).anchor));
    QString page = licencePage();
    // Inserted after the style sheet was filled in, so percent signs in a licence text are never
    // read as place markers.
    page.replace(anchor, QStringLiteral("<tr><td bgcolor=\"#eeeeee\"><p style=\"margin:4px;\">") + text
                             + QStringLiteral("</p></td></tr>"));
    return page;
}

void LicensesDialog::on_licenseBrowser_anchorClicked(const QUrl& url)
{
    const QString key = url.toString();
    for (int i = 0; i < cbl::licences::kEntries; ++i) {
        if (key != QLatin1String(cbl::licences::entry(i).key))
            continue;
        // A second click on the open entry folds it: with 3 open, a click on 3 sets kNone, while a
        // click on 5 closes 3 and opens 5.
        unfolded = unfolded == i ? cbl::licences::kNone : i;
        licenseBrowser->setHtml(pageWith(unfolded));
        return;
    }
}
