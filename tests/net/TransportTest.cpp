/*
 * Puts the game's transport in front of servers that answer badly, slowly or not at all, and
 * checks how often it tries, what reaches the player record and whether an error is shown. Most
 * tests post, let the transport drain, often through posts(), and then pump, which hands one
 * waiting reply to the game. Replies carry a number, so the record tells which of them was
 * handled. Other tests call the unpacking, the downloads or a single CurlTransfer directly,
 * without that queue.
 */
#include <gmock/gmock.h>
#include <minizip/zip.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "game/core/AppConfig.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/CurlTransfer.h"
#include "game/net/ZZCurl.h"
#include "game/net/ZZSsl.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScriptedServer.h"

namespace {

using Answer = ScriptedServer::Answer;
using namespace std::chrono_literals;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

// What the invitation count reads when no reply has set it, so replies that must be told apart
// from it need another number.
constexpr int kUntouched = 30;
// The game scene's wait for a reply, after which it tells the player that the connection failed.
constexpr std::chrono::seconds kWatchdog{120};

// A reply that leaves its number in the player record.
std::string replyCarrying(int number) {
    return msgpackOf(R"({"retCode":0,"rdata":"invitationcnt","data":)" + std::to_string(number) + "}");
}
int numberReceived() { return ZamGameData::sharedData()->getfriendinvitationcnt(); }
bool isErrorShown() { return ZamGameData::sharedData()->m_bReplyErrorShown; }

// False means that the request did not find room at once, not that it is lost: the full ring test
// gets false and still sees every body arrive.
bool post(const std::string& body = "req=") {
    return ZZCurl::sharedZZCurl()->requestToSeverAsync(Endpoint::Event, body, 1);
}
void pump() { ZZSsl::sharedZZSsl()->pooling(); }

struct Outcome {
    const char* name;
    std::vector<Answer> answers;  // the last one repeats
    std::size_t attempts;
    int number;
    bool showsError;
};

void PrintTo(const Outcome& outcome, std::ostream* out) { *out << outcome.name; }

class TransportOutcome : public testing::TestWithParam<Outcome> {};

TEST_P(TransportOutcome, EndsAsItShould) {
    const Outcome& outcome = GetParam();
    // The index stops at the last answer: with two answers, the posts numbered 0, 1 and 2 get
    // answers 0, 1 and 1.
    ScriptedServer server(
        [&](int earlier) { return outcome.answers[std::min<std::size_t>(earlier, outcome.answers.size() - 1)]; });
    post();
    // posts() drains the transport first, so the reply is waiting by the time pump() looks for it.
    EXPECT_EQ(server.posts().size(), outcome.attempts);
    pump();
    EXPECT_EQ(numberReceived(), outcome.number);
    EXPECT_EQ(isErrorShown(), outcome.showsError);
}

// Has to stay above the table, which is built from it before main starts.
const std::string kGood = replyCarrying(7);
// Only a transfer that breaks is tried again. A reply that arrives complete but cannot be used, or
// comes with status 500, ends after one attempt. "Truncated" is of that kind: its last two bytes
// are missing, but the HTTP body is whole. "AtTheSizeLimit" is padded to exactly kMaxReplyBytes,
// and "Oversized" exceeds that by the size of kGood. In "BrokenOnceThenWhole" the cut reply
// carries 1 and the whole one 7, so a 7 shows that the second was used.
const Outcome kOutcomes[] = {
    {"Whole", {{kGood}}, 1, 7, false},
    {"BytesAfterTheMap", {{kGood + "junk"}}, 1, 7, false},
    {"AtTheSizeLimit", {{kGood + std::string(ZZCurl::kMaxReplyBytes - kGood.size(), ' ')}}, 1, 7, false},
    {"Oversized", {{kGood + std::string(ZZCurl::kMaxReplyBytes, ' ')}}, 1, kUntouched, true},
    {"Empty", {{""}}, 1, kUntouched, true},
    {"Truncated", {{kGood.substr(0, kGood.size() - 2)}}, 1, kUntouched, true},
    {"ForgedLength", {{"\xdd\xff\xff\xff\xff"}}, 1, kUntouched, true},
    {"KeyIsNotText", {{"\x81\x01\x02"}}, 1, kUntouched, true},
    {"ServerErrorWithoutPage", {{"", 500}}, 1, kUntouched, true},
    {"ServerErrorPageIsNoMap", {{"<html>", 500}}, 1, kUntouched, false},
    {"BrokenOnceThenWhole", {{replyCarrying(1), 200, true}, {kGood}}, 2, 7, false},
    {"BrokenEveryTime", {{kGood, 200, true}}, ZZCurl::kAttempts, kUntouched, true},
};
INSTANTIATE_TEST_SUITE_P(Replies, TransportOutcome, testing::ValuesIn(kOutcomes),
                         [](const auto& test) { return test.param.name; });

TEST(Transport, ARefusedConnectionIsTriedFourTimesAndGivesNoReply) {
    appConfig().gameServerUrl = "http://127.0.0.1:1";
    post();
    // There is one pause fewer than there are attempts. A refusal takes almost no time itself, so
    // the game seconds counted here are those pauses.
    EXPECT_GE(drainTransport(), (ZZCurl::kAttempts - 1) * ZZCurl::kSecondsBetweenAttempts);
    pump();
    EXPECT_FALSE(isErrorShown());
}

TEST(Transport, AStalledTransferTimesOutAndIsTriedAgain) {
    // The second post is answered with its own number, 1, so reading 1 proves that the reply came
    // from the retry.
    ScriptedServer server([&](int earlier) { return earlier == 0 ? kSilence : Answer{replyCarrying(earlier)}; });
    ZZCurl::sharedZZCurl()->setStallLimit(kShortStall);
    post();
    EXPECT_EQ(server.posts().size(), 2u);
    pump();
    EXPECT_EQ(numberReceived(), 1);
}

// Each stalled attempt ends at its limit, and the pauses between them are game time, so at the game's own limit all
// of them end before the game scene gives up waiting.
TEST(Transport, FourStalledAttemptsAndTheirPausesEndBeforeTheWatchdog) {
    // Checks the game's real limits at compile time, with an allowance for lateness on each
    // attempt. The run below uses the short limit, so that the test need not wait them out.
    static_assert(ZZCurl::kAttempts * (ZZCurl::kStallLimit + kLateness) +
                      (ZZCurl::kAttempts - 1) * std::chrono::seconds(ZZCurl::kSecondsBetweenAttempts) <
                  kWatchdog);
    ScriptedServer server([](int) { return kSilence; });
    ZZCurl::sharedZZCurl()->setStallLimit(kShortStall);
    const auto start = steady_clock::now();
    post();
    EXPECT_GE(drainTransport(), (ZZCurl::kAttempts - 1) * ZZCurl::kSecondsBetweenAttempts);
    // Real time, unlike the game seconds above. The pauses pass in a few milliseconds each, so the
    // bound covers the stalls and their lateness alone.
    EXPECT_LT(steady_clock::now() - start, ZZCurl::kAttempts * (kShortStall + kLateness));
    EXPECT_EQ(server.posts().size(), std::size_t{ZZCurl::kAttempts});
    pump();
    EXPECT_TRUE(isErrorShown());
}

TEST(Transport, AfterAnUnreadableReplyAllOthersAreDropped) {
    ScriptedServer server([](int earlier) { return Answer{earlier == 0 ? "" : kGood}; });
    post();
    post();
    drainTransport();
    pump();
    // The second pump would put 7 in the record if the good reply had outlived the empty one.
    pump();
    EXPECT_EQ(numberReceived(), kUntouched);
}

TEST(Transport, CarriesALargeBodyWhole) {
    ScriptedServer server;
    const std::string body = "req=" + std::string(100'000, 'x');
    post(body);
    // EXPECT_TRUE does not print its operands, so a failure does not dump 100,004 characters.
    EXPECT_TRUE(server.posts().at(0).body == body);
}

TEST(Transport, AFullRingLosesNothingAndRepliesComeOneAFrameInOrder) {
    constexpr int kRequests = ZZCurl::kRingSize + 2;
    // Declared before the server, whose handlers read it, so that it is destroyed after they have
    // ended.
    std::atomic<int> queued = 0;
    ScriptedServer server([&](int earlier) {
        // Holds the first reply back until the last request is about to find the ring full.
        while (queued < kRequests - 1) std::this_thread::yield();
        // Two posts are still to be made when the loop above lets go. The delay keeps the first
        // reply back while they meet the full ring.
        if (earlier == 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return Answer{replyCarrying(earlier)};
    });
    bool allHadRoom = true;
    for (int number = 0; number < kRequests; ++number) {
        // Raised before the post, so that the server's release does not depend on that post
        // returning.
        queued = number + 1;
        allHadRoom &= post(std::to_string(number));
    }
    EXPECT_FALSE(allHadRoom);

    const auto posts = server.posts();
    // Stops the test here on a wrong count, since the loop below indexes posts by request number.
    ASSERT_EQ(std::ssize(posts), kRequests);
    for (int number = 0; number < kRequests; ++number) {
        pump();
        ASSERT_EQ(posts[number].body, std::to_string(number));
        ASSERT_EQ(numberReceived(), number);
    }
}

TEST(Transport, UnpacksOnlyTheEntriesThatStayInTheirFolder) {
    namespace fs = std::filesystem;
    const fs::path folder = sandbox::home() + "unpacked";
    fs::create_directories(folder);
    zipFile archive = zipOpen((folder / "a.zip").c_str(), APPEND_STATUS_CREATE);
    // One entry belongs in the folder, one climbs out of it and one names an absolute path.
    for (const std::string& name :
         {std::string("sub/cat.png"), std::string("../outside"), sandbox::home() + "absolute"}) {
        zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
        zipWriteInFileInZip(archive, "meow", 4);
        zipCloseFileInZip(archive);
    }
    zipClose(archive, nullptr);

    // False because of the refused entries, although the good one is still unpacked, with .png
    // turned into .zam, and the archive is removed all the same.
    EXPECT_FALSE(ZZCurl::unzipZamResourceFile("a.zip", folder));
    EXPECT_EQ(fs::file_size(folder / "sub/cat.zam"), 4u);
    EXPECT_FALSE(fs::exists(sandbox::home() + "outside"));
    EXPECT_FALSE(fs::exists(sandbox::home() + "absolute"));
    EXPECT_FALSE(fs::exists(folder / "a.zip"));
}

// A download lands under its folder with the name asked for, whatever characters it holds; a name that would
// leave the folder, or none, or one too long, fetches nothing, and a refused download leaves no file behind.
TEST(Transport, ADownloadLandsInsideItsFolderOrNowhere) {
    namespace fs = std::filesystem;
    using Result = ZZCurl::DownloadResult;
    // Answers by order of arrival: the second request, for gone.bin, gets the 404. A fetch added
    // before it would shift that.
    ScriptedServer server([](int earlier) { return Answer{.body = "meow", .status = earlier == 1 ? 404 : 200}; });
    const std::string folder = sandbox::home() + "downloads";
    // Read after the server is made, since its constructor sets the address.
    const std::string base = appConfig().gameServerUrl + "/files/";
    ZZCurl& curl = *ZZCurl::sharedZZCurl();
    const auto fetch = [&](const std::string& file) {
        return curl.downloadDataFromWebToMobileMachine(base, file, folder, false, false);
    };
    EXPECT_EQ(fetch("sub/cat one.bin"), Result::Done);
    EXPECT_EQ(fetch("sub/gone.bin"), Result::Failed);
    EXPECT_EQ(fetch("../outside.bin"), Result::Failed);
    EXPECT_EQ(fetch("sub/"), Result::NoFile);
    EXPECT_EQ(fetch(std::string(476, 'a')), Result::NameTooLong);

    std::ifstream landed(folder + "/sub/cat one.bin");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(landed), {}), "meow");
    EXPECT_FALSE(fs::exists(folder + "/sub/gone.bin"));
    EXPECT_FALSE(fs::exists(sandbox::home() + "outside.bin"));
    const std::vector<ScriptedServer::Post> asked = server.posts();
    // Five fetches but two requests: the names that were turned down never reached the server.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].path, "/files/sub/cat one.bin");
}

struct Transferred {
    CURLcode result;
    steady_clock::duration length;
    std::string received;
};

// Runs one transfer on the calling thread, with no queue and no retries. The bytes received are
// returned even when it fails, so a test can check what came before a stall.
Transferred transfer(const std::string& url, milliseconds stallLimit, const std::atomic<bool>& isWanted) {
    CurlTransfer transfer(url, stallLimit, isWanted);
    transfer.post("req=");
    std::string received;
    const auto start = steady_clock::now();
    const CURLcode result = transfer.perform([&received](std::string_view bytes) {
        received += bytes;
        return true;
    });
    return {result, steady_clock::now() - start, received};
}

std::string eventUrl() { return appConfig().gameServerUrl + "/event.php"; }

const std::atomic<bool> kWanted = true;

class TransportStall : public testing::TestWithParam<Stall> {};

TEST_P(TransportStall, EndsAtItsLimit) {
    const StalledServer server(GetParam());
    const Transferred ended = transfer(server.url(), kShortStall, kWanted);
    EXPECT_EQ(ended.result, CURLE_OPERATION_TIMEDOUT);
    // Bounded on both sides: ending early would cut off a slow but live connection, and ending
    // late would use up the game scene's patience.
    EXPECT_GE(ended.length, kShortStall);
    EXPECT_LT(ended.length, kShortStall + kLateness);
    EXPECT_EQ(ended.received, server.bodyBeforeTheStall());
}

INSTANTIATE_TEST_SUITE_P(Stalls, TransportStall, testing::ValuesIn(kStalls),
                         [](const auto& test) { return test.param.name; });

TEST(Transport, ATrickleThatKeepsMovingIsLeftAlone) {
    const std::string body = "purrloft";
    // Eight bytes at a third of the limit each take about 2.7 times the limit in total. The
    // transfer survives only if the limit restarts whenever data arrives.
    const milliseconds pause = kShortStall / 3;
    ScriptedServer server([&](int) { return Answer{.body = body, .trickle = pause}; });
    const Transferred ended = transfer(eventUrl(), kShortStall, kWanted);
    EXPECT_EQ(ended.result, CURLE_OK);
    EXPECT_EQ(ended.received, body);
    EXPECT_GE(ended.length, pause * body.size());
}

TEST(Transport, AnAbandonedTransferEndsAtOnce) {
    ScriptedServer server([](int) { return kSilence; });
    // Declared before the thread that clears it. A jthread joins when it is destroyed, which
    // happens first, so the flag outlives its writer.
    std::atomic<bool> isWanted = true;
    const milliseconds wantedFor = 100ms;
    const std::jthread abandon([&] {
        std::this_thread::sleep_for(wantedFor);
        isWanted = false;
    });
    // Uses the game's full stall limit, so that the cleared flag, and not a timeout, is what ends
    // the silent transfer.
    const Transferred ended = transfer(eventUrl(), ZZCurl::kStallLimit, isWanted);
    EXPECT_EQ(ended.result, CURLE_ABORTED_BY_CALLBACK);
    EXPECT_LT(ended.length, wantedFor + kLateness);
}

}  // namespace
