/*
 * Keeps owned materials as one entry for each id, and draws the free daily ones. A grant queues
 * each drawn material and sends the same ids to the server in one request; takeFreeMaterials later
 * hands over the queue and empties it. If nothing was drawn no request goes out, and
 * finishDailyGrant runs at once.
 */
#include "game/data/older/CmyMtrlInven.h"

#include <algorithm>

#include "game/core/Text.h"
#include "game/data/Query.h"
#include "game/data/older/CmtrlItem.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/ZamSendData.h"
#include "game/ui/PopupManager.h"

int SmyMtrl::add() {
    logLine("SmyMtrl::add()");
    return ++count;
}

bool CmyMtrlInven::addMtrl(const SmyMtrl& material) {
    if (material.id == kNoId) return false;
    if (const int position = isExist(material.id); position >= 0)
        m_owned[position].add();
    else
        m_owned.push_back(material);
    return true;
}

void CmyMtrlInven::oneTimeInitWithData(const std::vector<std::string>& values) {
    // The texts "7" and "3" list material 7 with a count of 3, or add one if it is listed already;
    // a missing count reads as 0.
    if (!values.empty()) addMtrl({leadingInt(values[0]), values.size() > 1 ? leadingInt(values[1]) : 0});
}

bool CmyMtrlInven::delMtrl(int id) {
    const int position = isExist(id);
    if (position < 0) return false;
    // The entry goes when its count runs out, because isExist and checkLevelUP look at presence
    // and not at the count.
    if (m_owned[position].del() <= 0) m_owned.erase(m_owned.begin() + position);
    return true;
}

int CmyMtrlInven::isExist(int id) const {
    const auto found = std::ranges::find(m_owned, id, &SmyMtrl::id);
    return found == m_owned.end() ? -1 : static_cast<int>(found - m_owned.begin());
}

bool CmyMtrlInven::setLvLicense(int level) {
    if (m_licenceLevel) return false;
    m_licenceLevel = level;
    return true;
}

void CmyMtrlInven::giveFreeMtrlPrcWithCount(int count, int mode, int kind) {
    constexpr int kReducedMode = -1;
    constexpr int kWithheld = 2;
    constexpr int kMixedKind = 1;
    constexpr int kWeightedPercent = 70;

    std::vector<std::vector<std::string>> granted;
    // In mode -1 a count of 5 makes three draws, and a count of 2 or less makes none.
    for (int left = mode == kReducedMode ? count - kWithheld : count; left > 0; --left) {
        // Only kind 1 rolls: about 70 draws in 100 are weighted, and the others take row 0.
        const bool weighted = kind != kMixedKind || rollPercent() < kWeightedPercent;
        const int id =
            CmtrlItem::codeOfRow(weighted ? CmtrlItem::getRandomVaildMtrl() : CmtrlItem::getRandomInVaildMtrl());
        // A draw without a material still uses up its turn, so fewer than count may be granted.
        if (id < 0) continue;
        setFreeMtrl({id, 1});
        granted.push_back({IntToStr(id), "1"});
    }
    if (!granted.empty()) return ZamSendData::callMaterialFreeDaily(granted);
    finishDailyGrant();
}

void CmyMtrlInven::finishDailyGrant() {
    ZamGameData& player = *ZamGameData::sharedData();
    PopupManager::sharedManager()->pushPopupOneButton(SystemPopup::DailyBonus);
    player.setM_getFreeItemString(format("%d/%s", player.getM_nDailyBonusCombo(), player.getM_sYYMMDD()));
    ZamSendData::saveEtcFuncs();
}
