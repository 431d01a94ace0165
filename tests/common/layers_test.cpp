// The folders are layers: a source file may include its own folder and the folders below it,
// never one above. The order is the link order of CMakeLists.txt.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>

namespace {

// A folder's position is its rank, so a new folder must be inserted at its layer: "stats" is 4 and
// may include from "model" (3) but not from "managers" (5).
constexpr std::array<std::string_view, 9> Layers = {"common",   "platform", "toolkit", "model", "stats",
                                                    "managers", "game",     "shell",   "bench"};

int LayerOf(std::string_view folder) {
  for (size_t i = 0; i < Layers.size(); ++i)
    if (Layers[i] == folder) return static_cast<int>(i);
  return -1;
}

}  // namespace

TEST(Layers, EveryIncludePointsToItsOwnFolderOrBelow) {
  namespace fs = std::filesystem;
  // Captures the path up to the first slash; angle-bracket includes and quoted names without a
  // folder do not match and are skipped.
  const std::regex include(R"re(^\s*#\s*include\s+"([^"/]+)/[^"]+")re");
  int files = 0;
  for (std::string_view folder : Layers) {
    const fs::path dir = fs::path(CORVANTIS_SOURCE_DIR) / folder;
    ASSERT_TRUE(fs::is_directory(dir)) << dir;
    // Not recursive: files in subfolders are not checked.
    for (const auto& entry : fs::directory_iterator(dir)) {
      const auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      ++files;
      std::ifstream in(entry.path());
      std::string line;
      int lineNo = 0;
      while (std::getline(in, line)) {
        ++lineNo;
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const int target = LayerOf(m[1].str());
        // An unknown folder gives -1, which would pass the upper bound below, so it needs this
        // test of its own.
        EXPECT_GE(target, 0) << entry.path().string() << ":" << lineNo << " includes an unknown folder: " << line;
        EXPECT_LE(target, LayerOf(folder))
            << entry.path().string() << ":" << lineNo << " includes a folder above its own: " << line;
      }
    }
  }
  // With no files read, every check above would pass unnoticed; this floor makes such a run fail.
  EXPECT_GT(files, 100);
}
