#pragma once

#include <string_view>

/// The files of the music folder.
namespace Data::MusicData {

/// A piece of music, known by its file.
struct Music {
    std::string_view file;
};

inline constexpr Music mainMusic{"mainMusic.mp3"};

} // namespace Data::MusicData
