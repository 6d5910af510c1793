// The static helpers that every part of the game uses. The bodies are in ZamUtility<Topic>.cpp, by the headings below.
#pragma once

#include "game/core/Engine.h"
#include "game/core/IntPoint.h"
#include "game/core/Layers.h"
#include "game/core/Plist.h"
#include "game/core/PopupState.h"
#include "game/core/Sound.h"
#include "game/core/Text.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Particles;
class ProgressBar;
class RenderTexture;
}  // namespace engine

class GameScene;
class MenuScene;
class cZamSprite;
struct tFriendInfo;
struct _xmlNode;

/// The app's files directory, without and with a trailing slash.
std::string PATH_ANDROID_NOS_RESOURCE();
std::string PATH_ANDROID_RESOURCE();

/// Where a panel slides in from.
enum class SlideIn { FromLeft = 0, FromRight = 1, FromBottom = 2, FromTop = 3, Bounce = 4 };
enum class SlideOut { ToRight = 0, ToLeft = 1 };

class ZamUtility {
public:
    // Scene: the game layer and the popup state.

    /// The game layer of the running scene, or null.
    static GameScene* getGameScenePtr();
    static GameScene* getGameScene() { return getGameScenePtr(); }
    /// The same as a plain node, for code that only adds or finds children.
    static Node* getGameLayer();
    /// The screen that lies on the game layer under a popup state, when it is a T; otherwise null.
    template <typename T>
    static T* findScreen(GAME_POPUP_STATE state) {
        Node* layer = getGameLayer();
        return layer ? layer->childByTag<T>(tagOf(state)) : nullptr;
    }
    static MenuScene* getMenuScene();
    static bool IsGamePlaying();
    /// None without a game layer.
    static GAME_POPUP_STATE getGamePopupState();
    static GAME_POPUP_STATE getGameOldPopupState();
    static void setGamePopupState(GAME_POPUP_STATE state, bool updateHud = true, bool changeHud = true);
    /// Whether a request is waiting for its reply, and whether the loading screen shows; false without a game layer.
    static bool isNetworkLocked();
    static bool isLoadingScreenShown();
    static void addTargetedDelegateSafely(TouchDelegate* delegate, int priority, bool swallows);
    static Size getScreenSize();
    static float getWindowSizeWidth() { return getScreenSize().width; }
    static float getWindowSizeHeight() { return getScreenSize().height; }
    static Point getPointCenterOfWindow();
    static bool isRetinaDisplay() { return true; }

    // Layout: rectangles, anchors and panel animations. A null node has the zero rectangle.

    static Rect getRect(const Node* sprite);
    /// Widened, around its centre, to `minimum` on each side on which the sprite is smaller.
    static Rect getRect(const Node* sprite, float minimum);
    static Rect getRectInScale(const Node* sprite) { return getRect(sprite); }
    static Rect getRectInScale(const Node* sprite, float minimum) { return getRect(sprite, minimum); }
    /// A map sprite's rectangle on the screen, grown by `margin` (in its own points) around its centre.
    static Rect getRectInMap(Node* sprite, float margin = 0);
    static Rect getRectInMapWithCharacterSprite(Node* sprite, float width, float height, float dx, float dy);
    static Rect getRectInMapWithBalloonSprite(Node* balloon, Node* mapSprite);
    static Rect getRectInMapWithBalloonSpriteNew(Node* balloon, Node* mapSprite);
    static Rect getRectInMapMannequin(Node*, Node*) { return {}; }
    static Rect getRectLabel(const Node* label, float pad = 0);
    /// For a point in the space of the sprite's parent.
    static bool PtInRect(const Node* sprite, Point point);
    /// For a point on the screen, with five points to spare all round.
    static bool PtInRectToSpace(const Node* sprite, Point point);
    static bool rectContainsPoint(const Rect& rect, Point point);
    static Point getTouchLocationByBasePoint(Point a, Point b) { return a - b; }
    static Point setTouchLocationWithLocation(Point a, Point b) { return a - b; }
    static Rect getBoundingBox(const Node* node, float extraWidth, float extraHeight);
    static bool AreaTouchCheck(const Touch& touch, const Node* node, Point offset);

    /// Changes the anchor of a node that is anchored at (0, 0), leaving it where it is.
    static void setCenterAnchorPoint(Node* node);
    static void setCustomAnchorPoint(Node* node, Point anchor);
    static void MoveUiAnimation(Node* panel, SlideIn kind, Point target = {});
    static void MoveOutUiAnimation(Node* panel, SlideOut kind, std::function<void()> done);
    /// The opening zoom of a popup, which is first centred in the window unless it keeps its position.
    static void setPopupAnimation(Node* panel, Point offset = {}, bool keepPosition = false);

    // Sprites. An image name gets ".png" unless it has an ending; a directory ends with "/". Null when it is missing.

    static bool initSpriteWithFile(Sprite* sprite, const std::string& file);
    static bool initSpriteWithFileDown(Sprite* sprite, const std::string& file);
    static bool initSpriteWithFileJpg(Sprite* sprite, const std::string& file);
    static cZamSprite* initZamSprite(const std::string& file, const std::string& directory = {});
    static cZamSprite* initZamSpriteDown(const std::string& path) { return initZamSprite(path); }
    static cZamSprite* initZamSpriteJpg(const std::string& file, const std::string& directory = {});
    static cZamSprite* makeZamSprite(const std::string& file, const std::string& directory, Point position,
                                     Point anchor);
    static Sprite* initSprite(const std::string& file, const std::string& directory);
    static Sprite* makeSprite(const std::string& file, const std::string& directory, Point position, Point anchor);
    static Sprite* spriteWithFile(const std::string& file) { return initSprite(file, {}); }
    static ProgressBar* progressWithFile(const std::string& file);
    static Texture* initTexture(const std::string& file, const std::string& directory = {});
    static Texture* initTextureDown(const std::string& file) { return initTexture(file); }
    static Texture* initTextureJpg(const std::string& file);
    static void initTextureAsync(const std::string& file, Object* target, std::function<void(Texture*)> loaded);
    static SpriteBatch* batchNodeWithFile(const std::string& file);
    static void addSpriteFrames(const std::string& file);
    static Particles* particleWithFile(const std::string& file);
    static std::optional<Image> initWithImageFile(const std::string& file);
    /// Makes a sprite loop over its own picture, cut into `count` frames side by side.
    static void loopFrames(Sprite* strip, int count, float secondsPerFrame);
    /// A sprite, anchored at (0, 0), that slowly loops a strip of frames.
    static cZamSprite* initZamSpriteAni(const std::string& file, Point position, int count);
    static RenderTexture* createStroke(Sprite* sprite, int size, Color colour, int opacity);

    // Files. A directory starts with "/". A name that would leave the files directory is treated as absent.

    /// The full path; empty for a name that would leave the files directory.
    static std::string getResourceFilePath(const std::string& directory, const std::string& file);
    static bool isExistFile(const std::string& directory, const std::string& file);
    /// Deletes the file; true when it was there.
    static bool isExistFileDelete(const std::string& directory, const std::string& file);
    /// Deletes a copy whose checksum is wrong; true when no copy is left.
    static bool isExistResourceDeleteFile(const std::string& directory, const std::string& file);
    /// True when a good copy is present. Otherwise queues its download, after which `arrived` is called.
    static bool isExistResourceFile(const std::string& directory, const std::string& file, bool silent = false,
                                    Object* target = nullptr, std::function<void()> arrived = {},
                                    bool skipIfQueued = false, bool skipCrc = false);
    /// Cancels the pending download callbacks of a target.
    static void removeDownloadCallBack(Object* target);
    /// 0 when the file cannot be read.
    static std::uint32_t getCRC32(const std::string& path);
    static std::uint32_t calcCRC(const void* bytes, std::size_t length, std::uint32_t crc);
    static void makeCRCTable(std::array<std::uint32_t, 256>& table, std::uint32_t polynomial);
    static bool checkDownloadListCRC(const std::string&, const std::string&) { return true; }
    static std::string getImageFileFullPath(const std::string& name);
    static std::string getImageFileFullPathDown(const std::string& name) { return getImageFileFullPath(name); }
    static std::string getImageFileFullPathJpg(const std::string& name);
    static std::string getPlistFileFullPath(const std::string& name);
    static bool isPromotionFile();
    static Sprite* makePromotionSprite();

    // Tables: property lists, their rows and the texts in them. An absent key reads as null, "", 0 or false.

    static SharedTable getListFromXml(const std::string& path);
    static bool saveListAsXml(const std::string& path, const PlistArray& values);
    static const std::string* valueForKeyString(std::string_view key, RowView row) { return row.find(key); }
    static const PlistValue* valueForArrayKey(std::string_view key, const PlistDict* row);
    static const std::string& valueForKey(std::string_view key, RowView row);
    static int valueForKeyInt(std::string_view key, RowView row);
    static unsigned valueForKeyUInt(std::string_view key, RowView row);
    static long long valueForKeyLongLong(std::string_view key, RowView row);
    static float valueForKeyFloat(std::string_view key, RowView row);
    static bool valueForKeyBool(std::string_view key, RowView row);
    static void logForDictionary(RowView, const std::string&) {}

    /// Each of these sorts by keys of its own; `logKey` only names the value that is logged for each row.
    static void coodigame(PlistTable& rows, const std::string& logKey);
    static void sewingSorting(PlistTable& rows, const std::string& logKey);
    static void friendListVirSorting(PlistTable& rows, const std::string& logKey);
    static void mannequinSorting(PlistTable& rows, const std::string& logKey);
    static void drop7LeveSorting(PlistTable& rows, const std::string& logKey);
    static void FilterLicense(PlistTable& rows, const std::string& logKey, bool descending);
    /// Highest level first, then highest experience.
    static void friendRankingSorting(std::vector<tFriendInfo*>& friends);
    static bool friendRankingCompareIsascending(const tFriendInfo* a, const tFriendInfo* b);

    /// Write as many tokens as `out` has room for, and return how many that was.
    static int parseStrToInt(std::span<int> out, std::string_view separators, std::string_view text);
    static int parseStrToStr(std::span<std::string> out, std::string_view separators, std::string_view text);
    static std::vector<std::string> ArrayByString(std::string_view text, std::string_view separators) {
        return splitText(text, separators);
    }

    // Time. A time text is YYMMDDhhmmss; "the server time" is that of the last reply that carried one.

    /// The device clock, in milliseconds and in seconds since the epoch.
    static long long getCurrentTime();
    static long long getCurrentTimeForDeco() { return getCurrentTime(); }
    static long long getCurrentTimeSecond();
    static long long calcTotalSec(std::string_view text);
    /// Seconds until the text's moment by the device clock, and by the server time.
    static long long calcRemainTimeForSec(std::string_view text);
    static long long calcRemainTime(std::string_view text);
    static int calcDateTimeInterval(std::string_view from, std::string_view to);
    static bool IsSameTodayWithOtherDay(std::string_view text);
    static bool IsToday(std::string_view text);
    /// True when the text is of another day or at least two hours old.
    static bool CheckCleanDate(std::string_view text);

    // Identity: the social-id file, the old device key and the profile photo.

    static std::string getSavedSocialId(const std::string& fallback);
    static void setSocialId(const std::string& id);
    static bool isExistSocialIdXml();
    static void CreateSocialIdXml(const std::string& id);
    static _xmlNode* getXMLNode(_xmlNode** root);
    static std::string getIOSDeviceKey();
    static const char* updateIOSDeviceKey() { return nullptr; }
    static void userPhotoSendSocial(const std::string& file, bool isFullPath);
    // The file of that name among the player's photos, in the app's cache directory.
    static std::string userPhotoPath(const std::string& file);
    static void DeleteUserPhotoFile(const std::string&) {}

    // Rules: small fixed lookups, the staggered grid and calls into the platform.

    /// The tile reached from (x, y) by a and b steps along the two diagonals, and the steps between two tiles.
    static IntPoint shiftPos(int a, int b, int x, int y);
    static IntPoint arcShiftPos(int x1, int y1, int x2, int y2);
    /// Between the tables' clothing parts and the character sprite's layers; 0 for none.
    static int getClientPartsByPlistParts(int part);
    static int getPlistPartsByClientParts(int part);
    static int convertNumWithInput(int itemType, int = 0);
    static int GetPlayerType(std::string_view text);
    static int getPerTaskReward(int n) { return (n - 1) * 2; }
    /// 0 before the baby comes, 1 to 3 while it grows, 4 afterwards.
    static int getBabyGrowthStep();
    static int bpOrderOriginalTime(int code);
    static const char* bpOrderFileName(int code);
    static const char* bpOrderBrandName(int code);
    /// The event notice waiting to be shown; 0 when the player has hidden it for today.
    static int CheckEventNoticShow();
    static void openStoreURL();
    static void appShutdown();
    static bool isEqualServer(std::string_view url);
    static bool isEqualCdn(std::string_view url);
};
