/*
 * Builds the columns of the gift talk table, with one helper serving all three reactions, and
 * reads the clerks' lines through them.
 */
#include "game/data/staff/CNpcMentDataManager.h"

#include "game/data/Columns.h"

using Talk = NpcGiftMentData;

// The lines are under keys such as "good1_3": the reaction, the variant from 0 and the line from 1.
static void addReaction(Columns<Talk>& columns, const char* name, Talk::Reaction Talk::*reaction) {
    // "good1_3" fills good[1][2]: the variant is used as it stands and the line is shifted by one.
    // The member pointer and indexes are captured by value, as the reader runs after the loops
    // end.
    for (int variant = 0; variant < Talk::kVariants; ++variant)
        for (int line = 0; line < Talk::kLines; ++line)
            columns.emplace_back(MakeStr("%s%d_%d", name, variant, line + 1),
                                 [=](Talk& talk, const std::string& text) { (talk.*reaction)[variant][line] = text; });
}

static Columns<Talk> talkColumns() {
    Columns<Talk> columns{{"NPC_id", &Talk::NPC_id}, {"CollectItemName", &Talk::CollectItemName}};
    addReaction(columns, "normal", &Talk::normal);
    addReaction(columns, "good", &Talk::good);
    addReaction(columns, "bad", &Talk::bad);
    return columns;
}

CNpcMentDataManager::CNpcMentDataManager() : Catalogue(readRecords(Table::GiftMent, talkColumns())) {}
