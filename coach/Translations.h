#pragma once
// The learning windows' texts in other languages than English, compiled from coach/translations/*.ts.
#include "ui/Translate.h"

#include <span>

namespace coach {

std::span<const ui::Translation> Translations();

} // namespace coach
