// The base of the breeding screens, and the three popups: the pair at work, the result, and the wait for the next try.
#pragma once

#include <array>

#include "game/screens/family/cats/CatBreedingMng.h"

class CzamCharacter;

class CatBreedingScreen : public UIBase {
public:
    virtual void closePopup();
    void BackToGamePlay() override { closePopup(); }
    void onExit() override;

protected:
    /// The first cat and its partner.
    static constexpr int kPair = 2;

    /// Darkens the game for as long as the screen shows.
    void dimTheGame();
    /// A cat in its box; the first of a pair faces the second.
    static CzamCharacter* addCat(Node* box, int npcId, bool isFirst);

private:
    Weak<Node> m_backdrop;
};

class UICatBreedingPopup : public CatBreedingScreen {
public:
    UICatBreedingPopup(int firstKey, int partnerKey);

    void createControl(UIResource* resource) override;

private:
    void sendServer();

    std::array<int, kPair> m_keys;
};

class UICatBreedingSuccPopup : public CatBreedingScreen {
public:
    /// `id` is the kitten's or the consolation material's; `value` is the clerk at which the staff screen opens.
    UICatBreedingSuccPopup(Breeding_Popup_Type kind, int id, int value);

    void closePopup() override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::CatBreeding, {m_ok}); }

private:
    void showPopupSucc(int kitten);
    void showPopupFail(int material);

    bool m_succeeded;
    int m_value;
    Sprite* m_box = nullptr;
    Sprite* m_boxTitle = nullptr;
    cUIButton* m_ok = nullptr;
};

class UICatBreedingTimePopup : public CatBreedingScreen {
public:
    UICatBreedingTimePopup();

    /// The gems that skip so many seconds of waiting.
    static int priceOf(int seconds);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    void checkTimePopup(int seconds);
    void cashBreeding();

    int m_secondsShown = -1;
    Label* m_time = nullptr;
    Label* m_price = nullptr;
    cUIButton* m_ok = nullptr;
    cUIButton* m_cancel = nullptr;
};
