#include "config.h"

#include "BuildSettings.h"
#include "Data/ColorsAndFonts.h"

namespace Config {

Data::Settings buildSettings() {
    using enum Constants::Stores;
    Data::Settings settings{._imageQuality = Build::imageQuality,
                            ._storeType = Build::storeType,
                            ._buildType = Build::type,
                            ._storeId = static_cast<Constants::Stores>(Build::storeId),
                            .Flurry_Android_API_KEY = Build::analyticsKeyAndroid,
                            .Flurry_iOS_API_KEY = Build::analyticsKeyIOS,
                            .One_Signal_Application_Key = Build::pushApplicationKey,
                            .Google_Project_Number = Build::pushProjectNumber,
                            .RateURLs = {{Bazaar, Build::rateURL1},
                                         {AppStore, Build::rateURL2},
                                         {Myket, Build::rateURL4},
                                         {Sibche, Build::rateURL5}}};
    std::erase_if(settings.RateURLs, [](const auto& link) { return link.second.empty(); });
    return settings;
}

std::string applicationVersion() {
    return Build::version;
}

Engine::DisplayConfig display(Engine::PixelSize screen, const Data::Settings& settings) {
    // In whole numbers, where 480 / (4 / 3) is 360 and not 359.
    const bool isTallerThanTwoByThree = 2 * screen.height > 3 * screen.width;
    const int width = isTallerThanTwoByThree ? 320 : 480 * screen.width / screen.height;
    const int height = isTallerThanTwoByThree ? 320 * screen.height / screen.width : 480;

    // The sharper set has "@4x" from 3 pixels a unit. In the other, the overlays' panels come also at the size at which
    // a screen 1080 pixels wide, the commonest, shows them, so that their first frame there need not scale them.
    using Suffix = Engine::DisplayConfig::ImageSuffix;
    const Suffix sharpest = settings._imageQuality == "HD" ? Suffix{"@4x", 3} : Suffix{"@1080w", 1080.0 / 320};
    return {.content = {static_cast<double>(width), static_cast<double>(height)},
            .framesPerSecond = 60,
            .imageSuffixes = {{"@2x", 1.5}, sharpest},
            .background = Data::ColorsAndFonts::colorSet.C191d2c,
            .accent = Data::ColorsAndFonts::colorSet.Cf7d15c};
}

} // namespace Config
