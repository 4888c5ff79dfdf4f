#pragma once
// What the two information dialogs share: a read-only two-column list of label and value
// rows, and the shaded bold row that heads a section of it.
#include <QString>

class QStandardItemModel;
class QTreeView;
namespace cbl {
class InputImage;
class PanoImage;
} // namespace cbl

namespace cbl::info {

// The image as read from its file: the full image, or the working one where that is the
// source itself (an imported panorama); null when the image has neither.
const PanoImage* sourceImage(const InputImage* image);

// The list's look: nothing editable, no tree decoration, no header, texts elided on the left.
void setUpList(QTreeView* view);
// Label in column 0, value in column 1 (edit role, as the list shows them).
void setRow(QStandardItemModel* model, int row, const QString& label, const QString& value);
// Row as a section heading: both cells on a solid grey (dark with a dark palette), the label
// bold, and the value too when boldValue.
void markHeading(QStandardItemModel* model, int row, bool boldValue);

} // namespace cbl::info
