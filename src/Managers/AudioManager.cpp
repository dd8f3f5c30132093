/*
 * Builds a file's path from its folder and name, loads it through a cache and plays it. Music and
 * effects share this route and differ in folder, loader and playback options.
 */
#include "Managers/AudioManager.h"

#include "Data/Definitions/PathsData.h"

namespace Managers {

AudioManager::Channel AudioManager::playMusic(Data::MusicData::Music music) {
    Channel& channel = musicChannels_[music.file];
    // An empty or finished channel is replaced, so a stopped music starts afresh.
    if (!channel || !audio_.isPlaying(*channel))
        channel = play(paths_.Music_Folder + std::string(music.file), &Engine::Audio::loadStream,
                       {.loops = true, .fadeIn = 1000ms});
    return channel;
}

void AudioManager::prepareMusic(Data::MusicData::Music music) {
    load(paths_.Music_Folder + std::string(music.file), &Engine::Audio::loadStream);
}

AudioManager::Channel AudioManager::playEffect(Data::SFXData::Effect effect) {
    return play(paths_.SFX_Folder + std::string(effect.file), &Engine::Audio::loadSound, {});
}

AudioManager::Channel AudioManager::play(const std::string& path, Loader loader, Engine::Audio::Playback playback) {
    const auto& sound = load(path, loader);
    return sound ? audio_.play(*sound, playback) : std::nullopt;
}

const std::optional<Engine::Audio::Sound>& AudioManager::load(const std::string& path, Loader loader) {
    // A failed load also leaves its entry, an empty one, so that path is not tried again. The
    // returned reference stays valid because a std::map does not move its entries.
    const auto [entry, isFirstUse] = loaded_.try_emplace(path);
    if (isFirstUse)
        entry->second = (audio_.*loader)(path);
    return entry->second;
}

} // namespace Managers
