// The older panel on which one of four residents is hired as a clerk for gems. It is opened over the employees panel.
#pragma once

#include "game/screens/legacy/HandBuilt.h"

#include <array>
#include <string>

class GameScene;

class CPannelNPCPromotion : public ZamBaseLayer {
public:
    static constexpr int kCardCount = 4;
    static constexpr int kPrice = 30;
    static constexpr int kFirstSiteId = 38;

    /// The resident's name, or an empty text past the four.
    static std::string GetNPCName(int index);
    static std::string GetNPCFileName(int index);
    static int NPCSEX(int) { return 0; }
    static std::string siteIdOf(int index) { return std::to_string(index + kFirstSiteId); }

    CPannelNPCPromotion();
    ~CPannelNPCPromotion() override;

    void initWithScene(GameScene* scene);
    void showPromotion();
    /// Takes everything off the panel; it stays on the game layer.
    void RemoveSpriteUI();
    void RemoveFromPopup();
    void BackToGamePlay() override { ZamBaseLayer::BackToGamePlay(); }
    /// The not-enough-gems question has been answered.
    void clearPendingChoice() { m_chargePromptOpen = false; }
    bool isConfirming() const { return m_confirmOpen; }

    void loopCheckTouched(float) override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    struct Card {
        Sprite* box = nullptr;
        Sprite* portrait = nullptr;
        Label* name = nullptr;
        Sprite* check = nullptr;
        Label* hired = nullptr;
        Sprite* gem = nullptr;
        Label* price = nullptr;
        Sprite* popularity = nullptr;
        Label* popularityLabel = nullptr;
    };
    struct Confirmation {
        Sprite* frame = nullptr;
        cUIButtonAction* ok = nullptr;
        cUIButtonAction* cancel = nullptr;
    };

    void GenerateSpriteUI();
    void GenerateSpriteNPC();
    void GenerateSpriteNPCPopup(int index);
    void LabelTTFWithGold();
    void LabelTTFWithCash();
    void ShowBoxNPCWithIndex(int index);
    /// The card whose portrait is under the point, or -1.
    int cardAt(Point point) const;
    bool isInFront() const;

    void onBtnTabFriend() {}
    void onBtnX() {}
    void onBtnBanner() {}
    void onBtnPopupOk();
    void onBtnPopupCancel();

    Size m_winSize;
    GameScene* m_scene = nullptr;
    Sprite* m_frame = nullptr;
    cUIButtonAction* m_tabFriend = nullptr;
    cUIButtonAction* m_close = nullptr;
    cUIButtonAction* m_banner = nullptr;
    Label* m_goldLabel = nullptr;
    Label* m_cashLabel = nullptr;
    Sprite* m_goldBar = nullptr;
    std::array<Card, kCardCount> m_cards{};
    std::array<bool, kCardCount> m_hired{};
    bool m_confirmOpen = false;
    Confirmation m_confirmation;
    int m_confirmIndex = -1;
    bool m_chargePromptOpen = false;
};
