/*
 * Gives the manager jobs that record their number in end(), and checks that finished jobs end in
 * order on a scheduler tick and that polling goes on while an unstarted job is held.
 */
#include "game/core/ScheduleThreadWorkerManager.h"

#include <gtest/gtest.h>

namespace {

struct Job : ThreadWorker {
    Job(std::vector<int>& ended, int number) : ended(ended), number(number) {}
    void run() override {}
    void end() override { ended.push_back(number); }

    std::vector<int>& ended;
    int number;
};

}  // namespace

TEST(ThreadWorkers, FastJobsAllEndInOrderAndAnUnstartedOneStays) {
    constexpr int kJobs = 200;
    std::vector<int> ended;
    ScheduleThreadWorkerManager manager;
    const auto isPolling = [&] {
        return scheduler().isScheduled(&manager, &ScheduleThreadWorkerManager::updateSchedule);
    };
    ThreadWorker* late = manager.thredWorkerAdd(std::make_unique<Job>(ended, kJobs));
    for (int number = 0; number < kJobs; ++number) manager.addWorker(std::make_unique<Job>(ended, number), true);

    // The work has to finish before its results are delivered, and the tick then drives
    // updateSchedule. Checked any earlier, the list could still lack jobs.
    ASSERT_TRUE(Clock::waitUntilFree(10));
    Clock::deliverResults();
    scheduler().tick(kFrameSeconds);
    EXPECT_EQ(std::ssize(ended), kJobs);
    EXPECT_TRUE(std::ranges::is_sorted(ended));
    EXPECT_TRUE(isPolling());

    late->start();
    ASSERT_TRUE(Clock::waitUntilFree(10));
    Clock::deliverResults();
    scheduler().tick(kFrameSeconds);
    EXPECT_EQ(ended.back(), kJobs);
    EXPECT_FALSE(isPolling());
}
