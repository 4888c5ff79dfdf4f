#include "engine/imaging/host/pano_interface.h"

PanoInterface panoInterface = {};
