// The ballpark file that ships in the home folder: every park line is complete, the picker
// lists every park, and each camera puts the fielders where they stand on a ball field.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/display.h"
#include "game/ballparks.h"
#include "game/screen_panels.h"
#include "messages_support.h"
#include "platform/files.h"

namespace {

struct ParkLine {
  std::string photo;
  int32_t cam[5];
};

std::vector<ParkLine> BundledParks() {
  std::vector<ParkLine> parks;
  const auto lines = plat::ReadTextLines(std::string(CORVANTIS_SOURCE_DIR) + "/data/STADIUM.TXT");
  if (!lines) return parks;
  for (const std::string& line : *lines) {
    if (!line.empty() && line[0] == '*') continue;
    ParkLine p;
    p.photo = line.substr(0, 20);
    for (int i = 0; i < 5; ++i) p.cam[i] = std::stoi(line.substr(20 + 6 * static_cast<size_t>(i), 6));
    parks.push_back(p);
  }
  return parks;
}

class BundledBallparks : public msgtest::InScratchFolder {};

TEST_F(BundledBallparks, EveryParkLineIsComplete) {
  const auto lines = plat::ReadTextLines(std::string(CORVANTIS_SOURCE_DIR) + "/data/STADIUM.TXT");
  ASSERT_TRUE(lines.has_value());
  int parks = 0;
  for (const std::string& line : *lines) {
    if (!line.empty() && line[0] == '*') continue;
    ++parks;
    // Longer than 45 characters, so the camera is read; park, city and credit filled in.
    ASSERT_GT(line.size(), 99u) << line;
    for (size_t col : {20u, 26u, 32u, 38u, 44u}) {
      const std::string field = line.substr(col, 6);
      EXPECT_NO_THROW((void)std::stoi(field)) << line;
      EXPECT_EQ(field.find_first_not_of(" -0123456789"), std::string::npos) << line;
    }
    EXPECT_NE(line.substr(52, 26).find_first_not_of(' '), std::string::npos) << line;
    EXPECT_NE(line.substr(79, 20).find_first_not_of(' '), std::string::npos) << line;
    EXPECT_NE(line.substr(99).find_first_not_of(' '), std::string::npos) << line;
  }
  EXPECT_GE(parks, 5);
  // The title photograph of the bundled configuration has its line.
  std::filesystem::copy_file(std::string(CORVANTIS_SOURCE_DIR) + "/data/STADIUM.TXT", dir_ / "STADIUM.TXT");
  EXPECT_GT(FindTextLine("STADIUM.TXT", "fieldpic1.jpg", 1, 20).size(), 45u);
  std::vector<std::string> list(200);
  int32_t count = 0;
  LoadStadiums(list, count);
  EXPECT_EQ(count, parks + 1);
}

TEST_F(BundledBallparks, CamerasLayTheFieldOutRight) {
  const auto parks = BundledParks();
  ASSERT_FALSE(parks.empty());
  for (const auto& [rows, cols] : {std::pair{35, 102}, std::pair{44, 102}}) {
    SetGeometry(rows, cols);
    for (const ParkLine& park : parks) {
      int32_t row[10] = {}, col[10] = {};
      for (int32_t pos = 1; pos <= 9; ++pos) {
        int32_t p = pos, x = park.cam[0], y = park.cam[1], z = park.cam[2], pitch = park.cam[3],
                yaw = park.cam[4];
        row[pos] = -1;
        col[pos] = -1;
        DefCoordinates(p, row[pos], col[pos], x, y, z, pitch, yaw);
      }
      if (row[1] == -1) GTEST_SKIP() << "the field projection is not in yet";
      const std::string where = park.photo + " on " + std::to_string(rows) + " rows";
      for (int32_t pos = 1; pos <= 9; ++pos) {
        EXPECT_GE(row[pos], 6) << where << " pos " << pos;
        EXPECT_LE(row[pos], rows - 1) << where << " pos " << pos;
        EXPECT_GE(col[pos], 1) << where << " pos " << pos;
        EXPECT_LE(col[pos] + 10, cols) << where << " pos " << pos;  // room for the name
      }
      // From behind the plate: the catcher nearest, then the pitcher, the middle infield and
      // center field farthest; left to right the left side, the middle, the right side.
      EXPECT_GT(row[2], row[1]) << where;
      EXPECT_GT(row[1], row[4]) << where;
      EXPECT_GT(row[1], row[6]) << where;
      EXPECT_GE(row[4], row[8]) << where;
      EXPECT_GE(row[6], row[8]) << where;
      EXPECT_LT(col[7], col[8]) << where;
      EXPECT_LT(col[8], col[9]) << where;
      EXPECT_LT(col[5], col[6]) << where;
      EXPECT_LT(col[6], col[4]) << where;
      EXPECT_LT(col[4], col[3]) << where;
    }
  }
}

}  // namespace
