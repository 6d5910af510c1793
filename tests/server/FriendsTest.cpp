#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "tests/support/ServerClient.h"

namespace {

using sandbox::codeOf;
using server::list;
using server::RetCode;

constexpr int kHearts = 5;  // in a reply's state

class Friends : public testing::Test, protected sandbox::ServerClient {
protected:
    Json::Value pieceOf(const sandbox::Login& owner, const sandbox::Login& asker) {
        return send("myitem", list(owner.id, 0), asker.sessionKey)["data"]["fitem"][0];
    }
    Json::Value bookOf(const sandbox::Login& owner, const sandbox::Login& reader) {
        return send("getguestbook", list(owner.id, 1), reader.sessionKey)["data"]["list"];
    }

    const sandbox::Login ann = signUp("ann"), bob = signUp("bob"), eve = signUp("eve");
};

TEST_F(Friends, FriendshipIsARequestUntilReturnedAndADeletedFriendWaitsADay) {
    constexpr int kMutual = 11, kAfterBuiltIn = 3;
    const auto isMutual = [&] { return ask(ann, "friends")["data"]["friends"][kAfterBuiltIn][kMutual].asString(); };
    ask(ann, "addfriend", bob.memberNo());
    EXPECT_EQ(isMutual(), "0");
    EXPECT_EQ(ask(bob, "getaddedfriends")["data"][1][0].asString(), ann.memberNo());
    ask(bob, "addfriend", ann.memberNo());
    EXPECT_EQ(isMutual(), "1");
    EXPECT_EQ(codeOf(ask(ann, "addfriend", bob.memberNo())), RetCode::AlreadyDone);

    EXPECT_EQ(codeOf(ask(ann, "delfriend", 101)), RetCode::NotAllowed);
    EXPECT_EQ(codeOf(ask(ann, "delfriend", bob.id)), RetCode::Ok);
    EXPECT_EQ(codeOf(ask(ann, "addfriend", bob.memberNo())), RetCode{119});
    now += server::kSecondsPerDay;
    EXPECT_EQ(codeOf(ask(ann, "addfriend", bob.memberNo())), RetCode::Ok);
}

TEST_F(Friends, EachBuiltInFriendHasAServedPhotoOfItsOwnAndAPlayerNone) {
    constexpr int kPhoto = 7, kBuiltIn = 3;
    const std::string served = "http://content.test", folder = "/patch_new";
    service.setContentAddress(served);
    ask(ann, "addfriend", bob.socialId);
    const Json::Value friends = ask(ann, "friends")["data"]["friends"];
    std::set<std::string> photos;
    for (int index = 0; index < kBuiltIn; ++index) {
        const std::string address = friends[index][kPhoto].asString();
        ASSERT_TRUE(address.starts_with(served + folder)) << address;
        EXPECT_TRUE(std::filesystem::exists(sandbox::contentDirectory() + "/public" + address.substr(served.size())))
            << address;
        photos.insert(address);
    }
    EXPECT_EQ(std::ssize(photos), kBuiltIn);
    EXPECT_EQ(friends[kBuiltIn][kPhoto].asString(), "");
}

TEST_F(Friends, OnlyTheFirstVisitOfADayToAFriendPays) {
    EXPECT_EQ(codeOf(ask(ann, "fvisit", bob.id)), RetCode::NotAllowed);
    const int hearts = ask(ann, "addfriend", bob.memberNo())["sdata"][kHearts].asInt();
    ask(ann, "fvisit", bob.id);
    EXPECT_EQ(ask(ann, "fvisit", bob.id)["sdata"][kHearts].asInt(), hearts + 1);
    EXPECT_EQ(ask(bob, "getlastvisitfriends")["data"].size(), 1u);
    now += server::kSecondsPerDay;
    EXPECT_EQ(ask(ann, "fvisit", bob.id)["sdata"][kHearts].asInt(), hearts + 2);
}

TEST_F(Friends, AnEventItemComesOnceADayFromEachFriendAskedAndFromNoStranger) {
    constexpr int kFromAFriend = 1, kEvent = 1, kHeld = 1;
    const auto askFor = [&](const sandbox::Login& whom) {
        return ask(ann, "setcollectitem", whom.memberNo(), kFromAFriend, kEvent);
    };
    EXPECT_EQ(codeOf(askFor(bob)), RetCode::NotAllowed) << "a stranger";
    ask(ann, "addfriend", bob.memberNo());
    EXPECT_EQ(askFor(bob)["data"][kHeld].asInt(), 1);
    EXPECT_EQ(codeOf(askFor(bob)), RetCode::AlreadyDone);
    EXPECT_EQ(codeOf(askFor(eve)), RetCode::NotAllowed);
    now += server::kSecondsPerDay;
    EXPECT_EQ(askFor(bob)["data"][kHeld].asInt(), 2);
}

TEST_F(Friends, CareShowsOnThePieceUntilItsOwnerClaimsIt) {
    constexpr int kCarer = 18;
    ask(ann, "addfriend", bob.memberNo());
    const Json::Value piece = pieceOf(bob, ann);
    EXPECT_EQ(codeOf(ask(ann, "carereq", bob.id, pieceOf(eve, ann)[0], piece[1])), RetCode::NotFound);
    EXPECT_GT(ask(ann, "carereq", bob.id, piece[0], piece[1])["data"][3].asInt(), 0);
    EXPECT_EQ(codeOf(ask(ann, "carereq", bob.id, piece[0], piece[1])), RetCode::AlreadyDone);
    EXPECT_EQ(pieceOf(bob, bob)[kCarer].asString(), ann.memberNo());

    EXPECT_EQ(codeOf(ask(eve, "carerecreward", piece[0])), RetCode::NotOwned);
    EXPECT_GT(ask(bob, "carerecreward", piece[0])["data"][0].asInt(), 0);
    EXPECT_EQ(codeOf(ask(bob, "carerecreward", piece[0])), RetCode::NotOwned);
    EXPECT_EQ(pieceOf(bob, bob)[kCarer].asString(), "0");
}

TEST_F(Friends, OthersNeitherReadASecretMessageNorDeleteOne) {
    ask(ann, "setguestbook", bob.id, 1, "psst");
    EXPECT_EQ(bookOf(bob, eve).size(), 0u);
    EXPECT_EQ(bookOf(bob, ann).size(), 1u);
    const Json::Value message = list(bob.id, bookOf(bob, bob)[0][0]);
    EXPECT_EQ(codeOf(send("delguestbook", message, eve.sessionKey)), RetCode::NotOwned);
    EXPECT_EQ(codeOf(send("delguestbook", message, bob.sessionKey)), RetCode::Ok);
}

TEST_F(Friends, AQuizAnswerLeavesAPresentThatItsHostClaimsOnceShown) {
    constexpr int kHome = 1, kSalon = 2, kGold = 1;
    const auto presents = [&](const char* place) { return send("init", list(ann.socialId, ""))["data"][place]; };
    const auto claim = [&](const sandbox::Login& host, int place) {
        const Json::Value reply = ask(host, "getquizreward", 1, place);
        return std::pair{reply["data"][0].asInt(), reply["sdata"][kGold].asInt()};
    };
    const int present =
        server::Tables(sandbox::contentDirectory()).get("level_reward", "level", 1).integer("interior_present_reward");

    ask(bob, "requestquizreward", 1, ann.id, kHome, 3, 1);
    EXPECT_EQ(claim(ann, kHome).first, 0) << "the game has not been shown it yet";
    EXPECT_EQ(presents("quizhosthouse"), list(3));
    EXPECT_EQ(presents("quizhostoffice"), list());
    ask(eve, "requestquizreward", 1, ann.id, kHome, 0, 0);
    ask(eve, "requestquizreward", 1, ann.id, kSalon, 4, 0);

    const sandbox::Login host = logIn(ann.socialId);
    EXPECT_EQ(claim(host, kSalon).first, present);
    const auto [paid, gold] = claim(host, kHome);
    EXPECT_EQ(paid, 2 * present);
    EXPECT_EQ(claim(host, kHome), std::pair(0, gold));
    EXPECT_EQ(presents("quizhosthouse"), list());

    EXPECT_EQ(codeOf(ask(bob, "requestquizreward", 1, ann.id, kHome, 2, 0)), RetCode::AlreadyDone);
    now += server::kSecondsPerDay;
    ask(bob, "requestquizreward", 1, ann.id, kHome, 2, 0);
    EXPECT_EQ(presents("quizhosthouse"), list(2)) << "one a day from each visitor";
}

// Anyone can add a player, visit, answer the quiz and write in the guest book, as often as a day allows. However many
// strangers do, each list that the player is sent holds the latest of them, and its reply stays within the bytes that
// the game reads.
TEST_F(Friends, WhatStrangersPileUpStaysWithinTheReplyThatTheGameReads) {
    constexpr std::size_t kLargestReply = 102'400;
    constexpr unsigned kStrangers = 60, kListed = 50, kBuiltInAdmirers = 1, kMessages = 100, kPageSize = 30;
    constexpr unsigned kPresents = 100;
    constexpr int kHome = 1, kProfileAdmirers = 10, kProfileVisitorsToday = 12;
    std::string longest;
    for (int letter = 0; letter < 19; ++letter) longest += "貓";
    std::vector<sandbox::Login> strangers;
    for (unsigned number = 0; number < kStrangers; ++number) {
        strangers.push_back(signUp(longest + std::to_string(1000 + number)));
        ask(strangers.back(), "addfriend", ann.memberNo());
        ask(strangers.back(), "requestquizreward", 1, ann.id, kHome, 3, 1);
    }
    now += server::kSecondsPerDay;
    for (const sandbox::Login& stranger : strangers) {
        ask(stranger, "requestquizreward", 1, ann.id, kHome, 3, 1);
        ask(stranger, "fvisit", ann.id);
        ++now;
    }
    for (unsigned count = 0; count < kMessages + 10; ++count)
        ask(eve, "setguestbook", ann.id, 0, std::string(256, 'm'));
    const auto expectWithinReply = [&](const std::string& mode, const Json::Value& data) {
        EXPECT_LT(sendForBytes(mode, data, ann.sessionKey).size(), kLargestReply) << mode;
    };

    const Json::Value visitors = ask(ann, "getlastvisitfriends")["data"];
    EXPECT_EQ(visitors.size(), kListed);
    EXPECT_EQ(visitors[0][0].asString(), strangers.back().memberNo()) << "the latest first";
    expectWithinReply("getlastvisitfriends", list(ann.id));
    const Json::Value admirers = ask(ann, "getaddedfriends")["data"];
    EXPECT_EQ(admirers.size(), kBuiltInAdmirers + kListed);
    EXPECT_EQ(admirers[kBuiltInAdmirers + kListed - 1][0].asString(), strangers.back().memberNo());
    expectWithinReply("getaddedfriends", list(ann.id));
    const Json::Value profile = send("getuserprofile", list(ann.memberNo()), bob.sessionKey)["data"];
    EXPECT_EQ(profile[kProfileAdmirers].asUInt(), kBuiltInAdmirers + kStrangers) << "a count counts them all";
    EXPECT_EQ(profile[kProfileVisitorsToday].asUInt(), kStrangers);

    const Json::Value book = send("getguestbook", list(ann.id, 1), ann.sessionKey)["data"];
    EXPECT_EQ(book["totalcnt"].asString(), std::to_string(kMessages));
    EXPECT_EQ(book["list"].size(), kPageSize);
    EXPECT_EQ(send("getguestbook", list(ann.id, 4), ann.sessionKey)["data"]["list"].size(), kMessages % kPageSize);
    expectWithinReply("getguestbook", list(ann.id, 1));

    EXPECT_EQ(send("init", list(ann.socialId, ""))["data"]["quizhosthouse"].size(), kPresents);
    EXPECT_LT(sendForBytes("init", list(ann.socialId, "")).size(), kLargestReply);
}

TEST_F(Friends, OnlyAJpegInBase64IsTakenAsAPhoto) {
    const struct {
        const char* photo;
        RetCode code;
    } kCases[] = {
        {"/9j/4AAQSkZJRg==", RetCode::Ok},
        {"/9j/4AAQSkZJRgA=", RetCode::Ok},
        {"iVBORw0KGgo=", RetCode::BadRequest},      // a PNG
        {"/9j/4AAQ SkZJ", RetCode::BadRequest},     // not base64
        {"/9j/4AAQSkZJR", RetCode::BadRequest},     // cut short
        {"/9j/4AAQSkZJ====", RetCode::BadRequest},  // too much padding
        {"", RetCode::BadRequest},
    };
    for (const auto& [photo, code] : kCases) EXPECT_EQ(codeOf(ask(ann, "saveuserphoto", photo)), code) << photo;
    EXPECT_EQ(codeOf(ask(ann, "saveuserphoto", "/9j/" + std::string(600 * 1024, 'A'))), RetCode::BadRequest);
}

TEST_F(Friends, ATierPaysOnceAndOnlyWithEnoughFriends) {
    constexpr int kMissingForFirstTier = 17;
    for (int number = 0; number < kMissingForFirstTier; ++number) {
        EXPECT_EQ(codeOf(ask(ann, "setfriendreward", 1)), RetCode::NotAllowed);
        ask(ann, "addfriend", signUp("pal" + std::to_string(number)).memberNo());
    }
    EXPECT_EQ(codeOf(ask(ann, "setfriendreward", 1)), RetCode::Ok);
    EXPECT_EQ(codeOf(ask(ann, "setfriendreward", 1)), RetCode::AlreadyDone);
}

}  // namespace
