#pragma once

#include "Data/Definitions/Constants.h"

#include <map>
#include <string>

namespace Data {

/// What whoever builds or starts the client chooses. Fixed for the run.
struct Settings {
    std::string _imageQuality = "SD";
    std::string _storeType = "bazaar";
    std::string _buildType = "release";
    Constants::Stores _storeId = Constants::Stores::Bazaar;

    std::string Network_Server_Address = "127.0.0.1";
    std::uint16_t Network_Server_Port = Constants::Network_Server_Port;

    std::string Flurry_Android_API_KEY;
    std::string Flurry_iOS_API_KEY;
    std::string One_Signal_Application_Key;
    std::string Google_Project_Number;
    std::map<Constants::Stores, std::string> RateURLs;
};

} // namespace Data
