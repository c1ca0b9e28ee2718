// Files of fixed-length binary records, addressed by record number from 1.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gp {

class RecordFile {
 public:
  // Opens `path` for reading and writing with records of `recordLength` bytes; with
  // `create` a missing file is created. Check `error()` after opening.
  RecordFile(const std::filesystem::path& path, std::size_t recordLength, bool create);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  bool ok() const { return fd_ >= 0; }
  const std::string& error() const { return error_; }
  // Number of whole records in the file.
  std::size_t count() const;

  // Record i (from 1); nullopt when it lies past the end of the file or cannot be read.
  std::optional<std::vector<std::uint8_t>> read(std::size_t i) const;
  // Writes record i (from 1); false on failure.
  [[nodiscard]] bool write(std::size_t i, const std::vector<std::uint8_t>& bytes);

  // Records first .. first + n - 1 in one piece; the whole records of that range the file
  // holds (fewer at its end, none on a read failure).
  std::vector<std::uint8_t> readRange(std::size_t first, std::size_t n) const;
  // Writes whole records from record `first` on, in one piece; false on failure or when
  // `bytes` is not a whole number of records.
  [[nodiscard]] bool writeRange(std::size_t first, const std::vector<std::uint8_t>& bytes);

 private:
  int fd_ = -1;
  std::size_t length_;
  std::string error_;
  std::string name_;
};

// Little-endian 16-bit signed integers in a record.
std::int16_t getInt16(const std::vector<std::uint8_t>& bytes, std::size_t offset);
void putInt16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::int16_t value);
// Little-endian 32-bit IEEE floats in a record.
float getFloat32(const std::vector<std::uint8_t>& bytes, std::size_t offset);
void putFloat32(std::vector<std::uint8_t>& bytes, std::size_t offset, float value);

}  // namespace gp
