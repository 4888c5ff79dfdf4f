/*
 * Draws the turned image row by row on the worker thread. Row 0 copies the shared values into
 * pass, works out the geometry, stores it back and posts whether cropping is possible. The other
 * rows read only that copy, so a change in the dialog shows up in the next pass and not halfway
 * down the picture. A pass therefore has to begin with row 0. Within a row the frame comes first,
 * then the sampled pixels, the display transform, the raster and the crop marks.
 */
#include "app/dialogs/rotate_preview.h"

#include "app/dialogs/rotate_dialog.h"
#include "common/widgets/callback_preview.h"
#include "engine/document/editor_colors.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/editing/pano_image.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

RotatePreviewValues RotPrevVals;
std::mutex RotPrevValsLock;
RotateDialog* rotDlg = nullptr;
CallbackPreview* RotateImgPreview = nullptr;

namespace {

// The values of the pass in progress: worker thread only.
RotatePreviewValues pass;
int passWidth = 0;
bool passHasSource = false;

bool usableSource(const cbl::PanoImage* image)
{
    // sample() reads four channels of either 8 or 16 bits, hence only 4 or 8 bytes per pixel are
    // accepted.
    return image && image->rows && image->width > 0 && image->height > 0 &&
           (image->bytesPerPixel == 4 || image->bytesPerPixel == 8);
}

// Turns the source's corners by the pass's angle, fits them into width x height with a pixel
// to spare on each side and places the content box; true when border cropping is possible.
bool computeGeometry(RotatePreviewValues& v, int width, int height)
{
    const double w = v.source->width;
    const double h = v.source->height;
    const double c = std::cos(v.angle);
    const double s = std::sin(v.angle);
    const double X0 = -w / 2, X1 = w - w / 2, Y0 = -h / 2, Y1 = h - h / 2;
    // The corners run round the image: top left, top right, bottom right, bottom left. The mapping
    // below relies on 1 and 3 being the neighbours of 0.
    const double cornersX[4] = {X0, X1, X1, X0};
    const double cornersY[4] = {Y0, Y0, Y1, Y1};
    double x[4], y[4];
    for (int i = 0; i < 4; ++i) {
        x[i] = cornersX[i] * c - cornersY[i] * s;
        y[i] = cornersX[i] * s + cornersY[i] * c;
    }
    const double minX = *std::min_element(x, x + 4);
    const double minY = *std::min_element(y, y + 4);
    for (int i = 0; i < 4; ++i) {
        x[i] -= minX;
        y[i] -= minY;
    }
    double bw = *std::max_element(x, x + 4);
    double bh = *std::max_element(y, y + 4);
    // Images are only ever shrunk; a smaller one keeps its size. An unturned 800 x 600 image in a
    // 400 x 360 preview gives k = max(800/398, 600/358) = 2.01 and a box of about 398 x 298.5.
    const double k = std::max(bw / (width - 2), bh / (height - 2));
    if (k > 1) {
        for (int i = 0; i < 4; ++i) {
            x[i] /= k;
            y[i] /= k;
        }
        bw /= k;
        bh /= k;
    }
    // Centres one axis and keeps low at 1 or more and high at size - 1 or less, because the frame
    // is drawn at low - 1 and at high. An extent of 298.5 in 360 has the offset 30.75, which gives
    // 30 and 329.
    auto place = [](double* coords, double extent, int size, int32_t& low, int32_t& high) {
        if (size > extent) {
            const double offset = (size - extent) / 2;
            for (int i = 0; i < 4; ++i)
                coords[i] += offset;
            low = std::max(1, static_cast<int32_t>(offset));
            high = static_cast<int32_t>(offset + extent + 0.5);
            if (high >= size)
                high = size - 1;
        } else {
            low = 1;
            high = size - 1;
        }
    };
    place(x, bw, width, v.left, v.right);
    place(y, bh, height, v.top, v.bottom);
    // Origin at corner 0, then the edge vectors to corner 1 (image width) and corner 3 (image
    // height). sample() inverts this.
    const double mapping[9] = {x[0], y[0], 1, x[1] - x[0], y[1] - y[0], 0, x[3] - x[0], y[3] - y[0], 0};
    std::copy(mapping, mapping + 9, v.mapping);
    for (int i = 0; i < 4; ++i) {
        v.cornerX[i] = static_cast<int32_t>(x[i]);
        v.cornerY[i] = static_cast<int32_t>(y[i]);
    }
    // Once sorted, the two middle values on each axis bound the inner rectangle that the crop
    // marks outline.
    std::sort(v.cornerX, v.cornerX + 4);
    std::sort(v.cornerY, v.cornerY + 4);
    const int64_t area = static_cast<int64_t>(bw * bh);
    const int64_t inner = int64_t(v.cornerX[2] + 1 - v.cornerX[1]) * int64_t(v.cornerY[2] + 1 - v.cornerY[1]);
    // Cropping counts as possible when the inner rectangle exceeds a quarter of the turned box:
    // for an area of 100000 it needs more than 25001. A square at 45 degrees fails, as its middle
    // corners meet near the centre.
    return area / 4 + 1 < inner;
}

void storeGeometry(const RotatePreviewValues& from)
{
    // Only the geometry goes back. Copying the whole structure would undo settings the GUI thread
    // has changed since row 0.
    std::lock_guard<std::mutex> lock(RotPrevValsLock);
    std::copy(from.mapping, from.mapping + 9, RotPrevVals.mapping);
    RotPrevVals.left = from.left;
    RotPrevVals.top = from.top;
    RotPrevVals.right = from.right;
    RotPrevVals.bottom = from.bottom;
    std::copy(from.cornerX, from.cornerX + 4, RotPrevVals.cornerX);
    std::copy(from.cornerY, from.cornerY + 4, RotPrevVals.cornerY);
}

void fill(uint32_t* row, int from, int to, uint32_t colour)
{
    // Only the lower end is clipped here; callers must keep to within the row width.
    for (int x = std::max(from, 0); x < to; ++x)
        row[x] = colour;
}

// The source pixel that preview pixel (x, y) shows, or the editor background.
uint32_t sample(const RotatePreviewValues& v, double det, int x, int y)
{
    const uint32_t background = cbl::EditorColors::editor_background & 0x00ffffffu;
    const double* m = v.mapping;
    const double dx = x - m[0];
    const double dy = y - m[1];
    // Cramer's rule without the division: nu / det is the share of the image width, nv / det that
    // of the height.
    const double nu = dx * m[7] - dy * m[6];
    const double nv = dy * m[3] - dx * m[4];
    // Comparing signs first means a zero det yields background and is never divided by. The upper
    // limits are checked after scaling: a share of 0.25 in an image 800 wide is column 200.
    const bool inside = ((nu > 0 && det > 0) || (nu < 0 && det < 0)) && ((nv > 0 && det > 0) || (nv < 0 && det < 0));
    if (!inside)
        return background;
    const cbl::PanoImage& image = *v.source;
    const int column = static_cast<int>(nu * image.width / det);
    const int row = static_cast<int>(nv * image.height / det);
    if (column >= image.width || row >= image.height)
        return background;
    uint32_t pixel;
    if (image.bytesPerPixel == 4) {
        pixel = image.row<uint32_t>(row)[column];
    } else {
        const uint16_t* p = image.row<uint16_t>(row) + 4 * column;
        // Keeps the high byte of each 16-bit channel, so 0x8040 becomes 0x80.
        pixel = uint32_t(p[0] >> 8) | uint32_t(p[1] >> 8) << 8 | uint32_t(p[2] >> 8) << 16 | uint32_t(p[3] >> 8) << 24;
    }
    // Alpha 255 marks an empty pixel.
    return (pixel >> 24) == 0xff ? background : pixel;
}

bool cropMarkColumn(const RotatePreviewValues& v, int x)
{
    // A middle corner is marked only if it differs from its outer neighbour. Unturned, the corners
    // coincide in pairs and no marks appear.
    return (x == v.cornerX[1] && v.cornerX[1] != v.cornerX[0]) || (x == v.cornerX[2] && v.cornerX[2] != v.cornerX[3]);
}

bool cropMarkRow(const RotatePreviewValues& v, int y)
{
    return (y == v.cornerY[1] && v.cornerY[1] != v.cornerY[0]) || (y == v.cornerY[2] && v.cornerY[2] != v.cornerY[3]);
}

} // namespace

int RotateCallback(int line, unsigned char* buffer)
{
    if (line == 0) {
        {
            std::lock_guard<std::mutex> lock(RotPrevValsLock);
            pass = RotPrevVals;
        }
        const QSize size = RotateImgPreview ? RotateImgPreview->thread->passSize : QSize();
        passWidth = size.width();
        // The fit divides by width - 2 and height - 2, so both must be above 2. The empty QSize
        // used without a preview fails here too.
        passHasSource = usableSource(pass.source) && size.width() > 2 && size.height() > 2;
        if (passHasSource) {
            const bool cropPossible = computeGeometry(pass, size.width(), size.height());
            storeGeometry(pass);
            // The box will be in this state once the event arrives; this pass draws by it already.
            pass.cropEnabled = cropPossible;
            // Posting hands the change to the GUI thread; the event queue takes ownership of the
            // event and deletes it.
            if (rotDlg)
                QCoreApplication::postEvent(rotDlg,
                                            new QEvent(cropPossible ? kRotateCropPossibleEvent : kRotateCropImpossibleEvent));
        }
    }
    DoRotateLinePreview(line, buffer);
    return 0;
}

void DoRotateLinePreview(int y, unsigned char* buffer)
{
    if (!passHasSource || !buffer)
        return;
    const RotatePreviewValues& v = pass;
    auto* row = reinterpret_cast<uint32_t*>(buffer);
    const int width = passWidth;
    if (y < v.top) {
        fill(row, 0, width, v.windowColor);
        // The shadow line starts at left - 1 to take in the upper left corner; the light line
        // below runs up to and including right.
        if (y == v.top - 1)
            fill(row, v.left - 1, v.right, v.shadowColor);
        return;
    }
    if (y >= v.bottom) {
        fill(row, 0, width, v.windowColor);
        if (y == v.bottom)
            fill(row, v.left, std::min(v.right + 1, width), v.lightColor);
        return;
    }
    fill(row, 0, v.left - 1, v.windowColor);
    row[v.left - 1] = v.shadowColor;
    row[v.right] = v.lightColor;
    fill(row, v.right + 1, width, v.windowColor);

    const double det = v.mapping[3] * v.mapping[7] - v.mapping[6] * v.mapping[4];
    for (int x = v.left; x < v.right; ++x)
        row[x] = sample(v, det, x, y);
    // Converts the content in place before anything is drawn over it, so raster and marks invert
    // the colours as displayed. The frame is left out.
    if (cbl::ColorManagement::cmsEnabled && cbl::ColorManagement::displayTransformEnabled && v.displayTransform &&
        v.displayTransform->displayTransform)
        cmsDoTransform(v.displayTransform->displayTransform, row + v.left, row + v.left,
                       static_cast<cmsUInt32Number>(v.right - v.left));
    if (v.showRaster) {
        // Inverts every second pixel on each 32nd row and column. The lines follow preview
        // coordinates and do not turn with the image.
        for (int x = v.left; x < v.right; ++x)
            if ((y % 32 == 0 && (x & 1)) || (x % 32 == 0 && (y & 1)))
                row[x] ^= 0x00ffffffu;
    }
    if (v.showCrop && v.cropEnabled) {
        // Bit 2 of the coordinate makes dashes: four pixels inverted, four left alone.
        const bool markRow = cropMarkRow(v, y);
        for (int x = v.left; x < v.right; ++x)
            if ((cropMarkColumn(v, x) && (y & 4)) || (markRow && (x & 4)))
                row[x] ^= 0x00ffffffu;
    }
    for (int x = v.left; x < v.right; ++x)
        row[x] &= 0x00ffffffu;
}
