// The screen on which the salon's clerks are given gifts, one clerk at a time. Gifts fill a clerk's gauge; a full
// gauge is a reward to collect, after which the clerk takes no gifts for a day.
#pragma once

#include <string>
#include <vector>

#include "game/ui/UIBase.h"

class UIGiveGift;
class cUICustomScroll;

class GameSceneGiveGift : public UIBase {
public:
    // The columns of the scene's clerk list that the screen reads.
    enum Column { ClerkId = 0, TalkId = 1, Name = 2, Points = 7, NextGift = 8, kColumns };
    static constexpr long long kCoolDownSeconds = 24 * 60 * 60;
    static constexpr float kGaugeWidth = 86;

    // What the server keeps of one clerk's gauge. `nextGift` is the time text from which the clerk takes gifts again.
    struct Gauge {
        int clerk = 0;
        int points = 0;
        std::string nextGift;
    };

    GameSceneGiveGift();

    // Brings the scene's clerk list up to the clerks owned, keeping the points and times of those already in it.
    static void updateClerkRows();
    // The same, with the points and times that the server keeps: a clerk it does not name has an empty gauge.
    static void takeGauges(const std::vector<Gauge>& gauges);
    // The row shown after a step to the right or the left. Rows 1 to `last` take turns; row 0 is shown first.
    static int nextRow(int row, int last);
    static int previousRow(int row, int last);
    // "1:05 후 선물주기 가능"; empty when hours and minutes are both 0.
    static std::string coolDownText(long long seconds);
    // The gauge's width for the points, or a negative number when they are past the maximum.
    static float gaugeWidth(int points, int maximum);
    // The three lines of a clerk's answer: 0 the usual, 1 disappointed, anything else delighted; `variant` 0 or 1.
    static std::vector<std::string> talkLines(int talkId, int kind, int variant);

    // The server took a gift for that clerk: the gauge grows, and the clerk answers delighted.
    static void acceptGift(int clerkId);

    void setDPList();
    void setItemSelect(bool selected) { m_itemSelected = selected; }
    void setGoldLabel();

    void BackToGamePlay() override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    const std::vector<std::string>* row(int index) const;
    std::string column(int index, Column column) const;
    int maximum() const;

    void centreInWindow();
    void onSelectDP(UIGiveGift* cell);
    void onBtnLeft() { showRow(previousRow(m_row, m_lastRow)); }
    void onBtnRight() { showRow(nextRow(m_row, m_lastRow)); }
    void onBtnReward();
    void showRow(int index);
    void NpcLoad(int index, int kind);
    void setMentData(int kind);
    void UpdateDecoPointGauge(int points);
    void Update(float);
    void pollReward();
    void showReaction();

    bool m_itemSelected = false;
    int m_row = 0;
    int m_lastRow = 0;
    int m_clerkId = 0;
    int m_points = 0;
    long long m_coolDown = 0;
    bool m_coolDownAtStep = false;
    bool m_reactionShown = false;

    cUIButton* m_close = nullptr;
    cUIButton* m_left = nullptr;
    cUIButton* m_right = nullptr;
    cUIButton* m_reward = nullptr;
    Sprite* m_gauge = nullptr;
    Sprite* m_gaugeBack = nullptr;
    Sprite* m_gaugeIcon = nullptr;
    Label* m_timer = nullptr;
    Label* m_clerkName = nullptr;
    Node* m_clerk = nullptr;
    std::vector<Label*> m_talk;
    Label* m_gold = nullptr;
    Label* m_gems = nullptr;
    cUICustomScroll* m_list = nullptr;
};
