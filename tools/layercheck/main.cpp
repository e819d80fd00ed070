// Checks every #include of the source tree against the table of layers in the
// README, so the README's table is the rule and this only reads it.
//
//   layercheck SOURCE_DIR
//
// Exit code 0 when every include is allowed, 1 when one is not (each named
// with file, line and include), 2 when the table cannot be read.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* README = "README.md";
constexpr const char* TABLE_NAME = "Layers";
constexpr const char* TABLE_HEADING = "### Layers";
constexpr const char* NOTHING = "—";
constexpr int EXIT_FORBIDDEN = 1;
constexpr int EXIT_BAD_TABLE = 2;
const std::set<std::string> SOURCE_EXTENSIONS = {".cpp", ".hpp", ".h", ".cc", ".inl"};

// One row of the table: the folders of one layer, each of which may include the
// others, and the folders below it that the row names.
struct Row {
    std::vector<std::string> folders;
    std::vector<std::string> below;
};

struct Table {
    std::vector<Row> rows;
    // For each folder, every folder it may include (itself, its layer, the
    // folders its row names and all that those may include).
    std::map<std::string, std::set<std::string>> allowed;
};

struct Include {
    int line;
    std::string text;
    std::string target;
};

std::vector<std::string> BacktickedNames(const std::string& cell)
{
    static const std::regex name("`([^`]+)`");
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(cell.begin(), cell.end(), name); it != std::sregex_iterator(); ++it) {
        names.push_back((*it)[1].str());
    }
    return names;
}

std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    std::stringstream stream(line.substr(1));
    std::string cell;
    while (std::getline(stream, cell, '|')) {
        cells.push_back(cell);
    }
    return cells;
}

bool IsTableLine(const std::string& line)
{
    return !line.empty() && line.front() == '|';
}

// The rows of the first table after the heading; the header and its rule line
// name no folder and are skipped.
std::optional<std::vector<Row>> ReadRows(std::istream& readme, std::string& error)
{
    std::string line;
    while (std::getline(readme, line) && line != TABLE_HEADING) {
    }
    if (!readme) {
        error = std::string("no \"") + TABLE_HEADING + "\" heading";
        return std::nullopt;
    }
    while (std::getline(readme, line) && !IsTableLine(line)) {
    }
    std::vector<Row> rows;
    for (; readme && IsTableLine(line); std::getline(readme, line)) {
        const std::vector<std::string> cells = Cells(line);
        if (cells.size() < 2) {
            continue;
        }
        Row row{BacktickedNames(cells[0]), BacktickedNames(cells[1])};
        if (row.folders.empty()) {
            continue;
        }
        if (row.below.empty() && cells[1].find(NOTHING) == std::string::npos) {
            error = "the row of " + row.folders.front() + " names no folder and no \"" + NOTHING + "\"";
            return std::nullopt;
        }
        rows.push_back(std::move(row));
    }
    if (rows.empty()) {
        error = std::string("no table of folders under \"") + TABLE_HEADING + "\"";
        return std::nullopt;
    }
    return rows;
}

void Allow(Table& table, const std::string& folder, std::set<std::string>& visiting)
{
    if (table.allowed.count(folder) || visiting.count(folder)) {
        return;
    }
    visiting.insert(folder);
    std::set<std::string> allowed;
    for (const Row& row : table.rows) {
        if (std::find(row.folders.begin(), row.folders.end(), folder) == row.folders.end()) {
            continue;
        }
        allowed.insert(row.folders.begin(), row.folders.end());
        for (const std::string& below : row.below) {
            Allow(table, below, visiting);
            allowed.insert(below);
            allowed.insert(table.allowed[below].begin(), table.allowed[below].end());
        }
    }
    table.allowed[folder] = std::move(allowed);
}

std::optional<Table> ReadTable(const fs::path& root, std::string& error)
{
    std::ifstream readme(root / README);
    if (!readme) {
        error = "cannot read " + (root / README).string();
        return std::nullopt;
    }
    std::optional<std::vector<Row>> rows = ReadRows(readme, error);
    if (!rows) {
        return std::nullopt;
    }
    Table table{std::move(*rows), {}};
    std::set<std::string> named;
    for (const Row& row : table.rows) {
        named.insert(row.folders.begin(), row.folders.end());
        named.insert(row.below.begin(), row.below.end());
    }
    for (const std::string& folder : named) {
        if (!fs::is_directory(root / folder)) {
            error = "the table names " + folder + ", which is not a folder of the tree";
            return std::nullopt;
        }
        std::set<std::string> visiting;
        Allow(table, folder, visiting);
    }
    return table;
}

// The table's folder a file belongs to: the longest folder that holds it.
std::optional<std::string> FolderOf(const Table& table, const std::string& file)
{
    std::optional<std::string> best;
    for (const auto& [folder, allowed] : table.allowed) {
        const bool inside = file.size() > folder.size() && file.compare(0, folder.size(), folder) == 0 &&
                            file[folder.size()] == '/';
        if (inside && (!best || folder.size() > best->size())) {
            best = folder;
        }
    }
    return best;
}

// Where the compiler would find a quoted include in the tree: beside the file,
// then in each folder above it (the tree's own include folders are the root and
// tests/). Angle includes are looked up from the root only. Empty for a file
// outside the tree: a standard or system header.
std::optional<std::string> Resolve(const fs::path& root, const std::string& file, const std::string& target,
    bool quoted)
{
    std::vector<fs::path> folders;
    if (quoted) {
        for (fs::path dir = fs::path(file).parent_path(); !dir.empty(); dir = dir.parent_path()) {
            folders.push_back(dir);
        }
    }
    folders.emplace_back();
    for (const fs::path& dir : folders) {
        const fs::path candidate = (dir / target).lexically_normal();
        const std::string relative = candidate.generic_string();
        if (relative.rfind("..", 0) != 0 && fs::is_regular_file(root / candidate)) {
            return relative;
        }
    }
    return std::nullopt;
}

std::vector<Include> ReadIncludes(const fs::path& root, const std::string& file)
{
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    std::ifstream in(root / file);
    std::vector<Include> includes;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::smatch match;
        if (!std::regex_search(line, match, include)) {
            continue;
        }
        const bool quoted = match[1] == "\"";
        if (std::optional<std::string> target = Resolve(root, file, match[2].str(), quoted)) {
            includes.push_back({number, match[0].str().substr(match[0].str().find('#')), *target});
        }
    }
    return includes;
}

bool IsBuildTree(const fs::path& dir)
{
    return fs::exists(dir / "CMakeCache.txt");
}

std::vector<std::string> SourceFiles(const fs::path& root)
{
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& path = it->path();
        if (it->is_directory() && (path.filename().string().front() == '.' || IsBuildTree(path))) {
            it.disable_recursion_pending();
        } else if (it->is_regular_file() && SOURCE_EXTENSIONS.count(path.extension().string())) {
            files.push_back(path.lexically_relative(root).generic_string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string List(const std::set<std::string>& folders)
{
    std::string text;
    for (const std::string& folder : folders) {
        text += (text.empty() ? "" : ", ") + folder;
    }
    return text;
}

// Prints one line for each include the table does not allow; returns their count.
int CheckFile(const fs::path& root, const Table& table, const std::string& file)
{
    const std::optional<std::string> folder = FolderOf(table, file);
    if (!folder) {
        std::cout << file << ": its folder is not in the table of layers in " << README
                  << "; add a row for it there\n";
        return 1;
    }
    const std::set<std::string>& allowed = table.allowed.at(*folder);
    int forbidden = 0;
    for (const Include& include : ReadIncludes(root, file)) {
        const std::optional<std::string> target = FolderOf(table, include.target);
        if (target && allowed.count(*target)) {
            continue;
        }
        ++forbidden;
        std::cout << file << ":" << include.line << ": " << include.text << ": " << *folder << " may not include "
                  << (target ? *target : include.target) << " (" << README << ", " << TABLE_NAME << ": " << *folder << " may include " << List(allowed) << ")\n";
    }
    return forbidden;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: layercheck SOURCE_DIR\n";
        return EXIT_BAD_TABLE;
    }
    const fs::path root = argv[1];
    std::string error;
    const std::optional<Table> table = ReadTable(root, error);
    if (!table) {
        std::cout << "layercheck: " << error << " (" << (root / README).string() << ")\n";
        return EXIT_BAD_TABLE;
    }
    int forbidden = 0;
    const std::vector<std::string> files = SourceFiles(root);
    for (const std::string& file : files) {
        forbidden += CheckFile(root, *table, file);
    }
    if (forbidden > 0) {
        std::cout << forbidden << " include(s) break the layers; move the code to where the table allows it, "
                  << "or change the table in " << README << " if the layers themselves change\n";
        return EXIT_FORBIDDEN;
    }
    std::cout << "layercheck: " << files.size() << " files keep the layers of " << README << "\n";
    return 0;
}
