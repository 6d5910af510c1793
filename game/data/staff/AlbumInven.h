// The player's album: one entry for each cat of the album table.
#pragma once

#include "game/data/Holding.h"
#include "game/data/staff/AlbumManager.h"

struct InvenAlbumInfo {
    int id = kNoId;
    const AlbumData* data = nullptr;
    bool completed = false;
    bool isNew = false;
    bool acquiredNow = false;

    bool isCompleted() const { return completed; }
};

class AlbumInven : public Holding<AlbumInven, InvenAlbumInfo> {
public:
    AlbumInven() { init(); }
    void init();

    InvenAlbumInfo* getAlbum(int id) const { return findBy(&InvenAlbumInfo::id, id); }
    InvenAlbumInfo* get(int id) const { return getAlbum(id); }
    List getSortedList() const { return lowestFirst(getList(), &InvenAlbumInfo::id); }

    // Lists a cat of the table that the album lacks.
    void add(int id);
    InvenAlbumInfo* newCheckCompleted(int id, bool isNew);
    InvenAlbumInfo* acquiredNowCompleted(int id);
};
