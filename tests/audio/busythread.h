#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

// Keeps one core busy while it exists, as another program would.
class BusyThread
{
public:
    BusyThread();
    ~BusyThread();
    BusyThread(const BusyThread &) = delete;
    BusyThread &operator=(const BusyThread &) = delete;

private:
    std::atomic<bool> m_busy{true};
    std::atomic<std::uint64_t> m_result{0};
    std::thread m_thread;
};
