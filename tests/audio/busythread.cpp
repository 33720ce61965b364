/*
 * A thread started in the constructor repeats a multiply-add step while m_busy is true and then
 * stores the value in m_result; the destructor clears the flag and joins the thread.
 */
#include "busythread.h"

// m_busy and m_result are declared before m_thread, so both are initialized before the lambda
// starts running.
BusyThread::BusyThread()
    : m_thread([this] {
        std::uint64_t x = 1;
        while (m_busy.load(std::memory_order_relaxed))
            x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        m_result = x;
    })
{
}

BusyThread::~BusyThread()
{
    m_busy = false;
    m_thread.join();
}
