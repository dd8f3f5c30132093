/*
 * Passes each libFuzzer input to receiveBytes; an escaping exception ends the run as a finding.
 */
#include "Fuzz/ReceiveBytes.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::receiveBytes({reinterpret_cast<const char*>(data), size});
    return 0;
}
