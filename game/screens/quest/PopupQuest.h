// The window of one quest: its conditions and its reward. An unfinished condition offers the way to where it is done
// (PopupQuestShortcut.cpp), and can be finished for gems or for an advertisement.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/data/quest/QuestData.h"
#include "game/ui/UIBase.h"

class PopupQuest : public UIBase {
public:
    explicit PopupQuest(int slot);
    // A window that was closed reports the values that conditions can ask for, and then follows its link.
    ~PopupQuest() override;

    int getSlot() const { return m_slot; }
    static std::string getQuestValue(int progress, int count) { return format("%d/%d", progress, count); }
    // Conditions of these kinds show their target and the value reached in a box of their own.
    static bool showsValueBox(QUEST_KIND kind);

    void onNow_1() { finishForGems(1); }
    void onNow_2() { finishForGems(2); }
    void onBtnAD(cUIButtonAction* sender);
    void onBtnAD_Yes();
    void popCashPopup();
    void onBtnCashPopup_Yes();
    void onBtnCashPopup_No();
    void onReward();
    void onClose();
    void closePopup();

    // The quest has changed; each of these shows it as it now is.
    void onBtnCompleted1_CallBack() { Renewal(); }
    void onBtnCompleted2_CallBack() { Renewal(); }
    void resetQuestPopup() { Renewal(); }
    void Renewal();

    void onShortcut(cUIButtonAction* sender);
    // True when the link cannot be followed now; a message then says why.
    bool addGoToExcPopup();
    // What keeps a clerk from starting a task at that place; nothing when it can.
    static std::vector<std::string> getExcMentForGoToTask(Place where, int clerkId);
    void goToByLink();

    bool load(const std::string& path = {}) override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    // The controls of one condition.
    struct Row {
        cZamSprite* background = nullptr;
        cZamSprite* counterBox = nullptr;
        cZamSprite* valueBox = nullptr;
        cZamSprite* stamp = nullptr;
        cUIButtonAction* goTo = nullptr;
        cUIButtonAction* now = nullptr;
        cUIButtonAction* advertisement = nullptr;
        Label* counter = nullptr;
    };

    const QuestData& quest() const;
    Row& row(int condition) { return m_rows.at(condition - 1); }
    const char* titleImageId() const;
    void createRowControl(const UIResource& resource, int condition);
    void initThumbnailIcon(Node* holder);
    void setTitleText();
    void ajustPosition();
    void initQuest(int condition);
    void initTemp(int condition);
    void finishForGems(int condition);

    int m_slot;
    int m_goToCondition = 0;
    bool m_closed = false;

    std::array<Row, QuestData::kConditionCount> m_rows;
    cUIButtonAction* m_close = nullptr;
    cUIButtonAction* m_reward = nullptr;
    cZamSprite* m_noReward = nullptr;
    cZamSprite* m_bubble = nullptr;
    cZamSprite* m_titleLine = nullptr;
    cZamSprite* m_titleImage = nullptr;
    Weak<Node> m_shadow;
};
