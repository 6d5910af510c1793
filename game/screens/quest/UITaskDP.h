// One row of the task panel. It only shows the task: the panel decides what its buttons do.
#pragma once

#include <vector>

#include "game/data/staff/TaskManager.h"
#include "game/ui/cUIScrollitem.h"

struct FurnitureData;
struct InvenNpcInfo;

class UITaskDP : public cUIScrollitem {
public:
    static constexpr int kHeight = 64;

    void initDPBox(const TaskData* task, Point position, int rewardLevel, const InvenNpcInfo* clerk);

    const TaskData& task() const { return *m_task; }
    bool isLocked() const;
    bool isBabyTask() const;
    ZamSpriteTouch* startButton() const { return m_controls.start; }
    ZamSpriteTouch* shopButton() const { return m_controls.shop; }
    const std::vector<ZamSpriteTouch*>& babyButtons() const { return m_controls.babies; }  // tagged with the box's key

    bool setMultiBaby();  // shows the picker, when there is more than one baby to choose from
    void enableBabyUI();  // takes it away
    void showBgStroke();
    void onBtnQuestion() { setShown(m_controls.info, true); }
    void closeInfoBubble() { setShown(m_controls.info, false); }

    static std::string durationText(int seconds);
    /// The bonus, in percent, that the info bubble tells of for the clerk picked for the task, by its form number: its
    /// catalogue id modulo its category.
    static int formBonus(int npcId, eNPC_CATEGORY category);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;
    int getItemHeight() override { return kHeight; }
    void loadSprite() override;
    void removeSprites() override;

private:
    struct Controls {
        Sprite* background = nullptr;
        Node* bonusBadge = nullptr;
        Node* bonusCaption = nullptr;
        Node* goldIcon = nullptr;
        Node* expIcon = nullptr;
        Node* outline = nullptr;
        Node* babyPicker = nullptr;
        ZamSpriteTouch* start = nullptr;
        ZamSpriteTouch* shop = nullptr;
        ZamSpriteTouch* question = nullptr;
        ZamSpriteTouch* info = nullptr;
        std::vector<ZamSpriteTouch*> babies;
    };

    void setDPBox();
    void initIcon(TaskFurnitureState state);
    const FurnitureData* shownFurniture(TaskFurnitureState state) const;
    int babyBoxIconNumber(int itemId) const;
    void addTexts(TaskFurnitureState state);
    std::string stateText(TaskFurnitureState state) const;
    std::string getRepairMent() const;
    void addBaseRewards(Node* holder) const;
    int furnitureBonus() const;
    void setTaskInfoBubbleText();

    const TaskData* m_task = nullptr;
    const InvenNpcInfo* m_clerk = nullptr;
    int m_rewardLevel = 1;
    Controls m_controls;
};
