/*
 * Applies the server's answers about licences to the shared inventories, the player record and the
 * open licence panel. A refusal changes no stored data; learning and levelling up only pass it on
 * to the panel. On success these two change the stored data first and call the panel last, so that
 * it works from data already up to date. With no panel open the data changes just the same.
 */
#include "game/net/replies/ZamCallBackLicense.h"

#include "game/core/Saturating.h"
#include "game/data/items/MtrlInven.h"
#include "game/data/licence/LicenseInven.h"
#include "game/data/licence/LicenseManager.h"
#include "game/data/licence/LicenseSetInven.h"
#include "game/net/replies/ReplyActions.h"
#include "game/screens/staff/UILicense.h"
#include "game/screens/staff/ZGameData.h"

namespace {

UILicense* licencePanel() { return activeScreen<UILicense>(GAME_POPUP_STATE::License); }
const LicenseData* licenceOf(int id) { return LicenseManager::getInstance()->getItemByID(id); }

// Numbers that LicenseSetInven has no entry for are skipped.
void markRewardDue(const std::vector<int>& sets) {
    for (const int number : sets) {
        if (InvenLicenseSetInfo* set = LicenseSetInven::getInstance()->get(number)) set->inReply = true;
    }
}

}  // namespace

// Takes the bare rows, so the check for success is left to the caller. Each row is a licence and
// its level.
void ZamCallBackLicense::processForLicenseList(const ReplyValue& rows) {
    for (const auto& [licence, level] : pairsOf(rows)) LicenseInven::getInstance()->set(licence, level, 0);
}

void ZamCallBackLicense::callBackLicenseList(const Reply& reply) {
    if (reply.succeeded()) processForLicenseList(reply.data());
}

void ZamCallBackLicense::callBackLicenseLearn(const Reply& reply) {
    enum Field { GoldCost, GemCost, Sets, Count };
    if (!reply.succeeded()) {
        if (licencePanel()) licencePanel()->failMsg_Learn();
        return;
    }
    const ReplyValue& data = reply.data();
    const int licence = reply.echo()[0].toInt();
    // Only an answer of exactly three values carries costs and sets; with any other size none of
    // them is read.
    const bool isDetailed = data.size() == Count;
    const std::vector<int> sets = isDetailed ? firstValues(data[Sets]) : std::vector<int>();

    // The costs only decide whether the balances are redrawn. A cost of 500 is not subtracted
    // here: the new balances come from the reply's state, and one that is absent there stays as
    // shown.
    if (isDetailed && (data[GoldCost].toInt() != 0 || data[GemCost].toInt() != 0)) {
        if (const ReplyValue& gems = reply.state()["cash"]; gems.exists()) showGems(gems.toInt());
        if (const ReplyValue& gold = reply.state()["gold"]; gold.exists()) showGold(withUntoldGold(gold.toLong()));
    }
    LicenseInven::getInstance()->add(licence);
    markRewardDue(sets);
    if (licencePanel()) licencePanel()->recvMsg_Learn(licenceOf(licence));
}

void ZamCallBackLicense::callBackLicenseLevelup(const Reply& reply) {
    enum Field { Level, Materials, IsMastered, Exp, NewLicence, Sets };
    if (!reply.succeeded()) {
        if (licencePanel()) licencePanel()->failMsg_Levelup();
        return;
    }
    const ReplyValue& data = reply.data();
    const int licence = reply.echo()[0].toInt();
    const int level = data[Level].toInt();
    const auto materials = pairsOf(data[Materials]);
    const bool isMastered = data[IsMastered].toInt() == 1;
    const int exp = data[Exp].toInt();
    const int newLicence = data[NewLicence].toInt();
    const std::vector<int> sets = firstValues(data[Sets]);

    // The amounts are what was used up, not what is left: the pair 12, 3 takes three pieces of
    // material 12.
    for (const auto& [material, amount] : materials) MtrlInven::getInstance()->consume(material, amount);
    if (isMastered) {
        // The sum stops at the limit of its type instead of wrapping round to a negative value.
        playerRecord().setEXP(saturatingAdd(playerRecord().getM_Exp(), exp));
        if (newLicence != kNoId) LicenseInven::getInstance()->add(newLicence);
    }
    // The level is the server's figure, not the present one plus one.
    LicenseInven::getInstance()->upgrade(licence, level);
    markRewardDue(sets);
    if (!licencePanel()) return;
    newLicence == kNoId ? licencePanel()->recvMsg_Levelup(licenceOf(licence))
                        : licencePanel()->recvMsg_LevelupNewLicense(licenceOf(newLicence));
}

void ZamCallBackLicense::callBackRewardSetList(const Reply& reply) {
    if (!reply.succeeded()) return;
    const std::vector<std::string> received = readAll(reply.data(), &ReplyValue::toText);
    std::vector<std::string>& rewarded = ZGameData::sharedData()->m_rewardedSets;
    // New entries go in front and the old ones stay: 3, 5 received on top of 1 gives 3, 5, 1.
    rewarded.insert(rewarded.begin(), received.begin(), received.end());
}
