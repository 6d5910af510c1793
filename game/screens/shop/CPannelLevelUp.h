// The earlier level-up window, built in code: the level reached in one of three layouts, then a window of the
// furniture and licences that the level brings, whose icons fade in and out a page at a time.
#pragma once

#include <vector>

#include "game/core/cZamIcon.h"
#include "game/ui/UIBase.h"

struct FurnitureData;
struct LicenseData;

class CPannelLevelUp : public ZamBaseLayer {
public:
    // The layout of a level's flags: 1 the plain one, 2 with the new items, 4 with the shop's extension.
    enum Layout { Plain = 1, NewItems = 2, Extension = 4 };
    static int layoutOf(int flags);
    // The item icons of the new-items layout that the flags name, in the order in which they stand.
    static std::vector<const char*> itemIconsOf(int flags);

    bool init(GameScene* scene);
    void showLevelUp(int flags);

    void loopCheckTouched(float) override { pollButtons({m_ok}); }

private:
    Sprite* addPicture(const std::string& name, Point position, Point anchor = kAnchorCenter);
    void addDigits(float y);
    void addCaption(const char* text, Point position);
    void onBtnOK();

    GAME_POPUP_STATE m_savedState = GAME_POPUP_STATE::Play;
    int m_flags = 0;
    Sprite* m_background = nullptr;
    cUIButton* m_ok = nullptr;
};

// One icon of the new items' window: a furniture's or a licence's picture, which may still have to come down. It
// stands at no size until its page pops it up.
class CPannelLevelUpIcon : public DownloadedIcon {
public:
    CPannelLevelUpIcon(const LicenseData& licence, Point position);
    /// The picture is in.
    bool isReady() const { return hasPicture(); }
    /// The size at which the picture settles after its pop.
    float settledScale() const { return m_settledScale; }

protected:
    CPannelLevelUpIcon(std::string directory, std::string file, Point position, float settledScale);

private:
    float m_settledScale;
};

class CPannelLevelUpFIcon : public CPannelLevelUpIcon {
public:
    CPannelLevelUpFIcon(const FurnitureData& furniture, Point position);
};

class CLevelUpNewItem : public ZamBaseLayer {
public:
    static constexpr int kPageSize = 4;

    explicit CLevelUpNewItem(GAME_POPUP_STATE savedState);
    void SpriteNewItem();
    // The icons of the page after `page` of `count`, which start over after the last.
    static std::pair<int, int> pageRange(int page, int count);
    /// The furniture that a level brings to the shop, in catalogue order.
    static std::vector<const FurnitureData*> newFurniture(int level);

    void loopCheckTouched(float) override { pollButtons({m_ok}); }

private:
    // The icons of a list, and the page of them on show (-1 before the first).
    struct IconList {
        std::vector<CPannelLevelUpIcon*> cells;
        int page = -1;
        bool started = false;
    };

    void SpriteNewItemIcon();
    // Each frame until all the pictures of a list are in; then that list's first page comes.
    void waitForIcons(float);
    void startFirstPage(IconList& list);
    void FurnitureRepeatAction();
    void LicenseRepeatAction();
    void repeatPage(IconList& list, void (CLevelUpNewItem::*next)());
    void onBtn_ok();

    GAME_POPUP_STATE m_savedState;
    std::vector<const FurnitureData*> m_furniture;
    std::vector<const LicenseData*> m_licences;
    IconList m_furnitureIcons;
    IconList m_licenceIcons;
    bool m_licencesOnly = false;
    cUIButton* m_ok = nullptr;
};
