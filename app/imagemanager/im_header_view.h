#pragma once
// The image manager's column captions: one of several words takes two lines, broken at the
// space nearest its middle (a compound word at its hyphen or slash), so that a caption is no
// wider than about half its text and a column of narrow cells (a check box under
// "Viewpoint-Korrektur") stays narrow.
#include <QHeaderView>
#include <QString>

class IMHeaderView : public QHeaderView {
    Q_OBJECT
public:
    explicit IMHeaderView(QWidget* parent = nullptr);

    // The caption as shown: the model's text, broken into two lines where it can be.
    QString shownCaption(int logicalIndex) const;
    static QString twoLines(QString caption);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
};
