/*
 * Builds a screen from a layout script and gives its subclasses the helpers to fill it. Loading
 * fetches the script, takes its size, adds a sprite for each resource without an id and hands the
 * others to createControl. The button, tab and toggle helpers look their pictures up by id in that
 * same script, so they need a load that succeeded before them. Labels are placed from design
 * coordinates, which are halved on the way. Menus add gold and cash labels that are refilled from
 * the player's data, and popups wake the menu beneath them when they close.
 */
#include "game/ui/UIBase.h"

#include "game/data/player/ZamGameData.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"

#include <algorithm>

namespace {

// With Align::Right the position given to createLabelGold is the right end of this box, so a
// longer figure grows to the left.
constexpr TextStyle kMenuGoldText{.color = {255, 235, 67}, .box = {120, 10}, .align = Align::Right};
constexpr TextStyle kMenuCashText{.color = {101, 163, 255}, .box = {70, 10}, .align = Align::Right};

// Design positions are in units of half a point, and the text's centre lies half a font size above
// them: (100, 60) at size 12 gives (50, 36).
Point labelCentre(Point designPosition, float fontSize) { return (designPosition + Point(0, fontSize)) / 2; }

// This is the top right corner only for a node anchored at its bottom left, as the anchor isn't
// taken into account.
Point farCorner(const Node& node) {
    return node.getPosition() + Point(node.getContentSize().width, node.getContentSize().height);
}

}  // namespace

UIBase::UIBase(const std::string& script, std::string name) {
    setAnchorPoint(kAnchorTopLeft);
    setName(std::move(name));
    // No derived part exists yet while this runs, so a virtual call made during the load reaches
    // UIBase's own version and not a subclass's override.
    UIBase::load(script);
}

// An empty path loads the remembered one again, and a new path is remembered even if its script
// isn't found. Children already there are kept, so what the script holds is added to them. On
// false, neither size nor children have changed.
bool UIBase::load(const std::string& path) {
    if (!path.empty()) m_scriptPath = path;
    if (m_scriptPath.empty()) return false;
    m_script = UIScriptMgr::getInstance()->get(m_scriptPath);
    if (!m_script) return false;

    setContentSize(m_script->size);
    for (const auto& resource : m_script->all) {
        if (resource->id.empty()) {
            addSprite(*resource);
        } else {
            createControl(resource.get());
        }
    }
    return true;
}

bool UIBase::loadCentered(const std::string& path) {
    const bool loaded = load(path);
    // Centring uses the content size, which load sets, so it has to come after it. A failed load
    // is still centred and polled; only the result tells the caller.
    setPositionCenter();
    startPolling();
    return loaded;
}

cZamSprite* UIBase::addSprite(const UIResource& resource, int z) {
    cZamSprite* sprite = uiutil::SpriteZamWithResource(&resource);
    addChild(sprite, z);
    return sprite;
}

cUIButtonAction* UIBase::addButton(const UIResource& resource, Handler handler) {
    return addButton(resource, {}, {}, std::move(handler));
}

cUIButtonAction* UIBase::addButton(const UIResource& resource, const std::string& text, const TextStyle& style,
                                   Handler handler) {
    // Of the resource only the id is used: the picture is looked up again in this screen's own
    // script.
    cUIButtonAction* button = createSpriteButtonAction(resource.id, text, style.size, style.color);
    if (button) button->setCallback(this, std::move(handler));
    ZamUtility::setCenterAnchorPoint(button);
    return button;
}

cUIButtonAction* UIBase::addAnswerButton(const UIResource& resource, Handler handler, const std::string& text,
                                         const TextStyle& style) {
    cUIButtonAction* button = addButton(resource, text, style, std::move(handler));
    if (button) button->takeTouchesFirst();
    return button;
}

cUIButton* UIBase::addPlainButton(const UIResource& resource, Handler handler) {
    return addPlainButton(resource, {}, {}, std::move(handler));
}

cUIButton* UIBase::addPlainButton(const UIResource& resource, const std::string& text, const TextStyle& style,
                                  Handler handler) {
    cUIButton* button = createSpriteButton(resource.id, text, style.size, style.color);
    if (button) button->setCallback(this, std::move(handler));
    return button;
}

cUIButton* UIBase::createSpriteButton(const std::string& id, const std::string& text, float fontSize, Color color) {
    return added(createSpriteButtonNotAddChild(id, text, fontSize, color));
}

cUIButtonAction* UIBase::createSpriteButtonAction(const std::string& id, const std::string& text, float fontSize,
                                                  Color color) {
    return added(createSpriteButtonActionNotAddChild(id, text, fontSize, color));
}

// For a button that belongs under another node: the caller has to add it to the tree.
cUIButton* UIBase::createSpriteButtonNotAddChild(const std::string& id, const std::string& text, float fontSize,
                                                 Color color) {
    return uiutil::createSpriteButton(m_script, id, text, fontSize, color);
}

cUIButtonAction* UIBase::createSpriteButtonActionNotAddChild(const std::string& id, const std::string& text,
                                                             float fontSize, Color color) {
    return uiutil::createSpriteButtonAction(m_script, id, text, fontSize, color);
}

cUIButtonTab* UIBase::createSpriteTabButton(const std::string& id) {
    return added(uiutil::CreateSpriteTabButton(m_script, id));
}

cUIButtonTab* UIBase::createSpriteTabButton(const std::string& id, const std::string& text, float fontSize,
                                            Color color) {
    cUIButtonTab* tab = createSpriteTabButton(id);
    if (tab) tab->setLableString(text, fontSize, color);
    return tab;
}

cUIButtonTab* UIBase::createSpriteTabButton(const std::string& iconId, const std::string& tabId) {
    cUIButtonTab* tab = added(uiutil::CreateSpriteTabButton(m_script, iconId, tabId));
    // The icon is placed in the same coordinates as the tab, hence the tab's position in the sum.
    // For a tab at (100, 50) that is 40 high and an icon 20 wide, it stands at (120, 70).
    if (cZamSprite* icon = tab ? added(tab->getIcon()) : nullptr) {
        icon->setPosition(tab->getPosition() + Point(icon->getContentSize().width, tab->getContentSize().height / 2));
    }
    return tab;
}

cUIButtonToggle* UIBase::createToggleButton(bool on, const std::string& knobId, const std::string& trackId) {
    return added(uiutil::CreateSpriteToggleButton(m_script, on, knobId, trackId));
}

Label* UIBase::createDefaultTTF(const std::string& text, Point designPosition, float fontSize, Color color) {
    return addLabel(this, text, {fontSize, color}, labelCentre(designPosition, fontSize));
}

Label* UIBase::createDefaultZTTF(const std::string& text, Point designPosition, float fontSize, Color color) {
    return addLabel(this, text, {fontSize, color}, labelCentre(designPosition, fontSize), zorder::kLabel);
}

Label* UIBase::createDefaultTTF(const std::string& text, Size box, Align align, Point designPosition, float fontSize,
                                Color color) {
    // The box is anchored at its centre, while the design position marks its right edge for
    // Align::Right and its left edge for the other alignments. A right-aligned box 120 wide is
    // therefore shifted 60 to the left.
    const Point toCentre{(align == Align::Right ? -box.width : box.width) / 2, 0};
    return addLabel(this, text, {fontSize, color, kAnchorCenter, box, align},
                    labelCentre(designPosition, fontSize) + toCentre);
}

void UIBase::SetImageTrans(int opacity) {
    if (!getChildren().empty()) getChildren().front()->setOpacity(opacity);
}

void UIBase::setPositionCenter() { setPosition(ZamUtility::getPointCenterOfWindow() - getContentSize().center()); }

// Puts a sprite and a label into one group that can be placed as a whole. A parent that either
// already has serves as the group, the sprite's first, so a repeated call moves and measures that
// one instead of making another. Nothing happens if the sprite or the label is null.
void UIBase::setPosByLayer(Point position, Node* sprite, Node* label, Node* parent, Node* toReset, Point anchor) {
    if (!sprite || !label) return;
    // This comes before the measuring below, since the node to reset may be the sprite or the
    // label itself.
    if (toReset) {
        toReset->setPosition({});
        toReset->setAnchorPoint(kAnchorBottomLeft);
    }
    Node* group = sprite->getParent() ? sprite->getParent() : label->getParent();
    if (!group) {
        group = make<Layer>();
        group->setRelativeAnchorPoint(true);
        group->addChild(sprite);
        group->addChild(label);
    }
    group->setPosition(position);
    group->setAnchorPoint(anchor);
    const Point a = farCorner(*sprite);
    const Point b = farCorner(*label);
    // The group reaches from its origin to the furthest corner of the two: a sprite of 30 by 20 at
    // the origin and a label of 40 by 12 at (34, 4) give 74 by 20.
    group->setContentSize({std::max(a.x, b.x), std::max(a.y, b.y)});
    // A group that already hangs somewhere stays there, whatever parent is given.
    if (!group->getParent()) (parent ? parent : this)->addChild(group);
}

void UIBasePopup::closePopup(GAME_POPUP_STATE state) {
    closeTo(state);
    if (auto* menu = ZamUtility::findScreen<UIBaseMenu>(state)) menu->setControlEnable(true);
}

void UIBaseMenu::BackToGamePlay() {
    // The play screen's figures are refreshed before the menu goes; without a scene or its UI the
    // menu still closes.
    const GameScene* scene = ZamUtility::getGameScenePtr();
    if (scene && scene->getGameUI()) scene->getGameUI()->updateTopInfo();
    closeToPlay();
}

void UIBaseMenu::createLabelGold(Point designPosition) {
    const TextStyle& style = kMenuGoldText;
    // The label is made once: a later call ignores its position and only refreshes the figure.
    if (!m_goldLabel)
        m_goldLabel = createDefaultTTF({}, style.box, style.align, designPosition, style.size, style.color);
    setLabelGold();
}

void UIBaseMenu::createLabelCash(Point designPosition) {
    const TextStyle& style = kMenuCashText;
    if (!m_cashLabel)
        m_cashLabel = createDefaultTTF({}, style.box, style.align, designPosition, style.size, style.color);
    setLabelCash();
}

// Gold is printed as a signed 64-bit number, cash below as an unsigned int.
void UIBaseMenu::setLabelGold() { setText(m_goldLabel, format("%qi", ZamGameData::sharedData()->getM_gold())); }

void UIBaseMenu::setLabelCash() { setText(m_cashLabel, format("%u", ZamGameData::sharedData()->getM_cash())); }

void UIBaseMenu::updateTopInfo() {
    setLabelGold();
    setLabelCash();
}
