#pragma once

#include "Engine/Services/Analytics.h"

namespace Data {
struct Settings;
}

namespace Libs {

/// Reports what players do to the analytics service; in any build but a release, to nobody.
class FlurryLibrary {
public:
    FlurryLibrary(Engine::Analytics& service, const Data::Settings& settings);

    void init(const std::string& apiKey);
    void logEvent(const std::string& name, const Engine::Analytics::Parameters& parameters = {});

private:
    Engine::Analytics* service_;
};

} // namespace Libs
