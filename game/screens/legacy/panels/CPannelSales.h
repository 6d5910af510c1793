// The older popup that sells at once the clothes that a licence has made: a batch, or all of them, for gold and
// experience. It stands over the screen of the sales state.
#pragma once

#include "game/core/Plist.h"
#include "game/screens/legacy/HandBuilt.h"

#include <string>

class PopupTwoButton;

class CPannelSales : public ZamBaseLayer {
public:
    /// What selling `count` items of the dictionary brings.
    struct Figures {
        long long gold = 0;
        long long exp = 0;
        int actionPoints = 0;
        int gems = 0;
    };
    /// How many items one gem sells, by the player's level.
    static int SalesLevel(int level);
    static Figures figuresFor(int price, double exp, int count, int batch);

    CPannelSales();

    void ShowSalesWithLicense(const PlistRow& item);
    /// 0 sells a batch, 1 everything.
    void CheckRadioButton(int index);
    void removeSprites() { discard(m_shade); }
    void BackToGamePlay() override;
    void ShowChargePopup();

    int count() const { return m_count; }
    const Figures& figures() const { return m_figures; }

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    void GenerateSpriteSales();
    void GenerateSpriteBox();
    void GenerateSpriteIcon();
    void rewriteFigures();
    void closeToSales();
    void sell();
    static int numberOf(const PlistRow& item, const char* key);

    Size m_winSize;
    Sprite* m_shade = nullptr;
    PlistRow m_item;
    std::string m_name;
    int m_licence = 0;
    int m_count = 0;
    Figures m_figures;
    int m_batch = 0;
    cZamSprite* m_frame = nullptr;
    // The frame's parts, unstretched, in its corner.
    Node* m_parts = nullptr;
    Sprite* m_sell = nullptr;
    Sprite* m_cancel = nullptr;
    Label* m_itemLabel = nullptr;
    Label* m_gemLabel = nullptr;
    Label* m_apLabel = nullptr;
    Label* m_goldLabel = nullptr;
    Label* m_expLabel = nullptr;
    Sprite* m_radio[2] = {};
    Sprite* m_check = nullptr;
    Sprite* m_hanger = nullptr;
    Label* m_radioLabel[2] = {};
    bool m_batchDimmed = false;
    PopupTwoButton* m_chargePopup = nullptr;
    bool m_chargePromptOpen = false;
};
