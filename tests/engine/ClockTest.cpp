/*
 * Checks how results reach the game through the clock, and how the log stamps its lines with the
 * clock's time. A ticket or hold takes its place in the order when it is made, handOver leaves a
 * callback with it, and deliverResults runs the callbacks that are due. The clock's state is
 * shared by all tests, so those that set a latency put it back to 0.
 */
#include <gmock/gmock.h>

#include <ctime>
#include <sstream>
#include <thread>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "tests/support/Sandbox.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Tickets taken in the order 0, 1, 2 and handed over from threads that finish in the order 2, 0, 1.
TEST(Clock, ResultsReachTheGameInTheOrderTheirWorkWasHandedOutWhateverOrderItEnds) {
    std::vector<int> seen;
    // The vector makes its holds from first to last, so a hold's index is also its place in the
    // order.
    std::vector<Clock::Hold> holds(3);
    for (const int finisher : {2, 0, 1}) {
        // Each thread is joined before the next starts, which fixes the finishing order. The
        // callbacks run later, in deliverResults on the test's thread, so seen needs no lock.
        std::thread([&, finisher] {
            holds[finisher].handOver([&seen, finisher] { seen.push_back(finisher); });
        }).join();
    }
    EXPECT_THAT(seen, IsEmpty()) << "before the frame starts";
    Clock::deliverResults();
    EXPECT_THAT(seen, ElementsAre(0, 1, 2));
    Clock::deliverResults();
    EXPECT_THAT(seen, ElementsAre(0, 1, 2)) << "each once";
}

TEST(Clock, ALatencyDelaysRepliesByGameTimeButNotWorkOnTheDevice) {
    std::vector<const char*> seen;
    Clock::setLatency(1);
    const Clock::Ticket reply(Clock::Ticket::Kind::Reply);
    const Clock::Hold work;
    reply.handOver([&] { seen.push_back("reply"); });
    work.handOver([&] { seen.push_back("work"); });

    Clock::deliverResults();
    // The work's hold was made after the reply's ticket, yet it does not wait behind it: the
    // latency holds back replies alone.
    EXPECT_THAT(seen, ElementsAre("work"));
    Clock::advance(0.5);
    Clock::deliverResults();
    EXPECT_THAT(seen, ElementsAre("work"));
    Clock::advance(0.5);
    Clock::deliverResults();
    EXPECT_THAT(seen, ElementsAre("work", "reply"));
    Clock::setLatency(0);
}

// A reply asked for while the line was slow still comes before one asked for after it grew fast again.
TEST(Clock, NoReplyOvertakesOneAskedForBeforeIt) {
    std::vector<const char*> seen;
    Clock::setLatency(2);
    const Clock::Ticket slow(Clock::Ticket::Kind::Reply);
    slow.handOver([&] { seen.push_back("slow"); });
    Clock::setLatency(0);
    // With no latency this reply would be due at once, but it waits the two seconds of the slow
    // one before it.
    const Clock::Ticket fast(Clock::Ticket::Kind::Reply);
    const Clock::Hold work;
    fast.handOver([&] { seen.push_back("fast"); });
    work.handOver([&] { seen.push_back("work"); });

    Clock::deliverResults();
    EXPECT_THAT(seen, ElementsAre("work"));
    Clock::advance(2);
    Clock::deliverResults();
    EXPECT_THAT(seen, ElementsAre("work", "slow", "fast"));
}

TEST(Clock, AHoldAndItsCopiesKeepTimeStillTillTheLastIsGone) {
    // The optionals let the test end each hold at a chosen point. With the first gone the copy
    // still holds, so the wait runs out its 0.01 and gives false.
    std::optional<Clock::Hold> hold(std::in_place);
    std::optional<Clock::Hold> copy(*hold);
    hold.reset();
    EXPECT_FALSE(Clock::waitUntilFree(0.01));
    copy.reset();
    EXPECT_TRUE(Clock::waitUntilFree(0.01));
}

// Each line of the log starts with the local time of day of the game's clock, to the millisecond: within a second, on
// into the next, and an hour on.
TEST(Log, EachLineIsStampedWithTheTimeOfDayItWasWrittenAt) {
    const std::string path = sandbox::home() + "stamps.log";
    ASSERT_TRUE(openLog(path, false));
    const double start = 1'800'000'000.25;
    Clock::simulate(start);
    std::vector<std::string> expected;
    // From a quarter past a full second, the steps lead to .75, to about .999 and over into the
    // next second at .001. Then come an hour, .751 in the same second, and 59 seconds that cross
    // into a new minute.
    for (const double step : {0.0, 0.5, 0.249, 0.002, 3600.0, 0.75, 59.0}) {
        Clock::advance(step);
        logLine("line %zu", expected.size());
        // Read after the line was written, so the expected stamp relies on the simulated clock
        // standing still in between.
        const std::int64_t milliseconds = Clock::milliseconds();
        const std::time_t seconds = milliseconds / 1000;
        std::tm local{};
        localtime_r(&seconds, &local);
        char clock[16];
        std::strftime(clock, sizeof clock, "%H:%M:%S", &local);
        expected.push_back(format("%s.%03d line %zu", clock, static_cast<int>(milliseconds % 1000), expected.size()));
    }
    // The log moves to another file before the first is read back, so later lines do not land in
    // it.
    openLog(sandbox::home() + "after.log", false);
    std::vector<std::string> written;
    std::istringstream lines(readFile(path).value_or(""));
    for (std::string line; std::getline(lines, line);) written.push_back(line);
    EXPECT_THAT(written, testing::ElementsAreArray(expected));
}

}  // namespace
}  // namespace engine
