// The HUD of a visit to a friend's home or salon. Every map of a visit gets a new one.
#pragma once

#include "game/data/player/Place.h"
#include "game/screens/social/ProfileType.h"
#include "game/ui/UIBase.h"

struct tFriendInfo;

class UIFriendShop : public UIBase {
public:
    static inline Weak<UIFriendShop> sInstance;

    UIFriendShop();

    /// For the windows that open over a visit.
    void hideUI();
    void showUI();

    /// Counts one more care.
    void setCareCount();
    void updateAlbaState();
    /// Three empty texts mean that the service is not running.
    void updateAutoTrashInfo(const std::string& days, const std::string& hours, const std::string& minutes);
    void dropVisitReward(int hearts);

    // What the profile card asks for, and the server's answers.
    void setAddFavoriteFriend(int userId);
    void addFavoriteFriend();
    void setDelFriend(int userId);
    void delFriendServerReturn();
    void onBtnGuestBookCallBack();
    void onBtnProfile_Callback(PROFILE_TYPE whose);

    // The interior quiz: how well the host has decorated the map, from 0 to 4 by its points against the cap of the
    // host's level, and whether the quiz is offered on this map.
    static int decorationTier(int points, int cap);
    static bool offersQuiz(int roll, int rate, int hostUserId, Place place, int homeQuizzes, int salonQuizzes);
    int getFriendshopDecoLevel();
    void hideQuizPannel();

    void onEnter() override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    void addAutoTrashButton(const UIResource& resource);
    void addCareCounter(const UIResource& resource);
    bool hasGuestBook() const;
    void showButtons();
    void showProfileBalloons(bool shown);

    void onBtnHome();
    void onBtnBuilding();
    void onBtnFriend();
    void onBtnWall();
    void onBtnOrder();
    void onBtnProfileOn() { showProfileBalloons(true); }
    void onBtnProfileOff() { showProfileBalloons(false); }
    void onBtnBuyAutoTrash();
    void onBtnGuestBook();
    void onBtnQuiz(cUIButton* button);
    void addQuizControl(const UIResource& resource);

    tFriendInfo* m_host;
    std::vector<ZamSpriteTouch*> m_buttons;
    cUIButton* m_profileOn = nullptr;
    cUIButton* m_profileOff = nullptr;
    cUIButton* m_guestBook = nullptr;
    cZamSprite* m_albaUnits = nullptr;
    cZamSprite* m_albaTens = nullptr;
    Label* m_careLabel = nullptr;
    Label* m_autoTrashTitle = nullptr;
    Label* m_autoTrashNote = nullptr;
    bool m_hidden = false;
    bool m_profilesShown = true;
    bool m_quizActive = false;
    int m_decoPoints = 0;
    std::vector<ZamSpriteTouch*> m_quizButtons;
    std::vector<Node*> m_quizParts;
};
