// The run's pitching rotations: one entry per team data file, kept for a whole two-team,
// schedule or series run and saved in the ".ROT" restart file. Read and grown by the managers'
// rotation (managers/rotation.cpp); re-created empty when a run starts.
#pragma once
#include <cstdint>
#include <string>

constexpr int32_t MaxRotations = 1500;

// One team's rotation state; the same fields make the record of the ".ROT" restart file.
struct RotationRec {
  std::string TeamDatName;   // team data file name (12 characters in the file)
  std::string Method;        // "S5", "R4", "3", "B" ... (2 characters)
  std::string SpotFlag;      // "Y" spot starters may take the rotation man's turn, "N" never
  int32_t Turn = 0;          // place in the rotation used last (0 in a new entry)
  int32_t Starter[6] = {};   // 1..5: roster slots of the five starters, 0 = slot 9 + place

  bool operator==(const RotationRec&) const = default;
};

// The rotation table: entries 1..RotationCount (entry 0 never searched).
struct RotationTable {
  RotationRec RotationTab[MaxRotations + 1];
  int32_t RotationCount = 0;

  bool operator==(const RotationTable&) const = default;
};
inline RotationTable Rotation;
