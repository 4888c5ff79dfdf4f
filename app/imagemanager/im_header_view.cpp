/*
 * Draws a horizontal header with captions broken onto two lines and measures its sections from the
 * same broken text. shownCaption fetches the model's text and passes it through twoLines;
 * paintSection and sectionSizeFromContents both take their text from there, so the size asked for
 * fits what is painted. No caption is stored, so a changed model text shows at the next paint.
 */
#include "app/imagemanager/im_header_view.h"

#include <QPainter>
#include <QStyleOptionHeader>

#include <cstdlib>

IMHeaderView::IMHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    // As a tree view's own header.
    setSectionsMovable(true);
    setStretchLastSection(true);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QString IMHeaderView::twoLines(QString caption)
{
    // Words break at a space; a caption of one compound word at a hyphen or slash between
    // letters, which stays at the end of the first line.
    const int middle = caption.size() / 2;
    // Both ends of the caption are left out, so neither line can become empty. The strict
    // comparison keeps the earlier of two equally near breaks; -1 means there is none.
    const auto nearestBreak = [&](bool words) {
        int best = -1;
        for (int i = 1; i + 1 < caption.size(); ++i) {
            const bool space = caption[i] == QLatin1Char(' ');
            const bool mark = (caption[i] == QLatin1Char('-') || caption[i] == QLatin1Char('/')) &&
                              caption[i - 1].isLetter() && caption[i + 1].isLetter();
            // "Viewpoint-Korrektur" has 19 characters and its hyphen at 9, so the break falls at
            // 10, behind the hyphen.
            const int at = mark ? i + 1 : i;
            if ((words ? space : mark) && (best < 0 || std::abs(at - middle) < std::abs(best - middle)))
                best = at;
        }
        return best;
    };
    int best = nearestBreak(true);
    if (best < 0)
        best = nearestBreak(false);
    // A space gives way to the line break; at a hyphen or slash the index is that of the next
    // letter, so the break is inserted and no character is lost.
    if (best > 0 && caption[best] == QLatin1Char(' '))
        caption[best] = QLatin1Char('\n');
    else if (best > 0)
        caption.insert(best, QLatin1Char('\n'));
    return caption;
}

QString IMHeaderView::shownCaption(int logicalIndex) const
{
    return model() ? twoLines(model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString())
                   : QString();
}

void IMHeaderView::paintSection(QPainter* painter, const QRect& rect, int logical) const
{
    if (!rect.isValid())
        return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logical;
    option.text = shownCaption(logical);
    option.textAlignment = defaultAlignment();
    const int visual = visualIndex(logical);
    // First and last are visual positions, as sections can be moved, and skip hidden sections so
    // that the style gives its end shapes to visible ones.
    int first = 0;
    while (first < count() && isSectionHidden(logicalIndex(first)))
        ++first;
    int last = count() - 1;
    while (last > 0 && isSectionHidden(logicalIndex(last)))
        --last;
    if (first == last)
        option.position = QStyleOptionHeader::OnlyOneSection;
    else if (visual == first)
        option.position = QStyleOptionHeader::Beginning;
    else if (visual == last)
        option.position = QStyleOptionHeader::End;
    else
        option.position = QStyleOptionHeader::Middle;
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
}

QSize IMHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.section = logicalIndex;
    option.text = shownCaption(logicalIndex);
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
}
