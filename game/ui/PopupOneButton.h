// The numbered system message: a title picture, two lines and OK. Opened through PopupManager.
#pragma once

#include "game/ui/PopupKinds.h"
#include "game/ui/ZamBaseLayer.h"
#include "game/ui/cUIButton.h"

#include <string>
#include <vector>

class PopupOneButton : public ZamBaseLayer {
public:
    enum class Folder { ShopName = 0, MysteryBox = 1, Phone = 3, Popup = 4 };

    /// The text is a detail that some kinds show, such as an error code.
    explicit PopupOneButton(std::string text = {});

    /// False for a kind that has no window, which nobody could close.
    bool init(SystemPopup kind);
    SystemPopup getM_nPopupType() const { return m_nPopupType; }
    void setMainText(const std::string& text);
    void FurnitureIcon(int furnitureId);
    /// Draws two numbers in picture digits beside the gold and experience icons.
    void visitBonusWithAP(int actionPoints, int experience);
    void removePopupWindow();
    static Sprite* initSpriteWithFileName(const std::string& name, Point position, Folder folder);

    void loopCheckTouched(float) override;

private:
    void initWindow();
    void initContents();
    void addEarningsRows();
    void addDigits(int number, const char* pattern, const Node* icon);
    void onOK();
    void runKindAction();
    void collectAwaySales();

    SystemPopup m_nPopupType = SystemPopup::None;
    std::string m_strParam;
    Weak<Sprite> m_spMainWindow;
    Weak<Label> m_labelMainText;
    Weak<Sprite> m_spIconGold;
    Weak<Sprite> m_spIconExp;
    Weak<cUIButtonAction> m_btnOK;
    Weak<cZamIcon> m_iconFurniture;
    std::vector<Weak<Sprite>> m_digits;
};
