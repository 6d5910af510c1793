/*
 * Offers the orders for the open friend list, plus deleting, and passes the choice to that list.
 * createControl() matches the layout's resources against kChoices and gives each button a handler
 * that carries its entry's order. onBtnSelect() closes the menu first, which enables the list's
 * controls again and goes back to m_stateBelow, and only then has the list act.
 */
#include "game/screens/social/UIFriendSortMenu.h"

#include "game/screens/social/SocialWidgets.h"
#include "game/screens/social/UIFriendList.h"

namespace {

constexpr struct Choice {
    const char* id;
    const char* text;
    float fontSize;
    // Empty for the one entry that is not an order; onBtnSelect() turns that into
    // onFriendEdit_Delete().
    std::optional<FriendSort> order;
} kChoices[] = {
    {"friend_sort_LVup", "等級順序", 10, FriendSort::LevelDescending},
    {"friend_sort_LVdn", "等級順序", 10, FriendSort::LevelAscending},
    {"friend_sort_Heart", "愛心量順序", 10, FriendSort::Heart},
    {"friend_sort_Care", "拜訪順序", 10, FriendSort::Care},
    {"friend_sort_Eachorder", "互相關注\n好友順序", 8, FriendSort::Mutual},
    {"friend_sort_Delete", "刪除好友", 9, std::nullopt},
};
constexpr Point kTitlePosition{52, 176};
constexpr Point kRoomForIcon{10, 0};

}  // namespace

UIFriendSortMenu::UIFriendSortMenu() {
    takePanelTouches();
    load("UI_Resources/Xml/tooltip_friend_list.xml");
    addLabel(this, "朋友排列順序", {11, kMenuTitleColor}, kTitlePosition);
    startPolling();
}

void UIFriendSortMenu::createControl(UIResource* resource) {
    for (const Choice& choice : kChoices) {
        // Of the two level buttons only the one that turns the order round is offered.
        if (resource->id != choice.id || choice.order == friends().m_nLevelSort) continue;
        // The handler holds the entry by reference, which works because kChoices is static and
        // outlives the buttons.
        cUIButton* button = addButton(*resource, choice.text, {choice.fontSize, kSteelBlue},
                                      [this, &choice] { onBtnSelect(choice.order); });
        button->setLabelPosition(button->getContentSize().center() + kRoomForIcon);
        m_buttons.push_back(button);
    }
}

void UIFriendSortMenu::onBtnSelect(std::optional<FriendSort> order) {
    BackToGamePlay();
    // The menu has closed by now, so this relies on the parameter and a fresh lookup and on no
    // member. If the list is gone, the choice is dropped.
    if (UIFriendList* list = friendListWindow()) order ? list->onFriendEdit_Sort(*order) : list->onFriendEdit_Delete();
}

void UIFriendSortMenu::onBtnClose() {
    playEffect(Sound::Close);
    BackToGamePlay();
}

void UIFriendSortMenu::BackToGamePlay() {
    ZamBaseLayer::BackToGamePlay();
    // Done here and not in onBtnClose(), so the list gets its controls back after a choice as
    // well.
    if (UIFriendList* list = friendListWindow()) list->setControlEnable(true);
    closeTo(m_stateBelow);
}
