#pragma once

#include <any>
#include <string>

namespace Models {

/// A received message: where it arrived and one of the records of Replies. Empty if the message could not be used.
struct MessageData {
    std::string channelName;
    std::string type;
    std::any record;

    [[nodiscard]] bool isEmpty() const { return !record.has_value(); }

    /// The record if it is a Reply, else null: `if (const auto* word = message.as<Replies::GameNewWord>())`.
    template <class Reply>
    [[nodiscard]] const Reply* as() const {
        return std::any_cast<Reply>(&record);
    }
};

} // namespace Models
