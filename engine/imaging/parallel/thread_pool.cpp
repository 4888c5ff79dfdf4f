/*
 * Runs queued tasks on a fixed set of threads. start creates the workers, each of which takes a
 * slot number and then loops in threadMainLoop, sleeping until the queue has a task or the pool
 * stops. stop clears the flags, wakes everyone and joins them. Where locks nest, the order is
 * controlMutex, counterMutex, queueMutex.
 */
#include "engine/imaging/parallel/thread_pool.h"
#include "common/cpu_count.h"

#include "engine/imaging/parallel/thread_slot.h"

#include <algorithm>
#include <pthread.h>
#include <system_error>

namespace cbl {

static_assert(ThreadPool::kMaxThreads + 1 == kThreadSlotCount, "one slot per worker plus slot 0");

ThreadPool ThreadPool::pool;
int ThreadPool::threadCounter = 1;

void ThreadPool::start(int count)
{
    if (count < 1)
        count = usableCpuCount();
    count = std::clamp(count, 1, kMaxThreads);

    std::lock_guard<std::mutex> control(controlMutex);
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        running = true;
        if (hasWorkers)
            return;
        hasWorkers = true;
    }
    threadPoolSlot = 0;
    // Held while the threads are created, so a new worker waits for its slot until start has
    // finished with the list.
    std::lock_guard<std::mutex> counter(counterMutex);
    threadCounter = 1; // slot 0 belongs to every thread that is not a worker
    try {
        for (int i = 0; i < count; ++i)
            workers.emplace_back(&ThreadPool::threadMainLoop, this);
    } catch (const std::system_error&) {
        // No room for another thread: the workers that started are the pool; without any,
        // every loop runs on its caller.
        if (workers.empty()) {
            std::lock_guard<std::mutex> lock(queueMutex);
            hasWorkers = false;
        }
    }
}

void ThreadPool::stop()
{
    std::lock_guard<std::mutex> control(controlMutex);
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        // Changed under the queue mutex so that a worker cannot test the old value and then sleep
        // through the wake-up.
        running = false;
        hasWorkers = false;
    }
    wake.notify_all();
    std::vector<std::thread> leaving;
    {
        std::lock_guard<std::mutex> counter(counterMutex);
        // The threads are moved out and joined without this mutex, since a worker still waiting
        // for its slot needs it and could never end otherwise.
        leaving.swap(workers);
    }
    for (std::thread& worker : leaving)
        worker.join();
}

int ThreadPool::threadCount() const
{
    std::lock_guard<std::mutex> counter(counterMutex);
    return static_cast<int>(workers.size());
}

bool ThreadPool::isRunning() const
{
    std::lock_guard<std::mutex> lock(queueMutex);
    return running;
}

void ThreadPool::addTask(Task task)
{
    {
        std::lock_guard<std::mutex> lock(pool.queueMutex);
        pool.queue.push_back(std::move(task));
    }
    pool.wake.notify_one();
}

bool ThreadPool::addTasksToWorkers(int copies, const Task& task)
{
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        // running is true from construction, so hasWorkers is what shows that someone will take
        // the tasks. Checking and queueing under one lock makes it all copies or none.
        if (!running || !hasWorkers)
            return false;
        for (int i = 0; i < copies; ++i)
            queue.push_back(task);
    }
    for (int i = 0; i < copies; ++i)
        wake.notify_one(); // wake only as many workers as there are tasks
    return true;
}

void ThreadPool::threadMainLoop()
{
    // Named so that a look at the process (ps -L, /proc) tells the workers apart.
    pthread_setname_np(pthread_self(), "vx-worker");
    {
        std::lock_guard<std::mutex> counter(counterMutex);
        threadPoolSlot = threadCounter++;
    }
    for (;;) {
        Task task;
        {
            std::unique_lock<std::mutex> lock(queueMutex);
            wake.wait(lock, [this] { return !running || !queue.empty(); });
            // The wait ends with an empty queue only after a stop, so queued work is finished
            // first.
            if (queue.empty())
                return;
            task = std::move(queue.front());
            queue.pop_front();
        }
        // Runs without the lock so that others can queue and take tasks meanwhile. A task must not
        // throw: an exception leaving the thread function ends the process.
        task(0, nullptr);
    }
}

ThreadPool::~ThreadPool()
{
    stop();
}

} // namespace cbl
