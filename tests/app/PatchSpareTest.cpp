/*
 * Covers parts of the patch code that an ordinary patch run does not show plainly: the animation
 * layer that comes in numbered parts, the clearing of files and folders, and the copying of
 * folders. Most tests lay files out under the resource folder, call the patch manager or the
 * copier directly, and look at the return value and at what is left on disk. For the split layer,
 * the download list that arrange sets is the measure, and requested shows what the check then
 * asked for. The patch manager is one shared instance, so its state is set before it is tested.
 */
#include "game/app/patch/UnzipUtil.h"
#include "game/app/patch/ZZBundleCopy.h"
#include "game/app/patch/cPatchManager.h"
#include "game/core/ZamUtility.h"
#include "tests/app/AppTest.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class PatchSpare : public AppTest {
protected:
    static cPatchManager* patcher() { return cPatchManager::GetInstance(); }
    static std::string root() { return PATH_ANDROID_NOS_RESOURCE(); }
    // For 2 this is splitzip/ANIDATA_LAYER_BS.zip.002. partPath puts it on the device, and partKey
    // is the same place as the download list names it.
    static std::string partFile(int n) { return format("splitzip/ANIDATA_LAYER_BS.zip.%03d", n); }
    static std::string partPath(int n) { return root() + "/Zamdata/" + partFile(n); }
    static std::string partKey(int n) { return "/Zamdata/" + partFile(n); }
    static std::string joinedPath() { return root() + "/Zamdata/ANIDATA_LAYER_BS.zam"; }
    static bool exists(const std::string& path) { return fs::exists(path); }

    // Parts 1 to `local` on the device, of which `damaged` (when not 0) differs from the list, which holds `listed`.
    void arrange(int local, int listed, int damaged = 0, bool joined = true) {
        // With 2 local and 3 listed, parts 1 and 2 are written, and the list holds 1 to 3. A
        // damaged part must be among both the local and the listed ones, or its checksum would go
        // into a new list entry.
        std::map<std::string, tResouceFileInfo> list;
        for (int n = 1; n <= std::max(local, listed); ++n) {
            const std::string bytes = format("part %d", n);
            if (n <= local) writeFile(partPath(n), n == damaged ? "damaged" : bytes);
            // The checksum is read from the file, so the part has to be written first.
            if (n <= listed) list[partKey(n)] = {partFile(n), "/Zamdata", ZamUtility::getCRC32(partPath(n))};
            // A listed part that is not on the device has no file to take a checksum from, so its
            // entry gets a fixed number.
            if (n <= listed && n > local) list[partKey(n)].crc = 1;
        }
        // The list must hold the checksum of the sound text while the device keeps the other. For
        // part 2 the file says "damaged", and the list gets the sum of "part 2", taken from a copy
        // beside it.
        if (damaged) {
            writeFile(partPath(damaged) + ".good", format("part %d", damaged));
            list[partKey(damaged)].crc = ZamUtility::getCRC32(partPath(damaged) + ".good");
        }
        if (joined) writeFile(joinedPath(), "joined");
        patcher()->setDownloadList(list);
    }

    // The parts, in order, that the patcher has been asked to fetch. Setting the download list
    // does not add to them, as the empty results below show.
    static std::vector<int> requested(int upTo) {
        std::vector<int> parts;
        for (int n = 1; n <= upTo; ++n)
            if (patcher()->isExistDownloadList(partKey(n))) parts.push_back(n);
        return parts;
    }
};

TEST_F(PatchSpare, TheSplitAnimationLayerIsCheckedAgainstTheList) {
    arrange(2, 3);
    // Part 3 is listed but not there. Without repair, one mismatch discards the local parts and
    // the joined file, and the full set is requested anew.
    EXPECT_FALSE(patcher()->checkAnidataLayer(false));
    EXPECT_FALSE(exists(partPath(1)) || exists(partPath(2)) || exists(joinedPath()));
    EXPECT_THAT(requested(3), testing::ElementsAre(1, 2, 3));
}

TEST_F(PatchSpare, PartsThatMatchTheListAreLeftAlone) {
    arrange(2, 2);
    EXPECT_TRUE(patcher()->checkAnidataLayer(false));
    EXPECT_TRUE(requested(3).empty());
    EXPECT_TRUE(exists(joinedPath()));
}

TEST_F(PatchSpare, ARepairFetchesOnlyTheDamagedPart) {
    arrange(3, 3, 2);
    // With repair, only the part whose checksum differs goes; its neighbours and the joined file
    // stay.
    EXPECT_FALSE(patcher()->checkAnidataLayer(true));
    EXPECT_FALSE(exists(partPath(2)));
    EXPECT_TRUE(exists(partPath(1)) && exists(partPath(3)) && exists(joinedPath()));
    EXPECT_THAT(requested(3), testing::ElementsAre(2));
}

// The parts match the list, and in a repair that is enough, even with no joined file on the
// device.
TEST_F(PatchSpare, ARepairDoesNotMindAMissingJoinedFile) {
    arrange(2, 2, 0, false);
    EXPECT_TRUE(patcher()->checkAnidataLayer(true));
    EXPECT_TRUE(requested(2).empty());
}

TEST_F(PatchSpare, WithoutPartsEveryListedPartIsRequested) {
    arrange(0, 2);
    EXPECT_FALSE(patcher()->checkAnidataLayer(false));
    EXPECT_THAT(requested(3), testing::ElementsAre(1, 2));
    // An empty list with no local parts is still reported as not in order.
    arrange(0, 0);
    EXPECT_FALSE(patcher()->checkAnidataLayer(false));
}

TEST_F(PatchSpare, AnEmptyPartCountsAsListed) {
    writeFile(partPath(1), "");
    writeFile(joinedPath(), "joined");
    // The CRC-32 of no bytes is 0, so an empty file matches this entry and must not be taken for a
    // missing one.
    patcher()->setDownloadList({{partKey(1), {partFile(1), "/Zamdata", 0}}});
    EXPECT_TRUE(patcher()->checkAnidataLayer(false));
    EXPECT_TRUE(exists(partPath(1)) && exists(joinedPath()));
}

TEST_F(PatchSpare, CleaningUp) {
    // Number 3 is left out on purpose: the clearing counts up from 1 and stops at the first gap,
    // so part 4 survives.
    for (const int n : {1, 2, 4}) writeFile(format("%s/Zamdata/splitzip/X.zip.%03d", root(), n), "x");
    patcher()->clearSplitFiles("/Zamdata/splitzip", "X.zip");
    EXPECT_FALSE(exists(root() + "/Zamdata/splitzip/X.zip.001") || exists(root() + "/Zamdata/splitzip/X.zip.002"));
    EXPECT_TRUE(exists(root() + "/Zamdata/splitzip/X.zip.004"));

    writeFile(root() + "/tree/a/b/file", "x");
    writeFile(root() + "/tree/top", "x");
    EXPECT_EQ(cPatchManager::removeDir(root() + "/tree"), 0);
    EXPECT_FALSE(exists(root() + "/tree"));
    // A folder that is already gone is reported as -1, not as success.
    EXPECT_EQ(cPatchManager::removeDir(root() + "/tree"), -1);

    writeFile(root() + "/Plist/ShopItems.plist", "x");
    writeFile(root() + "/Plist/Other.plist", "x");
    // Only tables that the patcher knows by name are removed; another file in the same folder
    // stays.
    patcher()->removePlistAllFiles();
    EXPECT_FALSE(exists(root() + "/Plist/ShopItems.plist"));
    EXPECT_TRUE(exists(root() + "/Plist/Other.plist"));
}

TEST_F(PatchSpare, TheFlashInformationFileFollowsThePhone) {
    EXPECT_EQ(cPatchManager::checkPhoneModel(), eFlashInfo_Common);
    EXPECT_EQ(cPatchManager::getFlashInfo(), root() + "/patch/flash_info.txt");
    EXPECT_THAT(logText(), testing::HasSubstr("phone model = Desktop"));
}

TEST_F(PatchSpare, OnlyAFinishedExtractionMovesThePatchOn) {
    patcher()->changeState(ePatchState_None);
    // A fresh extraction has not finished, and the title is no extraction at all. The callback has
    // to ignore both and leave the state as it was.
    const Ref<UnzipUtil> working = makeRef<UnzipUtil>();
    patcher()->UnzipProcessCallback(working);
    patcher()->UnzipProcessCallback(title());
    EXPECT_EQ(patcher()->currentState(), ePatchState_None);
    patcher()->outputDebugInfo();
    EXPECT_THAT(logText(), testing::HasSubstr("PATCH CUR STATE: 0"));
}

TEST_F(PatchSpare, FoldersAreCopiedFileByFileAndMadeLevelByLevel) {
    const ZZBundleCopy copier;
    writeFile(root() + "/from/one", "1");
    writeFile(root() + "/from/two", "22");
    writeFile(root() + "/from/inner/three", "333");
    // The target folder has to exist beforehand: 4 reports that it does not, and 2 that the source
    // is missing. Neither call creates it.
    EXPECT_EQ(copier.copyDirectory(root() + "/from", root() + "/missing"), 4);
    EXPECT_EQ(copier.copyDirectory(root() + "/nowhere", root() + "/to"), 2);
    fs::create_directories(root() + "/to");
    EXPECT_EQ(copier.copyDirectory(root() + "/from", root() + "/to"), 0);
    EXPECT_EQ(readFile(root() + "/to/two"), "22");
    // Only files directly in the folder are copied; inner folders are passed over without an
    // error.
    EXPECT_FALSE(exists(root() + "/to/inner"));
    // A single file that does not exist is no error here, unlike a missing folder.
    EXPECT_EQ(copier.copyFile(root() + "/nowhere/x", root() + "/to/x"), 0);

    fs::create_directories(root() + "/a");
    // Makes b and then c inside it, since the parent a is there already.
    copier.makeDirectoryInDest((root() + "/a/b/c").c_str(), 0);
    EXPECT_TRUE(fs::is_directory(root() + "/a/b/c"));
    // Nothing to check afterwards: the call just has to return when given no path.
    copier.makeDirectoryInDest(nullptr, 0);

    EXPECT_EQ(copier.copyBundleResourceToAnotherDir(nullptr, nullptr), 1);
    // The target is taken below the resource folder, and as with copyDirectory it must exist
    // first: the same call gives 4 before the folder is made and 0 after.
    EXPECT_EQ(copier.copyBundleResourceToAnotherDir("Particles", "/copied"), 4);
    fs::create_directories(root() + "/copied");
    EXPECT_EQ(copier.copyBundleResourceToAnotherDir("Particles", "/copied"), 0);
    EXPECT_TRUE(exists(root() + "/copied/AllClean.plist"));
    EXPECT_EQ(copier.copyBundleResourceToAnotherDir("NoSuchFolder", "/copied"), 2);
}

}  // namespace
