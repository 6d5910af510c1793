/*
 * Shows the present with its icon and amount on the panel of the mystery box popup. The OK button
 * leads straight to BackToGamePlay(), so that leaving the popup and dropping the present are one
 * step.
 */
#include "game/screens/family/cats/PopupCSReward.h"

#include "game/character/effect/EffectManager.h"
#include "game/net/replies/ReplyActions.h"
#include "game/screens/family/FamilyWidgets.h"

namespace {
constexpr Point kIconPosition{137, 99.5};
constexpr Point kMessagePosition{137, 122};
constexpr Point kAmountPosition{137, 61.5};
constexpr Point kOkCaptionPosition{28, 12};
constexpr TextStyle kOkText{10, color::kYesCaption};
}  // namespace

PopupCSReward::PopupCSReward(TYPE_CS_R_REWARD kind, int amount) : m_kind(kind), m_amount(amount) {
    playEffect(Sound::Tap);
    takePanelTouches();
    if (!loadCentered("CH_UI_Resources/Xml/mysterybox_buy_popup.xml")) return;
    // The default icon is gold; only Exp has another.
    const char* icon = kind == TYPE_CS_R_REWARD::Exp ? "drop_exp-hd" : "drop_gold-hd";
    addImage(this, format("CH_UI_Resources/Image_Common/%s", icon), kIconPosition, kAnchorCenter, 1);
    addLabel(this, "ネコ捜しを要請してプレゼントをもらいました！", standing(11, color::kBrown), kMessagePosition);
    addLabel(this, IntToStr(amount), standing(13, color::kBrown), kAmountPosition);
}

void PopupCSReward::createControl(UIResource* resource) {
    if (resource->id == "btn_ok" && (m_ok = addButton(*resource, "確　認", kOkText, &PopupCSReward::BackToGamePlay)))
        m_ok->setLabelPosition(kOkCaptionPosition, kAnchorBottomLeft);
    // The icon hangs on the button, so its place is counted from the button's corner: an icon at x
    // 130 over a button at x 100 goes to x 30. The button has to come first in the layout, or the
    // icon is left out.
    if (resource->id == "btn_ok_icon" && m_ok)
        addImage(m_ok, resource->img, resource->position - getPositionControl("btn_ok"), kAnchorBottomLeft);
}

// The server has paid the present already; the drop is what books it on the counters.
void PopupCSReward::BackToGamePlay() {
    const auto drop =
        m_kind == TYPE_CS_R_REWARD::Gold ? &EffectManager::addEffectActionGold : &EffectManager::addEffectActionExp;
    (EffectManager::sharedMng()->*drop)(ZamUtility::getGameLayer(), m_amount, rewardOrigin(), {}, true);
    // Goes back to the state that was noted when the popup was constructed, which need not be
    // Play.
    closeTo(m_stateBelow);
    playEffect(Sound::Close);
}
