#include "game/app/Http.h"
#include "game/core/AppConfig.h"
#include "game/core/PromotionImgDownWoker.h"
#include "game/core/ZamUtility.h"
#include "tests/support/ScriptedServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <thread>

namespace {

// A picture larger than any button is dropped whole, and leaves no draft behind.
TEST(Promotion, APictureTooLargeForAButtonIsNotKept) {
    httplib::Server pictures;
    const std::string small(100, 'p'), large(3 * 1024 * 1024, 'p');
    pictures.Get("/small.png", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(small, "image/png");
    });
    // Sent without a length, so that only what arrives can show how large it is.
    pictures.Get("/large.png", [&](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("image/png", [&](std::size_t offset, httplib::DataSink& sink) {
            sink.write(large.data() + offset, std::min<std::size_t>(64 * 1024, large.size() - offset));
            if (offset + 64 * 1024 >= large.size()) sink.done();
            return true;
        });
    });
    const int port = pictures.bind_to_any_port("127.0.0.1");
    std::jthread serving([&] { pictures.listen_after_bind(); });
    while (!pictures.is_running()) std::this_thread::yield();

    const std::string folder = PATH_ANDROID_RESOURCE() + "cache/XPR/";
    const auto fetch = [&](const std::string& name) {
        PromotionImgDownWoker worker("http://127.0.0.1:" + std::to_string(port) + name);
        worker.run();
        worker.end();
        return PromotionImgDownWoker::sButtonImgPath;
    };
    EXPECT_EQ(fetch("/small.png"), folder + "promotion.png");
    EXPECT_EQ(std::filesystem::file_size(folder + "promotion.png"), small.size());
    EXPECT_EQ(fetch("/large.png"), "");
    EXPECT_FALSE(std::filesystem::exists(folder + "temp.tmp"));
    pictures.stop();
}

// A server that takes the request and never answers holds the worker only for the stall limit, and shows no button.
TEST(Promotion, AStalledPictureIsGivenUpOnAtTheStallLimit) {
    http::setStallLimit(kShortStall);
    const ScriptedServer server([](int) { return kSilence; });
    PromotionImgDownWoker worker(appConfig().gameServerUrl + "/promotion.png");
    const auto start = std::chrono::steady_clock::now();
    worker.run();
    worker.end();
    EXPECT_LT(std::chrono::steady_clock::now() - start, kShortStall + kLateness);
    EXPECT_EQ(PromotionImgDownWoker::sButtonImgPath, "");
}

}  // namespace
