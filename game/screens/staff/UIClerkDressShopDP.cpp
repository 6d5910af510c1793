/*
 * Draws one clothing item as a cell: its box, a downloaded icon and the terms on which the player
 * can have it. Construction and loading are separate, so a list can hold cells whose sprites are
 * not built yet. loadSprite picks the script, createControl keeps the icons that apply, and
 * addTerms writes the text last.
 */
#include "game/screens/staff/UIClerkDressShopDP.h"

#include "game/scene/Shorthands.h"

// An item of level 5 is locked at player level 4 and open at level 5.
bool UIClerkDressShopDP::isLocked() const { return shorthand::playerLevel() < m_item.Level; }

void UIClerkDressShopDP::loadSprite() {
    constexpr Point kIconPosition{43, 74};
    constexpr float kIconScale = 1.8f;
    const char* script = m_owned || m_free ? "UI_Resources/character_box01.xml" : "UI_Resources/character_box02.xml";
    // If loading is refused or the script fails, neither icon nor terms are added.
    if (!beginLoading() || !load(script)) return;
    addChild(
        make<DownloadedIcon>("/UI_Resources/CharacItem", format("%s.png", m_item.ItemName), kIconPosition, kIconScale));
    addTerms();
}

void UIClerkDressShopDP::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "bg_box") m_box = addSprite(*resource);
    if (id == "icon_popularity" && (m_owned || isPriced())) addSprite(*resource);
    // The currency selects which id is accepted, so a cell shows the gold icon or the cash icon,
    // not both.
    if (id == (costsGold() ? "icon_gold" : "icon_cash") && isPriced()) addSprite(*resource);
}

void UIClerkDressShopDP::addTerms() {
    constexpr float kFontSize = 9;
    constexpr Point kMiddleOfTerms{48, 15};
    const std::string popularity = IntToStr(m_item.Popularity_Point);
    // The order decides what is shown: an owned item shows its popularity even above the player's
    // level, and a free one still shows the lock until that level is reached.
    if (m_owned) {
        createDefaultTTF(popularity, {105, 17}, kFontSize, kPaleText);
    } else if (isLocked()) {
        addImage(this, "UI_Resources/Image_ShopUpgrade/lock", {5, 5}, kAnchorBottomLeft);
        addLabel(this, format(" Lv%d解鎖", m_item.Level), {10, kPaleText}, kMiddleOfTerms);
    } else if (m_free) {
        addLabel(this, "free", {kFontSize, kPaleText}, kMiddleOfTerms);
    } else {
        // A negative cash price is shown as 0.
        createDefaultTTF(IntToStr(costsGold() ? m_item.price : std::max(m_item.cash, 0)), {90, 60}, kFontSize,
                         kPaleText);
        createDefaultTTF(popularity, {105, 22}, kFontSize, kPaleText);
    }
}
