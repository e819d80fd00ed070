/*
 * Loads application texts by relative name from a list of candidate folders. LoadText first vets
 * the name, then Find probes the folders from SearchDirs, and ReadFile reads the first match; each
 * outcome is logged. The override folder is the only state kept, and the folder list is rebuilt on
 * each call, so a new override or working directory counts from the next load.
 */
#include "engine/Resources.hpp"

#include "engine/Application.hpp"
#include "engine/Log.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace eng {

namespace {

constexpr std::string_view RESOURCE_FOLDER = "resources";
constexpr std::string_view TEXT_EXTENSION = ".txt";
constexpr const char* SELF_EXE = "/proc/self/exe";

std::filesystem::path& OverrideDir()
{
    static std::filesystem::path dir;
    return dir;
}

std::optional<std::filesystem::path> ExecutableDir()
{
    std::error_code ec;
    // The error_code form does not throw. Where this link cannot be read, the folders beside the
    // executable just drop out of the search.
    const std::filesystem::path exe = std::filesystem::read_symlink(SELF_EXE, ec);
    if (ec) {
        return std::nullopt;
    }
    return exe.parent_path();
}

std::optional<std::filesystem::path> WorkingDir()
{
    std::error_code ec;
    std::filesystem::path cwd = std::filesystem::current_path(ec);
    if (ec) {
        return std::nullopt;
    }
    return cwd;
}

// Checked on the name itself rather than on resolved paths, so the rule does
// not depend on which folders happen to exist.
bool StaysInsideFolder(std::string_view name)
{
    const std::filesystem::path path(name);
    // System calls end a path at the first NUL, so a name with one inside would open something
    // other than what was checked.
    if (name.empty() || path.has_root_path() || name.find('\0') != std::string_view::npos) {
        return false;
    }
    // Whole parts are compared: "a/../b" is refused, while "a..b" is accepted.
    return std::none_of(path.begin(), path.end(),
        [](const std::filesystem::path& part) { return part == ".."; });
}

std::optional<std::string> ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream content;
    // An empty file sets failbit on `content`, not on `in`, so it loads as empty text rather than
    // failing.
    content << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(content).str();
}

bool IsRegularFile(const std::filesystem::path& file)
{
    std::error_code ec;
    // Folders do not count, so with a folder "Maps" beside "Maps.txt" the name "Maps" finds the
    // text. An error counts as no file.
    return std::filesystem::is_regular_file(file, ec);
}

std::optional<std::filesystem::path> Find(std::string_view name)
{
    const std::string withExtension = std::string(name) + std::string(TEXT_EXTENSION);
    for (const std::filesystem::path& dir : Resources::SearchDirs()) {
        for (const std::filesystem::path& candidate : {dir / name, dir / withExtension}) {
            if (IsRegularFile(candidate)) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> Resources::LoadText(std::string_view name)
{
    if (!StaysInsideFolder(name)) {
        Log::Write("Resources: refused " + Log::Quote(name)
            + ": a resource name must be relative and may not contain \"..\"");
        return std::nullopt;
    }
    const std::optional<std::filesystem::path> file = Find(name);
    if (!file) {
        Log::Write("Resources: " + Log::Quote(name) + " not found");
        return std::nullopt;
    }
    // The search is over by now: if this file cannot be opened, later folders are not tried.
    std::optional<std::string> text = ReadFile(*file);
    // Several folders can hold the same name; the log says which one won.
    Log::Write(text ? "Resources: " + Log::Quote(name) + " read from " + file->string()
                    : "Resources: cannot read " + file->string());
    return text;
}

void Resources::SetOverrideDir(const std::filesystem::path& dir)
{
    OverrideDir() = dir;
}

std::vector<std::filesystem::path> Resources::SearchDirs()
{
    std::vector<std::filesystem::path> dirs;
    if (!OverrideDir().empty()) {
        dirs.push_back(OverrideDir());
    }
    const ProductInfo& product = Application::Product();
    if (const auto exeDir = ExecutableDir()) {
        dirs.push_back(*exeDir / RESOURCE_FOLDER);
        if (!product.dataFromExecutable.empty()) {
            // Folds ".." by text alone, without touching the disk: /opt/app/bin with ../share
            // becomes /opt/app/share.
            dirs.push_back((*exeDir / product.dataFromExecutable).lexically_normal());
        }
    }
    if (!product.shareDir.empty()) {
        dirs.push_back(product.shareDir);
    }
    if (const auto cwd = WorkingDir()) {
        dirs.push_back(*cwd / RESOURCE_FOLDER);
    }
    return dirs;
}

} // namespace eng
