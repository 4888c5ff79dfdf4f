#pragma once
// The rows the effects plug-in reads while an effect runs on an image.
namespace cbl {
class tbaseImageData;
}

// Set by the effects command before it calls the plug-in.
extern cbl::tbaseImageData* effectimg_line_img;
// Row `row` of effectimg_line_img. The row number comes from the plug-in: outside the image,
// or without one, a zeroed row of the image's width is handed out instead.
unsigned char* effectimg_get_line(int row);
