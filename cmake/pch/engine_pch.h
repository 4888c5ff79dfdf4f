// Headers nearly every engine and test unit parses; compiled once per build as a
// precompiled header (see vx_use_pch in cmake/Vexora.cmake). Only outside headers here.
#pragma once
#include <Imath/half.h>
#include <QString>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>
