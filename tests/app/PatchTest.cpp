/*
 * Tests the patch from the server's texts to the files on the device. Plain tests cover the
 * parsers, the content folder and the limits on archives; PatchTest runs real patches from the
 * title against the local content server, whose answers a test replaces to provoke a failure. Once
 * startPlaying has brought a patch to its end, tests can ask for single files on demand.
 * UnpackTest covers the step before the title, where resources are taken out of the app's own
 * package. Results are judged by the title's state, the files on disk and the requests that the
 * server saw.
 */
#include <minizip/zip.h>

#include "game/app/patch/PatchFiles.h"
#include "game/app/patch/UnzipUtil.h"
#include "game/app/patch/ZipReader.h"
#include "game/app/title/UnzipApkScene.h"
#include "game/data/player/QmSocialUserData.h"
#include "tests/app/AppTest.h"
#include "tools/bake/Files.h"

using testing::ElementsAre;
using testing::Key;

namespace {

constexpr const char* kListArchive = "/patch/downloadlist.zip";

class PatchTest : public AppTest {
protected:
    static cPatchManager* patcher() { return cPatchManager::GetInstance(); }

    // The state in which a patch run leaves the title.
    static eMENU_UI patch() {
        // The states from eMENU_UI_PATCH_DONE upward end the wait. If none is reached within a
        // minute of game time, the state at that moment is returned, and the caller's expectation
        // fails.
        title()->ShowUI(eMENU_UI_VERSION_CHECK);
        runUntil([] { return title()->uiState() >= eMENU_UI_PATCH_DONE; });
        return title()->uiState();
    }

    // Patches, and goes on as if the map had loaded.
    static void startPlaying() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(patch(), eMENU_UI_PATCH_DONE);
        sandbox::showScene();
        patcher()->changeState(ePatchState_Download_SyncData);
    }

    // Replaces the archive that the patch downloads with one holding just this text, in the entry
    // that the patch looks for.
    void serveList(const std::string& list) {
        m_server.content().replace(kListArchive, bake::zipOf({{"downloadlist.txt", list}}));
    }
};

TEST(PatchFiles, ReadsTheServersTexts) {
    // The first field of a line counts, however long it is. The blank line is skipped, and "lost"
    // is dropped because no line end follows it, as in a text that was cut short.
    EXPECT_THAT(patch::firstFields("1\tnote\r\n" + std::string(2000, 'x') + "\n\r\nlost"),
                ElementsAre("1", std::string(2000, 'x')));

    // The first two lines name the same file, /A/x, with or without the slash; the first wins, and
    // its 0x10 is read as 16. Dropped are the path that climbs out, the folder without a leading
    // slash, the line of two fields and the last line, which has no end.
    const auto list = patch::parseDownloadList(
        "/A/\tx\t0x10\n/A\t/x\t7\n/A/../../\tout\t1\nB/\ty\t1\n/C/\tz\t9\nshort\t1\n/D/\tw\t1");
    EXPECT_THAT(list, ElementsAre(Key("/A/x"), Key("/C/z")));
    EXPECT_EQ(list.at("/A/x").crc, 16u);
}

TEST(PatchFiles, TheContentServerHasEverySoundAndRequiredTable) {
    EXPECT_EQ(patch::sounds().names.size(), 104u);
    EXPECT_EQ(patch::tables().names.size(), 76u + 214 + 8);
    for (const auto& [folder, names] : {patch::sounds(), patch::requiredTables(), patch::animations()})
        for (const std::string& name : names)
            EXPECT_TRUE(readFile(sandbox::contentDirectory() + "public/patch_new" + folder + "/" + name)) << name;
}

// Each entry stays under the limit for one file; together they claim more than an archive may unpack to.
TEST(PatchFiles, AnArchiveThatWouldUnpackToTooMuchIsRefusedWhole) {
    constexpr std::uint64_t kEntryBytes = kLargestFileBytes - 1;
    const auto archiveOf = [](int entries) {
        const std::string path = sandbox::home() + std::to_string(entries) + ".zip";
        zipFile archive = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
        for (int entry = 0; entry < entries; ++entry) {
            const std::string name = "part" + std::to_string(entry);
            constexpr int kStored = 0, kRaw = 1, kZip64 = 1;
            // Raw mode makes minizip take the sizes given on closing instead of counting the bytes
            // written, so one stored byte can claim nearly the largest size. The 64-bit form
            // leaves room for such sizes.
            zipOpenNewFileInZip2_64(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, kStored, 0, kRaw,
                                    kZip64);
            zipWriteInFileInZip(archive, "x", 1);
            // Only the sizes that the archive states count here, so they need not be true.
            zipCloseFileInZipRaw64(archive, kEntryBytes, 0);
        }
        zipClose(archive, nullptr);
        return path;
    };
    // Rounds down to the most entries that still fit. With a limit of 10 and entries of 3, three
    // claim 9 and pass, and a fourth makes 12 and is refused.
    const int most = static_cast<int>(kLargestArchiveBytes / kEntryBytes);
    EXPECT_TRUE(ZipReader(archiveOf(most)).isOpen());
    EXPECT_FALSE(ZipReader(archiveOf(most + 1)).isOpen());
    EXPECT_FALSE(makeRef<UnzipUtil>()->unzip(archiveOf(most + 1), "unpacked", {}));
}

TEST_F(PatchTest, AFailedFileLeavesTheGoodCopyAndTheOldVersion) {
    ASSERT_EQ(patch(), eMENU_UI_PATCH_DONE);
    // Keeps what the first run left on the title from going on during the second.
    title()->stopAllActions();
    const int version = settings().getInt("PatchVersion");
    const auto sound = readFile(local("Sound/pet_cat.mp3"));

    // A higher version makes the title patch again. The sound then arrives as a web page, whose
    // checksum is not the listed one.
    m_server.content().replace("/patch/patchversion.txt", std::to_string(version + 1));
    m_server.content().replace("/patch_new/Sound/pet_cat.mp3", "<html>Log in to this network</html>");
    EXPECT_EQ(patch(), eMENU_POPUP_PATCH_FAILED);
    EXPECT_EQ(settings().getInt("PatchVersion"), version);
    EXPECT_EQ(readFile(local("Sound/pet_cat.mp3")), sound);
}

TEST_F(PatchTest, AnEmptyOrHostileListFailsAndWritesNothingOutside) {
    serveList("");
    EXPECT_EQ(patch(), eMENU_POPUP_PATCH_FAILED);

    // Clears what the failed run left, so that the next one starts from nothing.
    patcher()->removeAllPatchLocalData();
    m_server.content().replace(kListArchive, bake::zipOf({{"../../escaped", "x"}}));
    EXPECT_EQ(patch(), eMENU_POPUP_PATCH_FAILED);

    // The checksum is right and the server does offer the file, so the path is the only reason
    // left to refuse it. The second line keeps the list from being empty.
    serveList("/../\tescaped\t" + std::to_string(bake::crc32Of("x")) + "\n/Tile/\ta\t1\n");
    m_server.content().replace("/escaped", "x");
    EXPECT_EQ(patch(), eMENU_POPUP_PATCH_FAILED);
    // The same path asked for on demand, which does not pass through the list's parser.
    patcher()->addDownloadFile("/..", "escaped", true);
    patcher()->changeState(ePatchState_Download_NonSyncData);
    sandbox::runSeconds(1);
    EXPECT_FALSE(readFile(sandbox::home() + "escaped"));
}

TEST_F(PatchTest, OnlyListedAccountsEnterAClosedService) {
    // The fourth line names the accounts that may enter while the service is closed: 8 is one of
    // them, and the guest of the first attempt is not.
    m_server.content().replace("/clientinfo.txt", "1\nclosed\nnone\n7,8\n999");
    EXPECT_EQ(patch(), eMENU_POPUP_SERVER_ERROR);
    QmSocialUserData::sharedQmSocialUserData()->setSocialID("8");
    EXPECT_EQ(patch(), eMENU_UI_PATCH_DONE);
}

TEST_F(PatchTest, OneDownloadServesEveryCallerThatStillWaits) {
    startPlaying();
    // From here the server's request record holds only what this test causes, which the exact
    // match below needs.
    m_server.content().restore();
    std::string calls;
    const auto ask = [&](Object* screen, char mark) {
        patcher()->addDownloadFile("/Notice", "notice_opening.png", false, screen, [&calls, mark] { calls += mark; });
    };
    auto first = makeRef<Node>(), second = makeRef<Node>(), closed = makeRef<Node>(), dead = makeRef<Node>();
    ask(first, '1');
    ask(closed, 'c');
    ask(dead, 'd');
    ask(second, '2');
    ask(first, '1');
    // One caller withdraws and another is destroyed while the file is on its way; neither may be
    // called back.
    patcher()->removeReserveDownload(closed);
    dead.reset();
    sandbox::runSeconds(1);
    // The first screen asked twice for the same file but is called once, and callers are served in
    // the order in which they asked.
    EXPECT_EQ(calls, "12");
    EXPECT_THAT(m_server.content().requests(), ElementsAre("/patch_new/Notice/notice_opening.png"));
    EXPECT_TRUE(readFile(local("Notice/notice_opening.png")));
}

TEST_F(PatchTest, ARequestInTheMiddleOfABatchLetsItFinish) {
    startPlaying();
    patcher()->addDownloadFile("/Sound", "pet_cat.mp3", true);
    patcher()->changeState(ePatchState_Download_SyncData);
    // Comes while the batch is under way. The batch must still reach its end, and this file must
    // come as well.
    patcher()->addDownloadFile("/Notice", "notice_opening.png", false);
    sandbox::runSeconds(1);
    EXPECT_EQ(patcher()->currentState(), ePatchState_Download_Complete);
    EXPECT_TRUE(readFile(local("Notice/notice_opening.png")));
}

TEST_F(PatchTest, ACallerThatAsksAgainDoesNotHammerAServerThatIsDown) {
    startPlaying();
    m_server.content().restore();
    m_server.content().goDown();
    // The callback is the request itself, so an answer without a file asks again at once. The
    // function refers to itself and must outlive the download.
    const std::function<void()> ask = [&] {
        patcher()->addDownloadFile("/Mysterybox", "box_1.png", false, nullptr, ask);
    };
    ask();
    sandbox::runSeconds(1);
    // A second of frames with a caller this eager would show many requests if failures were not
    // held back.
    EXPECT_EQ(m_server.content().requests().size(), 1u);
    EXPECT_FALSE(readFile(local("Mysterybox/box_1.png")));
}

// A file that is asked for on demand and that no list holds can never come: the content lacks it, and a script run
// that needed it fails.
TEST_F(PatchTest, AFileThatNoListHoldsIsMissingAndAListedOneIsNot) {
    startPlaying();
    patcher()->addDownloadFile("/Furniture", "Furniture99999.png", false);
    patcher()->addDownloadFile("/Notice", "notice_opening.png", false);
    sandbox::runSeconds(1);
    EXPECT_THAT(files().missing(), testing::Contains("/Furniture/Furniture99999.png"));
    EXPECT_THAT(files().missing(), testing::Not(testing::Contains("/Notice/notice_opening.png")));
}

class UnpackTest : public AppTest {
protected:
    // Builds the package, names it as the app's own and runs the unpack scene, which goes on to
    // the title when it succeeds.
    static void unpack(const std::map<std::string, std::string_view>& entries) {
        writeFile(sandbox::home() + "app.zip", bake::zipOf(entries));
        files().setPackage(sandbox::home() + "app.zip");
        director().replaceScene(UnzipApkScene::scene());
        sandbox::runSeconds(1);
    }

    // The file named after the client version is written only when an unpack has succeeded.
    const std::string m_marker = local(android::kClientVersion + std::string(".dat"));
};

TEST_F(UnpackTest, TakesOnlyTheResources) {
    unpack({{"classes.dex", "code"}, {"assets/Resources/a/b/c.txt", "text"}, {"assets/Resources/empty", ""}});
    // The prefix assets/Resources/ becomes data/, and inner folders are made on the way. Entries
    // outside that prefix, such as the code, are left in the package.
    EXPECT_EQ(readFile(local("data/a/b/c.txt")), "text");
    // An entry without bytes still becomes a file, which an absent one would not match.
    EXPECT_EQ(readFile(local("data/empty")), "");
    EXPECT_FALSE(readFile(local("data/classes.dex")));
    EXPECT_TRUE(readFile(m_marker));
    EXPECT_TRUE(title());
}

TEST_F(UnpackTest, AHostileArchiveStopsTheUnpackWithoutAMarker) {
    // The name starts with the right prefix and climbs out only afterwards, so looking at the
    // prefix alone would let it through.
    unpack({{"assets/Resources/../../escaped", "x"}});
    EXPECT_FALSE(readFile(sandbox::home() + "escaped"));
    EXPECT_FALSE(readFile(m_marker));
    EXPECT_FALSE(title());
}

}  // namespace
