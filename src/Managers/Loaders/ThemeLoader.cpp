/*
 * Builds a theme for the content size from a table of theme functions, and keeps the asset paths
 * in step with it.
 */
#include "Managers/Loaders/ThemeLoader.h"

#include "Data/Themes/Theme1.h"

#include <array>
#include <utility>

namespace Managers::Loaders {
namespace {

/// By id, from 1.
constexpr std::array themes{&Data::Themes::Theme1};

Data::Theme makeTheme(int id, Engine::Size content) {
    // The table holds one theme, so id 1 gives index 0, and ids such as 0, -3 or 2 fall back to
    // index 0.
    const bool exists = id >= 1 && std::cmp_less_equal(id, themes.size());
    return themes.at(exists ? id - 1 : 0)(content.width, content.height);
}

} // namespace

ThemeLoader::ThemeLoader(Engine::Size content) : content_(content), theme_(makeTheme(1, content)), paths_(theme_.id) {}

const Data::Theme& ThemeLoader::loadThemeWithId(int id) {
    theme_ = makeTheme(id, content_);
    // Taken from the theme that was built, since the id asked for may have named none.
    paths_ = Data::Definitions::PathsData(theme_.id);
    return theme_;
}

} // namespace Managers::Loaders
