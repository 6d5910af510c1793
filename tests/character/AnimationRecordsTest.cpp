#include <gtest/gtest.h>

#include "game/character/animation/CanimationId.h"
#include "game/character/animation/CtextureManager.h"
#include "tests/character/CharacterContent.h"

namespace {

std::string read(const char* name) { return *files().read(name); }

// A relative name is looked for in data/ before the package, which lets a test replace the layers too.
void write(const char* name, const std::string& bytes) {
    writeFile(PATH_ANDROID_RESOURCE() + (name == zamfile::kLayers ? "data/" : "") + name, bytes);
}

TEST(AnimationIds, FollowTheRecordTable) {
    const std::pair<int, int> cases[] = {{0, 0},      {44, 8},     {45, 9},     {74, 38},   {75, 39},
                                         {449, 113},  {460, 124},  {462, 122},  {469, 125}, {1070, 274},
                                         {3419, 743}, {3440, 750}, {3994, 860}, {3995, -1}, {-1, -1}};
    for (const auto& [number, record] : cases) {
        EXPECT_EQ(CanimationId::sharedCanimationId()->getId(number, 0), record) << number;
        EXPECT_EQ(CanimationId::sharedCanimationId()->getId(number, 1), record < 0 ? -1 : record + 861) << number;
    }
}

TEST(AnimationRecords, LookupsStayInsideTheirTablesAndStrayBytesAreIgnored) {
    installCharacterContent();
    write(zamfile::kAnimations, read(zamfile::kAnimations) + "stray");
    CtextureManager manager;
    ASSERT_TRUE(manager.loadZamData());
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
    const int count = static_cast<int>(std::ranges::count(names, '\n'));
    write(zamfile::kTextureNames,
          "\xEF\xBB\xBF" + names + std::string(70, 'a') + "\n../secret\n/etc/passwd\nunfinished");
    CtextureManager manager;
    ASSERT_TRUE(manager.loadZamData());
    EXPECT_EQ(manager.imageFileName(0), names.substr(0, names.find('\n')) + ".png");
    EXPECT_EQ(manager.imageFileName(count), std::string(63, 'a') + ".png");
    for (int extra : {1, 2, 3}) EXPECT_EQ(manager.imageFileName(count + extra), "") << extra;
}

TEST(AnimationRecords, EmptyTruncatedOrRandomFilesLoadNothing) {
    installCharacterContent();
    const auto expectRefused = [](const char* name, const std::string& damaged) {
        const std::string sound = read(name);
        write(name, damaged);
        CtextureManager manager;
        EXPECT_FALSE(manager.loadZamData()) << name << " of " << damaged.size() << " bytes";
        EXPECT_FALSE(manager.getAnimationDataById(0));
        write(name, sound);
    };
    for (const char* name :
         {zamfile::kAnimations, zamfile::kFrames, zamfile::kLayers, zamfile::kTextureInfos, zamfile::kTextureNames}) {
        std::string bytes = read(name);
        expectRefused(name, "");
        // Nothing points at the later pictures: losing those only leaves clothes off.
        if (name != zamfile::kTextureInfos) expectRefused(name, bytes.substr(0, bytes.size() / 2));
        std::ranges::generate(bytes, [] { return static_cast<char>(Random::next()); });
        expectRefused(name, bytes);
    }
    EXPECT_TRUE(CtextureManager().loadZamData());
}

TEST(AnimationRecords, AFailedLoadIsReportedOnceAndNotRetried) {
    EXPECT_FALSE(CtextureManager::sharedCtextureManager());
    installCharacterContent();
    ASSERT_TRUE(CtextureManager::sharedCtextureManager());
    EXPECT_FALSE(CtextureManager::sharedCtextureManager()->getAnimationDataById(0));
}

}  // namespace
