#include "effects/dialogs/form_helpers.h"

#include <QDialogButtonBox>
#include <QStyle>

namespace fx {

QVBoxLayout* beginEffectForm(QDialog* dialog, const char* name, int width, int height, PreviewBoxFilter*& previewBox,
                             int rightMargin, int bottomMargin)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QString::fromLatin1(name));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setModal(true);
    dialog->setSizeGripEnabled(true);
    dialog->resize(width, height);

    auto* layout = new QVBoxLayout(dialog);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(8);
    const int right = rightMargin >= 0 ? rightMargin : dialog->style()->pixelMetric(QStyle::PM_LayoutRightMargin);
    const int bottom = bottomMargin >= 0 ? bottomMargin : dialog->style()->pixelMetric(QStyle::PM_LayoutBottomMargin);
    layout->setContentsMargins(6, 4, right, bottom);

    previewBox = new PreviewBoxFilter(dialog);
    previewBox->setObjectName(QStringLiteral("previewBox"));
    layout->addWidget(previewBox);
    return layout;
}

QDialogButtonBox* endEffectForm(QDialog* dialog, QVBoxLayout* layout)
{
    auto* box = new QDialogButtonBox(dialog);
    box->setObjectName(QStringLiteral("buttonBox"));
    box->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Reset);
    layout->addWidget(box);
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}

void scaleThenPlace(QDialog* dialog, const QRect& posRect, _EffectRecord* record)
{
    if (record && record->applyDpiScaleCb)
        record->applyDpiScaleCb(dialog, false);
    if (posRect.left() != -1 && posRect.top() != -1)
        dialog->setGeometry(posRect);
}

} // namespace fx
