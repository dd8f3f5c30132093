#pragma once

#include "Engine/Services/Audio.h"

#include <memory>

namespace Engine {

class Console;

/// Audio through SDL's mixer, of which a process has one. The library is loaded, and the device opened, when the first
/// sound is.
class MixerAudio : public Audio {
public:
    explicit MixerAudio(Console& console);
    ~MixerAudio() override;

    std::optional<Sound> loadSound(const std::string& assetPath) override;
    std::optional<Sound> loadStream(const std::string& assetPath) override;
    /// One stream plays at a time: starting another replaces it.
    std::optional<Channel> play(Sound sound, Playback playback) override;
    [[nodiscard]] bool isPlaying(Channel channel) const override;

    /// For the time that the game spends in the background.
    void setPaused(bool isPaused);

private:
    struct Mixer;

    bool open();
    template <class Loaded>
    std::optional<Sound> keep(Loaded loaded, const std::string& assetPath);

    Console& console_;
    std::unique_ptr<Mixer> mixer_;
    bool hasTriedToOpen_ = false;
};

} // namespace Engine
