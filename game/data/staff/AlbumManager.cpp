/*
 * Builds the column list of the album table, whose stage columns are numbered, and reads the cats
 * through it.
 */
#include "game/data/staff/AlbumManager.h"

#include "game/data/Columns.h"

static Columns<AlbumData> albumColumns() {
    using Text = const std::string&;
    Columns<AlbumData> columns{
        {"npc_id", &AlbumData::npc_id}, {"npc_nm", &AlbumData::npc_nm}, {"npc_kind", &AlbumData::npc_kind}};
    // Keys count from 1 and arrays from 0, so "npc_con2_3" fills stages[1].conditions[2]. The
    // lambdas capture the indexes by value because they run after the loops have ended.
    for (int stage = 0; stage < AlbumData::kStages; ++stage) {
        columns.emplace_back(MakeStr("npc_pic%d", stage + 1),
                             [=](AlbumData& cat, Text text) { cat.stages[stage].picture = text; });
        columns.emplace_back(MakeStr("npc_shadow%d", stage + 1),
                             [=](AlbumData& cat, Text text) { cat.stages[stage].shadow = text; });
        for (int i = 0; i < AlbumData::kConditions; ++i)
            columns.emplace_back(MakeStr("npc_con%d_%d", stage + 1, i + 1),
                                 [=](AlbumData& cat, Text text) { cat.stages[stage].conditions[i] = text; });
    }
    return columns;
}

AlbumManager::AlbumManager() : Catalogue(readRecords(Table::Album, albumColumns())) {}
