/*
 * Decides once, in the constructor, whether analytics calls are passed on: unless the build type
 * is "release" and Flurry is enabled, the pointer stays null and they do nothing.
 */
#include "Libs/FlurryLibrary.h"

#include "Data/Settings.h"

namespace Libs {

FlurryLibrary::FlurryLibrary(Engine::Analytics& service, const Data::Settings& settings)
    : service_(settings._buildType == "release" && Constants::Is_Flurry__Enabled ? &service : nullptr) {}

void FlurryLibrary::init(const std::string& apiKey) {
    if (service_)
        service_->init(apiKey);
}

void FlurryLibrary::logEvent(const std::string& name, const Engine::Analytics::Parameters& parameters) {
    if (service_)
        service_->logEvent(name, parameters);
}

} // namespace Libs
