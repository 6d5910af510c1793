// A decoded reply of the game server, and the one checked way to read its fields:
//
//     const ReplyValue& data = reply["data"];
//     const int gems = data[PurchaseField::Gems].asInt();
//     for (const ReplyValue& row : data[PurchaseField::Materials]) ...
//
// A key that a map lacks reads as a missing value. A position that a list lacks throws MalformedReply; the dispatcher
// then logs the mode and releases the network lock. So that such a reply changes nothing, a handler reads everything
// it needs first and acts afterwards.
//
// Every number read is held within the bounds of game/core/Saturating.h, whatever the server sent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/net/Endpoint.h"

struct MalformedReply : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ReplyValue {
public:
    enum class Kind { Missing, Nil, Boolean, Integer, Real, Text, List, Map };
    using const_iterator = std::vector<ReplyValue>::const_iterator;

    // What asInt() and asLong() give for a missing key.
    static constexpr int kMissing = -1;

    // The first msgpack object of `bytes`; nothing when it is cut short, invalid, or has a map key that is not text.
    static std::optional<ReplyValue> decode(std::string_view bytes);

    Kind kind() const { return m_kind; }
    bool exists() const { return m_kind != Kind::Missing; }
    bool isText() const { return m_kind == Kind::Text; }
    bool isList() const { return m_kind == Kind::List; }
    bool isMap() const { return m_kind == Kind::Map; }

    // A map's value; missing when there is no such key or this is not a map.
    const ReplyValue& operator[](std::string_view key) const;
    // A map's keys, in the order received.
    const std::vector<std::string>& keys() const { return m_keys; }

    // A list's element, by number or by enumerator. Throws when there is none.
    template <class Position>
    requires std::is_integral_v<Position> || std::is_enum_v<Position>
    const ReplyValue& operator[](Position position) const { return element(static_cast<std::size_t>(position)); }
    // For the positions that a list may leave out.
    template <class Position>
    bool has(Position position) const {
        return static_cast<std::size_t>(position) < size();
    }

    // Anything but a list counts as an empty list.
    std::size_t size() const { return isList() ? m_children.size() : 0; }
    bool empty() const { return size() == 0; }
    const_iterator begin() const { return isList() ? m_children.begin() : m_children.end(); }
    const_iterator end() const { return m_children.end(); }

    // Fields of one fixed type. An integer field that holds anything else is 0, a text field "".
    int asInt() const;
    std::int64_t asLong() const;
    std::string asString() const;
    // -1 when missing, 0 when not a number; throws for anything but a real.
    double asDouble() const;

    // Fields that come as an integer or as text. toText() is "" when the value is neither; toInt() and toLong()
    // take the text's leading decimal number, 0 when it has none.
    bool hasText() const;
    std::string toText() const;
    int toInt() const;
    std::int64_t toLong() const;
    // The leading numbers of the pieces of a text between any of the separators, as "3,4,5".
    std::vector<int> toInts(std::string_view separators) const;

private:
    friend class ReplyDecoder;

    const ReplyValue& element(std::size_t position) const;
    std::int64_t wholeNumber() const;

    Kind m_kind = Kind::Missing;
    std::int64_t m_integer = 0;
    double m_real = 0;
    std::string m_text;
    std::vector<ReplyValue> m_children;
    std::vector<std::string> m_keys;  // of a map: one for each child
};

// The root map of a reply. It lives only while its handler runs: copy what must be kept.
class Reply : public ReplyValue {
public:
    Reply(ReplyValue root, RequestId request) : ReplyValue(std::move(root)), m_request(request) {}

    RequestId request() const { return m_request; }
    int retCode() const { return (*this)["retCode"].toInt(); }
    bool succeeded() const { return (*this)["retCode"].toText() == "0"; }
    // The verdict in the older protocol.
    bool returnedOk() const { return (*this)["return"].toText() == "OK"; }
    // The request's mode, echoed.
    std::string mode() const { return (*this)["rdata"].toText(); }
    const ReplyValue& data() const { return (*this)["data"]; }
    // The player's state on the server once the request was carried out; see StateField.
    const ReplyValue& state() const { return (*this)["sdata"]; }
    // What the builder gave ZamSendData::send as `echo`.
    const ReplyValue& echo() const { return (*this)["rdata2"]; }

private:
    RequestId m_request;
};

// Positions in Reply::state(). The time is twelve digits, YYMMDDhhmmss.
enum class StateField { Time, Gold, Gems, Exp, Level, Hearts };
