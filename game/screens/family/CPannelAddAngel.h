// The panel on which angel wings, a timed boost, are bought. It is laid out in code, without a script.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/ui/Widgets.h"
#include "game/ui/ZamBaseLayer.h"

class GameScene;

class CPannelAddAngel : public ZamBaseLayer {
public:
    static constexpr int kWingPurchase = 2;  // the kind of functional item

    void initWithScene(GameScene* scene);

    /// The duration and the gem price of a wing item, as shown.
    static std::string AngelInfo(int index);
    static std::string AngelButton(int index);
    static int getFitemCode();
    /// How long the wings of a functional item code last; nothing for a code that is no wings.
    static std::optional<std::int64_t> wingSeconds(int code);

    /// The answer to the panel's question. Until setBusy(false) the blocks take no more touches.
    void buyWing(bool confirmed);
    void setBusy(bool busy) { m_busy = busy; }
    /// Shows the player's gold and gems.
    void AngelLabelTTF();
    void BuyCompleteWing();
    void BuyFreeFailedWing();

    void BackToGamePlay() override { closeToPlay(); }
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::AngelWings, m_buttons); }
    bool ccTouchBegan(const Touch& touch) override { return blockAt(touch.location).has_value(); }
    void ccTouchEnded(const Touch& touch) override;

private:
    void AngelSpritesUI();
    void AngelSpritesBlocks();
    void addTabs();
    void addButton(const std::string& image, const std::string& text, Point position, Handler handler);
    Sprite* addPicture(const char* name, Point position, Point anchor = kAnchorCenter);
    /// Nothing while the blocks take no touches.
    std::optional<int> blockAt(Point point) const;
    void leaveForCashShop();

    bool m_busy = false;
    std::vector<ZamSpriteTouch*> m_buttons;
    std::vector<Sprite*> m_blocks;
    Label* m_gold = nullptr;
    Label* m_gems = nullptr;
};
