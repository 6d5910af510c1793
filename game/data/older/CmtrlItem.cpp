/*
 * Finds material names, images and prices by scanning table rows, and draws random rows by weight.
 * getData has to run first to bind the shared tables; until then rowsOf gives an empty table,
 * lookups give null and both draws give 0. The draws give row positions and not material codes, so
 * their results go through codeOfRow.
 */
#include "game/data/older/CmtrlItem.h"

#include <algorithm>

#include "game/core/ZamUtility.h"
#include "game/core/cZamPlistManager.h"
#include "game/data/RecordTypes.h"

namespace {

constexpr int kUndrawnType = 4;
constexpr int kGemMoneyType = 2;
constexpr int kDrawnHundredths = 82;
constexpr float kHundredth = 0.01f;

const PlistTable& rowsOf(const SharedTable& table) {
    // Static, so that the reference handed out for a null table stays valid after the call.
    static const PlistTable kNoRows;
    return table ? *table : kNoRows;
}

const std::string* lookUp(const SharedTable& table, const char* key, int value, const char* wanted) {
    for (const PlistRow& row : rowsOf(table))
        if (ZamUtility::valueForKeyInt(key, row) == value) return ZamUtility::valueForKeyString(wanted, row);
    return nullptr;
}

float weightOf(const PlistRow& row) {
    // A weight of 0 takes a row out of both draws, as each skips rows without weight.
    return ZamUtility::valueForKeyInt("m_type", row) == kUndrawnType ? 0 : ZamUtility::valueForKeyFloat("pb", row);
}

}  // namespace

SharedTable CmtrlItem::getData() {
    logLine(">> CmtrlItem::getData() start");
    m_MTRITEMS = cZamPlistManager::GetInstance()->table(Table::Mtrl);
    m_MTRITEMSPRICE = cZamPlistManager::GetInstance()->table(Table::MtrlPrice);
    logLine(">> CmtrlItem::getData() end");
    return m_MTRITEMS;
}

const std::string* CmtrlItem::getName(int code) { return lookUp(m_MTRITEMS, "m_cd", code, "m_nm"); }
const std::string* CmtrlItem::getImageName(int code) { return lookUp(m_MTRITEMS, "m_cd", code, "ImageName"); }
const std::string* CmtrlItem::getCash(int level) { return lookUp(m_MTRITEMSPRICE, "level", level, "buyCash"); }
const std::string* CmtrlItem::getGold(int level) { return lookUp(m_MTRITEMSPRICE, "level", level, "buyGold"); }

int CmtrlItem::getRandomVaildMtrl() {
    const PlistTable& rows = rowsOf(m_MTRITEMS);
    // The draw is in whole hundredths below 0.82. With weights 0.50 and 0.32, a draw of 0.60
    // passes the first row and stops at the second, where the sum is 0.82.
    const float draw = static_cast<float>(Random::below(kDrawnHundredths)) * kHundredth;
    float sum = 0;
    for (int i = 0; i < std::ssize(rows); ++i) {
        const float weight = weightOf(rows[i]);
        sum += weight;
        // Without the test for 0, a draw of 0 would stop at a leading row that has no weight.
        if (weight != 0 && draw <= sum) return i;
    }
    // Reached when the draw lies above the sum of all weights.
    return std::max(0, static_cast<int>(rows.size()) - 1);
}

int CmtrlItem::getRandomVaildMtrlByGold() {
    const PlistTable& rows = rowsOf(m_MTRITEMS);
    const float draw = Random::unit();
    float sum = 0;
    int drawn = 0;
    for (int i = 0; i < std::ssize(rows); ++i) {
        if (weightOf(rows[i]) == 0 || ZamUtility::valueForKeyInt("money_type", rows[i]) == kGemMoneyType) continue;
        // Remembers the latest candidate, so a draw above the sum still gives a row that gold can
        // buy; 0 if no row qualifies.
        drawn = i;
        sum += weightOf(rows[i]);
        if (draw <= sum) break;
    }
    return drawn;
}

int CmtrlItem::codeOfRow(int position) {
    const PlistTable& rows = rowsOf(m_MTRITEMS);
    return position >= 0 && position < std::ssize(rows) ? ZamUtility::valueForKeyInt("m_cd", rows[position]) : kNoId;
}
