// The older menu of a visit to a friend's shop: four buttons that slide in from the edges (the friend's orders and
// page, home, and the friends), and a paged strip of friends from which the next shop is visited. It lies on the
// game layer under the visit's tag, and puts its buttons and the strip on the game layer itself.
#pragma once

#include "game/core/Plist.h"
#include "game/screens/legacy/HandBuilt.h"
#include "game/screens/legacy/friends/CPannelFriendListDP.h"

#include <vector>

class GameScene;

class CPannelFriendShop : public ZamBaseLayer {
public:
    static constexpr int kCellsAPage = 5;

    /// The last page's index for that many friends; 0 for none.
    static int lastPageFor(int friends);
    /// Which arrows show on a page: left, right.
    static std::pair<bool, bool> arrowsFor(int page, int lastPage);

    void initWithScene(GameScene* scene);
    /// The two lists are shown one after the other.
    void setFriendLists(PlistTable first, PlistTable second);
    void showFriendShop();
    void touchEnded(Point point);
    void BackToGamePlay() override;
    void touchFriend();
    void addMenuTouchDelegate();
    void removeMenuTouchDelegate();
    void ShowUi() {}
    void HideIUi() {}
    void sortFriendList() {}
    Sprite* initSpriteWithFileName(const std::string& name, Point point, int kind);

    void loopCheckTouched(float) override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override { touchEnded(touch.location); }

    int currentPage() const { return m_page; }

private:
    void RemoveSpritesFromScene();
    void FriendShopSprite();
    void menuAction();
    void touchOrder();
    void touchLetter();
    void touchHome();
    void ReturnMyShop();
    void onBtnFriend();
    void onBtnAddFriend();
    void showFriendList();
    void hideUpdate();
    void GenerateSpriteFriendList();
    void ShowFriendListArrow();
    void GenerateSpriteFriendListArrow();
    void ResetFriendListDPList();
    void showFriendListItems();
    void removeCells();
    bool touchEndedFListButtonWithLocation(Point point);
    void touchEndedFListItemWithLocation(Point point);
    void BackToFriendList();
    bool showsLetterButton() const;
    /// Entry `index` of the first list, going on into the second.
    const PlistRow* entry(int index) const;
    std::vector<cUIButtonAction*> menuButtons() const;

    Size m_winSize;
    GameScene* m_scene = nullptr;
    cUIButtonAction* m_order = nullptr;
    cUIButtonAction* m_letter = nullptr;
    cUIButtonAction* m_home = nullptr;
    cUIButtonAction* m_spare = nullptr;  // nothing fills it
    cUIButtonAction* m_friends = nullptr;
    cUIButtonAction* m_addFriend = nullptr;
    Label* m_addFriendLabel = nullptr;
    Sprite* m_listBack = nullptr;
    Sprite* m_right = nullptr;
    Sprite* m_left = nullptr;
    int m_lastPage = 0;
    int m_page = 0;
    int m_cellCount = 0;
    std::vector<Sprite*> m_countDigits;
    std::vector<Sprite*> m_pageDigits;
    std::vector<Ref<CPannelFriendListDP>> m_cells;
    PlistTable m_first;
    PlistTable m_second;
    PlistTable m_third;
    bool m_listOpen = false;
};
