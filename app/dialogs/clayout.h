#pragma once
// A border layout: one item each at the top and the bottom, the sides beside the centre.
// Margin and spacing are always 0.
#include <QLayout>
#include <QList>

class CLayout : public QLayout {
public:
    enum Position { Top = 1, Bottom = 2, Center = 4 }; // other values: the sides

    explicit CLayout(QWidget* parent = nullptr, int margin = 0, int spacing = 0);
    ~CLayout() override;

    void addWidget(QWidget* widget, int position);
    void add(QLayoutItem* item, int position);

    void addItem(QLayoutItem* item) override; // at the centre
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }

private:
    struct Slot {
        QLayoutItem* item;
        int position;
    };
    QSize total(bool minimum) const;
    QList<Slot> slots_;
};
