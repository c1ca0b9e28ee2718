#include "platform/itemstream.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/numbers.h"

namespace gp {

ItemReader::ItemReader(const std::filesystem::path& path) : name_(shownName(path)) {
  std::string why;
  FileHandle file = openRegularFile(path, O_RDONLY, why);
  if (!file) throw FileError("cannot open " + name_ + ": " + why);
  if (!readWholeFile(file.fd(), data_)) throw FileError("cannot read " + name_);
  open_ = true;
}

ItemReader ItemReader::fromText(std::string text, std::string name) {
  ItemReader r;
  r.data_ = std::move(text);
  r.name_ = shownName(name);
  r.open_ = true;
  return r;
}

void ItemReader::close() {
  open_ = false;
  itemLine_ = 0;
  line_ = 1;
  pendingEmpty_ = false;
  data_.clear();
  pos_ = 0;
}

void ItemReader::skipBlankSpace() {
  // Line ends and blanks before an item; each line end counted.
  while (pos_ < data_.size()) {
    char c = data_[pos_];
    if (c == '\n') {
      ++line_;
      ++pos_;
    } else if (c == '\r' || c == ' ' || c == '\t') {
      ++pos_;
    } else {
      break;
    }
  }
}

bool ItemReader::atEnd() {
  if (!open_) return true;
  if (pendingEmpty_) return false;
  skipBlankSpace();
  return pos_ >= data_.size();
}

std::optional<Item> ItemReader::next() {
  if (pendingEmpty_) {
    pendingEmpty_ = false;
    return Item{};
  }
  if (atEnd()) return std::nullopt;
  itemLine_ = line_;
  Item item;
  if (data_[pos_] == '"') {
    item.quoted = true;
    std::size_t close = data_.find('"', pos_ + 1);
    std::size_t stop = close == std::string::npos ? data_.size() : close;
    // A quoted item may not run past its line.
    std::size_t eol = data_.find('\n', pos_ + 1);
    if (eol != std::string::npos && eol < stop) stop = eol;
    item.text = data_.substr(pos_ + 1, stop - pos_ - 1);
    if (stop != close && !item.text.empty() && item.text.back() == '\r') item.text.pop_back();
    pos_ = (stop == close) ? stop + 1 : stop;
    // Whatever stands between the closing quote and the separator is ignored.
    while (pos_ < data_.size() && data_[pos_] != ',' && data_[pos_] != '\n') ++pos_;
  } else {
    std::size_t start = pos_;
    while (pos_ < data_.size() && data_[pos_] != ',' && data_[pos_] != '\n') ++pos_;
    std::string_view raw(data_.data() + start, pos_ - start);
    while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t' || raw.back() == '\r')) {
      raw.remove_suffix(1);
    }
    item.text = std::string(raw);
  }
  if (pos_ < data_.size() && data_[pos_] == ',') {
    ++pos_;
    while (pos_ < data_.size() && (data_[pos_] == ' ' || data_[pos_] == '\t')) ++pos_;
    // A comma right before a line end leaves an empty item behind it.
    if (pos_ >= data_.size() || data_[pos_] == '\r' || data_[pos_] == '\n') pendingEmpty_ = true;
  }
  return item;
}

[[noreturn]] void ItemReader::fail(const std::string& what) const {
  throw FileError(name_ + ", line " + std::to_string(itemLine_) + ": " + what);
}

Item ItemReader::nextOrFail() {
  auto item = next();
  if (!item) {
    if (itemLine_ == 0) throw FileError(name_ + ": the file holds no item");
    throw FileError(name_ + ": the file ends after line " + std::to_string(itemLine_) +
                    " where more items were expected");
  }
  return std::move(*item);
}

std::string ItemReader::readText() { return nextOrFail().text; }

double ItemReader::readNumber() {
  Item item = nextOrFail();
  auto v = strictNumber(item.text);
  if (!v) fail("\"" + item.text + "\" is not a number");
  return *v;
}

std::int16_t ItemReader::readTag() {
  Item item = nextOrFail();
  auto v = strictNumber(item.text);
  if (!v) fail("\"" + item.text + "\" is not a number");
  double r = roundHalfEven(*v);
  if (r < -32768.0 || r > 32767.0) fail("tag " + item.text + " does not fit in 16 bits");
  return static_cast<std::int16_t>(r);
}

std::vector<double> ItemReader::readNumbers(std::size_t count) {
  std::vector<double> fields;
  fields.reserve(std::min<std::size_t>(count, 64));
  for (std::size_t i = 0; i < count; ++i) {
    auto item = next();
    if (!item) {
      if (i == 0) nextOrFail();  // the usual message for a file that ends between records
      throw FileError(name_ + ", line " + std::to_string(itemLine_) + ": the record ends with " +
                      "the file after " + std::to_string(i) + " of " + std::to_string(count) +
                      " fields");
    }
    auto v = strictNumber(item->text);
    if (!v) fail("\"" + item->text + "\" is not a number");
    fields.push_back(*v);
  }
  return fields;
}

Field Field::number(double v) { return Field{numberText(v), false}; }

std::string recordLine(const std::vector<Field>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) line += ',';
    if (fields[i].quoted) {
      line += '"';
      line += fields[i].value;
      line += '"';
    } else {
      line += fields[i].value;
    }
  }
  line += "\r\n";
  return line;
}

namespace {

// What an appended line needs first so that it starts a line of its own: nothing in an empty
// file or after a line end, LF after a lone CR, CR LF after any other last character (a file
// edited by hand may have lost its last line end).
std::string lineStart(int fd, off_t size) {
  char last = '\n';
  if (size > 0 && ::pread(fd, &last, 1, size - 1) != 1) last = '\n';
  if (last == '\n') return {};
  return last == '\r' ? "\n" : "\r\n";
}

// Writes all of `bytes`; on failure errno tells why.
bool writeFully(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string failure(const std::string& doing, const std::filesystem::path& path, int err) {
  return doing + " " + shownName(path) + ": " + std::strerror(err);
}

}  // namespace

Outcome appendRecord(const std::filesystem::path& path, const std::vector<Field>& fields) {
  std::string why;
  struct stat st{};
  const bool existed = ::stat(path.c_str(), &st) == 0;
  // Read and write, to see the last character; a file that may be written but not read is
  // appended to as it stands.
  // Never through a symlink: the record goes into the file of that name or nowhere.
  constexpr int kAppend = O_CREAT | O_APPEND | O_NOFOLLOW;
  FileHandle file = openRegularFile(path, O_RDWR | kAppend, why);
  const bool readable = static_cast<bool>(file);
  if (!file) file = openRegularFile(path, O_WRONLY | kAppend, why);
  if (!file) return Outcome::failedUnchanged("cannot open " + shownName(path) + ": " + why);
  const off_t before = ::lseek(file.fd(), 0, SEEK_END);
  if (before < 0) return Outcome::failedUnchanged(failure("cannot append to", path, errno));
  // The whole line in one write; only a short write needs another.
  std::string bytes = readable ? lineStart(file.fd(), before) : std::string();
  bytes += recordLine(fields);
  if (!writeFully(file.fd(), bytes)) {
    // A line cut short would end every reader of the file there: cut the file back.
    // A file this append made goes again.
    const int err = errno;
    if (::ftruncate(file.fd(), before) == 0) {
      struct stat now{};
      if (!existed && ::lstat(path.c_str(), &now) == 0 && S_ISREG(now.st_mode)) {
        ::unlink(path.c_str());
      }
      return Outcome::failedUnchanged(failure("cannot write", path, err));
    }
    return Outcome::failed(failure("cannot write", path, err) +
                           "; part of the record stays at the end of the file");
  }
  if (::close(file.release()) != 0) return Outcome::failed(failure("cannot write", path, errno));
  return Outcome::done();
}

Outcome writeRecords(const std::filesystem::path& path,
                     const std::vector<std::vector<Field>>& records) {
  std::string bytes;
  for (const auto& r : records) bytes += recordLine(r);
  std::string why;
  FileHandle file = openRegularFile(path, O_WRONLY | O_CREAT | O_TRUNC, why);
  if (!file) {
    return Outcome::failedUnchanged("cannot open " + shownName(path) + " for writing: " + why);
  }
  if (!writeFully(file.fd(), bytes)) return Outcome::failed(failure("cannot write", path, errno));
  if (::close(file.release()) != 0) return Outcome::failed(failure("cannot write", path, errno));
  return Outcome::done();
}

}  // namespace gp
