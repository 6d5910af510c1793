/*
 * Plays a timed repair in place of a balloon's bubble and pays for it at the end. The constructor
 * binds the popup to the balloon, hides the bubble and starts a timer, while the loaded layout
 * supplies the animated tool and the gauge. When the timer ends, suicide lets go of the balloon,
 * pays the reward if furniture is still attached, and has the balloon removed.
 */
#include "game/character/balloon/CStatePopup.h"

#include "game/character/balloon/CStateBalloon.h"
#include "game/character/effect/EffectManager.h"
#include "game/character/effect/MaterialDrop.h"
#include "game/character/icon/MapPanel.h"
#include "game/data/level/LevelRewardManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/player/ZamRuleData.h"
#include "game/data/quest/QuestBook.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/Furniture.h"
#include "game/net/requests/ZamSendDataUser.h"

namespace {
// Shared by the gauge and the closing timer, so that the reward comes as the gauge fills.
constexpr float kWorkSeconds = 2;
constexpr float kScale = 0.85f;
constexpr Point kOffset{6, -2};
constexpr float kBalloonHeightsUp = 1.6f;
constexpr Point kToolOffset{1, -2.5f};
constexpr float kToolScale = 0.7f;
constexpr Point kExpDropShift{30, 0};
}  // namespace

CStatePopup::CStatePopup(CStateBalloon* balloon) : m_balloon(balloon) {
    Sprite* bubble = balloon ? balloon->GetSprite() : nullptr;
    if (!bubble) {
        // The caller still adds the popup after construction, so it leaves by an action; the
        // balloon is neither bound nor hidden.
        runAction(act::removeSelf());
        return;
    }
    balloon->bindPopup(this);
    bubble->setVisible(false);
    load("UI_Resources/Xml/care_s_progress.xml");
    setScale(kScale);
    // A bubble at y 50 and 40 high gives 50 + 1.6 * 40 = 114; in a window 320 high the popup then
    // stands at y 114 - 320 - 2 = -208.
    const float top = bubble->getPosition().y + kBalloonHeightsUp * bubble->getContentSize().height;
    setPosition(kOffset + Point{0, top - kWindowSize.height});
    runAction(act::sequence({act::delay(kWorkSeconds), act::call([this] { suicide(false); })}));
}

void CStatePopup::createControl(UIResource* resource) {
    if (resource->id == "sp_main") {
        Sprite* panel = addSprite(*resource);
        Sprite* tool =
            makeLoopingStrip(std::string("UI_Resources/Image_Care/") + getRepairAniImage(), kMapPanelStripFrames);
        if (!panel || !tool) return;
        tool->setPosition(panel->getContentSize().center() + kToolOffset);
        tool->setScale(kToolScale);
        panel->addChild(tool, zorder::kLabel);
    } else if (resource->id == "sp_gauge") {
        ProgressBar* gauge = addGauge(this, *resource, ProgressType::LeftToRight);
        if (gauge) gauge->runAction(act::progressTo(kWorkSeconds, kFullGauge));
    }
}

// Reads the balloon without a check, so it must run while the balloon lives, as it does during the
// constructor's load. Any kind but the three repairs gets the first picture, silently.
const char* CStatePopup::getRepairAniImage() const {
    switch (m_balloon->getKind()) {
        case balloon::kRepair2: playEffect(Sound::CareBalloon2); return "bubble_care02_ani-hd.png";
        case balloon::kRepair3: playEffect(Sound::CareBalloon3); return "bubble_care03_ani-hd.png";
        case balloon::kRepair1: playEffect(Sound::CareBalloon1); [[fallthrough]];
        default: return "bubble_care01_ani-hd.png";
    }
}

void CStatePopup::suicide(bool unbind) {
    // Held strongly until the removal below. As the weak link is then reset, a second call finds
    // no balloon and pays nothing.
    const Ref<CStateBalloon> balloon = unbind ? nullptr : m_balloon.get();
    m_balloon.reset();
    leaveScreen();
    if (!balloon) return;
    balloon->bindPopup(nullptr);
    if (Furniture* furniture = balloon->getFurniture()) reward(*furniture);
    CFurnitureMng::sharedMng()->removeBalloonByInstance(balloon);
}

void CStatePopup::reward(Furniture& furniture) {
    const ZamRuleData& rules = *ZamRuleData::sharedData();
    EffectManager& effects = *EffectManager::sharedMng();
    Node* gameLayer = ZamUtility::getGameLayer();
    const Point position = furniture.getIso_Sprite()->getPosition();

    dropChoreEventStar(position);
    // Either a material or gold and experience, not both: at a rate of 30, rolls 0 to 29 drop a
    // material.
    if (Random::below(100) < rules.repair_mtrl_rate) {
        dropRandomMaterial(position);
    } else {
        const int gold =
            LevelRewardManager::getInstance()->getRepairRewardGold(ZamGameData::sharedData()->getM_level());
        const int exp = rules.repair_exp;
        if (gold > 0) effects.addEffectActionGold(gameLayer, gold, position, {}, exp > 0);
        if (exp > 0) effects.addEffectActionExp(gameLayer, exp, position, kExpDropShift, true);
        ZamSendDataUser::callSaveActivityNew(gold, exp, 0, exp > 0, false);
    }
    // Counts for the quest whichever reward was drawn.
    QuestBook::getInstance()->Change_Quest_Value(QUEST_KIND::RepairFurniture, static_cast<int>(furniture.getKind()));
}
