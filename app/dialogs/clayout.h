#pragma once
// A border layout: items along the top and bottom edges, the left and right edges between
// them, and one item in the rest. Margin and spacing are always 0.
#include <QLayout>
#include <QList>

class CLayout : public QLayout {
public:
    // Items with any other code stay in the list but are never placed nor counted.
    enum Position { Left = 0, Top = 1, Bottom = 2, Right = 3, Center = 4 };

    // margin and spacing are accepted for the callers and ignored.
    explicit CLayout(QWidget* parent = nullptr, int margin = 0, int spacing = 0);
    ~CLayout() override;

    void addWidget(QWidget* widget, int position);
    void add(QLayoutItem* item, int position);

    void addItem(QLayoutItem* item) override; // on the left edge
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    bool hasHeightForWidth() const override { return false; }
    QSize sizeHint() const override;

private:
    struct ItemWrapper {
        QLayoutItem* item;
        int position;
    };
    QSize total(bool minimum) const;
    QList<ItemWrapper> list;
};
