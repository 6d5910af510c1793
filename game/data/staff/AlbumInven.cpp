/*
 * Builds the player's album from the album table and keeps its flags. Entries listed by init start
 * as completed, while those from add do not.
 */
#include "game/data/staff/AlbumInven.h"

#include "game/data/ClassLock.h"

void AlbumInven::init() {
    clear();
    for (const AlbumData* cat : AlbumManager::getInstance()->getSortList()) append({cat->npc_id, cat, true});
}

void AlbumInven::add(int id) {
    // Held across the check and the append, so that one id cannot be listed twice.
    const ClassLock<AlbumInven> lock;
    const AlbumData* cat = AlbumManager::getInstance()->getItemByID(id);
    if (cat && !get(id)) append({id, cat});
}

InvenAlbumInfo* AlbumInven::newCheckCompleted(int id, bool isNew) {
    InvenAlbumInfo* info = get(id);
    if (info) info->isNew = isNew;
    return info;
}

InvenAlbumInfo* AlbumInven::acquiredNowCompleted(int id) {
    InvenAlbumInfo* info = get(id);
    if (info) info->acquiredNow = false;
    return info;
}
