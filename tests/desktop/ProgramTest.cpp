/*
 * Starts the built program as a child process in the sandbox's home and judges it by its exit
 * status, its output and the files it leaves. The runs go through runProgram, to which playJourney
 * hands a script that includes one of the journeys. The program's own home is the folder game
 * inside the sandbox's, while the script, the captured output and a failure's screenshot lie
 * beside that folder. Only the last test stays in this process: it builds a scene of its own and
 * resolves targets against it directly.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>

#include "desktop/script/Finger.h"
#include "desktop/script/Player.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "tests/support/Sandbox.h"

namespace desktop {
namespace {

using namespace engine;
using testing::HasSubstr;

struct Outcome {
    int status;
    std::string output;
};

// The script is written on each run, even when the options do not name it. The command first
// enters the sandbox's home, so relative names such as test.play and absent.key are looked for
// there.
Outcome runProgram(const std::string& options, const std::string& script) {
    writeFile(sandbox::home() + "test.play", script);
    // Without the two display variables a start that is not headless finds no window, which one of
    // the cases below expects. The options come after --home game, so that a case can give a
    // --home of its own. Errors join the normal output in one file, so a complaint is found
    // whichever stream it went to.
    const std::string command = "cd " + sandbox::home() + " && env -u DISPLAY -u WAYLAND_DISPLAY " +
                                sandbox::programDirectory() + "purrloft --home game " + options + " >output.txt 2>&1";
    const int status = std::system(command.c_str());
    // std::system gives a wait status, not the exit code: on Linux an exit with 2 comes back as
    // 512, from which WEXITSTATUS takes the 2.
    return {WEXITSTATUS(status), *readFile(sandbox::home() + "output.txt")};
}

TEST(Program, ABadStartGetsOneSentenceAndAFailure) {
    const std::string play = "--headless --script test.play";
    // In the rows with a script, the number after test.play counts blank lines too: dance stands
    // on the third line, after an empty one. The last row's script includes itself.
    const struct {
        std::string options, script, complaint;
    } kCases[] = {
        {"--colour", "", "--colour"},
        {"--login nobody", "", "nobody"},
        {"--server ftp://x", "", "not an http"},
        {"--store-key absent.key", "", "absent.key"},
        {"--headless", "", "--script"},
        {"", "", "no window"},
        {play + " --home /proc/nowhere", "", "cannot write to the home /proc/nowhere"},
        {"--headless --script absent.play", "", "cannot read the script absent.play"},
        {play, "wait 1\n\ndance # now", "test.play:3: there is no command dance"},
        {play, "wait soon", "test.play:1: the time must be a number"},
        {play, "tap 1 2 3", "too long"},
        {play, "tap \"確認", "a quote is not closed"},
        {play, "include test.play", "circle"},
    };
    for (const auto& [options, script, complaint] : kCases) {
        const Outcome outcome = runProgram(options, script);
        EXPECT_EQ(outcome.status, 2) << options << script;
        EXPECT_THAT(outcome.output, HasSubstr(complaint));
        // One line break in the whole output means that the complaint ends its line and that
        // nothing else, such as a usage text, was printed with it.
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

namespace fs = std::filesystem;

// The include needs the full path into the source tree, since the program runs in the sandbox's
// home.
Outcome playJourney(const std::string& options, const std::string& journey) {
    return runProgram("--headless --script test.play " + options,
                      "include " + sandbox::sourceDirectory() + "tests/journeys/" + journey + ".play\n");
}

// The mask leaves the nine read, write and execute bits, so a set-group-ID bit that a folder
// inherits does not spoil the comparisons for equality.
fs::perms modeOf(const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; }

// A new home holds the guest's key to the account and the server's database: nobody else may look in.
TEST(Program, OnlyItsOwnerReadsANewHome) {
    const Outcome outcome = playJourney("", "first-run");
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const fs::path home = sandbox::home() + "game";
    for (const fs::path& folder : {home, home / "files", home / "server"})
        EXPECT_EQ(modeOf(folder), fs::perms::owner_all) << folder;
    for (const fs::path& file :
         {home / "files/SocialId.xml", home / "server/server.db", home / "server/store-signing.key"})
        EXPECT_EQ(modeOf(file), fs::perms::owner_read | fs::perms::owner_write) << file;
}

// What a run touched names it among the journeys that a change concerns.
TEST(Program, LeavesATrailThatNamesItForWhatItTouched) {
    ::setenv("PURRLOFT_TRAIL", (sandbox::home() + "trails/first-run.txt").c_str(), 1);
    // The child inherits the variable through the shell. It is unset before the assertion, because
    // a failed ASSERT leaves the test at once and the variable would stay set for later runs.
    const Outcome outcome = playJourney("", "first-run");
    ::unsetenv("PURRLOFT_TRAIL");
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    // The question goes into the command unquoted, so the shell splits it: "mode addaccount"
    // reaches the tool as two arguments.
    const auto touching = [](const std::string& question) {
        const std::string command = sandbox::sourceDirectory() + "tools/touching " + sandbox::home() + " " + question +
                                    " >" + sandbox::home() + "touching.txt";
        // EXPECT, as an ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ(std::system(command.c_str()), 0) << question;
        return *readFile(sandbox::home() + "touching.txt");
    };
    for (const char* question :
         {"mode addaccount", "popup 65", "text 請輸入暱稱", "picture Intro/", "row ShopItems 5003"})
        EXPECT_EQ(touching(question), "first-run\n") << question;
    // No match is an empty answer, not a failure: the tool still has to exit with 0.
    EXPECT_EQ(touching("mode itemdp"), "");
    EXPECT_EQ(touching("popup 9 mode chknickname"), "first-run\n");
}

// A platform login's id is kept on the device: only its owner reads it, and it is no easier to guess than a guest's.
TEST(Program, OnlyItsOwnerReadsThePlatformLoginAndItIsLong) {
    const Outcome outcome = playJourney("--login kakao", "login-kakao");
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const fs::path login = sandbox::home() + "game/device/kakao-user";
    EXPECT_EQ(modeOf(login), fs::perms::owner_read | fs::perms::owner_write);
    // The expression must match the whole file, so even a line break after the digits would fail.
    // Eighteen digits from 1 to 9 allow about 1.5e17 ids.
    EXPECT_THAT(*readFile(login), testing::MatchesRegex("[1-9]{18}"));
}

TEST(Program, AFailingLineIsReportedWithAScreenshotEvenAfterARestart) {
    const Outcome outcome =
        runProgram("--headless --script test.play", "until scene logo\nrestart 60\nexpect scene game\n");
    // A script that fails while it plays ends with 1, unlike the 2 of a start or script that is
    // refused.
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output, HasSubstr("test.play:3: expect scene game"));
    EXPECT_THAT(outcome.output, HasSubstr("test-failed.png"));
    EXPECT_TRUE(Image::load(sandbox::home() + "test-failed.png"));
}

// The lucky cat is the eighth decoration, three screens along the list: a tap by its name swipes the list to it.
TEST(Script, FindsACardByItsNameWhereverTheListPutsIt) {
    const Outcome outcome = runProgram("--headless --script test.play",
                                       "include " + sandbox::sourceDirectory() +
                                           "tests/journeys/parts/well-off.play\n"
                                           "tap btn_menu\ntap btn_main_shop_furniture\ntap \"裝飾家具\"\n"
                                           "drag \"擺飾\" to 53 117\ntap \"招財貓\"\nuntil sees btn_redesign_ok\n");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
}

TEST(Script, AimsAtWhatIsVisibleAndTapsItThroughTheDispatcher) {
    struct Button : Layer {
        int taps = 0;
        // Returning true claims the touch, and only a claimed touch brings ccTouchEnded, so a tap
        // counts for the button under it.
        bool ccTouchBegan(const Touch& touch) override { return worldBox().contains(touch.location); }
        void ccTouchEnded(const Touch&) override { ++taps; }
    };
    Scene* scene = sandbox::showScene();
    std::vector<Button*> buttons;
    for (const char* text : {"確認", "確認購買", "取消"}) {
        Button* button = buttons.emplace_back(make<Button>());
        button->setName("btn");
        button->setContentSize({80, 30});
        // The button is already in the list, so size() starts at 1: the three stand at x 100, 200
        // and 300, and at 80 wide they do not overlap.
        button->setPosition({100 * buttons.size(), 50});
        auto* label = make<Label>(text, "sans", 12);
        label->setPosition({40, 15});
        button->addChild(label);
        scene->addChild(button);
        touchDispatcher().addTargetedDelegate(button, 0, true);
    }
    buttons[2]->setVisible(false);

    // Parsing gives a function that looks for the target when called. It is called at once, while
    // the words it was parsed from still exist.
    const auto aim = [](std::vector<Word> line) {
        Words words(line);
        return parseTarget(words)();
    };
    sandbox::tap(*aim({{"確認", true}}));
    sandbox::tap(*aim({{"btn"}, {"number"}, {"1"}}));
    sandbox::tap(*aim({{"btn"}}));
    // The quoted text picks the button that says just 確認, not the longer 確認購買. Numbers count from
    // 0, so number 1 is the second btn, and btn alone is the first: two taps and one.
    EXPECT_EQ(buttons[0]->taps, 2);
    EXPECT_EQ(buttons[1]->taps, 1);
    // The third button is still in the scene with its label, but hidden, so there is no point to
    // aim at.
    EXPECT_FALSE(aim({{"取消", true}}));
}

}  // namespace
}  // namespace desktop
