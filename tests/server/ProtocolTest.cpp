/*
 * Tests the game server's request handling at two levels. The Protocol tests pass requests to a
 * service inside the test process and check the return code, the balances or a text dump of the
 * whole database. Repeats builds on that fixture with a funded player, to count what a resent
 * purchase costs. The ServerProgram tests start the real program through ServerProcess, talk to it
 * over HTTP and end it with signals, which shows what survives a kill and how fast a stop is.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "game/net/Reply.h"
#include "server/features/Features.h"
#include "tests/support/ServerClient.h"
#include "tests/support/Sockets.h"

namespace server {
namespace {

using sandbox::codeOf;
using sandbox::Login;

class Protocol : public testing::Test, protected sandbox::ServerClient {
protected:
    // Every row of every table.
    static std::string everything() {
        // Reads the database file through a connection of its own, so the dump shows what is
        // stored and not what the service holds in memory. Tests take it before and after refused
        // requests and compare the two texts.
        Database db(sandbox::home() + "server/server.db");
        std::string dump;
        // The table names come from the database itself, so a new table joins the comparison with
        // no change here.
        for (const Row& table : db.rows("SELECT name FROM sqlite_master WHERE type = 'table'")) {
            for (const Row& row : db.rows(("SELECT * FROM " + table.text("name")).c_str())) {
                dump += testing::PrintToString(row.cells);
            }
        }
        return dump;
    }
};

TEST_F(Protocol, AGuestBecomesAPlayer) {
    const std::string guest = send("getguestid", list("device"))["data"][0].asString();
    // The same device gets a different id each time it asks, so an id stands for a guest and not
    // for a phone.
    EXPECT_NE(guest, send("getguestid", list("device"))["data"][0].asString());
    EXPECT_EQ(codeOf(send("init", list(guest, ""))), RetCode::NoAccount);
    EXPECT_EQ(codeOf(send("chknickname", list("Mimi"))), RetCode::Ok);
    EXPECT_EQ(codeOf(send("addaccount", list(guest, "Mimi", 0, list()))), RetCode::Ok);
    EXPECT_EQ(codeOf(ask(logIn(guest), "initmap", 1, "0")), RetCode::Ok);

    // Once the account exists, both its nickname and its id are taken, even when the other of the
    // two is new.
    EXPECT_NE(codeOf(send("chknickname", list("Mimi"))), RetCode::Ok);
    EXPECT_NE(codeOf(send("addaccount", list(guest, "Other", 0, list()))), RetCode::Ok);
    EXPECT_NE(codeOf(send("init", list("101", ""))), RetCode::Ok);
}

TEST_F(Protocol, ASecondLoginEndsTheFirstAndAClosedAccountCanBeReopened) {
    const Login first = signUp("Mimi");
    const Login second = logIn(first.socialId);
    // The first key is answered with DuplicateLogin and not NoSession, so a client can tell being
    // replaced from having a bad key.
    EXPECT_EQ(codeOf(ask(first, "giftlist")), RetCode::DuplicateLogin);
    EXPECT_EQ(codeOf(ask(second, "exitgame")), RetCode::Ok);
    EXPECT_EQ(codeOf(send("init", list(first.socialId, ""))), RetCode::AccountClosed);
    send("rejoingame", list(first.socialId));
    // The same player id shows that the old account came back and that no new one was made under
    // the social id.
    EXPECT_EQ(logIn(first.socialId).id, first.id);
}

TEST_F(Protocol, TheEchoKeepsItsTypeAlsoInARefusal) {
    // The echoes are in the compact form that writeJson gives, so one text serves in both the
    // request and the expected reply. The echo 4 must come back as 4; "4" in quotes would fail.
    for (const std::string echo : {"[1,\"1\",[2]]", "4", "\"exitDpMode_true\"", "null"}) {
        const Json::Value reply = service.reply(R"({"mode":"nothing","rdata":"nothing","rdata2":)" + echo + "}");
        EXPECT_EQ(writeJson(reply), R"({"rdata":"nothing","rdata2":)" + echo + R"(,"retCode":11})");
    }
}

class Repeats : public Protocol {
protected:
    // The member player is signed up before this body runs, so the sign-up cannot replace these
    // balances.
    Repeats() { service.setBalances({.gems = 1000, .level = 1}); }

    // The echo is spliced in as raw JSON, while the identity is put in quotes. An empty identity
    // leaves the reqid field out altogether.
    std::string purchase(const std::string& identity, const std::string& pack = "bs101",
                         const std::string& echo = "null") const {
        return R"({"data":[)" + std::to_string(player.id) + R"(,")" + pack +
               R"("],"mode":"buygold","rdata":"buygold","rdata2":)" + echo + "," +
               (identity.empty() ? "" : R"("reqid":")" + identity + R"(",)") + R"("sesskey":")" + player.sessionKey +
               "\"}";
    }
    // Expects Ok for repeats too, so a repeat that was refused cannot pass for one that was free.
    // The result is the total for the whole list.
    int gemsPaidFor(const std::vector<std::string>& requests) {
        const int before = service.balances()->gems;
        for (const std::string& request : requests) EXPECT_EQ(codeOf(service.reply(request)), RetCode::Ok) << request;
        return before - service.balances()->gems;
    }

    const Login player = signUp("Mimi");
};

TEST_F(Repeats, AreAnsweredAsAtFirstAndCarriedOutOnce) {
    const Json::Value first = service.reply(purchase("a-1"));
    now += 5;
    EXPECT_EQ(writeJson(service.reply(purchase("a-1"))), writeJson(first));
    EXPECT_EQ(gemsPaidFor({purchase("a-1")}), 0);
    // One bs101 costs 10 gems. Of these three requests the second repeats the first, so two are
    // paid for: 20.
    EXPECT_EQ(gemsPaidFor({purchase("a-2"), purchase("a-2"), purchase("a-3")}), 20);
    // The same identity on another request is no repeat; nor is a request without one.
    EXPECT_EQ(gemsPaidFor({purchase("a-3", "bs102")}), 20);
    EXPECT_EQ(gemsPaidFor({purchase(""), purchase("")}), 20);
    // A refusal is not kept: once the player can pay, the same request goes through.
    service.setBalances({.gems = 5, .level = 1});
    // 5 gems do not cover the price of 10. With 50, the first b-1 is carried out and the second is
    // answered from the kept reply, so 10 are paid and not 20.
    EXPECT_EQ(codeOf(service.reply(purchase("b-1"))), RetCode::NotEnoughGems);
    service.setBalances({.gems = 50, .level = 1});
    EXPECT_EQ(gemsPaidFor({purchase("b-1"), purchase("b-1")}), 10);
    // These are spliced in without added quotes: a number, a list, and a string of 65 characters,
    // which is over the permitted length.
    for (const std::string& identity : {std::string("7"), std::string("[]"), "\"" + std::string(65, 'x') + "\""}) {
        EXPECT_EQ(codeOf(service.reply(R"({"mode":"buygold","reqid":)" + identity + "}")), RetCode::BadRequest);
    }
}

// Only for a player's last two requests, for ten minutes, and only when the game could have received them whole.
TEST_F(Repeats, AreRecognisedOnlySoLongAsARetryMayCome) {
    // By the fourth request only a-2 and a-3 are still kept, so a-1 is bought again: four
    // purchases, 40 gems. That leaves a-3 and a-1 as the last two, and both are free in the next
    // line.
    EXPECT_EQ(gemsPaidFor({purchase("a-1"), purchase("a-2"), purchase("a-3"), purchase("a-1")}), 40);
    EXPECT_EQ(gemsPaidFor({purchase("a-3"), purchase("a-1")}), 0);
    // One second past the ten minutes, a-3 is a new purchase again, so it and b-1 cost 20
    // together.
    now += 10 * 60 + 1;
    EXPECT_EQ(gemsPaidFor({purchase("b-1"), purchase("a-3")}), 20);
    // The echo is part of the reply, so this makes the reply too long to keep, and both requests
    // are paid for.
    const std::string longEcho = "\"" + std::string(110'000, 'x') + "\"";
    EXPECT_EQ(gemsPaidFor({purchase("c-1", "bs101", longEcho), purchase("c-1", "bs101", longEcho)}), 20);
    EXPECT_THAT(Database(sandbox::home() + "server/server.db").rows("SELECT * FROM first_answers"), testing::SizeIs(2));
}

TEST_F(Protocol, GuessesAtLoginsAreSlowedForTheAddressThatMakesThem) {
    const Login player = signUp("Mimi");
    const auto logInFrom = [&](const std::string& address, const std::string& socialId) {
        return codeOf(service.reply(R"({"mode":"init","data":[")" + socialId + R"(",""]})", address));
    };
    // Each wrong guess spends one from the budget of its address. ASSERT stops at the first
    // surprise, as the later checks need the budget to be exactly empty.
    for (int guess = 0; guess < GuessBudget::kBurst; ++guess) {
        ASSERT_EQ(logInFrom("127.0.0.1", "guess-" + std::to_string(guess)), RetCode::NoAccount) << guess;
    }
    // All of loopback is one address; a right guess is refused too, or the refusal would tell it.
    EXPECT_EQ(logInFrom("127.0.0.1", "1"), RetCode::TooManyGuesses);
    EXPECT_EQ(logInFrom("127.3.2.1", player.socialId), RetCode::TooManyGuesses);
    // These modes are refused on the budget that init has used up, so changing the mode wins no
    // further guesses.
    for (const char* mode : {"addaccount", "rejoingame", "searchlastplay", "linkplatform"}) {
        EXPECT_EQ(
            codeOf(service.reply(R"({"mode":")" + std::string(mode) + R"(","data":["9","x",0,null]})", "127.0.0.1")),
            RetCode::TooManyGuesses)
            << mode;
    }
    EXPECT_EQ(logInFrom("10.0.0.1", player.socialId), RetCode::Ok);

    // A second later, two more; a login that works spends none of them.
    now += 1;
    // Two guesses are available: x takes one, the good login takes none, y takes the other. The
    // last login is therefore refused although its id is right.
    EXPECT_EQ(logInFrom("127.0.0.1", "x"), RetCode::NoAccount);
    EXPECT_EQ(logInFrom("127.0.0.1", player.socialId), RetCode::Ok);
    EXPECT_EQ(logInFrom("127.0.0.1", "y"), RetCode::NoAccount);
    EXPECT_EQ(logInFrom("127.0.0.1", player.socialId), RetCode::TooManyGuesses);
    // More good logins than the budget holds, with the clock standing still, so they would run out
    // if each cost even one.
    for (int login = 0; login < GuessBudget::kBurst + 10; ++login) {
        ASSERT_EQ(logInFrom("10.0.0.2", player.socialId), RetCode::Ok) << login;
    }
}

TEST_F(Protocol, BadRequestsAreRefusedAndChangeNothing) {
    const Login player = signUp("Mimi");
    const std::string before = everything();
    // Nothing at all, a cut-off object, a list for an object, a number for the mode, and nesting
    // deep enough to exhaust a parser that recursed without a limit.
    for (const std::string& text :
         {std::string(), std::string("{"), std::string("[]"), std::string(R"({"mode":7})"), std::string(5000, '[')}) {
        EXPECT_EQ(codeOf(service.reply(text)), RetCode::BadRequest);
    }
    EXPECT_EQ(codeOf(ask(player, "saveactivity", 5, 5)), RetCode::BadRequest);
    EXPECT_EQ(codeOf(ask(player, "saveactivity", 5, -1, 0)), RetCode::BadRequest);
    EXPECT_EQ(codeOf(ask(player, "saveactivity", 10001, 0, 0)), RetCode::BadRequest);
    EXPECT_EQ(codeOf(ask(player, "saveactivity", "5; DROP TABLE players", 0, 0)), RetCode::BadRequest);
    // Its first line is good and was already stored.
    EXPECT_EQ(codeOf(ask(player, "fmtrlbuy", list(list(1, 1, 3), list(999, 1, 3)))), RetCode::NotFound);
    // Also proves that a request is stored as a whole or not at all: the good first line of
    // fmtrlbuy must be gone again.
    EXPECT_EQ(everything(), before);
}

TEST_F(Protocol, OnePlayersKeyMovesNothingOfAnothers) {
    const Login victim = signUp("Victim");
    const Login thief = signUp("Thief");
    const Json::Value gift = ask(victim, "giftlist")["data"][0][0];
    // Done before the dump, so that whatever these two requests store for the victim does not
    // count as a change.
    ask(victim, "initmap", 1, "0");
    const std::string before = everything();
    for (const Feature& feature : features()) {
        for (const Mode& mode : feature.modes) {
            // Walking the feature table covers each mode with Access::Own, including ones added
            // later. Each is tried with another player's valid key, a made-up key and an empty
            // one.
            if (mode.access != Access::Own) continue;
            for (const std::string& key : {thief.sessionKey, std::string("123"), std::string()}) {
                EXPECT_EQ(codeOf(send(mode.name, list(victim.id, 1, 1, 1), key)), RetCode::NoSession) << mode.name;
            }
        }
    }
    // Here the thief's session is good and only the gift is the victim's, so the refusal must come
    // from the check of ownership.
    EXPECT_EQ(codeOf(ask(thief, "getgift", gift, "0")), RetCode::NotOwned);
    EXPECT_EQ(codeOf(send("getpaymentkey", list(victim.socialId, "com.valeplum.qd.item01", "30"), thief.sessionKey)),
              RetCode::NoSession);
    EXPECT_EQ(everything(), before);
}

TEST_F(Protocol, NoArgumentsMakeAHandlerFailOrLeaveABalanceNegative) {
    const Login player = signUp("Mimi");
    const Json::Value values = list(0, 1, 2, 3, -1, 21, 2147483647, -2147483648, "1", "x", Json::Value(), list(1, 1, 1),
                                    list(list(1, 1, 1)), parseJson(R"({"a":1})"));
    // A fixed seed, and the engine's raw numbers with no distribution, give the same arguments on
    // each run and platform, so a failure can be repeated.
    std::mt19937 chance(1);
    for (const Feature& feature : features()) {
        for (const Mode& mode : feature.modes) {
            // Open modes get no attempts. The player is the same throughout, so each attempt meets
            // the state that the earlier ones left.
            for (int attempt = 0; attempt < 150 && mode.access != Access::Open; ++attempt) {
                Json::Value data = list(player.id);
                // Adds 0 to 6 arguments after the player's id, so lists that are too short or too
                // long occur as well as wrong types.
                for (auto count = chance() % 7; count > 0; --count) data.append(values[int(chance() % values.size())]);
                ASSERT_NE(codeOf(send(mode.name, data, player.sessionKey)), RetCode::Failed)
                    << mode.name << writeJson(data);
                const Balances left = *service.balances();
                ASSERT_GE(std::min<std::int64_t>({left.gold, left.gems, left.hearts}), 0)
                    << mode.name << writeJson(data);
            }
        }
    }
}

// The purrloft-server program, on a port of its own choice.
class ServerProcess {
public:
    ServerProcess() {
        // popen does not tell the process id. The shell prints its own and then becomes the server
        // through exec, which keeps the id, so signals reach the server itself.
        const std::string command =
            "echo $$; exec '" + sandbox::programDirectory() + "purrloft-server' --home '" + sandbox::home() + "alone'";
        m_output = popen(command.c_str(), "r");
        char url[100] = {};
        // Blocks until the server has printed its address, so a finished constructor means that it
        // can be reached. The width 99 leaves room for the closing zero.
        EXPECT_EQ(fscanf(m_output, "%d Listening on %99s", &m_id, url), 2);
        m_url = url;
    }
    ~ServerProcess() {
        // The kill comes first, as pclose waits for the process to end. Until pclose collects it,
        // an ended process keeps its id, so the signal cannot hit a stranger.
        kill();
        pclose(m_output);
    }
    void kill(int signal = SIGKILL) const { ::kill(m_id, signal); }
    int port() const { return std::stoi(m_url.substr(m_url.rfind(':') + 1)); }

    // Whether the program has ended, as the end of its output tells, within that time.
    bool endsWithin(std::chrono::milliseconds patience) const {
        const auto end = std::chrono::steady_clock::now() + patience;
        for (auto left = patience; left.count() > 0;
             left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())) {
            pollfd output{.fd = fileno(m_output), .events = POLLIN};
            // A timeout or an interrupted wait goes back to the loop, which works out the time
            // left anew; output that arrives meanwhile does not extend the deadline either.
            if (::poll(&output, 1, static_cast<int>(left.count())) <= 0) continue;
            char bytes[256];
            if (::read(output.fd, bytes, sizeof bytes) <= 0) return true;
        }
        return false;
    }

    // Nothing when no reply came.
    std::optional<ReplyValue> post(const std::string& json) const {
        const auto response =
            httplib::Client(m_url).Post("/user.php", "req=" + json, "application/x-www-form-urlencoded");
        return response ? ReplyValue::decode(response->body) : std::nullopt;
    }

private:
    FILE* m_output;
    pid_t m_id = 0;
    std::string m_url;
};

TEST(ServerProgram, KeepsEverythingItAcknowledgedWhenKilled) {
    // Writing to a connection whose server was just killed can raise SIGPIPE, which by default
    // would end the test.
    std::signal(SIGPIPE, SIG_IGN);
    // The temporary server is killed as soon as this statement ends, so the account itself has to
    // outlive a kill for the first login to work.
    ServerProcess().post(R"({"mode":"addaccount","data":["42","Mimi",0,null]})");
    std::int64_t acknowledged = 0;
    for (int round = 0; round < 10; ++round) {
        const ServerProcess server;
        const ReplyValue login = server.post(R"({"mode":"init","data":["42",""]})").value();
        const std::int64_t gold = login["data"]["user"][2].asLong();
        // The request under way at the kill may or may not have been committed.
        if (round > 0) {
            // Each save adds one gold. After a login at 100 and 7 answered saves, the next login
            // must show 107 or 108.
            EXPECT_THAT(gold - acknowledged, testing::AnyOf(0, 1));
        }
        acknowledged = gold;

        // Declared after the server, so it is joined before the server is destroyed. The delay
        // grows from 20 to 83 ms, to hit different moments of a save.
        const std::jthread killer([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20 + 7 * round));
            server.kill();
        });
        // Longer than the form bodies that the HTTP library takes by default.
        const std::string save = R"({"mode":"saveactivity","data":[)" + login["data"]["user"][0].toText() +
                                 R"(,1,0,0],"sesskey":")" + login["data"]["sesskey"].toText() + "\"}" +
                                 std::string(30000, ' ');
        // Ends when the kill leaves a request without a reply. Only answered saves are counted.
        while (const auto reply = server.post(save)) {
            ASSERT_EQ((*reply)["retCode"].asInt(), 0);
            ++acknowledged;
        }
    }
}

TEST(ServerProgram, EndsWithinASecondOfAStopSignalWhateverItsConnectionsDo) {
    constexpr int kIdle = 1000, kDripping = 256;
    constexpr std::chrono::milliseconds kPatience{1000};
    for (const int signal : {SIGTERM, SIGINT}) {
        const ServerProcess server;
        std::vector<int> idle;
        for (int count = 0; count < kIdle; ++count) idle.push_back(sandbox::connectAndSend(server.port(), ""));
        // The text lacks the blank line that ends HTTP headers, so these requests are still
        // incomplete when the signal comes.
        const sandbox::Drippers drippers(server.port(), kDripping, "POST /user.php HTTP/1.1\r\nHost: x\r\n");
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        const auto start = std::chrono::steady_clock::now();
        server.kill(signal);
        EXPECT_TRUE(server.endsWithin(kPatience)) << signal;
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::cout << "signal " << signal << " ended the server in " << took.count() << " s\n";
        // Closed only after the measurement, so the server cannot owe its quick end to clients
        // that hung up.
        sandbox::closeAll(idle);
    }
}

}  // namespace
}  // namespace server
