/*
 * Exercises what the engine keeps on disk or reads from it: files looked up through several roots,
 * entries of a zip package, settings, sealed credentials and sounds. The tests write real files
 * under the sandbox's directories and read them back through the engine's classes. Several prepare
 * a damaged or absent file to see the failure reported as a plain false, zero or empty result. The
 * settings test goes further and kills a process in the middle of its work.
 */
#include <gmock/gmock.h>

#include <minizip/zip.h>

#include <csignal>
#include <cstring>
#include <filesystem>

#include "engine/Audio.h"
#include "engine/Credentials.h"
#include "engine/Files.h"
#include "engine/Settings.h"
#include "tests/support/Sandbox.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr char kPackaged[] = "CH_UI_Resources/Image_Common/btn_ok.png";
constexpr char kMusic[] = "Resources/CH_UI_Resources/Sound/bg.mp3";

TEST(Files, LooksInDataThenThePackageThenTheFilesDirectory) {
    const std::string& root = files().filesDirectory();
    writeFile(root + kPackaged, "loose");
    // The loose copy already exists under the same name, so finding PNG in the bytes shows that
    // the package's copy won over it.
    EXPECT_THAT(files().read(kPackaged), testing::Optional(testing::HasSubstr("PNG")));
    writeFile(root + "data/" + kPackaged, "patched");
    EXPECT_EQ(files().read(kPackaged), "patched");
    writeFile(root + "only.txt", "loose");
    EXPECT_EQ(files().read("only.txt"), "loose");

    writeFile(sandbox::home() + "secret.txt", "outside");
    EXPECT_FALSE(files().exists("../secret.txt"));
    EXPECT_FALSE(files().exists("data/../../secret.txt"));
}

// An archive of two entries, after some bytes of something else, as a self-extracting one has.
std::string makePackage(const std::string& path, const char* comment, std::size_t bytesBefore) {
    // The entries sit under assets/Resources/ and assets/, yet the test below asks for them by
    // their bare names, so a lookup has to cover both prefixes.
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, text] :
         {std::pair{"assets/Resources/first.txt", "first"}, {"assets/second.txt", "second"}}) {
        zipOpenNewFileInZip(zip, name, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION);
        zipWriteInFileInZip(zip, text, static_cast<unsigned>(std::strlen(text)));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, comment);
    // Read back only after zipClose, which writes the directory at the archive's end.
    const std::string archive = *readFile(path);
    // The offsets inside the archive were written for one that starts at byte 0. With 1000 bytes
    // in front each entry lies 1000 further on, and the reader has to allow for that shift.
    writeFile(path, std::string(bytesBefore, 'x') + archive);
    return path;
}

TEST(Files, FindEveryEntryOfAPackageWhateverSurroundsIt) {
    const struct {
        const char* comment;
        std::size_t bytesBefore;
    } packages[] = {{nullptr, 0}, {"a comment after the directory", 0}, {nullptr, 1000}, {"both", 70000}};
    for (const auto& [comment, bytesBefore] : packages) {
        // A fresh object for each package, so that no entry found in an earlier one can answer.
        Files package;
        package.setFilesDirectory(sandbox::home() + "nothing");
        ASSERT_TRUE(package.setPackage(makePackage(sandbox::home() + "package.zip", comment, bytesBefore)));
        EXPECT_EQ(package.read("first.txt"), "first") << bytesBefore;
        EXPECT_EQ(package.read("second.txt"), "second") << bytesBefore;
        EXPECT_FALSE(package.exists("third.txt"));
    }
    Files none;
    EXPECT_FALSE(none.setPackage(sandbox::home() + "absent.zip"));
    // Long enough to be searched, but with no zip signature in it.
    writeFile(sandbox::home() + "damaged.zip", std::string(5000, 'P'));
    EXPECT_FALSE(none.setPackage(sandbox::home() + "damaged.zip"));
}

// A name from a table or a reply is kept to its root: no leading slash, no ".." step anywhere, no zero byte.
TEST(Files, ANameStaysInsideItsRootOnlyWithoutAStepUpOrAStartAtTheTop) {
    using namespace std::string_view_literals;
    // The sv suffix on the last cases keeps the length of the literal. As a plain C string "a\0b"
    // would end at the zero, arrive as "a" and count as inside. A backslash is no separator here,
    // so "..\a" is an ordinary name.
    const std::pair<std::string_view, bool> kCases[] = {
        {"", true},      {"a", true},     {"a/b.png", true}, {"a//b", true},     {"a/", true},     {"./a", true},
        {"...", true},   {"..a/b", true}, {"a/b..", true},   {"a/.../b", true},  {"..\\a", true},  {"..", false},
        {"../a", false}, {"a/..", false}, {"a/../b", false}, {"a//../b", false}, {"a/../", false}, {"/a", false},
        {"//a", false},  {"/", false},    {"a\0b"sv, false}, {"a/b\0"sv, false},
    };
    for (const auto& [name, inside] : kCases) EXPECT_EQ(staysInside(name), inside) << name;
}

TEST(Settings, ReachTheDiskUnaskedAndAKillLeavesAWholeFile) {
    // The victim is a new process, since a bare fork can inherit a lock that another thread holds.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style runs the binary again for the child, which passes through this line
    // too. The final 0 keeps a value already set, so the child inherits the parent's path and both
    // work on the same file, even if their sandbox homes differ.
    setenv("KILLED_SETTINGS", (sandbox::home() + "killed.xml").c_str(), 0);
    const std::string path = std::getenv("KILLED_SETTINGS");
    // Markup characters, a line break, text outside ASCII and spaces at both ends: each can be
    // lost in XML if it is not escaped or is trimmed.
    const std::string awkward = " <a b=\"&\">\n貓 ";
    const auto writeUntilKilled = [&] {
        // SIGKILL runs no destructors or exit handlers, so nothing after it could clear this
        // directory.
        fs::remove_all(sandbox::home());
        Settings busy;
        busy.open(path);
        busy.setInt("count", 1);
        busy.setString("text", awkward);
        // Nothing here asks for a save. The loop changes values until the file appears by itself,
        // and the kill follows at once, when a file written in place could still be half done.
        for (int i = 2; !fs::exists(path); ++i) busy.setInt("count", i);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(writeUntilKilled(), testing::KilledBySignal(SIGKILL), "");

    Settings reopened;
    reopened.open(path);
    EXPECT_EQ(reopened.getString("text"), awkward);
    // How many changes reached the file depends on timing, so only a positive count can be
    // expected.
    EXPECT_GT(reopened.getInt("count"), 0);
    EXPECT_TRUE(reopened.getBool("absent", true));
}

TEST(Credentials, AreSealedForTheirOwnerAndThisInstall) {
    const std::string folder = sandbox::home() + "vault";
    Credentials vault;
    vault.open(folder);
    ASSERT_TRUE(vault.set("../token", "open sesame"));
    EXPECT_EQ(vault.get("../token"), "open sesame");
    for (const auto& file : fs::directory_iterator(folder)) {
        // An exact comparison: a permission for group or others would fail it. It covers every
        // file in the folder, the install key included.
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_THAT(*readFile(file.path()), testing::Not(testing::HasSubstr("sesame")));
    }

    // With the key file gone the open vault can still store a new value, but what was sealed
    // before counts as absent.
    fs::remove(folder + "/install.key");
    ASSERT_TRUE(vault.set("other", "x"));
    EXPECT_FALSE(vault.has("../token"));
    vault.remove("other");
    EXPECT_FALSE(vault.has("other"));
}

TEST(Audio, PlaysBakedSoundsAndIsSilentWithoutADevice) {
    Audio player;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(player.open());
    EXPECT_EQ(player.playEffect(kMusic), 0u);

    // SDL's dummy driver opens without hardware. The same player is opened again, so a failed open
    // must leave it usable.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(player.open());
    EXPECT_NE(player.playEffect(kMusic), 0u);
    writeFile(files().filesDirectory() + "damaged.mp3", "not a sound");
    EXPECT_EQ(player.playEffect("damaged.mp3"), 0u);
    EXPECT_EQ(player.playEffect("absent.mp3"), 0u);
    player.playMusic(kMusic, true);
    EXPECT_TRUE(player.isMusicPlaying());
    // A track that cannot be played still ends the one before it, rather than leaving that one
    // running.
    player.playMusic("damaged.mp3", true);
    EXPECT_FALSE(player.isMusicPlaying());
}

// Without a device a missing effect is noticed, and one found is not looked for again, as a loaded one is not read
// again, until it is unloaded.
TEST(Audio, InSilenceNoticesAMissingEffectAndKeepsOneFoundAsOneLoadedIsKept) {
    Audio player;
    // The final 1 overwrites the variable, which the test before leaves at "dummy" when both run
    // in one process.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ASSERT_FALSE(player.open());
    const std::string path = files().filesDirectory() + "silent.mp3";
    writeFile(path, "a sound");
    EXPECT_EQ(player.playEffect("silent.mp3"), 0u);
    fs::remove(path);
    // Every call in silence returns 0, so the result cannot tell found from missing. The list of
    // missing files is what shows whether the disk was looked at again.
    EXPECT_EQ(player.playEffect("silent.mp3"), 0u);
    EXPECT_FALSE(files().missing().contains("silent.mp3")) << "found once";
    player.unloadEffect("silent.mp3");
    EXPECT_EQ(player.playEffect("silent.mp3"), 0u);
    EXPECT_TRUE(files().missing().contains("silent.mp3")) << "looked for again once unloaded";
}

}  // namespace
}  // namespace engine
