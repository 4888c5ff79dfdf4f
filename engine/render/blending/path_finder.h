#pragma once
// New courses for the moveable runs of one seam contour: a bidirectional A* search with NBA*
// pruning whose two directions run on two pool workers, a closed search around a barrier for
// whole contours, and the splitting of runs whose course sweeps over non-overlap pixels.
#include "engine/imaging/buffers/trect.h"
#include "engine/render/blending/seam_contours.h"

#include <atomic>
#include <cfloat>
#include <cstdint>
#include <vector>

namespace cbl::VXRenderer {

constexpr float maxfloat = FLT_MAX;

// Open-list record; the heap is keyed on f.
struct AStarPath {
    float g = 0.0f;
    float h = 0.0f;
    float f = 0.0f;
    tpoint pos;
    int32_t steps = 0;
    int32_t dir = 0;
    bool ignoreOtherHeuristic = false;
    bool notLowered = false;
};

// A binary heap on f in a vector: a parent's f is at most its children's.
class AStarHeap {
public:
    void clear() { items.clear(); }
    bool empty() const { return items.empty(); }
    size_t size() const { return items.size(); }
    const AStarPath& top() const { return items.front(); }
    void push(const AStarPath& record);
    AStarPath pop();

private:
    std::vector<AStarPath> items;
};

// The state of one bidirectional search, shared by its two directions. The cells one
// direction writes while the other reads them are accessed atomically (relaxed).
struct PNBAstar {
    std::atomic<bool> finished{false};
    StreamImage* energy_img = nullptr;
    StreamImage* visited_nodes = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    double width_4 = 0.0;
    bool singlerowoverlap = false;
    std::atomic<float> L{maxfloat}; // written under csn[1]
    tpoint finishNode;              // written under csn[1]
    tpoint astar_start;
    tpoint astar_end;
    int64_t expanded = 0; // nodes expanded by both directions, for the benchmark

    // Node cost of a pixel with energy e in column x.
    float nodeCost(int e, int x) const
    {
        double c = double(e) + 0.4;
        if (singlerowoverlap) {
            if (x < width_4)
                c += 2.0 * (width_4 - x);
            else if (x > 3.0 * width_4)
                c += 2.0 * (double(width) - x);
        }
        return float(c);
    }

    // Runs both directions from start to end over the working rectangle's state bytes;
    // the course from start to end, or empty.
    void bidirectional_A_star_search(tpoint start, tpoint end, StreamImage* forwardCost,
                                     StreamImage* backwardCost, const _trect& work,
                                     std::vector<tpoint>& points);
};

// One direction of a bidirectional search.
struct SearchDirection {
    PNBAstar* search = nullptr;
    AStarHeap heap;
    std::atomic<float>* ownF = nullptr;
    std::atomic<float>* otherF = nullptr;
    StreamImage* ownCost = nullptr;
    StreamImage* otherCost = nullptr;
    tpoint start;
    tpoint target;
    bool forward = false;
    int64_t expanded = 0; // nodes this direction expanded, for the benchmark
};


class PathFinder {
public:
    PathFinder(std::vector<MoveablePath>* paths, StreamImage* energy, StreamImage* visited,
               StreamImage* forwardCost, StreamImage* backwardCost, SeamProgress progress,
               bool singleRowOverlap);

    std::vector<MoveablePath>* paths;
    tpoint start;
    tpoint end;
    StreamImage* energy;
    StreamImage* visited;
    StreamImage* forwardCost;
    StreamImage* backwardCost;
    SeamProgress progress;
    bool singleRowOverlap;

    void optimizeMoveablePath(MoveablePath* path, _trect& overlap);
    int checkAndInsertPath(MoveablePath* path, _trect& overlap, int index, int depth, int = 0);
    bool checkOptimizedPathForHoles(MoveablePath* path, int = 0, int = 0);

    // Nodes expanded by the bidirectional searches of this finder, both directions.
    int64_t expandedNodes = 0;

private:
    void resetStates(const _trect& work);
    void closedSearch(int barrierX, int barrierY, std::vector<tpoint>& points);
    int energyAt(tpoint p);
    int energyAtRow(const HeldRow& row, int x) const;
};

} // namespace cbl::VXRenderer
