#pragma once
// A canvas of line-drawer samples, plain on the left half and anti-aliased on the right.
#include <QImage>

QImage lineDrawerSamples(int width, int height);
