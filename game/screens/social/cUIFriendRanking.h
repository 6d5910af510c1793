// The player's rank among the game friends, by level and experience.
#pragma once

#include "game/core/Plist.h"
#include "game/ui/cUIScrollitem.h"

class UITabControl;

/// An entry has the keys "ranking", "social_id", "nickname", "level" and "gender".
class cUIFriendRankingDP : public cUIScrollitem {
public:
    static constexpr int kRowStep = 80;

    explicit cUIFriendRankingDP(PlistRow entry);

    void loadSprite() override;
    void createControl(UIResource* resource) override;
    int getItemHeight() override { return kRowStep; }

private:
    PlistRow m_entry;
    int m_place;
};

class cUIFriendRanking : public UIBase {
public:
    cUIFriendRanking() : cUIFriendRanking(rankFriends()) {}
    /// For a ranking that the server has made. An entry with "my_ranking" is no row, but the player's place.
    explicit cUIFriendRanking(const PlistTable& entries);

    static PlistTable rankFriends();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    void addHeader(int place);
    void addRows(const PlistTable& entries);
    void onSelectTab();
    void onBtnClose();

    GAME_POPUP_STATE m_stateBelow = stateBelow(GAME_POPUP_STATE::FriendRanking);
    Ref<UITabControl> m_tabs;
    cZamSprite* m_header = nullptr;
    cZamSprite* m_flag = nullptr;
    cUIButton* m_close = nullptr;
};
