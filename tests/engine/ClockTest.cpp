#include <gmock/gmock.h>

#include <thread>

#include "engine/Clock.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Tickets taken in the order 0, 1, 2 and handed over from threads that finish in the order 2, 0, 1.
TEST(Clock, ResultsReachTheGameInTheOrderTheirWorkWasHandedOutWhateverOrderItEnds) {
    std::vector<int> seen;
    std::vector<Clock::Hold> holds(3);
    for (const int finisher : {2, 0, 1}) {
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
    std::optional<Clock::Hold> hold(std::in_place);
    std::optional<Clock::Hold> copy(*hold);
    hold.reset();
    EXPECT_FALSE(Clock::waitUntilFree(0.01));
    copy.reset();
    EXPECT_TRUE(Clock::waitUntilFree(0.01));
}

}  // namespace
}  // namespace engine
