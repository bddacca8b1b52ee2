#include "records/Export.h"

#include "records/Csv.h"
#include "records/Records.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace records {

std::string exportCsv(const fs::path& file, const std::string& target, std::ostream& standardOut) {
    std::ostringstream text;
    std::error_code ec;
    if (file.empty()) return "there is no home folder holding records";
    if (!fs::exists(file, ec)) {
        writeCsvHeader(text);
    } else {
        Options options;
        options.readOnly = true;
        Records history(file, options);
        // Opened for reading only, the file is always "read-only"; anything else means it cannot be read.
        if (!history.enabled() && history.fault() != Fault::ReadOnly) return history.whyOff();
        // A read that finds damage says so as the game would.
        if (!history.exportCsv(text))
            return history.fault() != Fault::ReadOnly
                       ? history.whyOff()
                       : "the records in " + file.string() + " could not be read";
    }
    if (target == "-") {
        standardOut << text.str() << std::flush;
        return standardOut.good() ? std::string() : std::string("cannot write to standard output");
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (out) out << text.str();
    if (out) out.close();
    if (!out) return "cannot write " + target + ": " + std::strerror(errno);
    return {};
}

} // namespace records
