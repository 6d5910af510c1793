// The numbered yes/no question. Its answers act on the screen below, which it finds by the previous popup state.
#pragma once

#include "game/ui/PopupKinds.h"
#include "game/ui/ZamBaseLayer.h"
#include "game/ui/cUIButton.h"

#include <array>
#include <string>

class PopupTwoButton : public ZamBaseLayer {
public:
    enum class Answer { None = -1, Cancel = 0, Ok = 1 };

    /// Sets the popup state of an ordinary popup, builds the kind and adds it to the game layer.
    static PopupTwoButton* open(ConfirmPopup kind, int z = zorder::kPopup);

    PopupTwoButton();
    bool init(ConfirmPopup) { return true; }
    void initWithButtonText(ConfirmPopup kind);

    // The line that says what is bought or sold.
    void initItemBuyWithID(int id, const std::string& name);
    void initItemBuyWithID(int id, const std::string& name, const std::string& price);
    void initItemAllBuyWithPrice(const std::string& gold, const std::string& gems, const std::string& points);
    /// The quest condition (1 or 2) that FinishQuestForGems completes.
    void setQuestData(int slot, int condition);
    void setReturnToShop(bool returnToShop) { m_bReturnToShop = returnToShop; }

    void GenerateSpriteIcon();
    void removePopupWindow();
    void removePopupItemBuy();
    void removePopupItemAllBuy();
    /// For screens that poll the popup themselves.
    Answer touchEndedWithLocation(Point point) const;

    void ZamButtonPopupGab(cUIButton*, Sprite*) {}
    void onBtnX() {}
    void onBtnOK() {}
    void loopCheckTouched(float) override;

private:
    static constexpr int kUnset = -1;

    void initWindow();
    void initContents();
    void addIcons();
    Sprite* addPart(const std::string& image, Point position, Point anchor = kAnchorCenter);
    Label* addText(const std::string& text, const TextStyle& style, Point position);

    // PopupTwoButtonAnswers.cpp
    bool hasOwnAnswers() const;
    void answer(bool ok);
    void answerQuest(bool ok);
    void answerMaterialPurchase(bool ok);
    void acceptCharge();
    void declineCharge();
    void answerQuit(bool ok);
    void answerWings(bool ok);
    void answerDecoration(bool ok);
    void answerClothesCharge(bool ok);
    void answerPlacementLimit(bool ok);
    void answerEventNotice(bool ok);

    ConfirmPopup m_nPopupType = ConfirmPopup::ChargeGems;
    Weak<Sprite> m_spMainWindow;
    Weak<Sprite> m_spIcon;
    Weak<Sprite> m_spItem;
    std::array<Weak<Sprite>, 3> m_smallIcons;
    Weak<Label> m_labelPrice;
    Weak<Label> m_labelPrice2;
    Weak<cUIButtonAction> m_Btn_Ok;
    Weak<cUIButtonAction> m_Btn_No;
    Weak<cZamIcon> m_iconFurniture;
    int m_nFurnitureID = kUnset;
    int m_nQuestIndex = kUnset;
    int m_nQuestCondition = kUnset;
    bool m_bReturnToShop = false;
};
