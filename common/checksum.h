// A 32-bit cyclic redundancy check (the common reflected polynomial 0xEDB88320), kept running
// over data that arrives in pieces: Crc32(Crc32(0, a), b) equals Crc32(0, a + b).
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace detail {
constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
inline constexpr std::array<uint32_t, 256> CrcTable = MakeCrcTable();
}  // namespace detail

inline uint32_t Crc32(uint32_t running, std::string_view data) {
  uint32_t c = ~running;
  for (unsigned char byte : data) c = detail::CrcTable[(c ^ byte) & 0xFFu] ^ (c >> 8);
  return ~c;
}
