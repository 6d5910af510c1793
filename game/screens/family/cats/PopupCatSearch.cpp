/*
 * Counts down a running search on the shared card and shows how many friends have helped. It works
 * on its own copy of the search, so the ticks leave the caller's data alone.
 */
#include "game/screens/family/cats/PopupCatSearch.h"

#include "game/scene/UIMain.h"
#include "game/screens/family/FamilyWidgets.h"
#include "game/screens/social/UIFriendAdd.h"

namespace {
// Wide apart: nearer, the longer caption runs into its figure.
constexpr float kCaptionX = 0;
constexpr float kValueX = 100;
constexpr float kTimeY = 70;
constexpr float kHelpersY = 55;
}  // namespace

PopupCatSearch::PopupCatSearch(const CatSearchData* search) : m_search(search ? *search : CatSearchData{}) {
    build(m_search, {"が", "首を長くして待っています。", "t1", "通知好友"});
    const TextStyle style{10, kTextColour, kAnchorBottomLeft};
    addLabel(this, "のこり時間", style, {kCaptionX, kTimeY});
    addLabel(this, "手伝ってくれた人数", style, {kCaptionX, kHelpersY});
    addLabel(this, format("%d/%d", m_search.foundCount, m_search.goal), style, {kValueX, kHelpersY});
    m_time = addLabel(this, TimeLeft(m_search.secondsLeft).clock(), style, {kValueX, kTimeY});
    // Without a search the card shows default values and no clock runs.
    if (search && m_search.secondsLeft >= 0) schedule(&PopupCatSearch::timeTick, 1);
}

void PopupCatSearch::timeTick() {
    const std::string left = TimeLeft(--m_search.secondsLeft).clock();
    m_time->setString(left);
    logLine("%s", left);
    // Zero still counts as running: from 1 second, the first tick shows 0 and the second, at -1,
    // closes the card. While another popup state is up, the closing waits for a later tick.
    if (m_search.secondsLeft >= 0 || ZamUtility::getGamePopupState() != GAME_POPUP_STATE::SystemMessage) return;
    closePopup();
    if (UIMain* menu = shopMainMenu()) menu->addIconCatSearchToScene(tStateIconCatSearch::Found, m_search);
}

void PopupCatSearch::onNotify() {
    closePopup();
    UIFriendAdd::open(tTabItem::CatSearchHelp);
}
