// Files of fixed-length binary records, addressed by record number from 1.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/outcome.h"

namespace gp {

// A record file opened for reading.
class RecordFile {
 public:
  // Opens `path` with records of `recordLength` bytes. Check `error()` after opening.
  RecordFile(const std::filesystem::path& path, std::size_t recordLength);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  bool ok() const { return fd_ >= 0; }
  // Why the file could not be opened ("no such file", "a FIFO, not a regular file"); the
  // caller names the file.
  const std::string& error() const { return error_; }
  // Number of whole records in the file.
  std::size_t count() const;

  // Record i (from 1); nullopt when it lies past the end of the file or cannot be read.
  std::optional<std::vector<std::uint8_t>> read(std::size_t i) const;
  // Records first .. first + n - 1 in one piece; the whole records of that range the file
  // holds (fewer at its end, none on a read failure).
  std::vector<std::uint8_t> readRange(std::size_t first, std::size_t n) const;

 private:
  int fd_ = -1;
  std::size_t length_;
  std::string error_;
};

// Writes `records` (whole records, from record 1 on) into the file `path`, leaving it as
// writing them in place would: an earlier file keeps its bytes beyond them, a missing file is
// made. Safely: the new file is written whole beside `path`, under a name of its own made
// with O_EXCL, the earlier file's bytes beyond the records copied after them, and it takes
// the place of `path` (by `work`'s rename) only when it is complete. On any failure it is
// removed, and `path` is as it was, or still absent. A symlink, folder, FIFO ... of that name
// is refused by name and nothing is written through it; an earlier file that may not be
// written is refused as writing in place would refuse it. The new file keeps the earlier
// one's permissions. A failure names the file by `shownName`.
Outcome writeRecordsInPlace(const WorkFolder& work, const std::filesystem::path& path,
                            const std::vector<std::uint8_t>& records);

// Little-endian 16-bit signed integers in a record.
std::int16_t getInt16(const std::vector<std::uint8_t>& bytes, std::size_t offset);
void putInt16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::int16_t value);
// Little-endian 32-bit IEEE floats in a record.
float getFloat32(const std::vector<std::uint8_t>& bytes, std::size_t offset);
void putFloat32(std::vector<std::uint8_t>& bytes, std::size_t offset, float value);

}  // namespace gp
