/*
 * Holds the names of the files that a patch run fetches and turns them into lists of names per
 * folder. The names are kept as space-separated text, which setOf splits and completes with a file
 * ending; the story quest tables are numbered by loops instead. The second half reads the server's
 * text files through fieldLines, which stops at the first line that is too short. Nothing here
 * touches the disk or the network.
 */
#include "game/app/patch/PatchFiles.h"

#include "game/core/Text.h"

#include <sstream>

namespace patch {
namespace {

// The pieces of this text are joined as they stand, so each piece but the last must end with a
// space; without it, two names would merge into one.
constexpr std::string_view kSounds =
    "accident_fail accident_start accident_success baby_birth baby_happy baby_sad bg button_close button_mapmove "
    "button_open_base button_open_detail button_option_onoff button_wall_onoff company_coffee_f company_food_f "
    "company_japan_m company_park_m company_passerby_f01 company_passerby_f02 company_passerby_f03 "
    "company_passerby_f04 company_passerby_f05 company_passerby_m01 company_passerby_m02 company_passerby_m03 "
    "company_passerby_m04 company_passerby_m05 company_pub_m company_restaurant_f company_restaurant_m "
    "company_terrace_f compan_fitness_m effect_allclean effect_bat effect_boxopen effect_clean effect_deliver "
    "effect_door effect_out effect_push extend_dock extend_farm extend_fishing extend_pubicity gauge_carman "
    "gauge_compressor gauge_drunk gauge_peep gauge_rag gauge_sales gauge_spanner gauge_stranger gauge_taskend "
    "gauge_thief home_book_f home_coffee_f home_market_m home_muffin_f home_park_f home_passerby_f01 "
    "home_passerby_f02 home_passerby_f03 home_passerby_f04 home_passerby_f05 home_passerby_m01 home_passerby_m02 "
    "home_passerby_m03 home_passerby_m04 home_passerby_m05 home_restaurant_f home_restaurant_m item_drop_exp "
    "item_drop_gold item_drop_heart item_drop_interior item_drop_mtrl item_fly_exp item_fly_gold item_fly_heart "
    "item_fly_interior item_fly_mtrl item_swallow_all levelup_base levelup_shopstep pet_cat pet_dog set_place "
    "set_putin set_putout set_rotate success_f success_m upgrade_character upgrade_furniture upgrade_ready boxcrash1 "
    "get_license select_fail select_soso baking_perfect item_connection sound_insert sound_selection sound_time";

// "breeding" joins the tables so that the table of cat pairs that the game loads arrives with every patch.
constexpr std::string_view kTables =
    "Minigame_box Minigame_box_level Minigame_box_reward Minigame_recycle advice adviceMent album allcleanItem "
    "beautyMTRL BoxItems BoxList Cash catMTRL CharacItems collect comm comm_reward dropBase Furniture_set gameData "
    "giftMent Gold levelCap room level_xp levelup_ment license_set license licenseMTRL MTRL notice NPC npcGIFT "
    "NPCitemdropBase Service_ment ShopExtendTable ShopItems.zip sound shopstep shopment story_quest_ment story_quest "
    "baby_table baby_NPC_table grow_table grow_reward baby_reward post level_reward npc_part out_npc pet ExpansionMap "
    "work ChallengeQuest WeeklyQuest attendevent Task TipDesc Trainning tutorial submenu_cap kakao_message comm_pet "
    "collectionset breeding";

// These tables are part of requiredTables(), and tables() takes them from there, so a name added
// here need not be repeated in kTables.
constexpr std::string_view kQuestTables =
    "epquest story_quest_ment1 story_quest_ment2 story_quest_ment3 story_quest1 story_quest2 story_quest3 evequest "
    "event_quest1 dailyquest daily_quest1 daily_quest2 daily_quest3 daily_quest4 daily_quest5 daily_quest6 "
    "daily_quest7 exquest";

constexpr std::string_view kAnimations = "ANIMATION_DATA_BS FRAMEDATA_BS OFFSET_BS TEXTUREINFO_BS TEXTURENAME_BS";

// Each nested folder comes after its parent, so that whoever makes them in this order finds the
// parent in place.
constexpr std::string_view kFolders =
    "/patch /Sound /Icon_Resources /CH_UI_Resources /CH_UI_Resources/Image_Album_Cut "
    "/CH_UI_Resources/Image_Category_Cut /CH_UI_Resources/Image_Furniture_Cut /Icon_Resources/Image_Collection "
    "/Icon_Resources/Icon_Furniture /Icon_Resources/Costume /CH_UI_Resources/story_image /Furniture /Mysterybox /Tile "
    "/Images /Zamdata /Notice /Plist /userPhoto /Themebanner /EventNotice /XPR /Icon_Resources/Baby_Cut";

// A run of chapters, `first` and `last` included, that have the same number of parts.
struct Chapters {
    int first, last, parts;
};
// These make 2 * 1 + 5 * 4 + 32 * 6 = 214 file names.
constexpr Chapters kStoryChapters[] = {{4, 5, 1}, {6, 10, 4}, {11, 42, 6}};

FileSet setOf(const char* folder, std::string_view names, const char* ending) {
    FileSet set{folder, splitText(names, " ")};
    // A name that already has a dot keeps its own ending: in the tables, "Cash" becomes
    // "Cash.plist" but "ShopItems.zip" stays as it is.
    for (std::string& name : set.names)
        if (name.find('.') == std::string::npos) name += ending;
    return set;
}

// The fields of each line, up to the first line that has fewer than `least`.
std::vector<std::vector<std::string>> fieldLines(std::string_view text, size_t least) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream stream{std::string(text)};
    for (std::string line; std::getline(stream, line);) {
        // getline cuts at the line feed only, so the carriage return of a Windows line ending
        // counts as a separator here and does not stick to the last field.
        auto fields = splitText(line, "\t\r");
        // A short line ends the reading instead of being skipped, so whatever follows it is
        // ignored too.
        if (fields.size() < least) break;
        lines.push_back(std::move(fields));
    }
    return lines;
}

}  // namespace

FileSet sounds() { return setOf("/Sound", kSounds, ".mp3"); }
FileSet animations() { return setOf("/Zamdata", kAnimations, ".zam"); }
std::vector<std::string> localFolders() { return splitText(kFolders, " "); }

// The part has two digits and the chapter has no padding: chapter 4, part 1 gives
// "story_quest401.plist", and chapter 11, part 6 gives "story_quest1106.plist".
FileSet requiredTables() {
    FileSet set = setOf(kTableFolder, kQuestTables, ".plist");
    for (const Chapters& chapters : kStoryChapters)
        for (int chapter = chapters.first; chapter <= chapters.last; ++chapter)
            for (int part = 1; part <= chapters.parts; ++part)
                set.names.push_back(format("story_quest%d%02d.plist", chapter, part));
    return set;
}

FileSet tables() {
    FileSet set = setOf(kTableFolder, kTables, ".plist");
    // The temporary set lives until the end of this statement, so its names can be moved out
    // rather than copied.
    std::ranges::move(requiredTables().names, std::back_inserter(set.names));
    return set;
}

std::vector<std::string> firstFields(std::string_view text) {
    std::vector<std::string> values;
    for (const auto& fields : fieldLines(text, 1)) values.push_back(fields.front());
    return values;
}

std::map<std::string, tResouceFileInfo> parseDownloadList(std::string_view text) {
    // The order of the columns in a line. FieldCount follows from it and is the least number of
    // fields that a line must have; further fields are ignored.
    enum Field { Directory, File, Crc, FieldCount };
    std::map<std::string, tResouceFileInfo> list;
    const auto lines = fieldLines(text, FieldCount);
    for (const auto& fields : lines) {
        // The two fields are joined without a slash between them, so one of them has to bring it:
        // "/Plist/" and "Gold.plist" give "/Plist/Gold.plist".
        const std::string key = fields[Directory] + fields[File];
        // Base 0 lets the prefix choose the number system: "0x1F" is read as 31, "31" as 31, and
        // "031" as octal 25. Text that is no number gives 0.
        const auto crc = static_cast<std::uint32_t>(std::strtoul(fields[Crc].c_str(), nullptr, 0));
        // The check wants a relative path, hence the key without its slash. When a key occurs
        // twice, emplace keeps the first entry.
        if (key.starts_with('/') && staysInside(key.substr(1)))
            list.emplace(key, tResouceFileInfo{fields[File], fields[Directory], crc});
    }
    // This counts the lines read and the next one the entries kept, so a difference between the
    // two means refused or repeated keys.
    logLine("parsed line Count in downloadlist.txt : %zu", lines.size());
    logLine("downloadlist내 다운로드 파일수: %zu", list.size());
    return list;
}

}  // namespace patch
