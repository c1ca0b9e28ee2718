#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/itemstream.h"
#include "testutil.h"

namespace {

std::vector<gp::Item> allItems(const std::string& text) {
  auto r = gp::ItemReader::fromText(text, "t.txt");
  std::vector<gp::Item> items;
  while (auto item = r.next()) items.push_back(*item);
  return items;
}

std::string joined(const std::vector<gp::Item>& items) {
  std::string s;
  for (const auto& i : items) s += (i.quoted ? "q[" : "[") + i.text + "]";
  return s;
}

// The FileError message of `f`, or "" when it throws none.
template <typename F>
std::string errorOf(F f) {
  try {
    f();
  } catch (const gp::FileError& e) {
    return e.what();
  }
  return "";
}

TEST(ItemReader, SplitsItemsAsTheDataFilesNeedThem) {
  struct Case {
    const char* text;
    const char* items;
  };
  const Case cases[] = {
      {"1,2\n3\n", "[1][2][3]"},
      {"1,2\r\n3\r\n", "[1][2][3]"},                       // CR LF and LF alike
      {"1,2\r\n3", "[1][2][3]"},                           // no line end after the last
      {"\"a, b\",c", "q[a, b][c]"},                        // quoted commas
      {"  x y  ,\tz\t\r\n", "[x y][z]"},                   // unquoted items trimmed
      {"\" pad \",1", "q[ pad ][1]"},                      // quoted text kept as it is
      {"\"abc\"junk,5", "q[abc][5]"},                      // after the closing quote: ignored
      {"\"open\r\n5", "q[open][5]"},                       // an open quote ends with its line
      {"1,,2", "[1][][2]"},                                // empty item between commas
      {"1,\r\n2", "[1][][2]"},                             // a comma before a line end
      {"1\r\n\r\n\n2", "[1][2]"},                          // empty lines hold no item
      {"\"\",3", "q[][3]"},                                // an empty quoted item
      {"", ""},
      {"\r\n \r\n", ""},
      {"STANDARD:\r\n1,0,0,0\r\n9999,0,0,0", "[STANDARD:][1][0][0][0][9999][0][0][0]"},
  };
  for (const auto& c : cases) EXPECT_EQ(joined(allItems(c.text)), c.items) << c.text;
}

TEST(ItemReader, TypedReadsTakeQuotedAndBareNumbers) {
  auto r = gp::ItemReader::fromText("\"8\",8, -2.5 ,\"1850.\",name,\"-7\"\r\n", "v.txt");
  EXPECT_EQ(r.readNumber(), 8);
  EXPECT_EQ(r.readNumber(), 8);
  EXPECT_EQ(r.readNumber(), -2.5);
  EXPECT_EQ(r.readNumber(), 1850);
  EXPECT_EQ(r.readText(), "name");
  EXPECT_EQ(r.readTag(), -7);
  EXPECT_TRUE(r.atEnd());
}

// What the program writes for the largest double goes through a file and back; a number
// beyond it is a file error.
TEST(ItemReader, TheLargestDoubleSurvivesAWrittenFile) {
  using gp::Field;
  const double largest = std::numeric_limits<double>::max();
  gptest::WorkDir dir;
  ASSERT_TRUE(gp::writeRecords(dir.path("nonuser/temp.txt"),
                               {{Field::number(largest), Field::number(-largest),
                                 Field::number(7)}}).ok());
  EXPECT_EQ(dir.read("nonuser/temp.txt"), "1.79769313486232E+308,-1.79769313486232E+308,7\r\n");
  gp::ItemReader r(dir.path("nonuser/temp.txt"));
  EXPECT_EQ(r.readNumbers(3), (std::vector<double>{largest, -largest, 7}));

  auto beyond = gp::ItemReader::fromText("\"1e400\"", "b.txt");
  EXPECT_NE(errorOf([&] { beyond.readNumber(); }).find("\"1e400\" is not a number"),
            std::string::npos);
}

TEST(ItemReader, TagsAreWholeSixteenBitNumbers) {
  auto r = gp::ItemReader::fromText("9999,-32768,32767,2.5,3.5", "t.txt");
  EXPECT_EQ(r.readTag(), 9999);
  EXPECT_EQ(r.readTag(), -32768);
  EXPECT_EQ(r.readTag(), 32767);
  EXPECT_EQ(r.readTag(), 2);
  EXPECT_EQ(r.readTag(), 4);
}

TEST(ItemReader, ErrorsNameTheFileAndTheLine) {
  struct Case {
    const char* text;
    int reads;                // typed reads that succeed first
    const char* read;         // "number", "tag" or "text" for the read that fails
    std::vector<std::string> parts;  // each in the message
  };
  const Case cases[] = {
      {"1\r\n2\r\nx\r\n", 2, "number", {"e.txt, line 3", "\"x\" is not a number"}},
      {"1\n2\n\"\"\n", 2, "number", {"e.txt, line 3", "\"\" is not a number"}},
      {"1,2,3\r\n", 3, "number", {"e.txt", "ends after line 1"}},
      {"1,2,3\r\n\r\n", 3, "text", {"e.txt", "ends after line 1"}},
      {"", 0, "text", {"e.txt", "no item"}},
      {"5\n40000\n", 1, "tag", {"e.txt, line 2", "16 bits"}},
      {"5\n-32769\n", 1, "tag", {"e.txt, line 2", "16 bits"}},
      {"5\nabc\n", 1, "tag", {"e.txt, line 2", "\"abc\" is not a number"}},
  };
  for (const auto& c : cases) {
    auto r = gp::ItemReader::fromText(c.text, "e.txt");
    for (int i = 0; i < c.reads; ++i) r.readNumber();
    std::string read = c.read;
    std::string msg = errorOf([&] {
      if (read == "number") r.readNumber();
      else if (read == "tag") r.readTag();
      else r.readText();
    });
    ASSERT_FALSE(msg.empty()) << c.text;
    for (const auto& part : c.parts) EXPECT_NE(msg.find(part), std::string::npos) << msg;
  }
}

TEST(ItemReader, RecordsAreReadWholeAndAShortLastOneIsAnError) {
  auto r = gp::ItemReader::fromText("1,2,3,4\r\n9999,0,0\r\n", "s.txt");
  EXPECT_EQ(r.readNumbers(4), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(r.lineNumber(), 1u);
  std::string msg = errorOf([&] { r.readNumbers(4); });
  EXPECT_NE(msg.find("s.txt, line 2"), std::string::npos) << msg;
  EXPECT_NE(msg.find("3 of 4"), std::string::npos) << msg;

  // A record across lines is still one record; a bad field is named.
  auto r2 = gp::ItemReader::fromText("1,2\r\n3,4\r\n5,x,7,8\r\n", "s.txt");
  EXPECT_EQ(r2.readNumbers(4), (std::vector<double>{1, 2, 3, 4}));
  msg = errorOf([&] { r2.readNumbers(4); });
  EXPECT_NE(msg.find("line 3"), std::string::npos) << msg;
  EXPECT_NE(msg.find("\"x\""), std::string::npos) << msg;
}

TEST(ItemReader, ReadsFilesAndRefusesMissingOnes) {
  gptest::WorkDir dir;
  dir.write("datah/a.txt", "KEY:\r\n\"st-post.txt\",12.5\r\n");
  gp::ItemReader r(dir.path("datah/a.txt"));
  EXPECT_EQ(r.readText(), "KEY:");
  EXPECT_EQ(r.readText(), "st-post.txt");
  EXPECT_EQ(r.lineNumber(), 2u);
  EXPECT_EQ(r.readNumber(), 12.5);
  EXPECT_TRUE(r.atEnd());
  EXPECT_FALSE(r.next().has_value());

  // Named by folder and name, never by where the working folder lies.
  std::filesystem::create_directory(dir.path("datah/sub"));
  for (const char* name : {"datah/missing.txt", "datah/sub"}) {
    std::string msg = errorOf([&] { gp::ItemReader bad(dir.path(name)); });
    EXPECT_EQ(msg.rfind(std::string("cannot open ") + name + ": ", 0), 0u) << msg;
    EXPECT_EQ(msg.find(dir.root().string()), std::string::npos) << msg;
  }
}

TEST(RecordWriter, WritesQuotedStringsNumbersAndCrLf) {
  using gp::Field;
  EXPECT_EQ(gp::recordLine({Field::text("girder"), Field::number(3), Field::number(-270),
                            Field::number(0.056), Field::number(64)}),
            "\"girder\",3,-270,0.056,64\r\n");
  EXPECT_EQ(gp::recordLine({Field::text("1850."), Field::text("")}), "\"1850.\",\"\"\r\n");
  EXPECT_EQ(gp::recordLine({}), "\r\n");
}

TEST(RecordWriter, AppendsWholeLinesAndKeepsWhatIsThere) {
  using gp::Field;
  gptest::WorkDir dir;
  auto file = dir.path("designs/girders1.txt");
  EXPECT_TRUE(gp::appendRecord(file, {Field::text("girder"), Field::number(1)}).ok());
  dir.write("designs/panels1.txt", "typed by hand");  // no line end
  EXPECT_TRUE(gp::appendRecord(dir.path("designs/panels1.txt"), {Field::number(5)}).ok());
  EXPECT_TRUE(gp::appendRecord(file, {Field::text("girder"), Field::number(2.5)}).ok());
  EXPECT_EQ(dir.read("designs/girders1.txt"), "\"girder\",1\r\n\"girder\",2.5\r\n");
  EXPECT_EQ(dir.read("designs/panels1.txt"), "typed by hand\r\n5\r\n");

  // What was written reads back field for field.
  gp::ItemReader r(file);
  EXPECT_EQ(r.readText(), "girder");
  EXPECT_EQ(r.readNumber(), 1);
  EXPECT_EQ(r.readText(), "girder");
  EXPECT_EQ(r.readNumber(), 2.5);
  EXPECT_TRUE(r.atEnd());

  auto err = gp::appendRecord(dir.path("nofolder/x.txt"), {Field::number(1)});
  ASSERT_FALSE(err.ok());
  EXPECT_NE(err.why().find("nofolder"), std::string::npos) << err.why();
}

// An append never goes through a symlink, whether it leads to a file or to nothing yet: the
// refusal says so and nothing is written or made where it leads.
TEST(RecordWriter, AppendRefusesSymlinks) {
  using gp::Field;
  gptest::WorkDir dir;
  dir.write("elsewhere.txt", "kept\r\n");
  std::filesystem::create_symlink(dir.path("elsewhere.txt"), dir.path("designs/girders1.txt"));
  std::filesystem::create_symlink(dir.path("absent.txt"), dir.path("designs/girders2.txt"));
  for (const char* name : {"designs/girders1.txt", "designs/girders2.txt"}) {
    SCOPED_TRACE(name);
    gp::Outcome appended = gp::appendRecord(dir.path(name), {Field::number(1)});
    ASSERT_FALSE(appended.ok());
    EXPECT_TRUE(appended.leftUnchanged());
    EXPECT_NE(appended.why().find("a symlink, not a regular file"), std::string::npos)
        << appended.why();
  }
  EXPECT_EQ(dir.read("elsewhere.txt"), "kept\r\n");
  EXPECT_FALSE(dir.exists("absent.txt"));
}

TEST(RecordWriter, WriteRecordsReplacesTheFile) {
  using gp::Field;
  gptest::WorkDir dir;
  dir.write("nonuser/temp.txt", "old,old,old\r\nold\r\n");
  EXPECT_TRUE(gp::writeRecords(dir.path("nonuser/temp.txt"),
                                {{Field::text("a"), Field::number(1)}, {Field::number(2)}}).ok());
  EXPECT_EQ(dir.read("nonuser/temp.txt"), "\"a\",1\r\n2\r\n");
  EXPECT_TRUE(gp::writeRecords(dir.path("nonuser/temp.txt"), {}).ok());
  EXPECT_EQ(dir.read("nonuser/temp.txt"), "");
}

}  // namespace
