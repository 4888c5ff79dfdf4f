// The test programs' precompiled header: the widget code's plus GoogleTest and the Qt classes
// the fixtures use. No QtTest headers: they depend on which Qt modules a program links.
#pragma once
#include "widgets_pch.h"
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <thread>
