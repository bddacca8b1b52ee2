#pragma once
// Pictures carried inside the executable, looked up by exact name.
#include <cstddef>
#include <span>
#include <string_view>

namespace ui {

struct ResourceEntry {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};

// Defined by the generated resource unit that the program links in.
std::span<const ResourceEntry> EmbeddedResources();

// Exact, case-sensitive lookup; nullptr when there is no such resource.
const ResourceEntry* FindResource(std::string_view name);

} // namespace ui
