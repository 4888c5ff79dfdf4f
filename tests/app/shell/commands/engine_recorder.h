/*
 * Replaces the function table behind the commands with lambdas that capture nothing and work on
 * the static fields of Engine. A test calls install() first, then sets its answers, since
 * install() puts them all back to their defaults. The command under test then runs its steps,
 * which read the answers at the moment of the call, and the test checks the recorded lines with
 * count() or any(). The fields are shared by the whole test program, so values of an earlier test
 * remain until the next install().
 */
#pragma once
// The engine steps of the stitching and edit-mode commands, recorded one line per step
// ("stitchMultirow(1,1,0,0)"), with answers the test sets. install() replaces the table;
// cbl::engineSteps::useRealEngine() puts the engine back.
#include "app/shell/commands/stitch_engine.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "common/trect.h"
#include "engine/features/image_match.h"
#include "engine/singlerow/panorama_single_row.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace vxtest {

namespace steps = cbl::engineSteps;

// What the engine was asked, one line per step; and how it answers.
struct Engine {
    static inline std::vector<std::string> calls;
    static inline bool singleRowDone = true;
    static inline int newLinks = 0;
    static inline bool metadata = false;
    static inline bool redetect = false;
    // The stitch state and detection setting found on entry to stitchMultirow, one element per
    // call, so a test can see what the command prepared.
    static inline std::vector<int> stagesAtDriver;
    static inline std::vector<int> qualityAtDriver;
    // One flag per pair by position, used by both geometricRearrange and renewPairs.
    static inline std::vector<char> renewed; // what the guided renewal marks done
    static inline int stageAfterDriver = 10;  // aligned and exposure-corrected, as the driver leaves it
    static inline steps::SetInfo largest;      // what the largest set is said to be
    static inline std::vector<cbl::VXMatching::MatchingImgPair*> foundLinks; // handed out by the link search
    static inline std::vector<std::pair<int, int>> progress; // setProgress calls of the renewals
    // The area search's answers: whether the guided re-match succeeds, and the points
    // (x1, y1, x2, y2) each match finds.
    static inline bool rematchFinds = false;
    static inline std::vector<std::array<double, 4>> rematchPoints, matchPoints;
    // Writes a rectangle as left,top,right,bottom, or "null" when the command passed none.
    static std::string area(const cbl::_trect* r)
    {
        return r ? std::to_string(r->left) + "," + std::to_string(r->top) + "," + std::to_string(r->right) + "," +
                       std::to_string(r->bottom)
                 : "null";
    }

    // Where p stands in the editor's working list, else in the document's pairs; -1 when nowhere.
    static inline const std::vector<cbl::VXMatching::MatchingImgPair*>* workingPairs = nullptr;
    // The document's pairs are consulted only while workingPairs is null. Once a working list is
    // set, a pair missing from it gives -1 even if the document has it.
    static int pairPosition(cbl::PanoramaMultiRow& d, const cbl::VXMatching::MatchingImgPair* p)
    {
        const std::vector<cbl::VXMatching::MatchingImgPair*>* list =
            workingPairs ? workingPairs : d.imageMatch ? &d.imageMatch->pairs : nullptr;
        if (!list)
            return -1;
        const auto it = std::find(list->begin(), list->end(), p);
        return it == list->end() ? -1 : int(it - list->begin());
    }

    static void add(const std::string& s) { calls.push_back(s); }
    // The size test asks whether anything follows the opening bracket, so the first flag gets no
    // comma: {true, false} becomes "(1,0)" and an empty list "()".
    static std::string flags(std::initializer_list<bool> f)
    {
        std::string s = "(";
        for (bool b : f)
            s += (s.size() > 1 ? "," : "") + std::to_string(int(b));
        return s + ")";
    }
    static void install()
    {
        calls.clear();
        singleRowDone = true;
        newLinks = 0;
        metadata = false;
        redetect = false;
        stagesAtDriver.clear();
        qualityAtDriver.clear();
        renewed.clear();
        stageAfterDriver = 10;
        largest = steps::SetInfo{};
        rematchFinds = false;
        rematchPoints.clear();
        matchPoints.clear();
        // Only drops the pointers; pairs that were never handed out are not deleted here.
        foundLinks.clear();
        progress.clear();
        workingPairs = nullptr;
        steps::steps.stitchMultirow = [](cbl::PanoramaMultiRow& d, bool a, bool b, bool c, bool e) {
            // State and setting are noted before the state is overwritten below; the other way
            // round, stagesAtDriver would show the answer instead of what the command left.
            stagesAtDriver.push_back(d.status->stitchState);
            qualityAtDriver.push_back(d.options->panoConfig.detection);
            add("stitchMultirow" + flags({a, b, c, e}));
            d.status->stitchState = stageAfterDriver;
        };
        steps::steps.stitchSingleRow = [](cbl::singlerow::PanoramaSingleRow&, bool full360) {
            add("stitchSingleRow" + flags({full360}));
            return singleRowDone;
        };
        steps::steps.addMissingLinks = [](cbl::PanoramaMultiRow&) {
            add("addMissingLinks");
            return newLinks;
        };
        steps::steps.createSets = [](cbl::PanoramaMultiRow&) { add("createSets"); };
        steps::steps.updateConnectedImages = [](cbl::PanoramaMultiRow&, bool r) { add("updateConnectedImages" + flags({r})); };
        steps::steps.optimizeBundleAdjust = [](cbl::PanoramaMultiRow&, bool c) { add("optimizeBundleAdjust" + flags({c})); };
        steps::steps.geometricRearrange = [](cbl::PanoramaMultiRow&, bool* done) {
            add("geometricRearrange");
            // done comes without a length, so a test must keep renewed no longer than the array
            // the command passes. Flags past the end of renewed stay as the command set them.
            for (size_t k = 0; k < renewed.size(); ++k)
                done[k] = renewed[k] != 0;
        };
        steps::steps.rearrangeControlPoints = [](cbl::PanoramaMultiRow&, int pair) {
            add("rearrangeControlPoints(" + std::to_string(pair) + ")");
        };
        steps::steps.levelPanorama = [](cbl::PanoramaMultiRow&) { add("levelPanorama"); };
        steps::steps.exposureCorrection = [](cbl::PanoramaMultiRow&, bool e, bool w) {
            add("exposureCorrection" + flags({e, w}));
        };
        steps::steps.sizeUpdate = [](cbl::PanoramaBase&) { add("sizeUpdate"); };
        // The return value is the test's redetect answer and does not depend on q.
        steps::steps.setRegistrationQuality = [](cbl::PanoramaOptions&, int q) {
            add("setRegistrationQuality(" + std::to_string(q) + ")");
            return redetect;
        };
        // A mere question: it adds no line, so it never shows up in the expected calls.
        steps::steps.metaDataAvailable = [](cbl::PanoramaMultiRow&) { return metadata; };
        steps::steps.placeFromMetadata = [](cbl::PanoramaMultiRow&) { add("placeFromMetadata"); };
        steps::steps.featureExtraction = [](cbl::PanoramaMultiRow&) { add("featureExtraction"); };
        steps::steps.rematchInAreas = [](cbl::PanoramaMultiRow&, cbl::VXMatching::MatchingImgPair* p, cbl::_trect* a,
                                         cbl::_trect* b, double tolerance) {
            // The tolerance is cut to four characters of its six-decimal text: 2.5 is "2.500000"
            // and becomes "2.50", while 12.5 becomes "12.5". Expected lines must be written that
            // way.
            add("rematchInAreas(" + std::to_string(p->img1) + "," + std::to_string(p->img2) + "|" + area(a) + "|" +
                area(b) + "|" + std::to_string(tolerance).substr(0, 4) + ")");
            // The points go straight into the caller's pair, and only on success; a failed
            // re-match leaves the pair untouched.
            if (rematchFinds)
                for (const auto& q : rematchPoints)
                    p->addInlier(q[0], q[1], q[2], q[3], false, false);
            return rematchFinds;
        };
        steps::steps.matchInAreas = [](cbl::PanoramaMultiRow& d, int first, int second, cbl::_trect* a, cbl::_trect* b) {
            add("matchInAreas(" + std::to_string(first) + "," + std::to_string(second) + "|" + area(a) + "|" + area(b) +
                ")");
            // Makes a new pair for each call and returns the bare pointer without entering it in
            // the document's list. With no matchPoints set, the command still gets a pair, just
            // without added points.
            auto* p = new cbl::VXMatching::MatchingImgPair(d.images, first, second, {1, 1}, {1, 1}, 1.0, 1.0, 0,
                                                         nullptr, nullptr, false);
            for (const auto& q : matchPoints)
                p->addInlier(q[0], q[1], q[2], q[3], false, false);
            return p;
        };
        steps::steps.largestSet = [](cbl::PanoramaMultiRow&) {
            add("largestSet");
            return largest;
        };
        steps::steps.cleanLargestSet = [](cbl::PanoramaMultiRow&, bool f) { add("cleanLargestSet" + flags({f})); };
        steps::steps.renewPairs = [](cbl::PanoramaMultiRow&, steps::Pairs& pairs, bool* done) {
            add("renewPairs");
            // Bounded by both lists, so a short renewed leaves the remaining flags as they were.
            for (size_t i = 0; i < pairs.size() && i < renewed.size(); ++i)
                done[i] = renewed[i];
        };
        steps::steps.renewPair = [](cbl::PanoramaMultiRow& d, cbl::VXMatching::MatchingImgPair* p, steps::ProgressFunc f) {
            // Records the position rather than the pointer, which makes the line predictable: the
            // third pair of the list gives "renewPair(2)".
            add("renewPair(" + std::to_string(pairPosition(d, p)) + ")");
            // The progress function may be empty. When present it is told the start and the end, 0
            // and 10 of 10.
            if (f) {
                f(0, 10);
                f(10, 10);
            }
        };
        steps::steps.findMissingLinks = [](cbl::PanoramaMultiRow&, steps::Pairs& into, steps::ProgressFunc) {
            add("findMissingLinks");
            // Counted before the list is emptied. The found pairs pass to the caller once: with
            // two set, the first search returns 2 and the next returns 0.
            const int n = int(foundLinks.size());
            for (cbl::VXMatching::MatchingImgPair* p : foundLinks)
                into.push_back(p);
            foundLinks.clear();
            return n;
        };
    }
    // Compares whole lines, so the arguments must be included: "stitchMultirow" alone counts 0
    // where "stitchMultirow(1,1,0,0)" was recorded.
    static int count(const std::string& s) { return int(std::count(calls.begin(), calls.end(), s)); }
    static bool any(const std::string& prefix)
    {
        // rfind from position 0 tests only the start of the line. "renewPair" therefore also
        // matches "renewPairs"; add the bracket, "renewPair(", to mean the single renewal.
        return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    }
};


} // namespace vxtest
