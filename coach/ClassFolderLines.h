#pragma once
// The class folder in the window's words: how it stands, and why a file of the class was left out.
#include "records/ClassFile.h"
#include "records/ClassFolder.h"

#include <string>

namespace coach {

// "Class folder: DIR", or why it is off; empty without one.
std::string ClassFolderLine(const records::ClassFolder& folder);
// The file's name and why it was left out; empty for a file that was read.
std::string SkippedLine(const records::ClassFile& file);

} // namespace coach
