// Guest books. A secret message is read only by its writer and the book's owner, and only those two may delete one.
#include "server/features/Features.h"
#include "server/features/Friends.h"

namespace server {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS guest_messages (
        id INTEGER PRIMARY KEY AUTOINCREMENT, owner INTEGER, writer INTEGER, secret INTEGER, message TEXT, written INTEGER);
    CREATE INDEX IF NOT EXISTS guest_messages_by_owner ON guest_messages (owner, id);
)";

constexpr const char* kUnread = "guest_book_unread";
constexpr int kPageSize = 30;
// Anyone may write in anyone's book, so a book keeps only its latest messages. The game shows the first page.
constexpr int kMostMessages = 100;
constexpr int kLastPage = 1000;
constexpr std::size_t kLongestMessage = 256;

void write(Call& call, Player& owner, int writerId, bool isSecret, const std::string& message) {
    call.db.run("INSERT INTO guest_messages VALUES (NULL, ?, ?, ?, ?, ?)", owner.id, writerId, isSecret, message,
                call.now);
    call.db.run(
        "DELETE FROM guest_messages WHERE owner = ?1 AND id NOT IN "
        "(SELECT id FROM guest_messages WHERE owner = ?1 ORDER BY id DESC LIMIT ?2)",
        owner.id, kMostMessages);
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
    constexpr const char* kReadable = " FROM guest_messages WHERE owner = ?1 AND (NOT secret OR ?2 IN (owner, writer))";
    Json::Value data;
    data["totalcnt"] =
        call.db.row((std::string("SELECT COUNT(*) AS total") + kReadable).c_str(), owner.id, reader)->text("total");
    data["list"] = list();
    const std::string page = std::string("SELECT *") + kReadable + " ORDER BY id DESC LIMIT ?3 OFFSET ?4";
    for (const Row& message : call.db.rows(page.c_str(), owner.id, reader, kPageSize, first)) {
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
