// The game's general message and question, with an optional picture, reward row and price row.
//
//     PopupClever::showMessage("裝潢點數不足");
//     PopupClever::showQuestion("確定要解僱嗎？", {this, &Screen::onFire});
//
// For more than that: make one, set it up, then `open` it (or goCombine and add it yourself).
#pragma once

#include "game/core/Sound.h"
#include "game/ui/UIBase.h"

#include <string>

struct CashData_Qm;

enum class POPUP_BTN_CNT { One = 1, Two = 2 };
/// Which of the script's buttons are used.
enum class CleverLayout { OkCancel = 0, OkBack = 1, Purchase = 2, YellowOk = 9 };
enum class POPUP_POINT_TYPE { Gold = 1, Gems = 2 };
enum class POPUP_PRICE_TYPE { TextOnly = 0, Gold = 1, Gems = 2, Indented = 3, Hearts = 4 };
enum class CleverSize { Normal = 0, Large = 1 };

class PopupClever : public UIBase {
public:
    static PopupClever* showMessage(const std::string& message, int z = zorder::kPopup, Callback ok = {});
    static PopupClever* showQuestion(const std::string& message, Callback yes, Callback no = {},
                                     int z = zorder::kPrompt);
    /// The two offers to top up. `yes` closes the asking screen and opens the cash shop.
    static PopupClever* askToChargeGems(Callback yes, Callback no = {});
    static PopupClever* askToChargeGold(Callback yes, Callback no = {});

    PopupClever(std::string message, POPUP_BTN_CNT buttons, CleverLayout layout = CleverLayout::OkCancel);

    // Set-up. The answers run after the popup has closed, with the popup as their sender.
    void setYesSelector(Callback yes) { m_onYes = std::move(yes); }
    void setYesSelector(Object* target, Handler handler) { m_onYes = {target, std::move(handler)}; }
    void setNoSelector(Callback no) { m_onNo = std::move(no); }
    void setNoSelector(Object* target, Handler handler) { m_onNo = {target, std::move(handler)}; }
    void setPopBgSize(CleverSize size);
    void setMentFontSize(float size) { m_fontSize = size; }
    /// The number on the button of the purchase layout.
    void setCost(int cost) { m_cost = cost; }
    void initImage(const std::string& image);
    void initImageCDN(const std::string& directory, const std::string& file);
    void initPoint(POPUP_POINT_TYPE type, int amount);
    void initPrice(POPUP_PRICE_TYPE type, const std::string& text);
    const CashData_Qm* getCashData() const { return m_cashData; }
    void setCashData(const CashData_Qm* data) { m_cashData = data; }

    /// Builds the popup; once, after the set-up.
    void goCombine();
    /// Sets the popup state Clever, builds the popup and adds it to the game layer.
    void open(int z = zorder::kPopup, Entrance entrance = Entrance::None);

    // After goCombine.
    void setMainLabelPosition(Point position);
    void changeToRectText(const std::string& text, Point position);
    /// Closes without an answer, back to the previous popup state.
    void closePopup();
    void onSelectYes();
    virtual void onSelectNo();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

    /// Closing opens the invitation to add a profile photo.
    bool m_bOpenAddPhoto = false;

protected:
    /// The No answer with its own sound; `close` false leaves the popup open, and the answer runs all the same.
    void answerNo(Sound sound, bool close);

private:
    std::string yesButtonId() const;
    std::string noButtonId() const;
    Node* addRow(const char* icon, Label* label, Point position);
    void addMessage();
    /// Lays the board under the message and whatever stands with it, no taller than they need; again when an opener
    /// has added to the popup.
    void layBoard();

    std::string m_message;
    POPUP_BTN_CNT m_buttons;
    CleverLayout m_layout;
    CleverSize m_size = CleverSize::Normal;
    float m_fontSize = 13;
    GAME_POPUP_STATE m_stateBelow = GAME_POPUP_STATE::Play;
    int m_cost = 0;
    const CashData_Qm* m_cashData = nullptr;
    Callback m_onYes;
    Callback m_onNo;
    POPUP_POINT_TYPE m_pointType = POPUP_POINT_TYPE::Gold;
    POPUP_PRICE_TYPE m_priceType = POPUP_PRICE_TYPE::Gold;
    Ref<cZamSprite> m_picture;
    Ref<Label> m_pointLabel;
    Ref<Label> m_priceLabel;
    cZamSprite* m_pointBackground = nullptr;
    Node* m_downloadedPicture = nullptr;
    cZamSprite* m_background = nullptr;
    cZamSprite* m_notice = nullptr;
    Node* m_shade = nullptr;
    cZamSprite* m_board = nullptr;   // on the background, under all else
    std::size_t m_laidChildren = 0;  // the children the board was laid for
    Label* m_messageLabel = nullptr;
    cUIButtonAction* m_yes = nullptr;
    cUIButtonAction* m_no = nullptr;
};
