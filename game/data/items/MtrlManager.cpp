/*
 * Loads both material catalogues through one shared column list, and offers random picks and sales
 * on them. The helpers work on CatMtrlData, the base of MtrlData, so each serves both managers.
 */
#include "game/data/items/MtrlManager.h"

#include "engine/Log.h"
#include "game/data/Columns.h"

namespace {

constexpr int kSaleGemPrice = 3;

template <class Material>
Columns<Material> materialColumns() {
    Columns<Material> columns{
        {"mtrlName", &Material::name},      {"mtrlNum", &Material::id},        {"mtrlCostType", &Material::costType},
        {"mtrlGold", &Material::goldPrice}, {"mtrlCash", &Material::gemPrice}, {"mtrlImage", &Material::image},
    };
    // Only MtrlData has a kind field. The test is made at compile time, so the cat version builds
    // without this column.
    if constexpr (requires { &Material::kind; }) columns.emplace_back("종류", &Material::kind);
    return columns;
}

// Replaces the gem price with 3 whatever it was, so a repeated call changes nothing further. The
// gold price and cost type stay as they are.
void putOnSale(CatMtrlData& material) {
    material.gemPrice = kSaleGemPrice;
    material.onSale = true;
    engine::logLine("세일 상태로 세팅 NAME: %s", material.name);
}

// Turns the null record of an empty catalogue into kNoId.
int idOf(const CatMtrlData* material) { return fieldOr(material, &CatMtrlData::id, kNoId); }

}  // namespace

MtrlManager::MtrlManager() : Catalogue(readRecords(Table::Mtrl, materialColumns<MtrlData>())) {}

int MtrlManager::getRandomItemId() const { return idOf(randomRecord()); }

MtrlManager::List MtrlManager::getListByKind(eLMTRL_KIND kind) const {
    return listIf([kind](const MtrlData& material) { return matchesOrAny(material.kind, kind); });
}

void MtrlManager::setItemSaleByIndex(int index) {
    // The index is a row position, not a material id. The at call checks it before the writable
    // record is reached, so a position outside the catalogue is ignored.
    if (at(index)) putOnSale(m_records[index]);
}

CatMtrlManager::CatMtrlManager() : Catalogue(readRecords(Table::CatMtrl, materialColumns<CatMtrlData>())) {}

int CatMtrlManager::getRandomNpcMtrlId() const { return idOf(randomRecord()); }

void CatMtrlManager::setItemSaleByIndex(int index) {
    if (at(index)) putOnSale(m_records[index]);
}
