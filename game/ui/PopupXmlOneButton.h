// A scripted page with one OK button: a reward, a notice, the gift box or a tutorial talk.
//
//     openScreen<PopupXmlOneButton>(GAME_POPUP_STATE::SystemMessage, zorder::kPopup, Entrance::PopIn, kind);
#pragma once

#include "game/ui/PopupKinds.h"
#include "game/ui/UIBase.h"

#include <string>

class Typewriter;

class PopupXmlOneButton : public UIBase {
public:
    enum class GiftType { Gold = 1, Experience = 2, BeautyMaterial = 3, Material = 4 };

    /// The quest slot is for the two tutorial kinds.
    explicit PopupXmlOneButton(tPopXmlOneBtn kind, int questIndex = 0);
    /// A plain message.
    explicit PopupXmlOneButton(const std::string& message);
    /// A box that opens on a gift. The value is an amount, or the id of a material.
    PopupXmlOneButton(GiftType type, int value);

    void setEnableBoxAni(bool enable);
    void onBtnOk();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    void build(const char* script);
    void buildMessage(const std::string& message);
    void buildHouseReward();
    void buildNotice(const std::string& text, const std::string& secondText, const char* script);
    void buildTalk();
    void buildMovie();
    void addGift(GiftType type, int value);
    void followUp();
    void payPhotoReward();
    void payVisitReward();
    void finishTutorialPage();

    tPopXmlOneBtn m_kind;
    int m_questIndex = 0;
    /// For the pages that have no state of their own to go back to.
    GAME_POPUP_STATE m_stateBelow;
    cUIButtonAction* m_ok = nullptr;
    Sprite* m_box = nullptr;
    Sprite* m_openBox = nullptr;
    Action m_boxAnimation;
    Typewriter* m_talk = nullptr;
    std::string m_movieName;
};
