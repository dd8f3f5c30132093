/*
 * Answers each call afresh from Qt: seconds since the Unix epoch, and the local offset now in
 * force, daylight saving included.
 */
#pragma once

#include "Engine/Services/Clock.h"

#include <QDateTime>

namespace Engine {

/// The computer's time and time zone.
class SystemClock : public Clock {
public:
    [[nodiscard]] std::chrono::seconds now() const override {
        return std::chrono::seconds(QDateTime::currentSecsSinceEpoch());
    }
    [[nodiscard]] std::chrono::seconds utcOffset() const override {
        return std::chrono::seconds(QDateTime::currentDateTime().offsetFromUtc());
    }
};

} // namespace Engine
