/*
 * Shows the event's cat or monkey for four seconds while a gauge fills, and then settles the
 * catch. The constructor starts the timer, and BackToGamePlay() both closes the popup and draws
 * the outcome. Bait makes the catch certain; a bare hand has to win a roll. Points that were won
 * are shown and reported to the server.
 */
#include "game/screens/family/cats/PopupCatFight.h"

#include "game/character/CzamCharacter.h"
#include "game/character/effect/EffectManager.h"
#include "game/character/icon/MapPanel.h"
#include "game/data/notice/CatEventDataManager.h"
#include "game/net/ZamSendData.h"
#include "game/scene/Shorthands.h"
#include "game/screens/family/FamilyWidgets.h"

namespace {

// One kind of event animal: what it is worth, its chance of being caught by hand, and its coat in
// either event.
struct Quarry {
    int points;
    int catchPercent;
    int catCoat;
    int monkeyCoat;
};
// The ordinary and the golden one.
constexpr Quarry kQuarries[] = {{5, 80, 111, 117}, {30, 50, 112, 118}};

constexpr float kSeconds = 4;
constexpr Point kFigurePosition{110, 120};
constexpr float kFigureScale = 3;
constexpr Point kOutcomePosition{300, 200};

Quarry quarry() {
    const int kind = CatEventDataManager::getInstance()->get_iActiveCatKind();
    // A kind outside the table gives a quarry of zeros, for which no points are reported.
    return kind >= 0 && kind < std::ssize(kQuarries) ? kQuarries[kind] : Quarry{};
}

}  // namespace

PopupCatFight::PopupCatFight(bool withBait) : m_withBait(withBait) {
    playEffect(Sound::Open);
    takePanelTouches();
    loadCentered("UI_Resources/Xml/cat_fight.xml");
    const bool isMonkey = CatEventDataManager::getInstance()->get_iEventNumber() == cat_event::kMonkeys;
    addFigure(
        this,
        isMonkey ? petFigure(quarry().monkeyCoat, anim::kMonkeyIdle) : petFigure(quarry().catCoat, anim::kCatIdle),
        kFigurePosition, kFigureScale);
    // The gauge runs for the same kSeconds, so it is full when the catch is settled.
    runAction(after(kSeconds, this, &PopupCatFight::BackToGamePlay));
}

void PopupCatFight::createControl(UIResource* resource) {
    if (resource->id == "gauge_bg") addSprite(*resource);
    if (resource->id != "gauge_sp") return;
    if (ProgressBar* gauge = addGauge(this, *resource, ProgressType::LeftToRight))
        gauge->runAction(act::progressTo(kSeconds, kFullGauge));
}

void PopupCatFight::BackToGamePlay() {
    const Quarry cat = quarry();
    ZamBaseLayer::BackToGamePlay();
    playEffect(Sound::Close);
    closeTo(GAME_POPUP_STATE::Play);

    EffectManager& effects = *EffectManager::sharedMng();
    // Bait skips the roll altogether. By hand, the golden one with its 30 points is caught about
    // every second time.
    if (!m_withBait && !shorthand::rollPercent(cat.catchPercent))
        return effects.addEffectDecoWarning(ZamUtility::getGameLayer(), kOutcomePosition, eEFFECT::CatHome);
    effects.addEffectCatEvent(ZamUtility::getGameLayer(), cat.points, kOutcomePosition);
    if (cat.points > 0) ZamSendData::callGetCatEventPoint(cat.points);
}
