/*
 * Finds the style that the licences in service add up to. The licences are grouped by set, and
 * then one condition after another narrows the sets down for as long as several are tied. The
 * conditions are the number of licences, the grades if the sets are full, the highest level and at
 * last the set's number. Each runs through keepBest, which lets ties pass on to the next. The
 * result is the winning set with a state from 0 to 7.
 */
#include "game/screens/staff/ZGameData.h"

#include <algorithm>

#include "game/core/Engine.h"
#include "game/data/licence/LicenseManager.h"
#include "game/data/licence/LicenseSetManager.h"

namespace {
using Licenses = ZGameData::Licenses;
using LicensesBySet = ZGameData::LicensesBySet;

constexpr int kFullSet = 5;
constexpr int kMajority = 3;
// The states go on from the count of licences: 5 is a full set without a majority of either grade,
// 6 and 7 are full sets with one.
constexpr int kHigherGradeState = 6;
constexpr int kHighestGradeState = 7;

// Three of five is more than half, so in a full set only one grade can reach it.
bool isMostly(const Licenses& licenses, eLICENSE_GRADE grade) {
    return std::ranges::count(licenses, grade, &LicenseData::IcType) >= kMajority;
}

// Keeps the sets with the highest score, provided that it is above 0.
template <class Score>
LicensesBySet keepBest(LicensesBySet sets, const char* step, Score score) {
    // Starts at 1 so that sets with a score of 0 are dropped even when no set does better, which
    // leaves the map empty. Scores of 3, 5 and 5 leave the two fives.
    int best = 1;
    for (const auto& set : sets) best = std::max<int>(best, score(set));
    std::erase_if(sets, [&](const auto& set) { return static_cast<int>(score(set)) != best; });

    logLine("----------------< %s >-------------", step);
    for (const auto& [number, licenses] : sets) {
        for (const LicenseData* license : licenses)
            logLine("ID: %d / SET: %d / NAME: %s", license->LicenseNum, number, license->Name);
        logText("------------------------------");
    }
    return sets;
}
}  // namespace

void ZGameData::removeAllData() {
    m_saleMaterials.clear();
    m_rewardedSets.clear();
}

int ZGameData::getShopStyleState(const Licenses& licenses) {
    const int count = static_cast<int>(licenses.size());
    // Four licences give state 4, and more than five give 0.
    if (count != kFullSet) return count < kFullSet ? count : 0;
    if (isMostly(licenses, eLICENSE_GRADE::Highest)) return kHighestGradeState;
    return isMostly(licenses, eLICENSE_GRADE::Higher) ? kHigherGradeState : kFullSet;
}

LicensesBySet ZGameData::resultSeparateBySet(const Licenses& licenses) {
    LicensesBySet sets;
    logText("----------------< 0 >-------------");
    for (const LicenseData* license : licenses) {
        Licenses& set = sets[license->SetNum];
        // A licence that is listed twice counts once, so a set's size is its number of different
        // licences. No set is left empty either, because a new one gets its licence right here.
        if (std::ranges::count(set, license->LicenseNum, &LicenseData::LicenseNum) > 0) continue;
        set.push_back(license);
        logLine("ID: %d / SET: %d / NAME: %s / LV: %d / GRADE: %d", license->LicenseNum, license->SetNum, license->Name,
                license->Level, license->IcType);
    }
    return sets;
}

LicensesBySet ZGameData::resultFirstCondition(LicensesBySet sets) {
    return keepBest(std::move(sets), "1", [](const auto& set) { return std::ssize(set.second); });
}

LicensesBySet ZGameData::resultFirstOneCondition(LicensesBySet sets) {
    return keepBest(std::move(sets), "1-1",
                    [](const auto& set) { return isMostly(set.second, eLICENSE_GRADE::Highest); });
}

LicensesBySet ZGameData::resultFirstTwoCondition(LicensesBySet sets) {
    return keepBest(std::move(sets), "1-2",
                    [](const auto& set) { return isMostly(set.second, eLICENSE_GRADE::Higher); });
}

LicensesBySet ZGameData::resultSecondCondition(LicensesBySet sets) {
    return keepBest(std::move(sets), "2",
                    [](const auto& set) { return std::ranges::max(set.second, {}, &LicenseData::Level)->Level; });
}

LicensesBySet ZGameData::resultLastCondition(LicensesBySet sets) {
    // Read before the sets are moved away. Only the last set in the map's order scores 1, so a
    // single one remains and the tie is settled.
    const int last = sets.empty() ? 0 : sets.rbegin()->first;
    return keepBest(std::move(sets), "3", [last](const auto& set) { return set.first == last; });
}

ZGameData::StyleSet ZGameData::getShopStyleSet(const Licenses& inService) {
    if (inService.empty()) return {};
    LicensesBySet sets = resultFirstCondition(resultSeparateBySet(inService));
    // The first condition left only sets of equal size, so the first one speaks for all of them.
    if (sets.size() > 1 && std::ssize(sets.begin()->second) == kFullSet) {
        // The sets are copied here, not moved, because the next line needs them again if none has
        // a majority of the highest grade.
        const LicensesBySet highest = resultFirstOneCondition(sets);
        sets = highest.empty() ? resultFirstTwoCondition(sets) : highest;
    }
    // Say sets 2 and 4 have three licences each. The grades are passed over, and if the best
    // levels are 7 and 9, set 4 wins here with state 3.
    if (sets.size() > 1) sets = resultSecondCondition(sets);
    if (sets.size() > 1) sets = resultLastCondition(sets);
    if (sets.empty()) return {};
    return {LicenseSetManager::getInstance()->getItemByID(sets.begin()->first),
            getShopStyleState(sets.begin()->second)};
}
