#include <gtest/gtest.h>

#include <set>

#include "tests/support/ServerClient.h"

namespace {

using sandbox::codeOf;
using sandbox::Login;
using server::list;
using server::RetCode;

class Accounts : public testing::Test, protected sandbox::ServerClient {
protected:
    // Every text and number in a reply, as text.
    static void collect(const Json::Value& value, std::set<std::string>& found) {
        if (value.isArray() || value.isObject()) {
            for (const Json::Value& element : value) collect(element, found);
        } else if (value.isString() || value.isIntegral()) {
            found.insert(value.asString());
        }
    }

    const Login victim = signUp("Victim"), thief = signUp("Thief");
};

// The victim stands in every list where the thief can see another player: a friend, one who added the thief, a
// search result, a visitor, a carer of the thief's furniture, a writer in the thief's guest book and a profile.
TEST_F(Accounts, NothingThatOthersSeeOfAPlayerLogsThemIn) {
    constexpr int kMemberNo = 0;
    const Json::Value found = ask(thief, "findnickname", "Vic")["data"];
    ASSERT_EQ(found.size(), 1u);
    const std::string memberNo = found[0][kMemberNo].asString();
    EXPECT_EQ(memberNo, victim.memberNo());

    ask(victim, "addfriend", thief.memberNo());
    std::vector<Json::Value> seen{found, ask(thief, "getaddedfriends")["data"]};
    ASSERT_EQ(codeOf(ask(thief, "addfriend", memberNo)), RetCode::Ok);
    ask(victim, "fvisit", thief.id);
    const Json::Value piece = send("myitem", list(thief.id, 0), victim.sessionKey)["data"]["fitem"][0];
    ASSERT_EQ(codeOf(ask(victim, "carereq", thief.id, piece[0], piece[1])), RetCode::Ok);
    ask(victim, "setguestbook", thief.id, 0, "hello");
    for (const Json::Value& reply :
         {ask(thief, "friends"), ask(thief, "getlastvisitfriends"), ask(thief, "myitem", 0),
          send("getguestbook", list(thief.id, 1), thief.sessionKey),
          send("getuserprofile", list(memberNo), thief.sessionKey), ask(thief, "finit", memberNo)}) {
        ASSERT_EQ(codeOf(reply), RetCode::Ok);
        seen.push_back(reply["data"]);
    }

    std::set<std::string> texts;
    for (const Json::Value& data : seen) collect(data, texts);
    ASSERT_TRUE(texts.contains(memberNo));
    EXPECT_FALSE(texts.contains(victim.socialId));
    for (const std::string& text : texts) {
        const Json::Value login = send("init", list(text, ""));
        EXPECT_TRUE(codeOf(login) != RetCode::Ok || login["data"]["user"][0].asInt() != victim.id) << text;
        EXPECT_NE(codeOf(send("linkplatform", list(text, "thief-" + text), thief.sessionKey)), RetCode::Ok) << text;
    }
    // Still the victim's, and still theirs alone to enter.
    EXPECT_EQ(codeOf(ask(victim, "giftlist")), RetCode::Ok);
    EXPECT_EQ(logIn(victim.socialId).id, victim.id);
}

TEST_F(Accounts, AnEmptySearchFindsNobody) {
    EXPECT_EQ(ask(thief, "findnickname", "")["data"].size(), 0u);
    EXPECT_EQ(ask(thief, "findnickname", "i")["data"].size(), 2u);
}

// The game tells its own rows from others' by its social id, which only the player's own replies carry.
TEST_F(Accounts, APlayerSeesItsOwnSocialIdAndOthersSeeItsMemberNumber) {
    constexpr int kProfileMemberNo = 1;
    const auto profileOf = [&](const std::string& id, const Login& reader) {
        return send("getuserprofile", list(id), reader.sessionKey)["data"][kProfileMemberNo].asString();
    };
    EXPECT_EQ(profileOf(victim.socialId, victim), victim.socialId);
    EXPECT_EQ(profileOf(victim.memberNo(), victim), victim.socialId);
    EXPECT_EQ(profileOf(victim.memberNo(), thief), victim.memberNo());
    EXPECT_EQ(codeOf(send("getuserprofile", list(victim.socialId), thief.sessionKey)), RetCode::NotFound);
    EXPECT_EQ(ask(victim, "findnickname", "Victim")["data"][0][0].asString(), victim.socialId);
    EXPECT_EQ(codeOf(ask(victim, "addfriend", victim.socialId)), RetCode::NotAllowed);
}

// Other players read them: a control character could cut one short or steer whatever shows it, a text that is not
// UTF-8 could break what reads it, and one that shows nothing or turns the text could make one name pass for another.
TEST_F(Accounts, TextsThatOthersReadAreUtf8WithNoControlOrHiddenCharacters) {
    constexpr int kClerks = 3;
    const int clerk = ask(victim, "mynpc")["data"][kClerks][0][0].asInt();
    const auto write = [&](const std::string& text) {
        return std::vector<RetCode>{
            codeOf(send("chknickname", list(text))), codeOf(ask(victim, "setguestbook", thief.id, 0, text)),
            codeOf(ask(victim, "saveuserprofile", 20, 0, text, 1)), codeOf(ask(victim, "npcchnm", clerk, text))};
    };
    const std::vector<RetCode> allRefused(4, RetCode::BadRequest);
    for (const std::string& text : std::initializer_list<std::string>{
             std::string("a\0b", 3), "\x1b[2Jhi",        "tab\there",     "line\nbreak",  "del\x7f",
             "\xc2\x85next",         "\xc0\xaf",         "\xe0\x80\xaf",  "\xed\xa0\x80", "\xf4\x90\x80\x80",
             "\xef\xbf\xbe",         "cut\xe5\xa5",      "\xa5\xb6",      "奶油\u200b",   "奶\u200d油",
             "\u202e油奶",           "\u2067奶油\u2069", "奶油\ufeff",    "奶油\ufe0f",   "\u3164",
             "奶油\u00ad",           "\u2800",           "奶油\U000e0041"}) {
        EXPECT_EQ(write(text), allRefused) << testing::PrintToString(text);
    }
    int written = 0;
    for (const std::string& text : {"小貓 é ok!", "❤️ 👨‍👩‍👧 ❤️‍🔥 ☕"}) {
        EXPECT_EQ(write(text + std::to_string(written++)), std::vector<RetCode>(4, RetCode::Ok)) << text;
    }
    EXPECT_EQ(send("getguestbook", list(thief.id, 1), thief.sessionKey)["data"]["list"].size(), 2u);
}

// A name by which others know a player cannot pass for another's, the built-in friends' included.
TEST_F(Accounts, ANicknameCannotPassForAnothers) {
    const struct {
        const char* nickname;
        RetCode code;
    } kCases[] = {
        {"奶油", RetCode::AlreadyDone},        {"奶油\u200b", RetCode::BadRequest}, {"\u200b奶油", RetCode::BadRequest},
        {"奶油 ", RetCode::BadRequest},        {" 奶油", RetCode::BadRequest},      {"奶油\u3000", RetCode::BadRequest},
        {"\u00a0Victim", RetCode::BadRequest}, {"Victim", RetCode::AlreadyDone},    {"奶 油", RetCode::Ok},
    };
    for (const auto& [nickname, code] : kCases) {
        EXPECT_EQ(codeOf(send("chknickname", list(nickname))), code) << nickname;
        EXPECT_EQ(codeOf(send("addaccount", list(std::string("id-") + nickname, nickname, 0, list()))), code)
            << nickname;
    }
}

// The link is asked for without a session: the guest's own id, which nobody else is shown, is what proves it.
TEST_F(Accounts, AGuestLinksItsOwnAccountOnly) {
    EXPECT_EQ(codeOf(send("linkplatform", list(victim.memberNo(), "12345678"), thief.sessionKey)), RetCode::NoAccount);
    EXPECT_EQ(codeOf(send("linkplatform", list("100", "12345678"))), RetCode::NotAllowed);
    EXPECT_EQ(codeOf(send("linkplatform", list(victim.socialId, thief.socialId))), RetCode::AlreadyDone);
    ASSERT_EQ(codeOf(send("linkplatform", list(victim.socialId, "12345678"))), RetCode::Ok);
    EXPECT_EQ(codeOf(send("init", list(victim.socialId, ""))), RetCode::NoAccount);
    EXPECT_EQ(logIn("12345678").id, victim.id);
}

}  // namespace
