#pragma once
// A host-callback table that records what engine code asks of the user interface.
// Installing it replaces panoInterface for the object's lifetime.
#include "engine/imaging/host/pano_interface.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vxtest {

struct HostCall {
    int slot = 0;
    std::wstring text;
    std::wstring title;
    std::thread::id thread;
};

class RecordingHost {
public:
    RecordingHost();
    ~RecordingHost();
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    std::vector<HostCall> calls() const;
    std::vector<HostCall> callsOf(int slot) const;
    void clear();

private:
    PanoInterface saved_;
};

} // namespace vxtest
