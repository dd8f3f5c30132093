#pragma once

#include "Engine/Services/Analytics.h"
#include "Engine/Services/LocalNotifications.h"
#include "Engine/Services/Push.h"

// What only a phone has a service for. On a desktop these accept everything and deliver nothing.
namespace Engine {

class AbsentAnalytics : public Analytics {
public:
    void init(const std::string&) override {}
    void logEvent(const std::string&, const Parameters&) override {}
};

class AbsentLocalNotifications : public LocalNotifications {
public:
    void schedule(std::chrono::seconds, const std::string&) override {}
    void cancelAll() override {}
};

class AbsentPush : public Push {
public:
    void init(const std::string&, const std::string&, std::function<void(const Notification&)>) override {}
    void whenIdsAvailable(std::function<void(const Ids&)>) override {}
    void getTags(std::function<void(const Tags&)>) override {}
    void sendTag(const std::string&, const std::string&) override {}
};

} // namespace Engine
