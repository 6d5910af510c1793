/*
 * Presents the clerk that a collection set earns, titled by grade and bonus. The flag given to
 * initData chooses the button shown and whether confirming also asks the server for the clerk.
 */
#include "game/screens/shop/PopupCollectionReward.h"

#include "game/data/staff/NpcData.h"
#include "game/net/requests/ZamSendDataClerk.h"
#include "game/screens/shop/ShopWidgets.h"

constexpr Point kNamePosition{90, 1};

static std::string titleOf(const NpcData& clerk) {
    constexpr std::array kGrades{"RARE", "UNIQUE", "EPIC", "LEGEND"};
    // Grades count from 1: grade 3 with a rate of 5 gives "EPIC BONUS +5%". Above 4 the grade's
    // name is empty but the bonus stays.
    if (clerk.grade <= 0) return "NEW CHARACTER";
    return format("%s BONUS +%d%%", clerk.grade <= std::ssize(kGrades) ? kGrades[clerk.grade - 1] : "",
                  clerk.reward_rate);
}

void PopupCollectionReward::initData(int npcId, bool receive) {
    // If this fails, m_receive stays false and confirming only closes the popup.
    if (!initCutScene(npcId)) return;
    m_receive = receive;
    setShown(m_confirm, !receive);
    setShown(m_reward, receive);
    addLabel(m_textFrame, m_clerk->npc_nm, standing(12.5f), kNamePosition);
    if (m_titleFrame) addLabel(m_titleFrame, titleOf(*m_clerk), {9, kWhite}, m_titleFrame->getContentSize().center());
}

void PopupCollectionReward::onBtnConfirm() {
    if (m_receive) ZamSendDataClerk::callCatBuy(m_clerk->npc_id, 0, true);
    closeFor(GAME_POPUP_STATE::CollectionSet);
}
