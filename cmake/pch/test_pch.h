// The test programs' precompiled header: the engine's plus GoogleTest and the Qt classes the
// fixtures use.
#pragma once
#include "engine_pch.h"
#include <QFile>
#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <thread>
