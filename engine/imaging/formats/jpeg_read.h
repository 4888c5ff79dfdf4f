#pragma once
// libjpeg-turbo callbacks of the JPEG reader (cbl::BmpIO::readJPG).
#include <cstdio>
#include <jpeglib.h>

namespace cbl {

class BaseImage;

// The image whose profile the APP2 chunks fill; set and used only while the header is read
// under cbl::Multithreading::cs.
extern BaseImage* callback_img;

// APP2 marker processor: collects ICC_PROFILE chunks, which are joined after the header.
boolean ReadICCCallback(j_decompress_ptr cinfo);
// Error exit: jumps back into readJPG.
void my_error_exit(j_common_ptr cinfo);

} // namespace cbl
