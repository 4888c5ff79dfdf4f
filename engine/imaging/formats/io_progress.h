#pragma once
// Summed progress of the images loading in parallel, reported in hundredths of an image.
#include <atomic>

class IOProgress {
public:
    static std::atomic<float> totalWork;  // images of the running load, set by the document
    static std::atomic<float> done;       // images' worth finished so far
    static thread_local float imageProgress; // last fraction (0 to 1) reported on this thread

    // Adds amount to done and reports (done, total) in hundredths: into the parallel loop
    // whose work item this thread runs, else straight to the progress display.
    static void increment(float amount);
};
