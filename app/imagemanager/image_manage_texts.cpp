// The dock's entry points to the row texts.
#include "app/imagemanager/image_manage_widget.h"

int ImageManageWidget::getGroupInformation(cbl::PanoramaBase* doc, int group, std::vector<std::string>& texts)
{
    return imtext::getGroupInformation(doc, group, texts);
}

// Hands the dock's state over as one bundle, so the text functions need no access to the widget.
void ImageManageWidget::updateGroupItemText(int group, IMTreeItem* item)
{
    imtext::updateGroupItemText({document, pCategories, aCategories, aligned}, group, item);
}

// The unnamed number is ignored; document and index alone select the image.
void ImageManageWidget::getImageInformation(cbl::PanoramaBase* doc, int index, unsigned int,
                                            std::vector<std::string>& texts, ImgItemInfo& info)
{
    imtext::getImageInformation(doc, index, texts, info);
}

// Here row is the document index, as createImageItem passes it, not the place in the group.
void ImageManageWidget::updateImageItemText(int row, IMTreeItem* item)
{
    imtext::updateImageItemText({document, pCategories, aCategories, aligned}, row, item);
}
