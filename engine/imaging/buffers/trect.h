#pragma once
// The rectangle type lives with its helpers in common/.
#include "common/trect.h"
