// Replies that bring the currencies in line with the server after the game has applied gains on its own.
#include "game/net/ZamCallBack.h"

#include "game/net/ActivityLedger.h"
#include "game/net/replies/ReplyActions.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/staff/UIEmployees.h"

namespace {

void reportDuplicateLogin(const Reply& reply) {
    // Other failures pass without a message.
    if (reply["return"].toText() == "DUPLOGIN") showSystemPopup(SystemPopup::DuplicateLogin);
}

struct ServerTotals {
    explicit ServerTotals(const ReplyValue& state)
        : gold(state[StateField::Gold].asLong()),
          gems(state[StateField::Gems].asInt()),
          exp(state[StateField::Exp].asInt()),
          level(state[StateField::Level].asInt()),
          hearts(state[StateField::Hearts].asInt()) {}

    // A single -1 among these four makes the whole set unusable, because adopt() takes the figures
    // over without testing them for kUnchanged.
    bool isComplete() const {
        return gold != kUnchanged && gems != kUnchanged && exp != kUnchanged && level != kUnchanged;
    }

    std::int64_t gold;
    int gems, exp, level, hearts;
};

// What was gained while the save was under way stays on top of the server's figures.
void adopt(const ServerTotals& totals) {
    ZamGameData& record = playerRecord();
    showGold(withUntoldGold(totals.gold));
    adoptGems(totals.gems);
    // Experience counts within a level, so it means nothing while a level-up has yet to reach the server.
    if (totals.level >= record.getM_level()) adoptExp(totals.exp);
    adoptHearts(totals.hearts);

    // The record is up to date by now even without a game scene; what follows only refreshes what
    // is on screen.
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene) return;
    redraw(&GameSceneUI::LabelTTFWithExp);
    redraw(&GameSceneUI::LabelTTFWithLevel);
    redraw(&GameSceneUI::LabelTTFWithWorkExp);
    if (scene->getGameState() == GameState::Decorating) redrawDecorationBar();
    scene->accumUiReset();
    if (auto* staff = ZamUtility::findScreen<UIEmployees>(GAME_POPUP_STATE::Employees)) staff->resetAccumUI();
}

// False when the cash shop is in the way.
bool showAwaySales() {
    using enum GAME_POPUP_STATE;
    // A confirmation popup opened from the cash shop counts as the shop too, hence the look at the
    // previous state.
    const GAME_POPUP_STATE state = ZamUtility::getGamePopupState();
    if (state == CashShop || (state == Confirm && ZamUtility::getGameOldPopupState() == CashShop)) return false;
    // The result is true even if the popup manager wants no sales popup, so the caller carries on
    // as if it had been shown.
    if (PopupManager::sharedManager()->isShowBackgroundSalePopop()) showSystemPopup(SystemPopup::AwaySales);
    return true;
}

}  // namespace

void ZamCallBack::callBackSaveActivity(const Reply& reply) {
    ActivityLedger& ledger = ActivityLedger::shared();
    if (!reply.succeeded()) {
        ledger.release(reply.request());
        return reportDuplicateLogin(reply);
    }
    // The totals count only if the request's echo begins with 1 and a state came along. The
    // emptiness test has to precede the index. Any other successful save just confirms its gains.
    const bool appliesTotals = !reply.echo().empty() && reply.echo()[0].asInt() == 1 && !reply.state().empty();
    if (!appliesTotals) return ledger.confirm(reply.request());

    const ServerTotals totals(reply.state());
    if (!totals.isComplete()) return ledger.release(reply.request());
    // Must come before adopt(), which adds whatever the ledger still holds as unconfirmed. If the
    // server's 1000 gold already includes 200 from this request, adopting first would show 1200.
    ledger.confirm(reply.request());
    adopt(totals);
}

void ZamCallBack::callBackSaveActivityNotLevelUp(const Reply& reply) {
    enum Field { Gold, Exp };
    if (!reply.returnedOk() || reply.data().empty()) return;
    const int exp = reply.data()[Exp].asInt();
    // Both figures replace the record's as they are, with no allowance for unconfirmed gains or
    // rewards under way.
    showGold(reply.data()[Gold].asInt());
    playerRecord().setEXP(exp);
    redraw(&GameSceneUI::LabelTTFWithExp);
}

void ZamCallBack::callBackMakeSave(const Reply& reply) {
    if (!reply.returnedOk()) return reportDuplicateLogin(reply);
    if (!reply.data().empty()) applyOlderTotals(reply.data());
}

void ZamCallBack::applyOlderTotals(const ReplyValue& totals) {
    enum Field { Gold, Gems, Exp, Level };
    // Gold must be present, whereas the later fields may be absent from a shorter reply and then
    // read as 0.
    const auto valueAt = [&totals](Field field) { return totals.has(field) ? totals[field].toInt() : 0; };
    const std::int64_t gold = totals[Gold].toLong();
    const int gems = valueAt(Gems);
    const int exp = valueAt(Exp);
    const int level = valueAt(Level);

    ZamGameData& record = playerRecord();
    showGold(gold);
    showGems(gems);
    record.setEXP(exp);
    // The level never goes down here. A jump from 5 to 8 stores 8 first and then calls LevelUp()
    // once.
    if (level > record.getM_level()) {
        record.setM_level(level);
        record.LevelUp();
    }
    redraw(&GameSceneUI::LabelTTFWithExp);
    redraw(&GameSceneUI::LabelTTFWithLevel);
}

void ZamCallBack::callBackAppEnterForeground(const Reply& reply) {
    constexpr int kLongestAbsenceSeconds = 7259;
    if (!reply.returnedOk()) return;
    const std::string lastVisit = reply["last_vdt"].toText();
    ZamGameData& record = playerRecord();
    record.m_BGoundExp = reply.data()["exp"].toInt();
    record.m_BGoundGold = reply.data()["gold"].toInt();
    record.m_BGoundBonusExp = reply.data()["bonus_exp"].toInt();
    record.m_BGoundBonusGold = reply.data()["bonus_gold"].toInt();

    const std::string& known = record.m_strLastVisitDate;
    // An absence of 7259 seconds still passes and 7260 ends the session. Without an earlier date
    // there is nothing to measure from, so the test is skipped.
    if (!known.empty() && ZamUtility::calcDateTimeInterval(lastVisit, known) > kLongestAbsenceSeconds) {
        PopupManager::sharedManager()->removeAllPopupWindow();
        showSystemPopup(SystemPopup::LoginExpired);
    } else if ((record.m_BGoundExp != 0 || record.m_BGoundGold != 0) && !showAwaySales()) {
        // Leaves before the date is stored, so the next reply measures its interval from the older
        // visit. The sales amounts are already in the record.
        return;
    }
    record.m_strLastVisitDate = lastVisit;
}

bool ZamCallBack::checkBonusFriend() {
    constexpr std::size_t kLongestNonDate = 2;
    ZamGameData& record = playerRecord();
    const auto host = record.m_myFriends.find(record.m_visitMemberNo);
    if (host == record.m_myFriends.end()) return false;
    // Reads the old visit and stores the new one in one step, so asking changes the answer: a
    // second call on the same day gives false once the player's own visit date is of that day. A
    // host without a "vdt" entry gets an empty one, which is short enough to count as never
    // visited, as does "0".
    const std::string lastVisit = std::exchange(host->second["vdt"], record.m_strLastVisitDate);
    return lastVisit.size() <= kLongestNonDate || !ZamUtility::IsSameTodayWithOtherDay(lastVisit);
}
