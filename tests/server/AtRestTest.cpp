#include <gtest/gtest.h>
#include <httplib.h>
#include <json/reader.h>
#include <minizip/unzip.h>

#include <filesystem>
#include <fstream>
#include <latch>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "server/Server.h"
#include "server/StoreKeys.h"
#include "server/core/PlatformService.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ServerClient.h"

namespace {

namespace fs = std::filesystem;

fs::perms modeOf(const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; }

void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// The entry of an archive, or nothing when it has none of that name.
std::optional<std::string> unzipped(const fs::path& archive, const std::string& entry) {
    const std::unique_ptr<void, int (*)(unzFile)> zip(unzOpen(archive.c_str()), &unzClose);
    unz_file_info info{};
    if (!zip || unzLocateFile(zip.get(), entry.c_str(), 1) != UNZ_OK ||
        unzGetCurrentFileInfo(zip.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        unzOpenCurrentFile(zip.get()) != UNZ_OK)
        return std::nullopt;
    std::string bytes(info.uncompressed_size, '\0');
    unzReadCurrentFile(zip.get(), bytes.data(), static_cast<unsigned>(bytes.size()));
    return bytes;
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

// The store's signing key is for the store alone. The pair is made once, and a verifying key that is no key is none:
// the server then settles nothing, rather than trust a new one.
TEST(AtRest, TheStoresKeyPairIsMadeOnceAndOnlyTheOwnerReadsItsSigningHalf) {
    namespace store = server::store;
    const fs::path home = sandbox::home() + "keys";
    { const server::Server server({.home = home, .content = sandbox::contentDirectory()}); }
    EXPECT_EQ(modeOf(home), fs::perms::owner_all);
    EXPECT_EQ(modeOf(home / store::kSigningKeyFile), fs::perms::owner_read | fs::perms::owner_write);
    const std::string signing = store::readKey(home / store::kSigningKeyFile);
    const std::string verifying = store::readKey(home / store::kVerifyingKeyFile);
    EXPECT_TRUE(store::isSigned(verifying, "1234", "item", store::sign(signing, "1234", "item")));

    { const server::Server again({.home = home, .content = sandbox::contentDirectory()}); }
    EXPECT_EQ(store::readKey(home / store::kSigningKeyFile), signing);
    EXPECT_EQ(store::verifyingKeyIn(home), verifying);
    writeText(home / store::kVerifyingKeyFile, verifying.substr(1));
    EXPECT_EQ(store::verifyingKeyIn(home), "");
    EXPECT_EQ(store::readKey(home / store::kSigningKeyFile), signing);
}

// Servers started at once on one new home all start, and make one pair of keys between them. Each making its own,
// a start could fail on another's half-written key, and the halves that stayed could be of different pairs, so that
// no purchase would ever be granted there; and a start could fail as another switched the new database to its log.
TEST(AtRest, ServersStartingAtOnceOnANewHomeAllStartAndShareOnePair) {
    namespace store = server::store;
    constexpr int kHomes = 6, kServers = 4;
    for (int round = 0; round < kHomes; ++round) {
        const fs::path home = sandbox::home() + "together-" + std::to_string(round);
        std::latch ready(kServers);
        std::vector<std::string> keys(kServers);
        std::vector<std::jthread> servers;
        for (std::string& key : keys) {
            servers.emplace_back([&] {
                ready.arrive_and_wait();
                try {
                    const server::Server server({.home = home, .content = sandbox::contentDirectory()});
                    key = store::verifyingKeyIn(home);
                } catch (const std::exception& error) {
                    key = error.what();
                }
            });
        }
        servers.clear();
        const std::string signature = store::sign(store::readKey(home / store::kSigningKeyFile), "1234", "item");
        for (const std::string& key : keys) {
            EXPECT_EQ(key, keys.front()) << home;
            EXPECT_TRUE(store::isSigned(key, "1234", "item", signature)) << home << ": " << key;
        }
    }
}

// A link where a saved file belongs would have the server write, or open up, a file elsewhere.
TEST(AtRest, NoSavedFileIsReachedThroughALink) {
    const fs::path victim = sandbox::home() + "victim.txt";
    for (const char* file : {"server.db", "server.db-wal", "server.db-shm"}) {
        writeText(victim, "mine");
        fs::permissions(victim, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        const fs::path home = sandbox::home() + "linked-" + file;
        fs::create_directories(home);
        fs::create_symlink(victim, home / file);
        EXPECT_THROW(server::Server({.home = home, .content = sandbox::contentDirectory()}), std::runtime_error)
            << file;
        EXPECT_EQ(std::ifstream(victim).rdbuf()->sgetc(), 'm') << file;
        EXPECT_EQ(fs::file_size(victim), 4u) << file;
        EXPECT_EQ(modeOf(victim), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read) << file;
    }
    // A folder on the way may be a link: it is the owner's choice where the home lies.
    fs::create_directories(sandbox::home() + "real");
    fs::create_directory_symlink(sandbox::home() + "real", sandbox::home() + "chosen");
    EXPECT_NO_THROW(
        server::Server({.home = sandbox::home() + "chosen/server", .content = sandbox::contentDirectory()}));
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
    EXPECT_EQ(statusOf("/%2e%2e/%2e%2e/secret.txt"), 404);
    EXPECT_EQ(statusOf("/inside.txt%00/../../secret.txt"), 404);
    EXPECT_EQ(statusOf("/inside.txt"), 200);
    EXPECT_EQ(statusOf("/deeper/alias.txt"), 200);
}

// The codes of the coupons and serials are handed out to some players only: none reads them from the content server,
// nor from the app, which every player has.
TEST(AtRest, NoPlayerReadsTheGiftCodes) {
    constexpr const char* kGifts = "serverGift.plist";
    const fs::path content = sandbox::contentDirectory();
    const server::Server server({.home = sandbox::home() + "server", .content = content});
    httplib::Client client(server.url());
    const auto served = client.Get(std::string("/content/patch_new/Plist/") + kGifts);
    EXPECT_EQ(served ? served->status : 0, 404);
    const std::optional<std::string> list = unzipped(content / "public/patch/downloadlist.zip", "downloadlist.txt");
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->find(kGifts), std::string::npos);
    EXPECT_FALSE(unzipped(content / "package.zip", std::string("assets/Resources/Plist/") + kGifts));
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

class SessionsAtRest : public testing::Test, protected sandbox::ServerClient {
protected:
    static std::vector<std::string> storedKeys() {
        server::Database db(sandbox::home() + "server/server.db");
        std::vector<std::string> keys;
        for (const server::Row& session : db.rows("SELECT key FROM sessions ORDER BY id")) {
            keys.push_back(session.text("key"));
        }
        return keys;
    }
    static std::vector<std::string> digestsOf(const std::vector<sandbox::Login>& logins) {
        std::vector<std::string> digests;
        for (const sandbox::Login& login : logins) digests.push_back(server::sha256Text(login.sessionKey));
        return digests;
    }
};

TEST_F(SessionsAtRest, TheDatabaseKeepsOnlyTheDigestOfAKey) {
    EXPECT_EQ(server::sha256Text("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    const sandbox::Login first = signUp("Mimi");
    const sandbox::Login second = logIn(first.socialId);
    EXPECT_EQ(storedKeys(), digestsOf({first, second}));
    EXPECT_EQ(sandbox::codeOf(ask(second, "giftlist")), server::RetCode::Ok);
    EXPECT_EQ(sandbox::codeOf(ask(first, "giftlist")), server::RetCode::DuplicateLogin);

    // Neither what the file holds nor a key one digit off acts as the player.
    std::string altered = second.sessionKey;
    altered.back() = altered.back() == '0' ? '1' : '0';
    for (const std::string& key : {storedKeys().back(), altered}) {
        EXPECT_EQ(sandbox::codeOf(send("giftlist", server::list(second.id), key)), server::RetCode::NoSession) << key;
    }
}

TEST_F(SessionsAtRest, ADeviceLoggedInBeforeKeysWereDigestedStaysLoggedIn) {
    const sandbox::Login first = signUp("Mimi");
    const sandbox::Login second = logIn(first.socialId);
    const sandbox::Login other = signUp("Coco");
    {
        // As a server from before wrote them.
        server::Database db(sandbox::home() + "server/server.db");
        for (const sandbox::Login& login : {first, second, other}) {
            db.run("UPDATE sessions SET key = ? WHERE key = ?", login.sessionKey, server::sha256Text(login.sessionKey));
        }
    }
    const server::Options options{.home = sandbox::home() + "server", .content = sandbox::contentDirectory()};
    server::GameService upgraded(options);
    EXPECT_EQ(storedKeys(), digestsOf({first, second, other}));
    const auto codeFor = [&upgraded](const sandbox::Login& login) {
        return sandbox::codeOf(upgraded.reply(request("giftlist", server::list(login.id), login.sessionKey)));
    };
    EXPECT_EQ(codeFor(second), server::RetCode::Ok);
    EXPECT_EQ(codeFor(other), server::RetCode::Ok);
    EXPECT_EQ(codeFor(first), server::RetCode::DuplicateLogin);

    // A digest is not taken for a key the next time.
    { const server::GameService again(options); }
    EXPECT_EQ(storedKeys(), digestsOf({first, second, other}));
}

}  // namespace
