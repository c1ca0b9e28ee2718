// Comma and line separated item files: the reader used by every data-file reader and the
// record writer used for design, view and temporary files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/outcome.h"

namespace gp {

// A file that cannot be read as its reader expects: missing, ended early, a field that is
// no number. The message names the file and what was wrong.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Item {
  std::string text;
  bool quoted = false;
};

// Reads a file as a stream of items. Items are separated by commas and line ends (CR LF or
// LF); a quoted item is the text between its quotes, commas included; an unquoted item is
// trimmed. Empty lines hold no item.
class ItemReader {
 public:
  ItemReader() = default;
  // Opens `path`; throws FileError when it cannot be read. Messages name the file as
  // `shownName` does.
  explicit ItemReader(const std::filesystem::path& path);
  // Reads from text held in memory; `name`, the file's name or path, names it in messages as
  // `shownName` does.
  static ItemReader fromText(std::string text, std::string name);

  bool isOpen() const { return open_; }
  void close();

  // True when no item is left.
  bool atEnd();
  // The next item, nullopt at the end of the file.
  std::optional<Item> next();

  // Typed reads; each throws FileError at the end of the file or on a bad field.
  std::string readText();
  double readNumber();          // the item must spell a number, quoted or not
  std::int16_t readTag();       // a whole number that fits in 16 bits, signed
  // A record of `count` numbers read whole; a record cut short by the end of the file is a
  // FileError that says how many fields it had.
  std::vector<double> readNumbers(std::size_t count);

  const std::string& name() const { return name_; }
  // The line (from 1) of the item read last; 0 before the first.
  std::size_t lineNumber() const { return itemLine_; }

  // Throws FileError "<name>, line <n>: <what>" for the item read last.
  [[noreturn]] void fail(const std::string& what) const;

 private:
  void skipBlankSpace();
  Item nextOrFail();
  std::string data_;
  std::string name_;
  std::size_t pos_ = 0;
  std::size_t line_ = 1;      // line of pos_
  std::size_t itemLine_ = 0;  // line of the item read last
  bool open_ = false;
  bool pendingEmpty_ = false;
};

// One field of a written record: a string (written in double quotes) or a number.
struct Field {
  static Field text(std::string s) { return Field{std::move(s), true}; }
  static Field number(double v);
  std::string value;
  bool quoted = false;
};

// The record as one line: fields joined by commas, strings in quotes, CR LF at the end.
std::string recordLine(const std::vector<Field>& fields);

// Appends one record to `path` in a single write (the file is created when absent), on a
// line of its own: after a last line that lacks its line end, the line end comes first.
// Nothing already in the file changes. A symlink, or anything but a regular file, is refused.
Outcome appendRecord(const std::filesystem::path& path, const std::vector<Field>& fields);

// Writes `path` anew with the given records (used for files the program owns whole).
Outcome writeRecords(const std::filesystem::path& path,
                     const std::vector<std::vector<Field>>& records);

}  // namespace gp
