#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace cardgen {

struct NamedBlob {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// C++ source defining ui::EmbeddedResources() and ui::FindResource() over the blobs.
std::string EmbedSource(std::vector<NamedBlob> blobs);

} // namespace cardgen
