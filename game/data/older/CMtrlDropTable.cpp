/*
 * Draws drop outcomes 0, 1 or 2 from bags of 100, one bag for each five player levels, and works
 * out which materials the licences call for next. The constructor fills the bags through init.
 * shakeMtrlRandom first rebuilds the material lists if the scene marks them stale or the full list
 * is empty, then stirs the bag of the player's level and draws from it.
 */
#include "game/data/older/CMtrlDropTable.h"

#include <algorithm>

#include "game/core/ClicenseData.h"
#include "game/core/ZamUtility.h"
#include "game/data/Query.h"
#include "game/data/player/ZamGameData.h"
#include "game/scene/GameScene.h"

namespace {

constexpr int kBagSize = 100;
constexpr int kLevelsPerBand = 5;
constexpr int kZerosPerBand = 10;
constexpr int kOnesInFirstBand = 60;
constexpr int kFewerOnesPerBand = 6;
constexpr int kFillOutcome = 2;
constexpr int kSwapsPerShake = 50;
constexpr std::size_t kHighestLicences = 7;

// A licence's material text has a "price^id,id" entry for each level, separated by "|".
std::vector<int> materialsForNextLevel(const PlistRow& licence) {
    const int number = ZamUtility::valueForKeyInt("LicenseNum", licence);
    const std::string* text = ClicenseData::getMtrl(number);
    if (!text || ZamUtility::valueForKeyInt("lcType", licence) == 1) return {};

    const int level = ZamUtility::valueForKeyInt("LcLevel", licence);
    // Levels count from 1 and entries from 0, so level 3 reads entry 2, but a licence at its
    // highest level reads entry 0. A level of 0 would wrap to a huge index, which the size check
    // below turns away.
    const std::size_t entry = level == ClicenseData::getLicenseMaxLevel(number) ? 0 : level - 1;
    const std::vector<std::string> entries = splitText(*text, "|");
    if (entry >= entries.size()) return {};
    const std::vector<std::string> parts = splitText(entries[entry], "^");
    return parts.size() > 1 ? splitInts(parts[1], ",") : std::vector<int>();
}

std::vector<int> distinctMaterials(const PlistTable& licences) {
    std::vector<int> ids;
    for (const PlistRow& licence : licences)
        for (int id : materialsForNextLevel(licence))
            if (!std::ranges::count(ids, id)) ids.push_back(id);
    return ids;
}

}  // namespace

void CMtrlDropTable::init() {
    m_bands = {};
    // Band 0 gets no zeros, 60 ones and 40 twos; band 5 gets 50, 30 and 20; band 10 gets 100 zeros
    // and nothing else.
    for (int band = 0; band < std::ssize(m_bands); ++band)
        addRandomValue(band, kZerosPerBand * band, kOnesInFirstBand - kFewerOnesPerBand * band, 0);
}

void CMtrlDropTable::addRandomValue(int band, int zeros, int ones, int) {
    std::vector<int>& bag = m_bands.at(band);
    bag.insert(bag.end(), zeros, 0);
    bag.insert(bag.end(), ones, 1);
    // resize would also cut a longer bag, so zeros and ones together must not exceed kBagSize.
    bag.resize(kBagSize, kFillOutcome);
}

int CMtrlDropTable::shakeMtrlRandom() {
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (scene && (scene->isMaterialListStale() || m_neededByAll.empty())) {
        getOwnMtrlList();
        scene->setMaterialListStale(false);
    }
    // Levels 1 to 5 use band 0 and 6 to 10 band 1; from level 51 on it stays band 10.
    const int band = (ZamGameData::sharedData()->getM_level() - 1) / kLevelsPerBand;
    std::vector<int>& bag = m_bands[std::clamp<int>(band, 0, std::ssize(m_bands) - 1)];
    // Swaps only reorder the bag, so the mix of outcomes stays as init made it.
    for (int i = 0; i < kSwapsPerShake; ++i) std::swap(bag[randomIndex(kBagSize)], bag[randomIndex(kBagSize)]);
    return m_lastOutcome = pickRandom(bag);
}

int CMtrlDropTable::getOwnMtrlList() {
    PlistTable licences;
    if (GameScene* scene = ZamUtility::getGameScenePtr())
        for (const auto& licence : scene->getOwnLicense()) licences.emplace_back(licence.begin(), licence.end());
    const int count = static_cast<int>(licences.size());

    // The count and the full list are taken before the sort and the cut to seven, which change
    // licences.
    m_neededByAll = distinctMaterials(licences);
    ZamUtility::drop7LeveSorting(licences, "Level");
    licences.resize(std::min(licences.size(), kHighestLicences));
    m_neededByHighest = distinctMaterials(licences);
    return count;
}
