#include "Managers/AudioManager.h"

#include "Data/Definitions/PathsData.h"

namespace Managers {

AudioManager::Channel AudioManager::playMusic(Data::MusicData::Music music) {
    Channel& channel = musicChannels_[music.file];
    if (!channel || !audio_.isPlaying(*channel))
        channel = play(paths_.Music_Folder + std::string(music.file), &Engine::Audio::loadStream,
                       {.loops = true, .fadeIn = 1000ms});
    return channel;
}

AudioManager::Channel AudioManager::playEffect(Data::SFXData::Effect effect) {
    return play(paths_.SFX_Folder + std::string(effect.file), &Engine::Audio::loadSound, {});
}

AudioManager::Channel AudioManager::play(const std::string& path, Loader load, Engine::Audio::Playback playback) {
    const auto [entry, isFirstUse] = loaded_.try_emplace(path);
    if (isFirstUse)
        entry->second = (audio_.*load)(path);
    return entry->second ? audio_.play(*entry->second, playback) : std::nullopt;
}

} // namespace Managers
