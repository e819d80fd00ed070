/*
 * Finds a text by relative name in an ordered list of folders and reads it whole, up to a size
 * limit. LoadText vets the name first, then takes the first regular file that matches, checks its
 * size and reads it. A failure comes back as an empty optional, with the reason for a caller that
 * asked for it. The folder list is built afresh for each lookup, so a new override or working
 * directory takes effect at once.
 */
#include "engine/Resources.hpp"

#include "engine/Application.hpp"
#include "engine/Log.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>

namespace eng {

namespace {

constexpr size_t READ_CHUNK = 4096;

constexpr std::string_view RESOURCE_FOLDER = "resources";
constexpr std::string_view TEXT_EXTENSION = ".txt";
constexpr const char* SELF_EXE = "/proc/self/exe";

std::filesystem::path& OverrideDir()
{
    // A function-local static is built on first use, so setting the override does not depend on
    // the order in which globals are initialised.
    static std::filesystem::path dir;
    return dir;
}

std::optional<std::filesystem::path> ExecutableDir()
{
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink(SELF_EXE, ec);
    // Where this link cannot be read, the folders seen from the executable are simply left out of
    // the search.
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
    if (name.empty() || path.has_root_path() || name.find('\0') != std::string_view::npos) {
        return false;
    }
    // Only whole parts count: "a/../b" is refused, while "a..b" passes.
    return std::none_of(path.begin(), path.end(),
        [](const std::filesystem::path& part) { return part == ".."; });
}

// At most `limit` bytes and one more, so a file that grew since its size was
// seen still shows it is too big.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::uintmax_t limit)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string content;
    std::array<char, READ_CHUNK> chunk{};
    // The last read usually comes up short and sets the fail state, yet gcount still reports its
    // bytes, so the tail is kept; the following read yields 0 and ends the loop.
    while (content.size() <= limit && in.read(chunk.data(), chunk.size()).gcount() > 0) {
        content.append(chunk.data(), static_cast<size_t>(in.gcount()));
    }
    // Reaching the end sets only the eof and fail bits; the bad bit means a real read error, and a
    // partial text must not pass for a whole one.
    if (in.bad()) {
        return std::nullopt;
    }
    return content;
}

void Tell(std::string* whyNot, std::string why)
{
    if (whyNot) {
        *whyNot = std::move(why);
    }
}

bool IsRegularFile(const std::filesystem::path& file)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

std::optional<std::filesystem::path> Find(std::string_view name)
{
    // Appended rather than swapped in as an extension, so "Maps/1.5" becomes "Maps/1.5.txt" and
    // not "Maps/1.txt".
    const std::string withExtension = std::string(name) + std::string(TEXT_EXTENSION);
    for (const std::filesystem::path& dir : Resources::SearchDirs()) {
        // Folder order outranks spelling: "12.txt" in an earlier folder wins over a plain "12" in
        // a later one.
        for (const std::filesystem::path& candidate : {dir / name, dir / withExtension}) {
            if (IsRegularFile(candidate)) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> Resources::LoadText(std::string_view name, std::string* whyNot)
{
    if (!StaysInsideFolder(name)) {
        Log::Warn("Resources: refused " + Log::Quote(name)
                  + ": a resource name must be relative and may not contain \"..\"");
        Tell(whyNot, "is not a name a resource may have");
        return std::nullopt;
    }
    const std::optional<std::filesystem::path> file = Find(name);
    if (!file) {
        Log::Warn("Resources: " + Log::Quote(name) + " not found");
        Tell(whyNot, "is missing");
        return std::nullopt;
    }
    std::error_code error;
    // On an error file_size returns the largest possible value, so without the error test an
    // unreadable size would be reported as a file too big.
    const bool tooBig = std::filesystem::file_size(*file, error) > MAX_TEXT_BYTES && !error;
    std::optional<std::string> text = tooBig ? std::nullopt : ReadFile(*file, MAX_TEXT_BYTES);
    if (tooBig || (text && text->size() > MAX_TEXT_BYTES)) {
        Tell(whyNot, "(" + file->string() + ") is larger than the " + std::to_string(MAX_TEXT_BYTES)
                         + " bytes a text resource may hold; it was not read");
        return std::nullopt;
    }
    if (!text) {
        Log::Warn("Resources: cannot read " + file->string());
        Tell(whyNot, "cannot be read");
        return text;
    }
    // Several folders can hold the same name; the log says which one won.
    Log::Write("Resources: " + Log::Quote(name) + " read from " + file->string());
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
            // Folds ".." textually: "/opt/app/bin" joined with "../share/app" becomes
            // "/opt/app/share/app".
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
