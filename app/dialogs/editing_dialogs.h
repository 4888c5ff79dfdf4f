#pragma once
// The editing dialogs the edit-mode commands set up and run, each in its own files: the
// control-point editor, the mask editor and the location dialog.
#include "app/dialogs/keypoint_editor_dialog.h"
#include "app/dialogs/location_dialog.h"
#include "app/dialogs/mask_dialog.h"
