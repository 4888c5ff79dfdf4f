/*
 * Builds the world that a control-point editor test runs in, and undoes it afterwards. SetUp swaps
 * the extraction step of the global engine table for a counter and fills a fresh project through
 * addImage; a test then adds links with pair and calls open, which hands the dialog the same
 * document. Pairs should therefore exist before open if the first display is to show them. The
 * remaining helpers read the dialog's models and selections back as plain lists, so that tests
 * compare texts and row numbers.
 */
#pragma once
// A multi-row document of four 320 x 240 textured pictures whose pixels also sit in backup
// files, with pairs set by hand, and the control-point editor opened on it offscreen. Feature
// extraction is recorded, not run.
#include "app/dialogs/keypoint_editor_dialog.h"
#include "app/shell/commands/stitch_engine.h"
#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "app/views/editor_renderer.h"
#include "engine/document/input_image.h"
#include "engine/document/multirow/keypoint_editor_mgr.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/features/image_match.h"
#include "engine/imaging/formats/bmp_io.h"
#include "engine/imaging/editing/pano_image.h"
#include "tests/app/dialogs/dialogs_fixture.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vxtest {

using cbl::VXMatching::MatchingImgPair;

class KeypointEditorTest : public ::testing::Test {
public:
    static inline int extractions = 0;
    QTemporaryDir dir;
    std::unique_ptr<cbl::PanoramaProject> project;
    cbl::PanoramaMultiRow* doc = nullptr;
    std::unique_ptr<KeypointEditorDialog> dialog;
    // Copied while the fixture is constructed, thus before SetUp puts its counter into the table;
    // TearDown writes the copy back.
    cbl::engineSteps::Table savedSteps = cbl::engineSteps::steps;

    void SetUp() override
    {
        initDialogResources();
        extractions = 0;
        // The lambda captures nothing, which is why the counter is static and has to be zeroed for
        // each test.
        cbl::engineSteps::steps.featureExtraction = [](cbl::PanoramaMultiRow&) { ++extractions; };
        // Static in the dialog class, so a value left by an earlier test would carry over into
        // this one.
        KeypointEditorDialog::areaButtonChecked = false;
        project = std::make_unique<cbl::PanoramaProject>(L"k", 1, 2);
        doc = static_cast<cbl::PanoramaMultiRow*>(project->document);
        for (int i = 0; i < 4; ++i)
            addImage(i, 320, 240, true);
    }
    void TearDown() override
    {
        // The dialog works on the document inside the project, so it goes first; the project
        // follows when the fixture's members are destroyed.
        dialog.reset();
        cbl::engineSteps::steps = savedSteps;
    }

    // A textured picture, saved as its backup file; with features unless told.
    cbl::InputImage* addImage(int i, int w, int h, bool features)
    {
        auto* image = new cbl::InputImage();
        auto* picture = new cbl::PanoImage(w, h, cbl::tPixelType::pixRGBA8);
        for (int y = 0; y < h; ++y) {
            unsigned char* row = picture->row<unsigned char>(y);
            for (int x = 0; x < w; ++x) {
                // The casts keep the low byte, so the ramps wrap: x = 40 in picture 0 gives 280,
                // stored as 24. The terms with i make the pictures differ from each other.
                row[4 * x] = (unsigned char)(x * 7 + i * 40);
                row[4 * x + 1] = (unsigned char)(y * 5 + ((x / 8 + y / 8) % 2) * 90);
                row[4 * x + 2] = (unsigned char)(x * y + i * 70);
                row[4 * x + 3] = 255;
            }
        }
        const std::wstring file = dir.filePath(QStringLiteral("backup_%1.bmp").arg(i)).toStdWString();
        EXPECT_TRUE(cbl::BmpIO::saveAsRGBBMP(picture, file.c_str()));
        // A made-up path with a number from 1; the pixels on disk are in the backup file, whose
        // name is counted from 0.
        picture->fileInfo.fileName = L"/photos/shot_" + std::to_wstring(i + 1) + L".jpg";
        picture->fileInfo.backup.name = file;
        picture->fileInfo.backup.fromOriginal = false;
        picture->fileInfo.backup.width = w;
        picture->fileInfo.backup.height = h;
        image->fullImage = picture;
        image->projection.hFov = 60.0;
        if (features)
            image->features.push_back(new cbl::VXDetection::Feature());
        cbl::InputImage::take(image);
        doc->images.push_back(image);
        return image;
    }
    // A pair in the document with points (10 + 20k, 20 + 10k) ↔ (30 + 15k, 40 + 5k).
    MatchingImgPair* pair(int a, int b, int points, double rms = 0.5)
    {
        auto* p = new MatchingImgPair(doc->images, a, b, {320, 240}, {320, 240}, 1.0, 1.0, 0, nullptr, nullptr, false);
        for (int k = 0; k < points; ++k)
            p->addInlier(10 + 20 * k, 20 + 10 * k, 30 + 15 * k, 40 + 5 * k, false, false);
        p->rms = rms;
        doc->imageMatch->pairs.push_back(p);
        return p;
    }
    void open(int left, int right)
    {
        dialog = std::make_unique<KeypointEditorDialog>(nullptr, doc, left, right);
        dialog->resize(1300, 800);
        dialog->show();
        // A failed ASSERT leaves open only, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    QString cell(QStandardItemModel* model, int row, int column) const
    {
        return model->index(row, column).data().toString();
    }
    // The texts of the link list's column 0, top to bottom.
    QStringList linkTexts() const
    {
        QStringList out;
        for (int row = 0; row < dialog->linkModel->rowCount(); ++row)
            out << cell(dialog->linkModel, row, 0);
        return out;
    }
    // Compares the whole text, with the two leading blanks of a link row, as in "  1 <-> 2"; -1 if
    // no row has it.
    int linkRow(const QString& text) const { return linkTexts().indexOf(text); }
    QList<int> selectedLinkRows() const
    {
        QList<int> rows;
        for (const QModelIndex& i : dialog->ui.linkView->selectionModel()->selectedRows())
            rows << i.row();
        return rows;
    }
    QList<int> selectedPointRows() const
    {
        QList<int> rows;
        for (const QModelIndex& i : dialog->ui.kpView->selectionModel()->selectedRows())
            rows << i.row();
        // The selection model promises no row order, so the rows are sorted to compare with a
        // fixed list.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
};

} // namespace vxtest
