/*
 * Keeps the owned licences, each entry linked to its table record, and changes their level and
 * state. New and repeated grants both go through set, while upgrade touches only licences that are
 * already held.
 */
#include "game/data/licence/LicenseInven.h"

#include "game/data/ClassLock.h"

LicenseInven::List LicenseInven::getListServing(eGENDER_TYPE sex) const {
    // data is null when the licence table does not know the id, and such an entry serves nobody.
    return listIf([sex](const InvenLicenseInfo& info) { return info.data && info.data->serves(sex); });
}

LicenseInven::List LicenseInven::getListByKind(eLICENSE_KIND kind) const {
    return kind == eLICENSE_KIND::Any ? getList() : listIf(linkedFieldIs(&LicenseData::Kind, kind));
}

InvenLicenseInfo* LicenseInven::set(int id, int level, int state) {
    const ClassLock<LicenseInven> lock;
    InvenLicenseInfo* info = get(id);
    if (!info) return append({id, level, state, LicenseManager::getInstance()->getItemByID(id)});
    info->level = level;
    info->state = state;
    return info;
}

// An owned licence keeps its level, but its state goes back to 0.
InvenLicenseInfo* LicenseInven::add(int id) { return set(id, fieldOr(get(id), &InvenLicenseInfo::level, 1), 0); }

InvenLicenseInfo* LicenseInven::upgrade(int id, int level) {
    const ClassLock<LicenseInven> lock;
    InvenLicenseInfo* info = get(id);
    if (!info) return nullptr;
    const int wanted = level < 1 ? info->level + 1 : level;
    // A level past the highest is ignored, not cut down: at level 3 of 5, asking for 7 leaves 3.
    if (wanted <= info->data->IcMaxLicenseNum) info->level = wanted;
    return info;
}
