/*
 * Shows the player's gold, cash, hearts and decoration points on plates built from a layout. The
 * constructor picks the layout, createControl puts a label on each counter plate it lets through,
 * and resetLabel fills the labels, so it has to come after loading.
 */
#include "game/scene/GameSceneTopAccumUI.h"

#include "game/scene/HudLook.h"
#include "game/scene/Shorthands.h"

using namespace shorthand;

namespace {

constexpr TextStyle kMoneyText{12, {246, 248, 249}, hud::kAnchorBottomRight};
constexpr Point kMoneyPosition{85, 3};
constexpr Point kDecoPointPosition{85, 3.5};

}  // namespace

GameSceneTopAccumUI::GameSceneTopAccumUI(bool withHearts, bool withDecoPoints)
    : m_withHearts(withHearts), m_withDecoPoints(withDecoPoints) {
    // Taken once, so later resetLabel calls repeat this text, while gold, cash and hearts are read
    // anew.
    if (withDecoPoints) m_decoPoints = hud::decoPointText();
    load(withHearts || withDecoPoints ? "UI_Resources/Xml/ver_1_top_cashgold.xml"
                                      : "UI_Resources/Xml/ver_2_top_cashgold.xml");
    setPositionCenter();
    resetLabel();
}

void GameSceneTopAccumUI::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    // Without hearts, a resource such as heart_bg gets neither plate nor label; deco_pt resources
    // follow the same rule.
    if ((id.starts_with("heart") && !m_withHearts) || (id.starts_with("deco_pt") && !m_withDecoPoints)) return;
    Sprite* plate = addSprite(*resource);
    if (id == "gold_bg") m_gold = addLabel(plate, "", kMoneyText, kMoneyPosition);
    if (id == "cash_bg") m_gems = addLabel(plate, "", kMoneyText, kMoneyPosition);
    if (id == "heart_bg") m_hearts = addLabel(plate, "", kMoneyText, kMoneyPosition);
    if (id == "deco_pt_gauge") m_deco = addLabel(plate, "", hud::kCounterText, kDecoPointPosition);
}

void GameSceneTopAccumUI::resetLabel() {
    hud::setCounter(m_gold, std::to_string(player().getM_gold()));
    hud::setCounter(m_gems, std::to_string(player().getM_cash()));
    hud::setCounter(m_hearts, std::to_string(player().m_socialHeart));
    hud::setCounter(m_deco, m_decoPoints);
}
