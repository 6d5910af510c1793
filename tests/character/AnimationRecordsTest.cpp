/*
 * Checks that the character animation tables survive damaged input: number-to-record lookup,
 * loading of the record files, and lookups that answer null rather than point past a table. The
 * record tests install good content, overwrite one file through the write helper, then load a
 * fresh manager, so the overwrite has to come before loadZamData. The damage test passes each
 * manager to a shared checker, which follows animations to frames, frames to layers and layers to
 * placings. The last test instead uses the process-wide manager, whose first request has to come
 * before any content is installed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/character/animation/CanimationId.h"
#include "game/character/animation/CtextureManager.h"
#include "tests/character/CharacterContent.h"

namespace {

// Returns a copy of the bytes, so a test can keep the sound contents while the file itself is
// replaced. The file must exist.
std::string read(const char* name) { return *files().read(name); }

// A relative name is looked for in data/ before the package, which lets a test replace the layers too.
void write(const char* name, const std::string& bytes) {
    writeFile(PATH_ANDROID_RESOURCE() + (name == zamfile::kLayers ? "data/" : "") + name, bytes);
}

TEST(AnimationIds, FollowTheRecordTable) {
    // Records don't rise steadily with the number: 460 gives 124 but 462 gives 122, so the answer
    // can't be computed from the number. 3995 and -1 have no record and give -1.
    const std::pair<int, int> cases[] = {{0, 0},      {44, 8},     {45, 9},     {74, 38},   {75, 39},
                                         {449, 113},  {460, 124},  {462, 122},  {469, 125}, {1070, 274},
                                         {3419, 743}, {3440, 750}, {3994, 860}, {3995, -1}, {-1, -1}};
    for (const auto& [number, record] : cases) {
        EXPECT_EQ(CanimationId::sharedCanimationId()->getId(number, 0), record) << number;
        // The second set follows the first 861 records on: 3994 gives 860 in the first set and
        // 1721 in the second. An unknown number stays -1 and must not become 860.
        EXPECT_EQ(CanimationId::sharedCanimationId()->getId(number, 1), record < 0 ? -1 : record + 861) << number;
    }
}

TEST(AnimationRecords, LookupsStayInsideTheirTablesAndStrayBytesAreIgnored) {
    installCharacterContent();
    write(zamfile::kAnimations, read(zamfile::kAnimations) + "stray");
    CtextureManager manager;
    ASSERT_TRUE(manager.loadZamData());
    // 1721 is the last record, the highest that the id lookup above gives. The stray bytes must
    // not make a record 1722.
    EXPECT_TRUE(manager.getAnimationDataById(1721));
    EXPECT_FALSE(manager.getAnimationDataById(1722));
    EXPECT_FALSE(manager.getFrameDataByIndex(-1));
    EXPECT_FALSE(manager.getTextureInfoByKindType(part::kHair, 999));
    EXPECT_TRUE(manager.getTextureId(0));
    EXPECT_FALSE(manager.getTextureId(100'000));
}

TEST(AnimationRecords, NamesAreCutAndNeverLeaveTheImageFolder) {
    installCharacterContent();
    const std::string names = read(zamfile::kTextureNames);
    // Each line feed ends one name, so this count is also the index of the first name appended
    // below.
    const int count = static_cast<int>(std::ranges::count(names, '\n'));
    write(zamfile::kTextureNames,
          "\xEF\xBB\xBF" + names + std::string(70, 'a') + "\n../secret\n/etc/passwd\nunfinished");
    CtextureManager manager;
    ASSERT_TRUE(manager.loadZamData());
    EXPECT_EQ(manager.imageFileName(0), names.substr(0, names.find('\n')) + ".png");
    // The 70 letters are cut to 63 before the extension is added.
    EXPECT_EQ(manager.imageFileName(count), std::string(63, 'a') + ".png");
    // In order: a path that climbs out of the folder, an absolute path, and a last line with no
    // line feed. Each keeps its index but gives an empty file name.
    for (int extra : {1, 2, 3}) EXPECT_EQ(manager.imageFileName(count + extra), "") << extra;
}

int countOf(const char* name, std::size_t recordSize) {
    // The layers are read by relative name, to find the copy that write puts in data/; the other
    // files are read from the package, where write puts those.
    const std::string bytes = name == zamfile::kLayers ? read(name) : read((PATH_ANDROID_RESOURCE() + name).c_str());
    // The division drops a partial record at the end, so a file cut in mid-record counts whole
    // records only.
    return static_cast<int>(bytes.size() / recordSize);
}

// Every record that a lookup answers leads only to records that exist, and holds numbers that can be drawn.
void expectLookupsStayInside(CtextureManager& manager) {
    const int frames = countOf(zamfile::kFrames, sizeof(_FRAMEDATA));
    const int layers = countOf(zamfile::kLayers, sizeof(_ANIDATA_LAYER));
    for (int index = 0; index < 4000; ++index) {
        if (const _ANIMATION_DATA* animation = manager.getAnimationDataById(index)) {
            EXPECT_TRUE(animation->firstFrame >= 0 && animation->lastFrame < frames) << index;
        }
        // A character's tick asks the outline alone whether the frame can be built.
        EXPECT_EQ(manager.outlineOf(index).usable, manager.getFrameDataByIndex(index) != nullptr) << index;
        if (const _FRAMEDATA* frame = manager.getFrameDataByIndex(index)) {
            EXPECT_TRUE(frame->firstLayer >= 0 && frame->lastLayer < layers) << index;
            // A frame is built from its layers as they stand: a damaged one among them builds nothing.
            const std::span<const _ANIDATA_LAYER> built = manager.layersOf(*frame);
            // Both ends are included: layers 5 to 7 make three. A last layer before the first
            // makes none, not a negative count.
            EXPECT_EQ(std::ssize(built), std::max(frame->lastLayer - frame->firstLayer + 1, 0)) << index;
            for (int layer = 0; layer < std::ssize(built); ++layer) {
                const int kind = built[static_cast<std::size_t>(layer)].kind;
                // A negative kind marks a damaged layer, which may stay in the span; any other
                // must also be found by its own index.
                EXPECT_TRUE(kind < 0 || manager.getAniDataLayerByIndex(frame->firstLayer + layer)) << index;
            }
            // Its layers are placed from the same records, a damaged one placing nothing.
            for (const bool mirrored : {false, true}) {
                const std::span<const LayerPlacing> placings = manager.placingsOf(index, mirrored);
                // The loop below indexes the placings by the number of layers, so a mismatch has
                // to stop here. The assertion leaves only this helper, and the calling test goes
                // on to its next case.
                ASSERT_EQ(placings.size(), built.size()) << index;
                for (std::size_t layer = 0; layer < built.size(); ++layer)
                    EXPECT_EQ(placings[layer].kind, built[layer].kind) << index;
            }
        }
        if (const _ANIDATA_LAYER* layer = manager.getAniDataLayerByIndex(index)) {
            EXPECT_TRUE(std::isfinite(layer->x) && std::isfinite(layer->opacity) && layer->stripFrame >= 0) << index;
        }
    }
}

TEST(AnimationRecords, DamagedRecordFilesLoadWhatIsWholeAndLookupsSkipTheRest) {
    installCharacterContent();
    for (const char* name :
         {zamfile::kAnimations, zamfile::kFrames, zamfile::kOffsets, zamfile::kLayers, zamfile::kTextureInfos}) {
        const std::string sound = read(name);
        std::string random = sound;
        std::ranges::generate(random, [] { return static_cast<char>(Random::next()); });
        // Empty, cut in half, and noise of the full length, which has the right record count but
        // arbitrary indices and floats.
        for (const std::string& damaged : {std::string(), sound.substr(0, sound.size() / 2), random}) {
            write(name, damaged);
            CtextureManager manager;
            EXPECT_TRUE(manager.loadZamData()) << name << " of " << damaged.size() << " bytes";
            expectLookupsStayInside(manager);
        }
        write(name, "");
        CtextureManager manager;
        ASSERT_TRUE(manager.loadZamData());
        // An empty frames file also takes animation 0 away, since the frames it names no longer
        // exist.
        if (name == zamfile::kAnimations || name == zamfile::kFrames) EXPECT_FALSE(manager.getAnimationDataById(0));
        if (name == zamfile::kLayers) EXPECT_FALSE(manager.getFrameDataByIndex(0)) << name;
        if (name == zamfile::kTextureInfos) EXPECT_FALSE(manager.getTextureInfoByIndex(0)) << name;
        // Puts the sound bytes back, so that only one file is damaged at a time.
        write(name, sound);
    }
    CtextureManager manager;
    ASSERT_TRUE(manager.loadZamData());
    EXPECT_TRUE(manager.getAnimationDataById(0) && manager.getFrameDataByIndex(0) && manager.getTextureInfoByIndex(0));
}

TEST(AnimationRecords, OnlyMissingPictureNamesFailTheLoadAndTheRecordsStay) {
    installCharacterContent();
    write(zamfile::kTextureNames, "");
    CtextureManager manager;
    EXPECT_FALSE(manager.loadZamData());
    EXPECT_TRUE(manager.getAnimationDataById(0));
    write(zamfile::kTextureNames, "no line feed");
    // A names file that isn't empty is enough for the load to succeed, even on a manager whose
    // last load failed, but its unfinished line gives no texture.
    EXPECT_TRUE(manager.loadZamData());
    EXPECT_FALSE(manager.getTextureId(0));
}

TEST(AnimationRecords, AFailedLoadIsReportedOnceAndNotRetried) {
    // This first request fails for want of content, and the failure is remembered: later requests
    // get a manager, but one without records, though the files are there by then.
    EXPECT_FALSE(CtextureManager::sharedCtextureManager());
    installCharacterContent();
    ASSERT_TRUE(CtextureManager::sharedCtextureManager());
    EXPECT_FALSE(CtextureManager::sharedCtextureManager()->getAnimationDataById(0));
}

}  // namespace
