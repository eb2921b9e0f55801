#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/util/JsonFwd.h"

namespace lantern {

/// Reads the members of one JSON object of a reply, whatever the letter case of their names. A member that is missing
/// or null leaves its field alone; one of the wrong shape throws `std::invalid_argument`.
class ReplyReader {
public:
    explicit ReplyReader(const OrderedJson& object) : _object(&object) {}

    void Read(std::string_view name, int& field) const;
    void Read(std::string_view name, std::string& field) const;

    /// For a nested record with a `Read(const ReplyReader&)` of its own.
    template <class Record>
    void Read(std::string_view name, std::optional<Record>& field) const {
        if (const auto nested = Nested(name)) field.emplace().Read(*nested);
    }

private:
    const OrderedJson* Find(std::string_view name) const;
    std::optional<ReplyReader> Nested(std::string_view name) const;

    const OrderedJson* _object;
};

/// The base of every reply record.
struct ResponseData {
    /// Always 200 in a reply that reaches a caller: it says only that an answer arrived.
    int ret = 0;
    std::string msg;
    /// The `ret` that the server sent.
    int serverRet = 0;

    virtual ~ResponseData() = default;
    /// Reads the members that a derived record adds.
    virtual void Read(const ReplyReader& /*reply*/) {}

    bool Refused() const { return serverRet >= 400 && serverRet <= 599; }
};

}  // namespace lantern
