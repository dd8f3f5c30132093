#pragma once

#include "Models/MessageData.h"

#include <chrono>
#include <functional>
#include <string_view>

/// The one place where the game's records and the texts of messages meet. It keeps no state.
namespace Helpers::ThriftHelper {

/// Why a received text was dropped.
struct DecodingFault {
    bool isSyntaxError = false; ///< The text is broken or foreign, rather than a message that lacks something.
    std::string report;         ///< Never holds anything of the text.
};

/// The text of an outgoing message, without the delimiter. `data` is one of the records of Requests, or nothing.
/// `now` is the device's clock.
std::string getJSONMessage(std::string_view type, std::string_view channel, const std::any& data,
                           std::chrono::sys_seconds now);

/// Decodes any bytes whatever. The result is empty for a type that the client does not read, and after a fault.
Models::MessageData getTableMessage(std::string_view text, const std::function<void(const DecodingFault&)>& onFault);

} // namespace Helpers::ThriftHelper
