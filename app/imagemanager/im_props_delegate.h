#pragma once
// Paints the image tree's cells as small HTML documents with the colours of the row's state,
// measures them, and turns mouse moves and clicks over their links into hover and
// activation.
#include <QStyledItemDelegate>

class QAbstractItemView;

class IMPropsDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Switches mouse tracking on for the view: link hovering needs every move.
    explicit IMPropsDelegate(QAbstractItemView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The placeholders the text builders write for the label and value colours.
    static const QString labelColour;
    static const QString valueColour;

public Q_SLOTS:
    void onViewportEntered();

private:
    QAbstractItemView* view;
};
