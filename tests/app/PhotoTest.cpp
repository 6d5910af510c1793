/*
 * Asks UserPhotoManager for member photos while the test's own content server stands by, then
 * judges by the sprites' textures, the requests counted and the files left in the cache folder. A
 * photo's address goes to cFriendManager beforehand, because getUserPhoto takes only the member
 * and the size. Downloads end while frames run, so a test waits for a texture to change before it
 * looks at the rest.
 */
#include "game/app/photo/UserPhotoManager.h"
#include "game/core/cZamSprite.h"
#include "game/net/friends/cFriendManager.h"
#include "tests/app/AppTest.h"

#include <filesystem>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kPicture = "/patch_new/Notice/notice_opening.png";

class PhotoTest : public AppTest {
protected:
    static Ref<cZamSprite> photo(const std::string& member, const std::string& url) {
        cFriendManager::GetInstance()->addPhotoList(member, url);
        return UserPhotoManager::getInstance()->getUserPhoto(member, 50);
    }

    static std::vector<std::string> cached() {
        std::vector<std::string> names;
        // With an error code passed in, a folder that does not exist gives an empty walk instead
        // of an exception, so "nothing cached yet" reads as an empty list.
        std::error_code absent;
        for (const auto& entry : std::filesystem::directory_iterator(local("cache/userPhoto"), absent))
            names.push_back(entry.path().filename());
        return names;
    }
};

TEST_F(PhotoTest, OneDownloadReachesEverySpriteOfTheMemberAsASquare) {
    const auto first = photo("../7", m_server.contentUrl() + kPicture),
               second = photo("../7", m_server.contentUrl() + kPicture);
    const Texture* placeholder = first->getTexture();
    ASSERT_TRUE(runUntil([&] { return first->getTexture() != placeholder; }));
    EXPECT_EQ(second->getTexture(), first->getTexture());
    EXPECT_NEAR(first->boundingBox().width, 50, 0.01);
    EXPECT_NEAR(first->boundingBox().height, 50, 0.01);
    // Both sprites were asked for before any frame ran, so the second joins the download already
    // under way.
    EXPECT_EQ(m_server.content().requests().size(), 1u);
    // Each character of "../" becomes an underscore, so "../7" is stored as "___7" and the
    // member's text cannot lead out of the cache folder.
    EXPECT_THAT(cached(), ElementsAre("___7_dummy.png"));
}

// The player's own photo has no address: the one just chosen on the device shows wherever the player's photo does.
TEST_F(PhotoTest, APhotoChosenOnTheDeviceShowsWithoutADownload) {
    UserPhotoManager::getInstance()->adoptOwnPhoto("5", sandbox::contentDirectory() + "public" + kPicture);
    // Member 6 has neither an address nor an adopted photo, and so shows what a sprite without a
    // photo looks like.
    const Ref<cZamSprite> own = UserPhotoManager::getInstance()->getUserPhoto("5", 50),
                          none = UserPhotoManager::getInstance()->getUserPhoto("6", 50);
    ASSERT_TRUE(runUntil([&] { return own->getTexture() != nullptr; }));
    EXPECT_NE(own->getTexture(), none->getTexture());
    EXPECT_NEAR(own->boundingBox().width, 50, 0.01);
    EXPECT_THAT(m_server.content().requests(), IsEmpty());
}

TEST_F(PhotoTest, LocalFilesAndErrorPagesAreNoPhotos) {
    photo("1", "file://" + sandbox::contentDirectory() + "public" + kPicture);
    photo("2", m_server.contentUrl() + "/nothing.png");
    // Nothing is expected to arrive, so there is no change to wait for; a fixed second lets both
    // requests fail.
    sandbox::runSeconds(1);
    EXPECT_THAT(cached(), IsEmpty());
    // This is libcurl's own wording: the file address is turned down for its scheme, although the
    // picture it names exists.
    EXPECT_THAT(logText(), testing::HasSubstr("Unsupported protocol"));
}

}  // namespace
