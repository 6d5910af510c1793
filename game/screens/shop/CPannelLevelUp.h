// The earlier level-up window, built in code: the level reached in one of three layouts, then a window of the
// furniture and licences that the level brings, whose icons fade in and out a page at a time.
#pragma once

#include <vector>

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

class CLevelUpNewItem : public ZamBaseLayer {
public:
    static constexpr int kPageSize = 4;

    explicit CLevelUpNewItem(GAME_POPUP_STATE savedState);
    void SpriteNewItem();
    // The icons of the page after `page` of `count`, which start over after the last.
    static std::pair<int, int> pageRange(int page, int count);

    void loopCheckTouched(float) override { pollButtons({m_ok}); }

private:
    void SpriteNewItemIcon();
    void startPage(std::vector<Node*>& cells, int page, float y);
    void onBtn_ok();

    GAME_POPUP_STATE m_savedState;
    std::vector<const FurnitureData*> m_furniture;
    std::vector<const LicenseData*> m_licences;
    std::vector<Node*> m_furnitureCells;
    std::vector<Node*> m_licenceCells;
    bool m_licencesOnly = false;
    cUIButton* m_ok = nullptr;
};
