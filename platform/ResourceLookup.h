#pragma once

#include <filesystem>
#include <string>

namespace strakel {

// The folder the application's resource files are read from:
// $STRAKEL_RESOURCES when set, else "resources" beside the executable (build
// tree), else <prefix>/share/strakel relative to an installed executable.
std::filesystem::path resourceDirectory();

// The folder of the program's own plugins, found as an installed program finds
// its resources: <prefix>/<libdir>/strakel relative to the executable's bin/
// folder. The build tree has the same layout (build/bin, build/lib/strakel).
std::filesystem::path pluginDirectory();

// The folder of the compiled translations (strakel_de.qm …): "translations"
// in the resource folder when it has one (installed), else
// <prefix>/share/strakel/translations above the executable, where the build
// tree writes them (its resource folder is the source tree's).
std::filesystem::path translationDirectory();

// The file for resource `name` of `type` ("0-0-0", "jpg"), or an empty path
// when the resource folder holds no such file.
std::filesystem::path pathForResource(const std::string& name, const std::string& type);

// Whether `file` is a regular file inside the resource folder, links resolved
// on both sides: the pages shipped with the program, as opposed to any file.
bool isResourceFile(const std::filesystem::path& file);

} // namespace strakel
