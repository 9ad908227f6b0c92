// Threads that start together: each waits until all have started before it runs its part, so that
// their first calls (the first use of something shared) meet.
#pragma once

#include <atomic>
#include <thread>
#include <vector>

// Runs body(t) for t = 0 .. threads - 1, each on its own thread, all started at once; returns when
// every one has ended.
template <class Body> void RunAtOnce(int threads, Body body) {
    std::atomic<int> ready{0};
    std::vector<std::thread> running;
    running.reserve(static_cast<size_t>(threads));
    for (int t = 0; t < threads; ++t)
        running.emplace_back([&, t] {
            ready.fetch_add(1);
            while (ready.load() < threads)
                std::this_thread::yield();
            body(t);
        });
    for (std::thread &th : running)
        th.join();
}
