// Sorting: exchange sorts of key arrays that carry 29-byte tag records, and the sort of a file
// of fixed-length records by a key field. The file is held in memory under its file number
// while it is sorted (the platform layer reads and writes whole files).
#include "toolkit/sorting.h"

#include <map>
#include <utility>

#include "platform/console.h"
#include "platform/files.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace {

// The files open for sorting, by file number: their bytes.
std::map<int32_t, std::string>& OpenFiles() {
  static std::map<int32_t, std::string> files;
  return files;
}

void SwapTags(std::vector<std::string>& tags, size_t i, size_t j) {
  if (i < tags.size() && j < tags.size()) std::swap(tags[i], tags[j]);
}

template <class Key, class OutOfOrder>
void ExchangeSort(std::vector<Key>& keys, std::vector<std::string>& tags, OutOfOrder outOfOrder) {
  if (keys.size() < 3) return;  // entry 0 unused: fewer than two entries are sorted
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (size_t i = 1; i + 1 < keys.size(); ++i) {
      // Only strictly out-of-order neighbours move, so equal keys keep their order.
      if (outOfOrder(keys[i], keys[i + 1])) {
        std::swap(keys[i], keys[i + 1]);
        SwapTags(tags, i, i + 1);
        exchanged = true;
      }
    }
  }
}

void SortError() {
  MyBeep();
  QPrint(con::CursorRow(), con::CursorCol(), " Sort Error ", con::Color());
}

}  // namespace

void BubbleSort(std::vector<float>& keys, std::vector<std::string>& tags, const std::string& order) {
  if (order == "A")
    ExchangeSort(keys, tags, [](float a, float b) { return b < a; });
  else
    ExchangeSort(keys, tags, [](float a, float b) { return b > a; });
}

void BubbleSortL(std::vector<int32_t>& keys, std::vector<std::string>& tags) {
  ExchangeSort(keys, tags, [](int32_t a, int32_t b) { return a < b; });
}

std::string FileKey(int32_t recordNo, int32_t fileNo, int32_t recordLength, int32_t keyStart,
                    int32_t keyLength) {
  auto it = OpenFiles().find(fileNo);
  if (it == OpenFiles().end() || recordNo < 1 || keyStart < 1 || keyLength < 1) return {};
  const std::string& bytes = it->second;
  size_t pos = static_cast<size_t>(recordLength) * static_cast<size_t>(recordNo - 1) +
               static_cast<size_t>(keyStart - 1);
  if (pos >= bytes.size()) return {};
  return bytes.substr(pos, static_cast<size_t>(keyLength));
}

void QuickSort(int32_t low, int32_t high, int32_t fileNo, int32_t recordLength, int32_t keyStart,
               int32_t keyLength) {
  int32_t mid = (low + high) / 2;
  if (mid < 1) {
    SortError();
    return;
  }
  auto it = OpenFiles().find(fileNo);
  if (it == OpenFiles().end()) return;
  std::string& bytes = it->second;
  auto key = [&](int32_t r) { return FileKey(r, fileNo, recordLength, keyStart, keyLength); };
  const std::string pivot = key(mid);
  int32_t i = low;
  int32_t j = high;
  do {
    while (key(i) < pivot) ++i;
    while (pivot < key(j)) --j;
    if (i <= j) {
      size_t len = static_cast<size_t>(recordLength);
      size_t pi = len * static_cast<size_t>(i - 1);
      size_t pj = len * static_cast<size_t>(j - 1);
      std::string recordI = bytes.substr(pi, len);
      std::string recordJ = bytes.substr(pj, len);
      bytes.replace(pi, len, recordJ);
      bytes.replace(pj, len, recordI);
      ++i;
      --j;
    }
  } while (j >= i);
  if (low < j) QuickSort(low, j, fileNo, recordLength, keyStart, keyLength);
  if (i < high) QuickSort(i, high, fileNo, recordLength, keyStart, keyLength);
}

void QSortFile(const std::string& fileName, int32_t fileNo, int32_t recordLength, int32_t keyStart,
               int32_t keyLength, const std::string& /*order*/) {
  std::string bytes;
  if (recordLength < 1 || !plat::ReadFileBytes(fileName, bytes)) {
    SortError();
    return;
  }
  int32_t n = static_cast<int32_t>(bytes.size() / static_cast<size_t>(recordLength));
  OpenFiles()[fileNo] = std::move(bytes);
  QuickSort(1, n, fileNo, recordLength, keyStart, keyLength);
  if (n > 0) plat::WriteFileBytes(fileName, OpenFiles()[fileNo]);
  OpenFiles().erase(fileNo);
}
