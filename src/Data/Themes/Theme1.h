#pragma once

#include "Data/Theme.h"

namespace Data::Themes {

/// Persian tilework at night, laid out for a content area of the given size.
[[nodiscard]] Theme Theme1(double width, double height);

} // namespace Data::Themes
