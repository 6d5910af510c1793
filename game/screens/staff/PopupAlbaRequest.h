// The dialog through which part-time help is asked for and answered on the map.
#pragma once

#include <string>

#include "game/ui/UIBase.h"

class GCharacter;
struct FurnitureData;
struct InvenReceiveRequestTrainingInfo;

enum class eALABA_POPUP_STATE : int {
    Request = 0,    // shall a friend's clerk be asked?
    Answer = 1,     // a friend's offer waits
    Notice = 2,     // the order is sent
    Exception = 3,  // someone else was first
    Visit = 4,      // help was received
    TooLate = 5,    // the work is nearly done
};

class PopupAlbaRequest : public UIBasePopup {
public:
    /// The share of a work's reward that the help earns; rate and bonus are in percent.
    static int wage(int reward, int rate, int bonus);
    /// Whether help at the piece earns the premium rate with the piece's own bonus: it does at a piece of kind 2, the
    /// kind of the decorations, and at nothing else, whatever it was paid for with.
    static bool paysPremium(const FurnitureData* piece);

    PopupAlbaRequest(eALABA_POPUP_STATE state, GCharacter* character);
    /// For the offer that one of the player's own clerks received.
    PopupAlbaRequest(int clerkKey, GCharacter* character);

    void OnBtnAccpet();
    void OnBtnReject();
    void OnClose();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::Confirm, {m_first, m_second, m_close}); }

private:
    PopupAlbaRequest(eALABA_POPUP_STATE state, int clerkKey, const GCharacter* character);

    void initLabel();
    void initOrderLabel();
    void initRequestLabel();
    void initResultLabel();
    void initVisitLabel();
    void addLine(const std::string& text, Point position, float fontSize = kLineSize);
    void addName(const std::string& name, Point position, float fontSize);
    void addAddressee(const std::string& name, Point position, float fontSize);
    void SendOrder();
    void visitSender();

    static constexpr float kLineSize = 12;

    eALABA_POPUP_STATE m_state;
    // The clerk may leave the map while the dialog is open, so only its numbers are kept.
    int m_clerkKey;
    int m_furnitureId;
    const InvenReceiveRequestTrainingInfo* m_request;
    cUIButton* m_first = nullptr;
    cUIButton* m_second = nullptr;
    cUIButton* m_close = nullptr;
};
