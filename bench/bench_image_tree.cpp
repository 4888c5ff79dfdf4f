// What measuring and painting the image tree's cells costs: 1000 image rows of 6 columns, as a
// resize of the view asks for all of them. Every call lays out a fresh document; the figures
// say whether a layout cache is worth it. Offscreen, one core.
#include "app/imagemanager/im_props_delegate.h"
#include "app/imagemanager/im_tree_widget.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One tree with a single group and its image rows is built on first use and shared by both
// benchmarks. Its cell indexes are collected in advance, so the timed loops walk a flat list and
// call the view's delegate directly, without showing the view. One benchmark asks for size hints
// and the other paints, both with the same style option. Neither changes the model, which the
// stored indexes rely on.
constexpr int kRows = 1000;

QApplication& application()
{
    // QApplication keeps a reference to argc and uses argv for its whole life, so these are static
    // as well.
    static int argc = 1;
    static char name[] = "bench_image_tree";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// The text differs from row to row through the file name, so a layout cannot simply be reused for
// the next cell. The angle wraps at 360: row 725 shows 5.25°.
QString cellText(int row, int column)
{
    // The colour slots hold lc and rc between 0x0b characters instead of a colour. The hex escape
    // ends by itself there, because l and r are not hex digits.
    const QString label = QStringLiteral(" style=\"color: \x0blc\x0b\"");
    const QString value = QStringLiteral(" style=\"color: \x0brc\x0b\"");
    auto line = [&](const QString& l, const QString& v) {
        return "<tr><td" + label + ">" + l + "</td><td" + value + ">" + v + "</td></tr>";
    };
    return "<table>" + line(QStringLiteral("Name &nbsp;"), QStringLiteral("IMG_%1_%2.jpg").arg(row).arg(column)) +
           line(QStringLiteral("Wert &nbsp;"), QStringLiteral("<a class=\"vp\" href=\"yaw\">%1.25°</a>").arg(row % 360)) +
           line(QStringLiteral("Datum &nbsp;"), QStringLiteral("2024:05:01 12:00:00")) + "</table>";
}

struct Tree {
    std::unique_ptr<IMTreeWidget> view;
    std::vector<QModelIndex> cells;

    Tree()
    {
        // A widget needs an existing QApplication. Creating it inside this constructor also means
        // that the static application is finished before the static tree, so at exit the tree is
        // destroyed first.
        application();
        view = std::make_unique<IMTreeWidget>();
        view->resize(1200, 800);
        IMTreeItem* root = view->treeModel()->rootItem();
        auto* group = new IMTreeItem(false, nullptr, 0);
        for (int c = 0; c < IMTreeItem::kColumns; ++c)
            group->setData(c, Qt::TextAlignmentRole, 36);
        root->insertChild(0, group);
        for (int r = 0; r < kRows; ++r) {
            auto* image = new IMTreeItem(true, nullptr, 0);
            // Column 0 of an image row gets no text here, yet its cell is still measured and
            // painted.
            for (int c = 1; c < IMTreeItem::kColumns; ++c) {
                image->setData(c, Qt::TextAlignmentRole, 36);
                image->setData(c, Qt::DisplayRole, cellText(r, c));
            }
            // The value 2 is Qt::Checked.
            for (int c : {3, 4, 5})
                image->setData(c, Qt::CheckStateRole, 2);
            group->insertChild(r, image);
        }
        // The group is the first child of the root, and its index is the parent of all image rows.
        // The model indexes collected below hold only as long as no rows are inserted or removed.
        const QModelIndex parent = view->treeModel()->index(0, 0);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < IMTreeItem::kColumns; ++c)
                cells.push_back(view->treeModel()->index(r, c, parent));
    }
    QStyleOptionViewItem option() const
    {
        // The view is never shown, so the enabled state and a fixed cell rectangle of 200 x 60 are
        // set by hand. All cells are thus handled at the same width.
        QStyleOptionViewItem o;
        o.initFrom(view.get());
        o.widget = view.get();
        o.rect = QRect(0, 0, 200, 60);
        o.state |= QStyle::State_Enabled;
        return o;
    }
};

Tree& tree()
{
    static Tree t;
    return t;
}

void BM_SizeHintAllCells(benchmark::State& state)
{
    // The tree is fetched before the loop, so building it is not timed.
    Tree& t = tree();
    const QStyleOptionViewItem option = t.option();
    for (auto _ : state)
        for (const QModelIndex& index : t.cells)
            benchmark::DoNotOptimize(t.view->propsDelegate()->sizeHint(option, index));
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(t.cells.size()));
    state.counters["cells"] = double(t.cells.size());
}
BENCHMARK(BM_SizeHintAllCells)->Unit(benchmark::kMillisecond);

void BM_PaintAllCells(benchmark::State& state)
{
    Tree& t = tree();
    QStyleOptionViewItem option = t.option();
    // The canvas is as large as one cell, and all cells are painted over each other at the same
    // spot.
    QImage canvas(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Opening and closing the painter is timed, but it happens once per pass over all the
        // cells.
        QPainter painter(&canvas);
        for (const QModelIndex& index : t.cells)
            t.view->propsDelegate()->paint(&painter, option, index);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(t.cells.size()));
    state.counters["cells"] = double(t.cells.size());
}
BENCHMARK(BM_PaintAllCells)->Unit(benchmark::kMillisecond);

} // namespace
