/*
 * Checks what the client makes of server replies that are written here as JSON. The ReplyValue
 * tests work on decoded values alone and compare strict readings, converting readings and the
 * limits put on numbers. The Replies tests and the two Stage suites pass a whole reply to
 * receive(), where "rdata" names the request being answered, and then look at shared singletons
 * such as the player record and the inventories. That state outlives a single reply, so starting
 * values are set first and read back through the same singletons afterwards.
 */
#include <gmock/gmock.h>

#include <limits>

#include "game/core/Saturating.h"
#include "game/data/items/CollectInven.h"
#include "game/data/items/MtrlInven.h"
#include "game/data/level/LevelUpManager.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/shop/GiftBoxManager.h"
#include "game/data/staff/NpcGifts.h"
#include "game/map/FurnitureDbRow.h"
#include "game/net/ZamCallBack.h"
#include "game/ui/PopupClever.h"
#include "tests/support/BakedTables.h"
#include "tests/support/ScriptedServer.h"
#include "tests/ui/Stage.h"

namespace {

// Hands out the shared player record by reference, so a test sees at once what receive() has
// changed in it.
ZamGameData& record() { return *ZamGameData::sharedData(); }

// The as... readings give a value only for its own kind, while the to... readings convert. The
// text "12ab" is 0 for asInt() but 12 for toInt(), which stops at the first character that is no
// digit; 1.5 is 0 for asInt() and is cut to 1 by toInt().
TEST(ReplyValue, ReadsEachKindOnlyAsWhatItIs) {
    const ReplyValue reply =
        *ReplyValue::decode(msgpackOf(R"({"n":7,"t":"12ab","r":1.5,"nil":null,"list":[1],"big":5000000000})"));
    struct Reading {
        const char* key;
        int asInt;
        const char* asString;
        const char* toText;
        int toInt;
    };
    // The last row asks for "N", which differs from "n" only in case and is therefore absent.
    // asInt() tells it from a null: -1 for the missing key, 0 for the null. toInt() gives 0 for
    // both.
    for (const Reading& expected : std::initializer_list<Reading>{{"n", 7, "", "7", 7},
                                                                  {"t", 0, "12ab", "12ab", 12},
                                                                  {"r", 0, "", "1.500000", 1},
                                                                  {"nil", 0, "", "", 0},
                                                                  {"list", 0, "", "", 0},
                                                                  {"N", -1, "", "", 0}}) {
        SCOPED_TRACE(expected.key);
        // Looking up a missing key does not throw; it yields a value that can still be read, which
        // the row for "N" relies on.
        const ReplyValue& value = reply[expected.key];
        EXPECT_EQ(value.asInt(), expected.asInt);
        EXPECT_EQ(value.asString(), expected.asString);
        EXPECT_EQ(value.toText(), expected.toText);
        EXPECT_EQ(value.toInt(), expected.toInt);
    }
    // Five thousand million does not fit 32 bits, so it is read as a long here.
    EXPECT_EQ(reply["big"].asLong(), 5'000'000'000);
    // The list holds one element, so position 1 is just past its end. That throws, as does
    // indexing a number, while going through a map as if it were a list simply finds nothing.
    EXPECT_THROW(reply["list"][1], MalformedReply);
    EXPECT_THROW(reply["n"][0], MalformedReply);
    EXPECT_EQ(reply.begin(), reply.end());
}

// The older readings of a map by key and of a list by position: what each gives for each kind of value, and for a
// key that is not there. A list or map where it must be one, and only there, leaves the reply unreadable.
TEST(ReplyValue, OlderReadingsGiveWhatTheirNamesPromiseForEachKind) {
    using Z = ZamCallBack;
    // Stands for an empty optional in the table, so that "no value" and an empty text remain
    // different expectations.
    constexpr const char* kNull = "null";
    const ReplyValue map = *ReplyValue::decode(
        msgpackOf(R"({"n":-7,"big":5000000000,"r":-1.5,"t":"12ab","nil":null,"list":[1],"map":{"a":1}})"));
    const auto text = [kNull](const std::optional<std::string>& value) { return value.value_or(kNull); };
    const struct {
        const char* key;
        int integer;
        std::int64_t longLong;
        const char *string, *objectPoint, *longText, *object;
        // covertIntFromNumber answers -1 for a missing key and -2 for a value that is no number.
        // The real -1.5 is cut to -1 as well, so that result alone does not prove the key was
        // absent.
        int fromNumber;
        bool isList, isMap;
    } cases[]{
        {"n", -7, -7, "", "-7", "", "-7", -7, false, false},
        {"big", kLargestOutsideInt, 5'000'000'000, "", "5000000000", "", "5000000000", kLargestOutsideInt, false,
         false},
        {"r", 0, 0, "", "-1.500000", "", "", -1, false, false},
        {"t", 0, 0, "12ab", "12ab", "12ab", "12ab", -2, false, false},
        {"nil", 0, 0, "", kNull, "", "", -2, false, false},
        {"list", 0, 0, "", kNull, "", "", -2, true, false},
        {"map", 0, 0, "", kNull, "", "", -2, false, true},
        {"N", -1, -1, "", kNull, kNull, "", -1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Z::getValueIntegerFromMap(map, c.key), c.integer);
        EXPECT_EQ(Z::getValueLongLongFromMap(map, c.key), c.longLong);
        EXPECT_EQ(Z::getValueStringFromMap(map, c.key), c.string);
        EXPECT_EQ(text(Z::getValueObjectPointFromMap(map, c.key)), c.objectPoint);
        EXPECT_EQ(text(Z::getValuelongFromMap(map, c.key)), c.longText);
        EXPECT_EQ(Z::getValueObjectFromMap(map, c.key), c.object);
        EXPECT_EQ(Z::covertIntFromNumber(map, c.key), c.fromNumber);
        EXPECT_EQ(Z::getValueListFromMap(map, c.key) != nullptr, c.isList);
        EXPECT_EQ(Z::getValueMapFromMap(map, c.key) != nullptr, c.isMap);
        // A present value of another kind makes the map reader throw, even a null. A missing key
        // is not an error and gives a null pointer, which is checked after the loop.
        if (!c.isMap && std::string(c.key) != "N") EXPECT_THROW(Z::getValueLMapFromMap(map, c.key), MalformedReply);
    }
    EXPECT_EQ(Z::getValueDoubleFromMap(map, "r"), -1.5);
    EXPECT_EQ(Z::getValueDoubleFromMap(map, "N"), -1.0);
    // The double reading takes a real or a missing key, but the integer -7 is refused rather than
    // widened.
    EXPECT_THROW(Z::getValueDoubleFromMap(map, "n"), MalformedReply);
    EXPECT_EQ(Z::getValueLMapFromMap(map, "N"), nullptr);
    // The pointer leads into the decoded reply itself, not to a copy, so it may be used only while
    // that reply lives.
    EXPECT_EQ(Z::getValueLMapFromMap(map, "map"), &map["map"]);

    const ReplyValue list =
        *ReplyValue::decode(msgpackOf(R"([-7,5000000000,2.5,"12ab",null,[1,2],{"a":1,"b":"x","c":[]}])"));
    // Position 3 holds the text "12ab", which the integer reading gives as 0 without looking at
    // its leading digits.
    EXPECT_THAT((std::vector{Z::getElementIntergerFromList(list, 0), Z::getElementIntergerFromList(list, 3)}),
                testing::ElementsAre(-7, 0));
    EXPECT_EQ(Z::getElementLongLongFromList(list, 1), 5'000'000'000);
    EXPECT_EQ(Z::getElementFloatFromList(list, 2), 2.5f);
    EXPECT_EQ(Z::getElementStringFromList(list, 3), "12ab");
    EXPECT_EQ(Z::getElementStringFromList(list, 0), "");
    // An integer comes back as its digits and a text as itself, but the real 2.5 and the null both
    // become an empty text.
    EXPECT_THAT((std::vector{Z::getElementObjectFromList(list, 0), Z::getElementObjectFromList(list, 2),
                             Z::getElementObjectFromList(list, 3), Z::getElementObjectFromList(list, 4)}),
                testing::ElementsAre("-7", "", "12ab", ""));
    EXPECT_EQ(Z::getElementObjectPointFromList(list, 5), std::nullopt);
    EXPECT_EQ(Z::getElementListFromList(list, 5).size(), 2u);
    // Position 6 is a map and position 5 a list; asking for the one as the other throws instead of
    // giving an empty result.
    EXPECT_THROW(Z::getElementListFromList(list, 6), MalformedReply);
    EXPECT_THROW(Z::getElementMapFromList(list, 5), MalformedReply);
    // The values of the map are flattened to texts: the number 1 becomes "1", and the nested list,
    // having no text form, becomes "".
    EXPECT_EQ(Z::getElementDictFromList(list, 6),
              (std::map<std::string, std::string>{{"a", "1"}, {"b", "x"}, {"c", ""}}));
}

// A count, amount, price or level can be added, subtracted and scaled wherever it goes, whatever the server sent.
TEST(ReplyValue, NumbersStayWhereArithmeticOnThemCannotOverflow) {
    // An int reading is held within 99,999,999 either side of zero and a long one within
    // 999,999,999,999. Ten times the sum of two such ints is 1,999,999,980, still below the int
    // maximum of 2,147,483,647. Texts and reals give 0 in the as... columns and are converted
    // first and limited afterwards in the to... columns, so "-2147483649xyz" is whole as a long
    // but -99,999,999 as an int.
    const struct {
        const char* json;
        int asInt, toInt;
        std::int64_t asLong, toLong;
    } cases[] = {
        {"2147483647", 99'999'999, 99'999'999, 2'147'483'647, 2'147'483'647},
        {"-2147483648", -99'999'999, -99'999'999, -2'147'483'648, -2'147'483'648},
        {"9223372036854775807", 99'999'999, 99'999'999, 999'999'999'999, 999'999'999'999},
        {"-9223372036854775808", -99'999'999, -99'999'999, -999'999'999'999, -999'999'999'999},
        {"99999999", 99'999'999, 99'999'999, 99'999'999, 99'999'999},
        {"-100000000", -99'999'999, -99'999'999, -100'000'000, -100'000'000},
        {"261228235959", 99'999'999, 99'999'999, 261'228'235'959, 261'228'235'959},
        {R"("99999999999999999999")", 0, 99'999'999, 0, 999'999'999'999},
        {R"("-2147483649xyz")", 0, -99'999'999, 0, -2'147'483'649},
        {"1e300", 0, 99'999'999, 0, 999'999'999'999},
        {"-1e300", 0, -99'999'999, 0, -999'999'999'999},
        {"null", 0, 0, 0, 0},
    };
    for (const auto& [json, asInt, toInt, asLong, toLong] : cases) {
        SCOPED_TRACE(json);
        const ReplyValue reply = *ReplyValue::decode(msgpackOf(std::string(R"({"v":)") + json + "}"));
        EXPECT_EQ(reply["v"].asInt(), asInt);
        EXPECT_EQ(reply["v"].toInt(), toInt);
        EXPECT_EQ(reply["v"].asLong(), asLong);
        EXPECT_EQ(reply["v"].toLong(), toLong);
    }
    // asDouble() uses the limit of the long readings, although a double could hold 1e300.
    const ReplyValue reals = *ReplyValue::decode(msgpackOf(R"({"big":1e300,"small":-1e300})"));
    EXPECT_EQ(reals["big"].asDouble(), 999'999'999'999.0);
    EXPECT_EQ(reals["small"].asDouble(), -999'999'999'999.0);
    // Numbers in the texts of a reply are held the same way, as its lists, its layouts and the rows kept from it.
    const ReplyValue list = *ReplyValue::decode(msgpackOf(R"({"v":"2147483647,-2147483648,7"})"));
    EXPECT_EQ(list["v"].toInts(","), (std::vector<int>{99'999'999, -99'999'999, 7}));
    EXPECT_EQ(ZamCallBack::getArrayFromJsonString("[-2147483648,[2147483647]]").value().at(0).number, -99'999'999);
    FurnitureDbRow row;
    // A row is given texts, and the limits show when it is read: level() uses the int limit and
    // number64() the long one.
    row.set(FurnitureField::Level, "-2147483648");
    row.set(FurnitureField::WorkTime, "-9223372036854775808");
    EXPECT_EQ(row.level(), -99'999'999);
    EXPECT_EQ(row.number64(FurnitureField::WorkTime), -999'999'999'999);
}

// A gift count at the end of int ran over it when the next gift was given.
TEST(Replies, AGiftCountAtTheEndOfIntCanStillBeGiven) {
    sandbox::loadTables();
    // The amounts arrive limited to -99,999,999 and 99,999,999. Giving one of gift 3 away then
    // leaves -100,000,000, one below the limit for replies but far from the end of int.
    receive(R"({"retCode":0,"rdata":"collitemmy","data":[[3,-2147483648],[4,2147483647]]})");
    receive(R"({"retCode":0,"rdata":"myclerkgift","data":[1,3]})");
    // 99,999,999 plus 2,147,483,647 does not fit an int, so the sum has to stop at the maximum
    // instead of wrapping to a negative amount.
    NpcGiftInven::getInstance()->add(4, 2'147'483'647);
    EXPECT_EQ(NpcGiftInven::getInstance()->get(3)->amount, -100'000'000);
    EXPECT_EQ(NpcGiftInven::getInstance()->get(4)->amount, std::numeric_limits<int>::max());
}

// The text "a" is dropped and the entries after it move up, so 4 is found at index 2 although it
// stood at position 3.
TEST(ReplyValue, JsonInsideATextKeepsOnlyIntegersAndArrays) {
    const auto entries = ZamCallBack::getArrayFromJsonString(R"([1,[2,3],"a",4])").value();
    // Asserted rather than expected, because the lines below index into the entries.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].entries.at(1).number, 3);
    EXPECT_EQ(entries[2].number, 4);
    EXPECT_FALSE(ZamCallBack::getArrayFromJsonString("{}"));
    // Five thousand opened and unclosed brackets give no value, so neither deep nesting nor a
    // missing end yields a partial array.
    EXPECT_FALSE(ZamCallBack::getArrayFromJsonString(std::string(5000, '[')));
}

// Some of these replies lack "retCode" or "rdata", some carry a refusing code, and others have a
// row or field that cannot be used. In [[1],[]] the first row is good and the second empty, and
// still no material may be added: a reply counts as a whole or not at all.
TEST(Replies, ThatAreRefusedOrMalformedChangeNothing) {
    sandbox::loadTables();
    record().setGold(100);
    record().setCash(10);
    CollectInven::getInstance()->set(1, 5);
    for (const char* reply : {
             R"({"rdata":"fmtrlbuy","data":[5,5],"rdata2":[[1]]})",
             R"({"retCode":0,"data":[5,5],"rdata2":[[1]]})",
             R"({"retCode":3,"rdata":"fmtrlbuy","data":[5,5],"rdata2":[[1]]})",
             R"({"retCode":"6","rdata":"fmtrlbuy","data":[5,5],"rdata2":[[1]]})",
             R"({"retCode":0,"rdata":"fmtrlbuy","data":[5,5],"rdata2":[[1],[]]})",
             R"({"retCode":0,"rdata":"myfitemmtrl","data":[[1,4],[2]]})",
             R"({"retCode":0,"rdata":"payinfo","data":[1,[0,0]],"sdata":["t",1,1]})",
             R"({"retCode":0,"rdata":"buygold","sdata":["t",50,5]})",
             R"({"retCode":0,"rdata":"init","data":{"user":[1,"a",5,5],"sesskey":"k"},"sdata":["250101000000"]})",
             R"({"retCode":1,"rdata":"setcollectitem","data":[1,0],"rdata2":[3,"x"],"sdata":["t"]})",
             R"({"retCode":1,"rdata":"exchangecollectitem","data":[1,0]})",
             R"({"retCode":0,"rdata":"getgift","data":1,"rdata2":["1","1","5","0"],"sdata":["t",1,1,1,1,1]})",
         }) {
        SCOPED_TRACE(reply);
        receive(reply);
        EXPECT_EQ(record().getM_gold(), 100);
        EXPECT_EQ(record().getM_cash(), 10);
        // The login reply in the list carries the session key "k" beside a user list of only four
        // entries; the key must not be kept when the rest of the login is rejected.
        EXPECT_EQ(record().m_sesskey, "");
        EXPECT_EQ(MtrlInven::getInstance()->getMtrlCount(), 0);
        EXPECT_EQ(CollectInven::getInstance()->amountOf(1), 5);
    }
    // The same purchase in good form does take effect, which shows that the replies in the loop
    // failed for their defects. The code may be the text "0", gold falls by 5 from 100 to 95, and
    // one of material 1 arrives.
    receive(R"({"retCode":"0","rdata":"fmtrlbuy","data":[5,5],"rdata2":[[1]]})");
    EXPECT_EQ(record().getM_gold(), 95);
    EXPECT_EQ(MtrlInven::getInstance()->amountOf(1), 1);
}

// Base materials add one of each listed, to what is held; gold keys that intruders dropped set the total, past 32
// bits too, and the dropped count. A refusal or an empty list changes neither.
TEST(Replies, BaseMaterialsAndDroppedKeysArriveOnlyOnSuccess) {
    sandbox::loadTables();
    MtrlInven& materials = *MtrlInven::getInstance();
    materials.set(3, 4);
    receive(R"({"retCode":1,"rdata":"baselicensematerial","data":[[1],[2]]})");
    // The count is the sum of the amounts held, not the number of kinds: one kind with four pieces
    // gives 4.
    EXPECT_EQ(materials.getMtrlCount(), 4);
    // Material 1 is listed twice, once as the text "1", and both count, giving 2. Material 3 goes
    // from the 4 already held to 5.
    receive(R"({"retCode":0,"rdata":"baselicensematerial","data":[[1],[3],["1"]]})");
    EXPECT_EQ(std::tuple(materials.amountOf(1), materials.amountOf(3)), std::tuple(2, 5));

    record().m_goldKey = 7;
    record().m_goldKeyDropCount = 1;
    for (const char* refused : {R"({"retCode":1,"rdata":"adddropgoldkey","data":[9,2]})",
                                R"({"retCode":0,"rdata":"adddropgoldkey","data":[]})"}) {
        receive(refused);
        EXPECT_EQ(std::tuple(record().m_goldKey, record().m_goldKeyDropCount), std::tuple(7, 1)) << refused;
    }
    // The total comes as a text and the dropped count as a number; both replace what was held, 7
    // and 1, and are not added to it.
    receive(R"({"retCode":0,"rdata":"adddropgoldkey","data":["5000000000",2]})");
    EXPECT_EQ(std::tuple(record().m_goldKey, record().m_goldKeyDropCount), std::tuple(5'000'000'000, 2));
}

// A store receipt the server accepts sets the balances it names and moves the first offer or the monthly card on;
// any other answer leaves them. Whatever the answer, the product being bought is forgotten and the cleaning ticket's
// state asked for again.
TEST(Replies, AReceiptCheckSetsTheBalancesOnlyWhenAccepted) {
    // "data" offers 70 gems, 5,000,000,000 gold, 9 hearts and 30 days. Kind 1 moves the first
    // offer from step 2 to 3, and kind 100 sets the days and marks the monthly gems as received.
    // The refused rows expect the starting values 10, 100 and 4 again.
    const struct {
        int retCode, kind;
        int gems, hearts, offerStep, monthlyDays;
        std::int64_t gold;
        bool monthlyTaken;
    } cases[]{
        {0, 0, 70, 9, 2, 0, 5'000'000'000, false},
        {0, 1, 70, 9, 3, 0, 5'000'000'000, false},
        {0, 100, 70, 9, 2, 30, 5'000'000'000, true},
        {153, 0, 10, 4, 2, 0, 100, false},
        {154, 1, 10, 4, 2, 0, 100, false},
        {159, 100, 10, 4, 2, 0, 100, false},
        {1, 0, 10, 4, 2, 0, 100, false},
    };
    ScriptedServer server;
    record().setSesskey("SESSION");
    QmSocialUserData& social = *QmSocialUserData::sharedQmSocialUserData();
    // The server keeps the posts of all the rows, so this remembers how many there were, and each
    // row must add exactly one.
    std::size_t asked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.retCode << " " << c.kind);
        // Everything is set anew for each row. Otherwise the 70 gems of an accepted row would
        // still be there when a refused one is checked.
        record().setCash(10);
        record().setGold(100);
        record().m_socialHeart = 4;
        record().setm_firstpayStep(2);
        record().setm_iMonthlyRemain(0);
        record().setm_bMonthlyCashReceived(false);
        record().setm_bSelectMonthlyCash(true);
        social.setProductID("gem_pack");
        social.setProductPay("990");
        receive(format(R"({"retCode":%d,"rdata":"%s","data":[70,5000000000,9,30],"rdata2":["token",%d]})", c.retCode,
                       c.kind == 0 ? "checkitem" : "checkitemf", c.kind));
        EXPECT_EQ(record().getM_cash(), c.gems);
        EXPECT_EQ(record().getM_gold(), c.gold);
        EXPECT_EQ(record().m_socialHeart, c.hearts);
        EXPECT_EQ(record().getm_firstpayStep(), c.offerStep);
        EXPECT_EQ(record().getm_iMonthlyRemain(), c.monthlyDays);
        EXPECT_EQ(record().getm_bMonthlyCashReceived(), c.monthlyTaken);
        EXPECT_FALSE(record().getm_bSelectMonthlyCash());
        // A forgotten product is written as the text "0", not as an empty text.
        EXPECT_EQ(social.getProductID(), "0");
        EXPECT_EQ(social.getProductPay(), "0");
        const auto posts = server.posts();
        // Must hold before the last post is looked at, since back() on an empty vector is
        // undefined.
        ASSERT_EQ(posts.size(), asked + 1);
        EXPECT_NE(posts.back().body.find("\"checkgarbagefinditem\""), std::string::npos);
        asked = posts.size();
    }
}

// A bought package brings one of each material it lists, a material listed twice twice; a refused one brings none.
TEST(Replies, APackageBringsOneOfEachMaterialItListsOnlyWhenBought) {
    sandbox::loadTables();
    MtrlInven& materials = *MtrlInven::getInstance();
    // The materials are the fourth entry of "data". The reply after this one is accepted but has
    // no entries at all, and must bring nothing either.
    receive(R"({"retCode":1,"rdata":"getitem","data":[0,0,0,[1,2]]})");
    receive(R"({"retCode":0,"rdata":"getitem","data":[]})");
    EXPECT_EQ(materials.getMtrlCount(), 0);
    receive(R"({"retCode":0,"rdata":"getitem","data":[0,0,0,[1,2,1]]})");
    EXPECT_EQ(materials.amountOf(1), 2);
    EXPECT_EQ(materials.amountOf(2), 1);
    EXPECT_EQ(materials.getMtrlCount(), 3);
}

// Adds nothing to Stage; it gives the level-up tests a suite name of their own.
class LevelUps : public Stage {};

// A level-up waits for the screen to be free and is then asked for once, within half a second; a work level-up
// due in the same frame goes first and holds the other back with its own popup state.
TEST_F(LevelUps, AreAskedForOnceTheScreenIsFreeAndTheWorkLevelFirst) {
    // A precondition of the test: if the quest book started in the tutorial, the failure would
    // show here and not as a puzzling request later.
    ASSERT_FALSE(QuestBook::getInstance()->IsTutorialQuest());
    ScriptedServer server;
    record().setSesskey("SESSION");
    LevelUpManager& levels = *LevelUpManager::getInstance();
    std::size_t seen = 0;
    // Returns the level-up requests posted since the last call. It moves the shared counter on, so
    // a post is reported once and every call uses up what it returns.
    const auto sentSince = [&] {
        std::vector<std::string> modes;
        const auto posts = server.posts();
        for (; seen < posts.size(); ++seen) {
            // The quotes belong to the search text: without them "userlevelup" would also be found
            // inside "puserlevelup".
            for (const char* mode : {"\"userlevelup\"", "\"puserlevelup\""})
                if (posts[seen].body.find(mode) != std::string::npos) modes.emplace_back(mode);
        }
        return modes;
    };
    // Plays the time in frames of a sixtieth of a second. A run of 1/60 is a single update, and
    // one of 0.51 makes 31, just over half a second.
    const auto run = [&](float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.f) levels.LevelUp_update(1 / 60.f);
    };
    using testing::ElementsAre;

    game->setGamePopupState(GAME_POPUP_STATE::Confirm);
    levels.setM_bLevelUp(true);
    levels.setM_bWorkLevelUp(true);
    run(2);
    EXPECT_THAT(sentSince(), ElementsAre());
    game->setGamePopupState(GAME_POPUP_STATE::Play);
    run(1 / 60.f);
    EXPECT_THAT(sentSince(), ElementsAre("\"puserlevelup\""));
    EXPECT_EQ(ZamUtility::getGamePopupState(), GAME_POPUP_STATE::WorkLevelUp);
    // The ordinary level-up is still due, but the popup state set by the work level-up keeps it
    // waiting until the test sets Play again.
    run(2);
    EXPECT_THAT(sentSince(), ElementsAre());
    game->setGamePopupState(GAME_POPUP_STATE::Play);
    run(0.51f);
    EXPECT_THAT(sentSince(), ElementsAre("\"userlevelup\""));
    run(2);
    EXPECT_THAT(sentSince(), ElementsAre());
}

class AdReward : public Stage {};

// The message names the gold the advertisement brought, or else its gems; the labels follow either way.
TEST_F(AdReward, NamesTheGoldItBroughtElseTheGems) {
    // Every row starts from 100 gold and 5 gems. Gold 150 with gems 8 names only the 50 gold; gold
    // 90 is a loss, so the 3 gems are named, yet the record still takes the 90.
    const struct {
        int gold, gems;
        std::string message;
    } cases[]{{150, 8, "金幣 50"}, {100, 8, "寶石 3"}, {100, 5, ""}, {90, 8, "寶石 3"}};
    for (const auto& c : cases) {
        record().setGold(100);
        record().setCash(5);
        receive(format(R"({"retCode":0,"rdata":"adview","sdata":["t",%d,%d]})", c.gold, c.gems));
        const std::string_view prefix = "恭喜獲得獎勵\n";
        // Stays empty when no label begins with the prefix, which is what the row without any gain
        // expects.
        std::string shown;
        for (const Label* label : allVisible<Label>()) {
            if (label->getString().starts_with(prefix)) shown = label->getString().substr(prefix.size());
        }
        EXPECT_EQ(shown, c.message) << c.gold << " " << c.gems;
        EXPECT_EQ(record().getM_gold(), c.gold);
        EXPECT_EQ(record().getM_cash(), c.gems);
        // A popup left open would be found again by the next row: the "寶石 3" of the second would
        // spoil the third, which expects no message.
        for (PopupClever* popup : allVisible<PopupClever>()) popup->removeFromParent();
    }
}

TEST(Replies, ThatAreRefusedEndTheWaitForThem) {
    // The three flags are first put into their waiting state. Their senses differ: the first two
    // turn true when an answer has come, the last turns false.
    LevelUpManager::getInstance()->setM_bWorkLevelUpCallBackReceived(false);
    GiftBoxManager::getInstance()->m_requestReady = false;
    record().m_bBeautyOrderPending = true;
    for (const std::string mode : {"puserlevelup", "getgift", "bmorder"})
        receive(R"({"retCode":1,"rdata":")" + mode + "\"}");
    EXPECT_TRUE(LevelUpManager::getInstance()->getM_bWorkLevelUpCallBackReceived());
    EXPECT_TRUE(GiftBoxManager::getInstance()->m_requestReady);
    EXPECT_FALSE(record().m_bBeautyOrderPending);
}

// The link is accepted, but no id was set aside for it beforehand, so there is nothing to put in
// place of "guest".
TEST(Replies, ALinkWithoutAPendingIdKeepsTheSocialId) {
    QmSocialUserData::sharedQmSocialUserData()->setSocialID("guest");
    receive(R"({"retCode":0,"rdata":"linkplatform"})");
    EXPECT_EQ(QmSocialUserData::sharedQmSocialUserData()->getSocialID(), "guest");
}

TEST(Replies, ALoginIsOnANewDayWhenTheWholeDateDiffers) {
    ScriptedServer server;
    // Logs in at noon of the given date, written as year, month and day in two digits each, and
    // returns the flag which that login leaves in the record.
    const auto isNewDayAt = [](const std::string& date) {
        receive(R"({"retCode":0,"rdata":"init","data":{"user":[1,"a",0,0,1,0,0,0,0,1]},"sdata":[")" + date +
                "120000\"]}");
        return record().m_bNewDay;
    };
    // As an older installation left it.
    settings().setInt("DAILY", 15);
    settings().setInt("H_GAME_CNT", 3);
    // The stored 15 is only a day of the month. It matches 15 June, so that login is no new day
    // and the count of 3 stays; 15 July has the same day but another month, so it is new and
    // clears the count.
    EXPECT_FALSE(isNewDayAt("250615"));
    EXPECT_EQ(record().get_myRecycleGameCount(), 3);
    EXPECT_TRUE(isNewDayAt("250715"));
    EXPECT_EQ(record().get_myRecycleGameCount(), 0);
    EXPECT_FALSE(isNewDayAt("250715"));
    EXPECT_TRUE(isNewDayAt("250716"));
    // "DAILY" still holds the day of the month alone, and the login days count the two new dates,
    // 15 and 16 July, not the four logins.
    EXPECT_EQ(settings().getInt("DAILY"), 16);
    EXPECT_EQ(settings().getInt("LOGIN_DAYS"), 2);
    // Lets outstanding requests finish while the scripted server, destroyed at the end of the
    // test, is still there.
    drainTransport();
}

}  // namespace
