#include <gtest/gtest.h>
#include <httplib.h>
#include <json/reader.h>

#include <filesystem>
#include <fstream>

#include "server/Server.h"
#include "server/core/PlatformService.h"
#include "tests/support/Sandbox.h"

namespace {

namespace fs = std::filesystem;

fs::perms modeOf(const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; }

void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

TEST(AtRest, OnlyTheOwnerReadsTheServersFolderAndDatabase) {
    const fs::path home = sandbox::home() + "private";
    { const server::Server server({.home = home, .content = sandbox::contentDirectory()}); }
    EXPECT_EQ(modeOf(home), fs::perms::owner_all);
    EXPECT_EQ(modeOf(home / "server.db"), fs::perms::owner_read | fs::perms::owner_write);

    // One from before keeps its folder, but not a readable database.
    fs::permissions(home / "server.db", fs::perms::all);
    const server::Server again({.home = home, .content = sandbox::contentDirectory()});
    EXPECT_EQ(modeOf(home / "server.db"), fs::perms::owner_read | fs::perms::owner_write);
    for (const char* log : {"server.db-wal", "server.db-shm"}) {
        if (fs::exists(home / log)) EXPECT_EQ(modeOf(home / log), fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST(AtRest, TheContentServerServesNothingFromOutsideItsFolder) {
    const fs::path content = sandbox::home() + "content";
    writeText(content / "public/inside.txt", "inside");
    writeText(sandbox::home() + "secret.txt", "secret");
    fs::create_directories(content / "public/deeper");
    fs::create_symlink(sandbox::home() + "secret.txt", content / "public/outside.txt");
    fs::create_directory_symlink(sandbox::home(), content / "public/deeper/home");
    fs::create_symlink("../inside.txt", content / "public/deeper/alias.txt");
    const server::Server server({.home = sandbox::home() + "server", .content = content});

    httplib::Client client(server.url());
    const auto statusOf = [&](const std::string& path) {
        const auto response = client.Get("/content" + path);
        return response ? response->status : 0;
    };
    EXPECT_EQ(statusOf("/outside.txt"), 404);
    EXPECT_EQ(statusOf("/deeper/home/secret.txt"), 404);
    EXPECT_EQ(statusOf("/inside.txt"), 200);
    EXPECT_EQ(statusOf("/deeper/alias.txt"), 200);
}

TEST(AtRest, ThePlatformsRepliesAreJson) {
    server::PlatformService platform;
    platform.setLaunchingState(3);
    const std::string check = R"({"mode":"cchkservice","data":[")" + std::string(32, 'A') + R"(","Z002","1.0.0"]})";
    for (const std::string& request : {check, std::string("nonsense")}) {
        Json::Value reply;
        EXPECT_TRUE(Json::Reader().parse(platform.answer(request), reply)) << platform.answer(request);
        EXPECT_TRUE(reply.isObject());
    }
}

}  // namespace
