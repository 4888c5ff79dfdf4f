/*
 * Edits the shared tVals through curveEdit, one channel record at a time, and has the preview
 * redrawn after a change. The dialog's own writes to tVals are made under fx::previewLock(), and
 * the lock is let go before any method that takes it again. Showing the dialog takes the backup
 * that Reset and an unaccepted close put back. Mode 0 works on hand-drawn 256-entry tables, modes
 * 1 and 2 on curve points, and curve files follow the same split.
 */
#include "effects/dialogs/tone_curve_dialog.h"

#include "common/placeholders.h"
#include "common/safe_file.h"
#include "common/string_utils.h"
#include "common/widgets/dialog_hooks.h"
#include "effects/dialogs/curve_edit.h"
#include "effects/dialogs/histogram.h"
#include "effects/dialogs/level_bars.h"
#include "effects/preview/after_rows.h"
#include "effects/preview/preview_box_filter.h"
#include "engine/document/editing/effects_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

QRect FXDlg::PosRect(QPoint(-1, -1), QSize(-1, -1));

namespace {

// False while the constructor fills the combo boxes. The first item added to an empty box becomes
// current and emits the change signal, which would otherwise store index 0 over the mode and
// channel in tVals.
bool modify = false;

// Channel box index -> record; the file's order is the same.
_CurveChannel* channelRecord(int index)
{
    _CurveChannel* const records[4] = {&tVals.red, &tVals.green, &tVals.blue, &tVals.gray};
    return index >= 0 && index < 4 ? records[index] : nullptr;
}

// Channel box index to curveEdit's histChannel: red, green and blue give 1, 2 and 3, gray (index
// 3) gives 0.
constexpr int kHistChannel[4] = {1, 2, 3, 0};

void copyTable(const uint8_t* from, uint8_t* to) { std::memcpy(to, from, 256); }

QString boundedMessage(const char* format, const QString& path)
{
    const QString source = QString::fromUtf8(format);
    QString text = cbl::fillPlaceholders(QObject::tr(format), source, path);
    // The text is shown as formatted into 512 wide characters.
    if (text.toStdWString().size() > 511)
        text = QString::fromStdWString(text.toStdWString().substr(0, 511));
    return text;
}

// Takes the same conversion as the path given to load and saveAs, so the message names the path
// that was really tried.
QString pathOf(const QString& chosen) { return QString::fromUtf8(FXDlg::WStringToString(chosen.toStdWString()).c_str()); }

} // namespace

// result() is Rejected until the dialog is finished, so one destroyed without being shown writes
// backup back; filling it here makes that the state found at construction.
FXDlg::FXDlg(QWidget* parent) : QDialog(parent), backup(tVals)
{
    modify = false;
    setupUi(this);
    // Marked for lupdate: the loops alone hide them from it.
    for (const char* text : {QT_TRANSLATE_NOOP("QObject", "Rot"), QT_TRANSLATE_NOOP("QObject", "Gr\u00fcn"),
                             QT_TRANSLATE_NOOP("QObject", "Blau"), QT_TRANSLATE_NOOP("QObject", "Grau")})
        channelBox->addItem(QObject::tr(text));
    for (const char* text : {QT_TRANSLATE_NOOP("QObject", "Manuell"), QT_TRANSLATE_NOOP("QObject", "Kurve"),
                             QT_TRANSLATE_NOOP("QObject", "Linear")})
        modeBox->addItem(QObject::tr(text));
    vertGradient->vertical = 1;
    horzGradient->vertical = 0;
    modify = true;
    // Scaled first, so that a stored geometry (already scaled) is not scaled once more.
    if (gfx && gfx->applyDpiScaleCb)
        gfx->applyDpiScaleCb(this, false);
    if (PosRect.left() != -1 && PosRect.top() != -1)
        setGeometry(PosRect);
}

FXDlg::~FXDlg()
{
    if (result() != QDialog::Accepted) {
        std::lock_guard<std::mutex> lock(fx::previewLock());
        tVals = backup;
    }
}

std::string FXDlg::WStringToString(const std::wstring& text) { return WStringToUtf8(text); }

// Leaving mode 0 keeps each hand-drawn table in manualLut, and returning to mode 0 brings it back.
// For 0 to 1 and then 1 to 0, lut goes to manualLut, then manualLut to lut, so the drawing
// survives. Takes the preview lock itself, so a caller must not hold it: std::mutex is not
// recursive.
void FXDlg::SetMode(int m)
{
    {
        std::lock_guard<std::mutex> lock(fx::previewLock());
        for (int c = 0; c < 4; ++c) {
            _CurveChannel* r = channelRecord(c);
            // Tests the old mode, so this must run before tVals.mode is set, and before the copy
            // back: on a call from 0 to 0 the other order would replace lut with an older
            // manualLut.
            if (tVals.mode == 0)
                copyTable(r->lut, r->manualLut);
            if (m == 0)
                copyTable(r->manualLut, r->lut);
        }
        tVals.mode = m;
    }
    // curveEdit works on the record its curve points at, so the pointer visits the other records
    // in turn and then returns. With blue shown the order is blue, red, green, gray.
    _CurveChannel* shown = curveEdit->curve;
    curveEdit->SetMode(m);
    for (int c = 0; c < 4; ++c) {
        _CurveChannel* r = channelRecord(c);
        if (r == shown)
            continue;
        curveEdit->curve = r;
        curveEdit->SetMode(m);
    }
    curveEdit->curve = shown;
}

// Does not store c in tVals.channel; the channel box's handler does that first. An index outside 0
// to 3 leaves the editor on its former record.
void FXDlg::SetChannel(int c)
{
    if (_CurveChannel* r = channelRecord(c)) {
        curveEdit->curve = r;
        curveEdit->histChannel = kHistChannel[c];
    }
    // In mode 0 lut is the drawing itself, so manualLut is brought level with it; this is also how
    // a table reset by on_delButton_clicked gets there.
    if (tVals.mode == 0 && curveEdit->curve) {
        std::lock_guard<std::mutex> lock(fx::previewLock());
        copyTable(curveEdit->curve->lut, curveEdit->curve->manualLut);
    }
    curveEdit->UpdateCurves();
}

void FXDlg::showState()
{
    SetMode(tVals.mode);
    // When the index differs this runs the box's handler, which sets the same mode again and
    // renders. tVals already holds that mode, so nothing else changes; the channel box below
    // behaves alike.
    modeBox->setCurrentIndex(tVals.mode);
    SetChannel(tVals.channel);
    channelBox->setCurrentIndex(tVals.channel);
    smButton->setEnabled(tVals.mode == 0);
}

void FXDlg::countHistogram()
{
    if (!gfx || !gfx->getSrcLine)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int counts[768];
    {
        // The preview's worker changes source lines in place while it runs the effect.
        std::lock_guard<std::mutex> lock(fx::previewLock());
        if (gfx->pixelFlags & 1)
            doHistogram16(counts, gfx->getSrcLine, gfx->width, gfx->height);
        else
            doHistogram(counts, gfx->getSrcLine, gfx->width, gfx->height);
    }
    // curveEdit->histogram must have room for at least these 768 ints.
    std::memcpy(curveEdit->histogram, counts, sizeof counts);
    QApplication::restoreOverrideCursor();
}

void FXDlg::showEvent(QShowEvent* event)
{
    // Copied before showState, because SetMode and SetChannel may already write manualLut.
    backup = tVals;
    showState();
    countHistogram();
    QDialog::showEvent(event);
}

void FXDlg::hideEvent(QHideEvent* event)
{
    PosRect = geometry();
    QDialog::hideEvent(event);
}

void FXDlg::render() { previewBox->UpdateResult(); }

void FXDlg::on_buttonBox_clicked(QAbstractButton* button)
{
    if (buttonBox->buttonRole(button) != QDialogButtonBox::ResetRole)
        return;
    {
        std::lock_guard<std::mutex> lock(fx::previewLock());
        tVals = backup;
    }
    showState();
    render();
}

void FXDlg::on_delButton_clicked()
{
    _CurveChannel* r = channelRecord(tVals.channel);
    if (!r)
        return;
    {
        std::lock_guard<std::mutex> lock(fx::previewLock());
        // Table and points both become the straight line, so the reset holds in each mode:
        // lut[200] is 200, and the two end points describe the same line.
        for (int i = 0; i < 256; ++i)
            r->lut[i] = uint8_t(i);
        r->points.assign({cbl::tpoint{0, 0}, cbl::tpoint{255, 255}});
    }
    SetChannel(tVals.channel);
    render();
}

void FXDlg::on_smButton_clicked()
{
    if (tVals.mode == 0)
        curveEdit->Smooth();
    render();
}

void FXDlg::on_curveEdit_changed() { render(); }

void FXDlg::on_modeBox_currentIndexChanged(int)
{
    if (!modify)
        return;
    SetMode(modeBox->currentIndex());
    smButton->setEnabled(tVals.mode == 0);
    render();
}

void FXDlg::on_channelBox_currentIndexChanged(int)
{
    if (!modify)
        return;
    {
        std::lock_guard<std::mutex> lock(fx::previewLock());
        tVals.channel = channelBox->currentIndex();
    }
    SetChannel(tVals.channel);
    render();
}

void FXDlg::on_openButton_clicked()
{
    const QString chosen = cbl::chooseFile(cbl::FileChooserKind::open, this, QObject::tr("Kurve laden..."), QString(),
                                           QObject::tr("Tonkurve (*.pcv)"));
    if (chosen.isEmpty())
        return;
    if (load(WStringToString(chosen.toStdWString()))) {
        // load has already set the mode, and the box emits nothing if its index stays the same, so
        // the button and the preview are updated here as well.
        modeBox->setCurrentIndex(tVals.mode);
        smButton->setEnabled(tVals.mode == 0);
        render();
        return;
    }
    cbl::showMessage(cbl::MessageKind::critical, this, QObject::tr("Fehler!"),
                     boundedMessage(QT_TR_NOOP("Fehler beim Öffnen von '%ls'"), pathOf(chosen)));
}

void FXDlg::on_saveButton_clicked()
{
    const QString chosen = cbl::chooseFile(cbl::FileChooserKind::save, this, QObject::tr("Kurve speichern..."),
                                           QString(), QObject::tr("Tonkurve (*.pcv)"));
    if (chosen.isEmpty())
        return;
    if (saveAs(WStringToString(chosen.toStdWString())))
        return;
    cbl::showMessage(cbl::MessageKind::critical, this, QObject::tr("Fehler!"),
                     boundedMessage(QT_TR_NOOP("Fehler beim Speichern von '%ls'"), pathOf(chosen)));
}

// The whole file is read into a copy first: a broken or short file leaves the state as it was.
bool FXDlg::load(std::string path)
{
    QFile file(QString::fromUtf8(path.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    char head[4];
    // The fourth byte is both format version and mode. Version 0 continues with four 256-byte
    // tables, 1028 bytes in all; versions 1 and 2 give each channel a 4-byte count and then x, y
    // byte pairs.
    if (file.read(head, 4) != 4 || std::memcmp(head, "PCV", 3) != 0 || uint8_t(head[3]) >= 3)
        return false;
    const int version = uint8_t(head[3]);
    // Starting from tVals keeps what the file does not carry: the chosen channel, the points for
    // version 0, the tables for versions 1 and 2.
    _CurveStruct next = tVals;
    _CurveChannel* const records[4] = {&next.red, &next.green, &next.blue, &next.gray};
    if (version == 0) {
        for (_CurveChannel* r : records) {
            if (file.read(reinterpret_cast<char*>(r->lut), 256) != 256)
                return false;
            // Needed when a version 0 file is loaded in mode 1 or 2: SetMode(0) then copies
            // manualLut over lut, and without this line the table just read would be lost to the
            // old drawing.
            copyTable(r->lut, r->manualLut);
        }
    } else {
        for (_CurveChannel* r : records) {
            uint32_t n = 0;
            unsigned char count[4];
            if (file.read(reinterpret_cast<char*>(count), 4) != 4)
                return false;
            // Low byte first, whatever the host's byte order: 5, 0, 0, 0 is 5. The limit is
            // checked before the count is used, so 4294967295 never reaches the read or the
            // resize.
            n = uint32_t(count[0]) | uint32_t(count[1]) << 8 | uint32_t(count[2]) << 16 | uint32_t(count[3]) << 24;
            if (n > uint32_t(kMaxCurvePoints))
                return false;
            QByteArray bytes = file.read(qint64(n) * 2);
            if (bytes.size() != int(n) * 2)
                return false;
            r->points.resize(n);
            for (uint32_t i = 0; i < n; ++i)
                r->points[i] = cbl::tpoint{uint8_t(bytes[int(2 * i)]), uint8_t(bytes[int(2 * i + 1)])};
            // Leaves the points in rising x; those with equal x keep their file order, so (10,5)
            // before (10,9) stays so.
            std::stable_sort(r->points.begin(), r->points.end(),
                             [](const cbl::tpoint& a, const cbl::tpoint& b) { return a.x < b.x; });
        }
    }
    {
        std::lock_guard<std::mutex> lock(fx::previewLock());
        tVals = next;
    }
    // tVals.mode still holds the old mode here, which SetMode needs to decide whether the current
    // tables must be kept in manualLut.
    SetMode(version);
    return true;
}

// Written beside the target and renamed over it only when complete: a failed save keeps the old file.
bool FXDlg::saveAs(std::string path)
{
    const std::string target = QFile::encodeName(QString::fromUtf8(path.c_str())).toStdString();
    cbl::SafeFile file;
    if (!file.open(target, cbl::SafeFile::kReadableByAll))
        return false;
    QByteArray out("PCV", 3);
    // Read back by load as the version, so it must stay below 3.
    out.append(char(uint8_t(tVals.mode)));
    const _CurveChannel* const records[4] = {&tVals.red, &tVals.green, &tVals.blue, &tVals.gray};
    for (const _CurveChannel* r : records) {
        if (tVals.mode == 0) {
            out.append(reinterpret_cast<const char*>(r->lut), 256);
            continue;
        }
        const uint32_t n = uint32_t(r->points.size());
        // Low byte first, as load expects: 258 is written as 2, 1, 0, 0.
        for (int k = 0; k < 4; ++k)
            out.append(char(uint8_t(n >> (8 * k))));
        for (const cbl::tpoint& p : r->points) {
            out.append(char(uint8_t(p.x)));
            out.append(char(uint8_t(p.y)));
        }
    }
    if (std::fwrite(out.constData(), 1, size_t(out.size()), file.file()) != size_t(out.size()))
        return false;
    return file.commit(true);
}
