// Sorting: the exchange sorts of key arrays with their 29-byte tag records, and the in-place
// sort of a file of fixed-length records by a key field.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Keys and tags are used from entry 1 to the last entry (entry 0 unused); the tags vector must
// be at least as long as the keys. Ascending when order is "A", else descending; stable.
void BubbleSort(std::vector<float>& keys, std::vector<std::string>& tags, const std::string& order);
// Always descending, stable.
void BubbleSortL(std::vector<int32_t>& keys, std::vector<std::string>& tags);

// Sorts records 1 .. file length / recordLength of the file ascending by the keyLength bytes
// from keyStart (1-based within the record), compared as bytes. order is not read.
void QSortFile(const std::string& fileName, int32_t fileNo, int32_t recordLength, int32_t keyStart,
               int32_t keyLength, const std::string& order);
// The recursive step of QSortFile over the open file fileNo.
void QuickSort(int32_t low, int32_t high, int32_t fileNo, int32_t recordLength, int32_t keyStart,
               int32_t keyLength);
// The keyLength bytes of record recordNo of the open file fileNo (positions from 1).
std::string FileKey(int32_t recordNo, int32_t fileNo, int32_t recordLength, int32_t keyStart,
                    int32_t keyLength);
