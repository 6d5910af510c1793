// The panel on which a clerk is given a task: the clerk's forms along the top, the tasks below.
#pragma once

#include "game/data/RecordTypes.h"
#include "game/data/furniture/FurnitureKind.h"
#include "game/ui/UIBase.h"

class cUICustomScroll;
class cUITextScroll;
class FurnitureFunc;
class GCharacter;
class UITaskDP;
class UITaskNpcDP;
struct InvenNpcInfo;
struct TaskData;

class UITask : public UIBase {
public:
    enum class Shop { Decoration, Life, Pet, GemFurniture };

    // `task` is outlined, unless it is kNoSelection. For `babyCare` the list holds just one task for the crying baby.
    UITask(int clerkKey, int task, bool babyCare);
    ~UITask() override;

    void TeskUIExit();  // closes even during the tutorial
    void BackToGamePlay() override;
    void onBtnX();
    void onBtnUpgrade();
    void onSelectNpcDP(UITaskNpcDP* cell);
    static Shop selectShopToGo(FurnitureKind kind, eBUY_TYPE buyType);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    void InitTaskScrollView();
    void setDPList(bool babyCare);
    void buildClerkStrip();
    void fillClerkStrip();
    void holdClerk();
    void outline(int task);

    bool pollRow(UITaskDP& row);
    void onStartPressed(UITaskDP& row);
    void removeBabySelectUI(const UITaskDP& keep);
    void sendStart(const TaskData& task, const FurnitureFunc& furniture);
    void calmBabyBalloons();
    void goShopping(const TaskData& task);
    void closeAfterAction();

    const InvenNpcInfo* m_clerk;
    bool m_babyCare;
    bool m_actionDone = false;
    Weak<GCharacter> m_heldCharacter;
    ZamSpriteTouch* m_close = nullptr;
    ZamSpriteTouch* m_upgrade = nullptr;
    Node* m_background = nullptr;
    Node* m_stripBackground = nullptr;
    Point m_stripOrigin;
    cUICustomScroll* m_strip = nullptr;
    cUITextScroll* m_list = nullptr;
};
