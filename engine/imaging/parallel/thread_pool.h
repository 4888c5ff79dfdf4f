#pragma once
// The process-wide pool of worker threads. The shell starts it at start-up and
// stops it at shut-down; after a stop the workers still run every queued task.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace cbl {

class ThreadPool {
public:
    using Task = std::function<void(int, void*)>;
    static constexpr int kMaxThreads = 32;

    static ThreadPool pool;
    static int threadCounter; // next slot to hand out, guarded by the counter mutex

    // count below 1: clamp(usable CPUs, 1, 32). Nothing when workers exist.
    void start(int count = 0);
    // Clears the running flag, wakes all workers and joins them once the queue is empty.
    void stop();
    int threadCount() const;
    bool isRunning() const;

    static void addTask(Task task);
    // Queues copies of task only while running workers will take them; false otherwise.
    bool addTasksToWorkers(int copies, const Task& task);
    void threadMainLoop();

    ThreadPool() = default;
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

private:
    bool running = true;
    bool hasWorkers = false; // guarded by queueMutex, like running and the queue
    std::deque<Task> queue;
    mutable std::mutex queueMutex;
    std::condition_variable wake;
    std::vector<std::thread> workers;
    mutable std::mutex counterMutex;
    std::mutex controlMutex; // serialises start and stop
};

} // namespace cbl
