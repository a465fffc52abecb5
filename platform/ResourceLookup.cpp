/*
 * Locates the program's data, plug-in and translation folders from the running executable's own
 * path, so an installed tree keeps working when moved as a whole. An environment variable can
 * override the data folder, and the file lookups and the first choice for translations follow it,
 * while plug-ins do not. Nothing is cached, and file system errors end as an empty path or false
 * instead of an exception.
 */
#include "platform/ResourceLookup.h"

#include <algorithm>

#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace strakel {

namespace {

fs::path executableDirectory()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

bool isDirectory(const fs::path& p)
{
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec);
}

// The installation prefix of an executable in <prefix>/<bindir>.
fs::path prefixAbove(fs::path exeDir)
{
    // Climbs one level per component of the configured folder: "bin" turns /usr/bin into /usr. A
    // "." names no level and is skipped.
    for (const auto& part : fs::path(STRAKEL_BINDIR)) {
        if (part != ".")
            exeDir = exeDir.parent_path();
    }
    return exeDir;
}

} // namespace

fs::path resourceDirectory()
{
    // Taken as given, without checking that it exists; an empty value counts as unset.
    if (const char* env = std::getenv("STRAKEL_RESOURCES"); env && *env)
        return fs::path(env);

    const fs::path exeDir = executableDirectory();
    if (exeDir.empty())
        return {};
    if (fs::path beside = exeDir / "resources"; isDirectory(beside))
        return beside;

    // Installed: walk up from bin/ to the prefix, then into the data folder.
    return prefixAbove(exeDir) / STRAKEL_DATADIR / "strakel";
}

fs::path pluginDirectory()
{
    const fs::path exeDir = executableDirectory();
    return exeDir.empty() ? fs::path() : prefixAbove(exeDir) / STRAKEL_LIBDIR / "strakel";
}

fs::path translationDirectory()
{
    // An overriding data folder without translations falls through to the installed ones.
    if (const fs::path dir = resourceDirectory(); isDirectory(dir / "translations"))
        return dir / "translations";
    const fs::path exeDir = executableDirectory();
    return exeDir.empty() ? fs::path() : prefixAbove(exeDir) / STRAKEL_DATADIR / "strakel" / "translations";
}

fs::path pathForResource(const std::string& name, const std::string& type)
{
    if (name.empty())
        return {};
    const fs::path dir = resourceDirectory();
    if (dir.empty())
        return {};
    fs::path file = dir / (type.empty() ? name : name + "." + type);
    std::error_code ec;
    return fs::is_regular_file(file, ec) ? file : fs::path();
}

bool isResourceFile(const fs::path& file)
{
    std::error_code ec;
    const fs::path dir = resourceDirectory();
    if (dir.empty() || file.empty())
        return false;
    // Both paths are resolved first, so a link inside the folder that leads outside it does not
    // count as a resource.
    const fs::path realDir = fs::canonical(dir, ec);
    if (ec)
        return false;
    const fs::path real = fs::canonical(file, ec);
    if (ec || !fs::is_regular_file(real, ec))
        return false;
    // Compared by component, not by character: /a/res does not contain /a/resources/x, though the
    // text is a prefix.
    const auto [inDir, inFile] = std::mismatch(realDir.begin(), realDir.end(), real.begin(), real.end());
    return inDir == realDir.end() && inFile != real.end();
}

} // namespace strakel
