/*
 * Shows the outcome of a tap on the daily-quest card, in one of two layouts: one for furniture and
 * one for all other messages. The kind picks the layout, the icon and the text, and is stored
 * before loading because createControl compares against it. Closing goes back to the window state
 * noted when the message was made.
 */
#include "game/screens/quest/PopupDailyQuestReward.h"

#include "game/data/furniture/FurnituresManager.h"

namespace {

constexpr Point kUpperLine{124.5, 130};
constexpr Point kMiddleLine{124.5, 115.5};
constexpr TextStyle kLineText{11};

// A currency reward shows its own icon out of these three. The other kinds match no entry, so no
// icon is added for them.
constexpr std::pair<const char*, ComboMessage> kIcons[] = {
    {"icon_gold", ComboMessage::Gold}, {"icon_cash", ComboMessage::Gems}, {"icon_heart", ComboMessage::Hearts}};

}  // namespace

PopupDailyQuestReward::PopupDailyQuestReward(ComboMessage kind, int value, int step) : m_kind(kind) {
    playEffect(Sound::Tap);
    takePanelTouches();
    const bool loaded = loadCentered(kind == ComboMessage::Furniture ? "UI_Resources/Xml/dailyquest_reward_popup1.xml"
                                                                     : "UI_Resources/Xml/dailyquest_reward_popup.xml");
    // The labels are placed for the loaded layout, so they are left out when loading fails.
    if (loaded) setLabelText(value, step);
}

void PopupDailyQuestReward::createControl(UIResource* resource) {
    if (resource->id == "btn_ok") m_ok = addButton(*resource, &PopupDailyQuestReward::onSelectYes);
    for (const auto& [id, kind] : kIcons) {
        if (resource->id == id && m_kind == kind) addSprite(*resource);
    }
}

void PopupDailyQuestReward::setLabelText(int value, int step) {
    // `value` is read for currency and furniture only, and `step` for currency only, so the
    // messages that explain a refusal can pass 0 for both. The kind may come from a plain number
    // by a cast, and one that matches no case leaves the window without text.
    switch (m_kind) {
        case ComboMessage::Gold:
        case ComboMessage::Gems:
        case ComboMessage::Hearts:
            addLabel(this, "恭喜！", kLineText, kUpperLine);
            addLabel(this, format("%d收到停車費!", step), {12}, kMiddleLine);
            addLabel(this, format("%d ", value), {11, color::kYellow}, {131, 98});
            break;
        case ComboMessage::Furniture: addFurniture(value); break;
        case ComboMessage::NotEarned:
            addLabel(this, "收集貼紙的話", kLineText, kUpperLine);
            addLabel(this, "有各種禮物!", kLineText, kMiddleLine);
            break;
        case ComboMessage::AlreadyClaimed: addLabel(this, "已經領取獎勵", kLineText, kMiddleLine); break;
        case ComboMessage::EarlierOneFirst: addLabel(this, "請領取下一階段的獎勵", kLineText, kMiddleLine); break;
    }
}

void PopupDailyQuestReward::addFurniture(int furnitureId) {
    addLabel(this, "獲得特別獎勵!", {12, kWhite, kAnchorBottom}, {151.5, 105});
    addLabel(this, "成功!", {12, kWhite, kAnchorBottom}, {151.5, 90});
    const FurnitureData* piece = FurnituresManager::getInstance()->getItemByID(furnitureId);
    // An unknown furniture id still leaves the two lines of congratulation; just the name and the
    // picture are missing.
    if (!piece) return;
    addLabel(this, piece->Name, {10, kWhite, kAnchorBottom}, {124.5, 53});
    addFurnitureIcon(this, piece->ImgNum, {65, 117.5}, 0.8f);
}

void PopupDailyQuestReward::BackToGamePlay() {
    playEffect(Sound::Close);
    // Returns to the state recorded at construction rather than to a fixed one, so the window
    // underneath gets its buttons polled again.
    closeTo(m_stateBelow);
}
