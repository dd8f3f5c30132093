#pragma once

#include "Data/MusicData.h"
#include "Data/SFXData.h"
#include "Engine/Services/Audio.h"

#include <map>

namespace Data::Definitions {
struct PathsData;
}

namespace Managers {

/// Plays the music and the sound effects. Each file is loaded at its first use and kept for the run.
class AudioManager {
public:
    using Channel = std::optional<Engine::Audio::Channel>;

    AudioManager(Engine::Audio& audio, const Data::Definitions::PathsData& paths) : audio_(audio), paths_(paths) {}

    /// Loops for ever. A music that is playing already plays on.
    Channel playMusic(Data::MusicData::Music music);
    /// Opens the sound device and the music's file ahead of playMusic, which both take longer than a frame the first
    /// time.
    void prepareMusic(Data::MusicData::Music music);
    Channel playEffect(Data::SFXData::Effect effect);

private:
    using Loader = std::optional<Engine::Audio::Sound> (Engine::Audio::*)(const std::string&);

    Channel play(const std::string& path, Loader loader, Engine::Audio::Playback playback);
    const std::optional<Engine::Audio::Sound>& load(const std::string& path, Loader loader);

    Engine::Audio& audio_;
    const Data::Definitions::PathsData& paths_;
    std::map<std::string, std::optional<Engine::Audio::Sound>> loaded_;
    std::map<std::string_view, Channel> musicChannels_;
};

} // namespace Managers
