// Talks to the game server's protocol directly, as any number of players, on a clock of the test's own.
#pragma once

#include <string>

#include "server/core/GameService.h"
#include "tests/support/Sandbox.h"

namespace sandbox {

struct Login {
    int id = 0;
    std::string socialId;
    std::string sessionKey;
    // How other players know this one.
    std::string memberNo() const { return std::to_string(id); }
};

class ServerClient {
public:
    // `storeKey`: the store's public key, without which no payment is settled.
    explicit ServerClient(std::string storeKey = {})
        : service(
              {.home = home() + "server", .content = contentDirectory(), .clock = [this] { return now; }, .seed = 1},
              std::move(storeKey)) {}

    Json::Value send(const std::string& mode, const Json::Value& data, const std::string& sessionKey = "") {
        return service.reply(request(mode, data, sessionKey));
    }
    // The reply's bytes, as the game receives them.
    std::string sendForBytes(const std::string& mode, const Json::Value& data, const std::string& sessionKey = "") {
        return service.answer(request(mode, data, sessionKey)).value();
    }

    // With the player's user id as the first argument.
    template <class... Arguments>
    Json::Value ask(const Login& player, const std::string& mode, Arguments... arguments) {
        return send(mode, server::list(player.id, arguments...), player.sessionKey);
    }

    Login logIn(const std::string& socialId) {
        const Json::Value data = send("init", server::list(socialId, ""))["data"];
        return {data["user"][0].asInt(), socialId, data["sesskey"].asString()};
    }

    Login signUp(const std::string& name) {
        send("addaccount", server::list("id-" + name, name, 0, server::list()));
        return logIn("id-" + name);
    }

    static std::string request(const std::string& mode, const Json::Value& data, const std::string& sessionKey) {
        Json::Value body;
        body["mode"] = body["rdata"] = mode;
        body["data"] = data;
        if (!sessionKey.empty()) body["sesskey"] = sessionKey;
        return server::writeJson(body);
    }

    std::time_t now = 1'750'000'000;
    server::GameService service;
};

inline server::RetCode codeOf(const Json::Value& reply) {
    return static_cast<server::RetCode>(reply["retCode"].asInt());
}

}  // namespace sandbox
