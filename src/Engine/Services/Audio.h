#pragma once

#include "Engine/Core/Time.h"

#include <optional>
#include <string>

namespace Engine {

/// Music and sound effects. Without a sound device, or without the file, nothing loads and the game plays on.
class Audio {
public:
    enum class Sound : int {};
    enum class Channel : int {};
    struct Playback {
        bool loops = false;
        Duration fadeIn{};
    };

    virtual ~Audio() = default;
    /// Decodes the whole asset into memory. It is kept for the run.
    virtual std::optional<Sound> loadSound(const std::string& assetPath) = 0;
    /// Opens the asset to be decoded while it plays.
    virtual std::optional<Sound> loadStream(const std::string& assetPath) = 0;
    /// Plays on a free channel, if there is one.
    virtual std::optional<Channel> play(Sound sound, Playback playback) = 0;
    [[nodiscard]] virtual bool isPlaying(Channel channel) const = 0;
};

} // namespace Engine
