#pragma once

#include "Data/Definitions/PathsData.h"
#include "Data/Theme.h"
#include "Engine/Core/Geometry.h"

namespace Managers::Loaders {

/// Holds the current theme and its asset folders. Both are replaced in place, so references to them stay good and
/// views built after a change show it.
class ThemeLoader {
public:
    /// Starts with theme 1.
    explicit ThemeLoader(Engine::Size content);

    /// An id that no theme has gives theme 1.
    const Data::Theme& loadThemeWithId(int id);
    [[nodiscard]] const Data::Theme& theme() const { return theme_; }
    [[nodiscard]] const Data::Definitions::PathsData& paths() const { return paths_; }

private:
    Engine::Size content_;
    Data::Theme theme_;
    Data::Definitions::PathsData paths_;
};

} // namespace Managers::Loaders
