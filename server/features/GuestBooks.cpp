// Guest books. A secret message is read only by its writer and the book's owner, and only those two may delete one.
#include "server/features/Features.h"
#include "server/features/Friends.h"

namespace server {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS guest_messages (
        id INTEGER PRIMARY KEY AUTOINCREMENT, owner INTEGER, writer INTEGER, secret INTEGER, message TEXT, written INTEGER);
)";

constexpr const char* kUnread = "guest_book_unread";
constexpr int kPageSize = 30;
constexpr int kLastPage = 1000;
constexpr std::size_t kLongestMessage = 256;

void write(Call& call, Player& owner, int writerId, bool isSecret, const std::string& message) {
    call.db.run("INSERT INTO guest_messages VALUES (NULL, ?, ?, ?, ?, ?)", owner.id, writerId, isSecret, message,
                call.now);
    if (writerId != owner.id) owner.setValue(kUnread, 1);
}

// MM/DD
std::string shortDate(std::time_t time) {
    const std::string day = dayText(time);
    return day.substr(2, 2) + "/" + day.substr(4, 2);
}

// [owner, page] -> {totalcnt, list: [id, member number, nickname, photo, message, date, secret] for each}
Json::Value readPage(Call& call) {
    Player owner = call.owner(call.args[0]);
    const int reader = call.player().id;
    const int first = (call.args[1].integer(1, kLastPage) - 1) * kPageSize;
    const std::vector<Row> messages = call.db.rows(
        "SELECT * FROM guest_messages WHERE owner = ? AND (NOT secret OR ? IN (owner, writer)) ORDER BY id DESC",
        owner.id, reader);
    Json::Value data;
    data["totalcnt"] = std::to_string(messages.size());
    data["list"] = list();
    for (int index = first; index < std::min<int>(first + kPageSize, std::ssize(messages)); ++index) {
        const Row& message = messages[index];
        if (const auto writer = Player::withId(call.db, message.integer("writer"))) {
            data["list"].append(list(message.text("id"), call.memberNo(*writer), writer->nickname,
                                     photoOf(call, *writer), message.text("message"),
                                     shortDate(message.integer64("written")), message.text("secret")));
        }
    }
    if (reader == owner.id) owner.setValue(kUnread, 0);
    return data;
}

// [user id, owner, secret, message]. A built-in owner answers in the writer's book with its diary line.
Json::Value addMessage(Call& call) {
    Player owner = call.owner(call.args[1]);
    const std::string message = typedText(call.args[3], kLongestMessage);
    require(!message.empty(), RetCode::BadRequest);
    write(call, owner, call.player().id, call.args[2].integer(0, 1) == 1, message);
    if (owner.isBuiltIn()) write(call, call.player(), owner.id, false, owner.text("diary"));
    return list();
}

// [owner, message id]
Json::Value deleteMessage(Call& call) {
    require(call.db.run("DELETE FROM guest_messages WHERE owner = ? AND id = ? AND ? IN (owner, writer)",
                        call.args[0].integer(), call.args[1].integer64(), call.player().id) > 0,
            RetCode::NotOwned);
    return list();
}

}  // namespace

bool hasUnreadMessages(const Player& owner) { return owner.value(kUnread) != 0; }

Feature guestBookFeature() {
    return {.schema = kSchema,
            .modes = {{"getguestbook", readPage, Access::Session},
                      {"setguestbook", addMessage},
                      {"delguestbook", deleteMessage, Access::Session}}};
}

}  // namespace server
