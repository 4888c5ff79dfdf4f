/*
 * Builds the image tree from made-up texts, without a project or document behind it. Small helpers
 * wrap label and value pairs into HTML tables, imageRow and groupText turn these into item
 * contents, and runImageTreePage hangs two groups of two rows under the model's root. The hovered
 * or selected state is applied by a timer once the window is up, since it needs the final cell
 * positions.
 */
#include "tree_page.h"

#include "app/imagemanager/im_tree_widget.h"

#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <cstdlib>
#include <string>

namespace {

// The colour is a mark between two vertical-tab characters, not a CSS colour: lc for label cells,
// rc for value cells. A mark must not begin with a hex digit (0 to 9, a to f), or the \x escape
// before it would swallow that character.
const QString kL = QStringLiteral(" style=\"color: \x0blc\x0b\"");
const QString kR = QStringLiteral(" style=\"color: \x0brc\x0b\"");

QString row(const QString& label, const QString& value)
{
    // Both texts go in as HTML, unescaped, which is what lets callers pass links, bold text and
    // entities.
    return "<tr><td" + kL + ">" + label + "</td><td" + kR + ">" + value + "</td></tr>";
}

QString table(const QString& rows) { return "<table>" + rows + "</table>"; }

QString groupText(int group, double focal)
{
    return table(row(QStringLiteral("<b>Objektivgruppe %1</b>").arg(group), QString()) +
                 row(QStringLiteral("Objektiv &nbsp;"), "<a class=\"lens\" href=\"lens\">Standard</a>") +
                 row(QStringLiteral("Brennweite &nbsp;"),
                     QStringLiteral("<a class=\"focal2\" href=\"focal2\">%1 mm</a>").arg(focal, 0, 'f', 1)) +
                 row(QStringLiteral("Vignettierung &nbsp;"), "<a class=\"vign\" href=\"vign\">0.12</a>"));
}

QIcon thumbnail(int n)
{
    // A non-empty environment variable wins over the path compiled in as VX_TEST_DATA.
    const char* env = std::getenv("VX_TEST_DATA");
    const std::string data = env && *env ? env : VX_TEST_DATA;
    // Three photographs serve four rows: n = 0, 1, 2, 3 gives weir_1, weir_2, weir_3 and weir_1
    // again, although the last row's text says weir_4.jpg.
    QImage image(QString::fromStdString(data + "/real/weir/weir_" + std::to_string(n % 3 + 1) + ".jpg"));
    if (image.isNull()) {
        image = QImage(120, 80, QImage::Format_RGB32);
        // A plain tile stands in for a photograph that cannot be read. The hue must stay below
        // 360, which holds up to n = 3 (270).
        image.fill(QColor::fromHsv(90 * n, 120, 200));
    }
    return QIcon(QPixmap::fromImage(image.scaled(76, 76, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

IMTreeItem* imageRow(int n)
{
    auto* item = new IMTreeItem(true, nullptr, 0);
    // Starts at column 1, as column 0 carries the thumbnail.
    for (int c = 1; c < IMTreeItem::kColumns; ++c)
        item->setData(c, Qt::TextAlignmentRole, 36);
    item->setData(0, Qt::DecorationRole, thumbnail(n));
    // Both %1 places take the same n, so n = 2 reads 2023:06:12 10:22:05; n has to be a single
    // digit to keep this a valid date.
    item->setData(1, Qt::DisplayRole,
                  table(row("Name &nbsp;", QStringLiteral("weir_%1.jpg").arg(n + 1)) +
                        row("Aufnahmedatum &nbsp;", QStringLiteral("2023:06:1%1 10:2%1:05").arg(n))));
    item->setData(2, Qt::DisplayRole,
                  table(row("Belichtung &nbsp;", "1/250 s bei <i>f</i> / 8") + row("ISO &nbsp;", "100")));
    item->setData(3, Qt::DisplayRole,
                  table(row("<a class=\"vp\" href=\"yaw\">yaw</a>", QString::number(n * 31.5, 'f', 2) + "°") +
                        row("<a class=\"vp\" href=\"pitch\">pitch</a>", "-1.20°") +
                        row("<a class=\"vp\" href=\"roll\">roll</a>", "0.35°")));
    item->setData(4, Qt::DisplayRole, table(row("x &nbsp;", "0.00") + row("y &nbsp;", "0.00")));
    item->setData(5, Qt::DisplayRole,
                  table(row("<a class=\"vp\" href=\"ev\">EV</a>", QString::number(0.1 * n, 'f', 2)) +
                        row("<a class=\"wbred\" href=\"wbred\">R</a>", "1.00") +
                        row("<a class=\"wbblue\" href=\"wbblue\">B</a>", "1.00")));
    // The values are Qt's check states, 2 for checked and 0 for unchecked: rows with even n are
    // ticked in both columns, the others in neither.
    for (int c : {3, 5})
        item->setData(c, Qt::CheckStateRole, n % 2 ? 0 : 2);
    return item;
}

} // namespace

int runImageTreePage(int argc, char** argv)
{
    std::string state = "normal";
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "-imagetree")
            state = argv[i + 1];
    QApplication app(argc, argv);
    IMTreeWidget tree;
    tree.setWindowTitle(QStringLiteral("image tree: ") + QString::fromStdString(state));
    tree.setIconSize(QSize(76, 76));
    tree.header()->setStretchLastSection(true);
    tree.setSelectionMode(QAbstractItemView::ExtendedSelection);
    IMTreeItem* root = tree.treeModel()->rootItem();
    // Runs on across the groups, so the first holds rows 0 and 1 and the second rows 2 and 3.
    int n = 0;
    for (int g = 0; g < 2; ++g) {
        auto* group = new IMTreeItem(false, nullptr, g);
        for (int c = 0; c < IMTreeItem::kColumns; ++c)
            group->setData(c, Qt::TextAlignmentRole, 36);
        group->setData(0, Qt::DisplayRole, groupText(g + 1, g ? 18.0 : 24.0));
        for (int i = 0; i < 2; ++i)
            group->insertChild(i, imageRow(n++));
        root->insertChild(g, group);
        tree.setFirstColumnSpanned(g, QModelIndex(), true);
    }
    tree.expandAllGroups();
    tree.resize(1180, 620);
    tree.move(20, 20);
    for (int c = 0; c < IMTreeItem::kColumns; ++c)
        tree.resizeColumnToContents(c);
    tree.show();
    // Waits 400 ms in the event loop so that the window is shown and laid out before cell
    // positions are asked for. The state is captured by value, and any word but "selected" or
    // "hover" leaves the tree as it is.
    QTimer::singleShot(400, &tree, [&tree, state] {
        IMTreeModel* model = tree.treeModel();
        const QModelIndex group = model->index(0, 0);
        // Selects the second image of the first group over columns 0 to 5. Both corners need the
        // same parent, as a selection range lies within one parent.
        if (state == "selected")
            tree.selectionModel()->select(QItemSelection(model->index(1, 0, group), model->index(1, 5, group)),
                                          QItemSelectionModel::Select);
        if (state == "hover") {
            // Over the alignment text of the second group's first image.
            const QRect cell = tree.visualRect(model->index(0, 3, model->index(1, 0)));
            // The cell rectangle is in viewport coordinates, so it is mapped through the viewport;
            // mapping through the tree would miss the header's height.
            QCursor::setPos(tree.viewport()->mapToGlobal(cell.topLeft() + QPoint(44, 12)));
        }
    });
    return app.exec();
}
