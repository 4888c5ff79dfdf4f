/*
 * Defines the process-wide panoInterface object, value-initialised before use at run time.
 */
#include "engine/imaging/pano_interface.h"

PanoInterface panoInterface = {};
