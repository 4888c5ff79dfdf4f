#include "recording_host.h"

namespace vxtest {

namespace {

std::mutex g_mutex;
std::vector<HostCall> g_calls;

void record(int slot, const wchar_t* text, const wchar_t* title)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_calls.push_back({slot, text ? text : L"", title ? title : L"", std::this_thread::get_id()});
}

int messageBoxError(const wchar_t* text, const wchar_t* title)
{
    record(9, text, title);
    return 1024; // QMessageBox::Ok
}

int messageBoxQuestion(const wchar_t* text, const wchar_t* title)
{
    record(10, text, title);
    return 16384;
}

void statusText(const wchar_t* text) { record(11, text, nullptr); }
void setStatus(const wchar_t* text) { record(36, text, nullptr); }
void setProgress(int, int) { record(37, nullptr, nullptr); }

} // namespace

RecordingHost::RecordingHost() : saved_(panoInterface)
{
    clear();
    panoInterface.messageBoxError = messageBoxError;
    panoInterface.messageBoxQuestion = messageBoxQuestion;
    panoInterface.statusText = statusText;
    panoInterface.setStatus = setStatus;
    panoInterface.setProgress = setProgress;
}

RecordingHost::~RecordingHost() { panoInterface = saved_; }

std::vector<HostCall> RecordingHost::calls() const
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_calls;
}

std::vector<HostCall> RecordingHost::callsOf(int slot) const
{
    std::vector<HostCall> out;
    for (const HostCall& c : calls())
        if (c.slot == slot)
            out.push_back(c);
    return out;
}

void RecordingHost::clear()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_calls.clear();
}

} // namespace vxtest
