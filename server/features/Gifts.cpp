// The gift box, and the coupons, event codes and invitations that fill it.
#include <algorithm>
#include <cctype>

#include "server/features/Features.h"
#include "server/features/Furniture.h"

namespace server {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS gifts (id INTEGER PRIMARY KEY AUTOINCREMENT, player, source, kind, value, sent, expires);
    CREATE TABLE IF NOT EXISTS codes_used (player, code, PRIMARY KEY (player, code));
)";

enum class GiftKind { Gold = 1, Gems, Furniture, Hearts, Exp, Material };

constexpr const char* kInvitation = "invitation";
constexpr const char* kInvitationsAccepted = "invitations_accepted";

bool isFor(const Row& gift, const std::string& occasion, const std::string& code) {
    return gift.text("occasion") == occasion && gift.text("code") == code;
}

bool hasGifts(Call& call, const std::string& occasion, const std::string& code) {
    return std::ranges::any_of(call.tables.rows("serverGift"),
                               [&](const Row& gift) { return isFor(gift, occasion, code); });
}

// Every row of the gift table for that occasion and code. False when there is none.
bool sendGifts(Call& call, const Player& receiver, const std::string& occasion, const std::string& code = "") {
    constexpr int kInvitationSource = 10;
    bool isAnySent = false;
    for (const Row& gift : call.tables.rows("serverGift")) {
        if (!isFor(gift, occasion, code)) continue;
        call.db.run("INSERT INTO gifts VALUES (NULL, ?, ?, ?, ?, ?, ?)", receiver.id,
                    occasion == kInvitation ? kInvitationSource : 0, gift.integer("kind"), gift.integer("value"),
                    call.now, call.now + gift.integer64("days") * kSecondsPerDay);
        isAnySent = true;
    }
    return isAnySent;
}

std::vector<Row> waitingGifts(Call& call) {
    call.db.run("DELETE FROM gifts WHERE player = ? AND expires <= ?", call.player().id, call.now);
    // The newest first, as the gift box shows them.
    return call.db.rows("SELECT * FROM gifts WHERE player = ? ORDER BY id DESC", call.player().id);
}

void unwrap(Call& call, const Row& gift) {
    Player& player = call.player();
    const int value = gift.integer("value");
    switch (static_cast<GiftKind>(gift.integer("kind"))) {
        case GiftKind::Gold: player.gold += value; break;
        case GiftKind::Gems: player.gems += value; break;
        case GiftKind::Furniture: giveFurniture(call, value); break;
        case GiftKind::Hearts: player.hearts += value; break;
        case GiftKind::Exp: player.exp += value; break;
        case GiftKind::Material: player.give(Stock::Material, value); break;
    }
    call.db.run("DELETE FROM gifts WHERE id = ?", gift.integer64("id"));
}

// False when the player has used it before.
bool useCode(Call& call, const std::string& code) {
    return call.db.run("INSERT OR IGNORE INTO codes_used VALUES (?, ?)", call.player().id, code) > 0;
}

std::string typedCode(const Argument& argument) {
    std::string code = argument.text();
    for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return code;
}

// [user id] -> [[gift, source, kind, value, expiry, time sent, 0]...]
Json::Value listGifts(Call& call) {
    Json::Value rows = list();
    for (const Row& gift : waitingGifts(call)) {
        rows.append(list(gift.text("id"), gift.integer("source"), gift.integer("kind"), gift.integer("value"),
                         timeText(gift.integer64("expires")), timeText(gift.integer64("sent")), 0));
    }
    return rows;
}

// [user id, gift, 1 for all gifts] -> 0
Json::Value takeGifts(Call& call) {
    std::vector<Row> gifts = waitingGifts(call);
    const std::int64_t wanted = call.args[1].integer64();
    if (call.args[2].integer(0, 1) == 0) {
        std::erase_if(gifts, [wanted](const Row& gift) { return gift.integer64("id") != wanted; });
    }
    require(!gifts.empty(), RetCode::NotOwned);
    for (const Row& gift : gifts) unwrap(call, gift);
    return 0;
}

// [user id, kind of event, code] -> [kind of event]
Json::Value redeemCoupon(Call& call) {
    const std::string code = typedCode(call.args[2]);
    require(sendGifts(call, call.player(), "coupon", code), RetCode::CouponUnknown);
    require(useCode(call, "coupon " + code), RetCode::CouponUsed);
    return list(call.args[1].integer());
}

// [user id, code] -> 1 when it brought a gift. Only a code that has gifts is remembered as used, so that guesses
// leave nothing behind.
Json::Value redeemSerial(Call& call) {
    constexpr const char* kSerial = "serial";
    const std::string code = typedCode(call.args[1]);
    return hasGifts(call, kSerial, code) && useCode(call, std::string(kSerial) + " " + code) &&
           sendGifts(call, call.player(), kSerial, code);
}

// [user id, the inviter's user id]. A player can have been invited once, and both get a gift.
Json::Value acceptInvitation(Call& call) {
    std::optional<Player> inviter = Player::withId(call.db, std::atoi(call.args[1].text().c_str()));
    require(inviter && !inviter->isBuiltIn() && inviter->id != call.player().id && useCode(call, kInvitation),
            RetCode::WrongCode);
    const std::int64_t accepted = inviter->value(kInvitationsAccepted);
    require(accepted < call.tables.number("invitation_count"), RetCode::WrongCode);
    inviter->setValue(kInvitationsAccepted, accepted + 1);
    sendGifts(call, *inviter, kInvitation, "inviter");
    sendGifts(call, call.player(), kInvitation, "invited");
    return list();
}

// [user id] -> invitations left
Json::Value countInvitations(Call& call) {
    return call.tables.number("invitation_count") - call.player().value(kInvitationsAccepted);
}

void welcome(Call& call) { sendGifts(call, call.player(), "welcome"); }

void describe(Call& call, Json::Value& data) { data["giftcnt"] = std::ssize(waitingGifts(call)); }

}  // namespace

Feature giftFeature() {
    return {.schema = kSchema,
            .modes = {{"giftlist", listGifts},
                      {"getgift", takeGifts},
                      {"geteventreward", redeemCoupon},
                      {"partyevent", redeemSerial},
                      {"invitationcode", acceptInvitation},
                      {"invitationcnt", countInvitations}},
            .welcome = welcome,
            .describe = describe};
}

}  // namespace server
