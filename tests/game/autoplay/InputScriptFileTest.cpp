/*
 * Feeds small scripts to parseInputScript as strings and checks what comes back: one accepted
 * script with its lines sorted by time, and a table of refused ones whose error must name the line
 * and the cause. The last case does the same for loadInputScript with a path that cannot be
 * opened.
 */
#include <gtest/gtest.h>

#include "autoplay/InputScriptFile.h"

namespace autoplay::test {
namespace {

TEST(InputScriptFileTest, ReadsEveryActionInTimeOrderAndSkipsCommentsAndBlankLines) {
  std::vector<ScriptLine> lines;
  std::string error;
  ASSERT_TRUE(parseInputScript("# a comment\n\n2.5 tap Level 1\n0.5 tap Campaign\n1 hold Fire1\n"
                               "1 release Fire1\n3 key Escape\r\n4 await Next\n4 absent Claim\n",
                               lines, error))
      << error;
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[5].kind, ScriptLine::Kind::Await);
  EXPECT_EQ(lines[6].kind, ScriptLine::Kind::Absent);
  EXPECT_EQ(lines[6].argument, "Claim");
  EXPECT_EQ(lines[0].argument, "Campaign");
  EXPECT_EQ(lines[0].line, 4);
  EXPECT_EQ(lines[1].kind, ScriptLine::Kind::Hold);
  EXPECT_EQ(lines[2].kind, ScriptLine::Kind::Release);  // same time: file order
  EXPECT_EQ(lines[3].argument, "Level 1");                // names may hold spaces
  EXPECT_FLOAT_EQ(lines[3].at, 2.5f);
  EXPECT_EQ(lines[4].kind, ScriptLine::Kind::Key);
  // The script ends this line with \r\n, so a carriage return left in the argument would fail
  // here.
  EXPECT_EQ(lines[4].argument, "Escape");
}

TEST(InputScriptFileTest, ABadLineIsRefusedWithItsNumber) {
  struct Case {
    const char* text;
    const char* says;
  } cases[] = {{"1 tap Play\nsoon tap Play\n", "line 2: the time \"soon\""},
               {"-1 tap Play\n", "line 1: the time \"-1\""},
               {"1.5s tap Play\n", "line 1: the time"},
               {"\n\n1 press Play\n", "line 3: \"press\" is not an action"},
               {"1 tap\n", "line 1: the tap names nothing"},
               {"1 await\n", "line 1: the await names nothing"},
               {"1 hold Shoot\n", "line 1: \"Shoot\" is not a control"},
               {"1 key Escpe\n", "line 1: \"Escpe\" is not a key name"}};
  for (const Case& c : cases) {
    std::vector<ScriptLine> lines;
    std::string error;
    EXPECT_FALSE(parseInputScript(c.text, lines, error)) << c.text;
    // Only part of the message is compared, so the wording after it may change but the line number
    // and the quoted word may not.
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  std::vector<ScriptLine> lines;
  std::string error;
  EXPECT_FALSE(loadInputScript("/no/such/script.txt", lines, error));
  EXPECT_NE(error.find("/no/such/script.txt"), std::string::npos);
}

}  // namespace
}  // namespace autoplay::test
