#pragma once
// Qt's translators behind ui/Translate.h, for the Qt platform.
#include "ui/Translate.h"

#include <span>
#include <string>

namespace ui::qt {

std::string Translate(const char* context, const char* text, const char* disambiguation);
bool LoadTranslations(std::span<const Translation> available, const std::string& language);

} // namespace ui::qt
