#pragma once

#include "Engine/Services/Audio.h"

#include <future>
#include <memory>
#include <string>

namespace Engine {

class Console;
struct MixerLibrary;

/// Audio through SDL's mixer, of which a process has one. The library is loaded when the first sound is, or before on a
/// thread of its own, and the device is opened when the first sound is.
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
    /// Loads the library on a thread of its own, so that the first sound does not wait for the dynamic linking of it
    /// and of the fifty libraries that it brings, a dozen milliseconds.
    void loadInTheBackground();

private:
    struct Mixer;

    bool open();
    template <class Loaded>
    std::optional<Sound> keep(Loaded loaded, const std::string& assetPath);

    /// The library, or why there is none.
    struct Library {
        std::unique_ptr<MixerLibrary> mix;
        std::string error;
    };
    static Library loadLibrary();

    Console& console_;
    std::future<Library> loading_;
    std::unique_ptr<Mixer> mixer_;
    bool hasTriedToOpen_ = false;
};

} // namespace Engine
