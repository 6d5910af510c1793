// The `request` and `fuzz` words: the embedded server's real replies, damaged at random and handed to the game.

#include <limits>
#include <random>

#include "desktop/script/Player.h"
#include "game/core/Text.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/ZZSsl.h"
#include "game/net/ZamSendData.h"
#include "game/scene/GameScene.h"
#include "game/ui/ZamBaseLayer.h"
#include "server/Server.h"
#include "server/core/Argument.h"
#include "server/core/Msgpack.h"
#include "server/core/Refusal.h"

namespace desktop {
namespace {

// Both intervals are counted from reply 0: with 10 replies, frames follow replies 0, 4 and 8, and
// the popups are closed after reply 0 only.
constexpr int kRepliesPerFrame = 4;
constexpr int kRepliesBetweenClosings = 100;
constexpr int kMostDamages = 3;
// Not kNoRequest, and far beyond the requests of any run.
constexpr RequestId kForgedRequest = RequestId{1} << 62;

// Converts by recursion, so lists and dictionaries may be nested to any depth the JSON has. What
// is no string, whole number or object is walked as a list.
RequestValue toRequestValue(const Json::Value& json) {
    if (json.isString()) return json.asString();
    if (json.isInt64()) return json.asInt64();
    if (json.isObject()) {
        RequestDictionary dictionary;
        for (const std::string& key : json.getMemberNames()) dictionary[key] = toRequestValue(json[key]);
        return dictionary;
    }
    RequestList list;
    for (const Json::Value& element : json) list.push_back(toRequestValue(element));
    return list;
}

// JSON as a script writes it, with single quotes.
RequestValue parseValue(const std::string& text) {
    // Every single quote is turned into a double one, so {'a':1} is read as {"a":1}, and a string
    // cannot contain a plain apostrophe.
    try {
        return toRequestValue(server::parseJson(replaceAll(text, "'", "\"")));
    } catch (const server::Refusal&) {
        // Player::check() and Player::play() catch std::runtime_error, so the refusal is turned
        // into one that names the text.
        throw std::runtime_error(text + " is not JSON");
    }
}

// What the replies open would otherwise pile up by the thousand.
void closePopups() {
    for (Node* parent : {ZamUtility::getGameLayer(), static_cast<Node*>(director().getRunningScene())}) {
        if (!parent) continue;
        // Walks a copy of the children, because removeFromParent() changes the parent's own list
        // during the loop. The copied references also keep each child alive until its turn is
        // over.
        for (const Ref<Node>& child : std::vector(parent->getChildren())) {
            // Both tests are needed: other nodes can stand as high, and base layers below the
            // popup order belong to the scene and stay.
            const bool isPopup = dynamic_cast<ZamBaseLayer*>(child.get()) && child->getZOrder() >= zorder::kPopup;
            if (isPopup) child->removeFromParent();
        }
    }
    // The popups were taken away without their own closing steps, so the state is put back to
    // normal play by hand.
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::Play);
}

// A map arrives only after its request has cleared the one on show.
void prepareFor(const std::string& mode) {
    // The scene can be null, and then there is no map to clear. The error flag is reset for every
    // mode, so that an error shown for one reply does not carry over to the next.
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (scene && (mode == "initmap" || mode == "finit")) scene->processForVisitingFriend();
    ZamGameData::sharedData()->m_bReplyErrorShown = false;
}

// Makes damaged copies of replies. One generator, seeded once, serves the picks and the damage
// alike, so a single Vandal should live through a whole run.
class Vandal {
public:
    // Works for a vector and for a JSON array; the cast to int settles which index operator of
    // Json::Value is meant. The items must not be empty, as the remainder by zero is undefined;
    // parseFuzz() sees to that for the replies.
    template <class Items>
    auto& pick(Items& items) {
        return items[static_cast<int>(m_chance() % items.size())];
    }

    // Takes the reply by value, so the stored one stays whole for later picks. It gets 1 to 3
    // damages, fewer if it runs empty. The mode is put back at the end, because prepareFor() goes
    // by it; this works since damage() changes only what is inside the reply, which itself stays
    // an object.
    Json::Value damaged(Json::Value reply) {
        const Json::Value mode = reply["rdata"];
        for (auto damages = 1 + m_chance() % kMostDamages; damages > 0 && !reply.empty(); --damages) damage(reply);
        reply["rdata"] = mode;
        return reply;
    }

private:
    // DamageCount is the number of kinds and the divisor for choosing one, so a new kind goes
    // before it and needs its own case, or it would act as Replace.
    enum Damage { Drop, Shorten, Retype, Replace, DamageCount };

    // Goes down to a random depth, so that a reply's few outer fields are hit as often as its many inner ones.
    void damage(Json::Value& parent) {
        // The parent must have children, or this divides by zero; damaged() and the size test
        // before the descent both make sure of it.
        const auto position = static_cast<Json::ArrayIndex>(m_chance() % parent.size());
        const std::string key = parent.isObject() ? parent.getMemberNames()[position] : "";
        Json::Value& value = parent.isObject() ? parent[key] : parent[position];
        // A value with children is entered three times in four and damaged itself once in four.
        // Plain values have size 0, so the descent ends there at the latest.
        if (value.size() > 0 && m_chance() % DamageCount != 0) return damage(value);
        switch (m_chance() % DamageCount) {
            case Drop:
                // The reference `value` points into the parent and is dead after the removal, so
                // nothing may use it from here on.
                parent.isObject() ? parent.removeMember(key, nullptr) : parent.removeIndex(position, nullptr);
                break;
            case Shorten: shorten(value); break;
            case Retype:
                // A string becomes a number, and anything else becomes a string of its own JSON:
                // the list [1,2] turns into text that spells a list.
                value = value.isString() ? Json::Value(leadingInt(value.asString())) : server::writeJson(value);
                break;
            default: value = pick(m_extremes); break;
        }
    }

    // The + 1 allows the full length as well: an array of 3 keeps 0 to 3 elements. Strings are cut
    // by bytes, possibly in the middle of a UTF-8 character. Other types stay as they are.
    void shorten(Json::Value& value) {
        if (value.isArray()) value.resize(static_cast<Json::ArrayIndex>(m_chance() % (value.size() + 1)));
        if (value.isString()) value = value.asString().substr(0, m_chance() % (value.asString().size() + 1));
    }

    using Int = std::numeric_limits<int>;
    using Long = std::numeric_limits<std::int64_t>;

    std::mt19937 m_chance{static_cast<unsigned>(Random::next())};
    // Any of these can take the place of a value of any type: the ends of the integer ranges,
    // digits too many for 64 bits, bytes that are not UTF-8, a path that leads upwards, null and
    // empty containers.
    const Json::Value m_extremes =
        server::list(0, 1, -1, 2, 22, 1000, Int::max(), Int::min(), Long::max(), Long::min(), 0.5, "", "-1", "%s%n",
                     "99999999999999999999", "\xff\xfe", "[[2147483647,-5,9,9,99,99],[]]", "../../x", Json::Value(),
                     server::list(), server::list(server::list()), Json::Value(Json::objectValue));
};

}  // namespace

// "request [bare] MODE [ARGUMENTS [ECHO]]": the user id goes first unless the request is bare, as the first start's
// are.
Command parseRequest(Words& words) {
    const bool bare = words.accept("bare");
    const std::string mode = words.text("the mode");
    // The brackets make the arguments a list in every case: 1,'a' becomes [1,"a"], and no
    // arguments become []. The std::get in the command depends on that. Parsing here lets bad JSON
    // fail in the check, before a game runs.
    const RequestValue arguments = parseValue("[" + (words.nextIsQuoted() ? words.text("") : "") + "]");
    const RequestValue echo = words.nextIsQuoted() ? parseValue(words.text("")) : RequestValue();
    return [=](Player&) {
        // A copy, since the captured arguments are const and the command must give the same
        // request each time it is run. The user id is read only now, because no player is known
        // while the line is parsed.
        RequestList data = std::get<RequestList>(arguments.content());
        if (!bare) data.emplace(data.begin(), ZamGameData::sharedData()->m_userID);
        ZamSendData::send(Endpoint::User, mode.c_str(), data, echo);
    };
}

Command parseFuzz(Words& words) {
    return [count = words.integer("the number of replies")](Player& player) {
        std::vector<Json::Value> replies;
        for (const std::string& reply : player.server().lastReplies()) replies.push_back(server::parseJson(reply));
        if (replies.empty()) throw std::runtime_error("the server has answered nothing yet");
        std::string answered, refused;
        for (const Json::Value& reply : replies) {
            (reply.isMember("data") ? answered : refused) += " " + reply["rdata"].asString();
        }
        logLine("fuzz: %d replies of %zu modes;%s; refused only:%s", count, replies.size(), answered.c_str(),
                refused.c_str());

        // Damaged replies name pictures that were never meant to exist.
        player.forgiveMissingContent();
        Vandal vandal;
        // A damaged reply may end the game, and then no more are handed over. A count of zero or
        // less does nothing.
        for (int i = 0; i < count && !director().hasEnded(); ++i) {
            const Json::Value reply = vandal.damaged(vandal.pick(replies));
            // This must come before the reply is handled, as it clears the map that an initmap or
            // finit reply is going to fill.
            prepareFor(reply["rdata"].asString());
            ZZSsl::sharedZZSsl()->executeMsg({Endpoint::User, server::toMsgpack(reply), kForgedRequest});
            if (i % kRepliesPerFrame == 0) player.frame();
            if (i % kRepliesBetweenClosings == 0) closePopups();
        }
    };
}

}  // namespace desktop
