#pragma once
// Forms whose controls stand at fixed places: a label or combo box whose text is wider than its
// place (a longer translation) grows by what it lacks, and whatever stands right of it in the
// same box moves along, so that rows keep their columns; the box then asks for the width its
// contents take.
class QWidget;

namespace cbl {

void widenClippedControls(QWidget* root);

} // namespace cbl
