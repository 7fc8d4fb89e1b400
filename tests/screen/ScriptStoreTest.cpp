/*
 * Tests how script text is parsed into one flat sequence of texts and numbers, with labels kept
 * aside as named positions. The reading test moves between labels and reads on from there. The
 * last group checks that a malformed script, an unknown label or a read beyond the end stops the
 * program with a message.
 */
#include "screen/ScriptStore.h"

#include <gtest/gtest.h>

#include "platform/Cp437.h"

namespace starwrest {
namespace {

using Items = std::vector<ScriptItem>;

TEST(ScriptStore, ReadsTextsNumbersAndLabelsIntoOneSequence) {
  const ScriptStore store = ScriptStore::parse(
      "first:\n"
      "  \"fade\", 14, 1 ,\"a, b \"\n"
      "\n"
      "\"\",-3\r\n"
      "second:\n"
      "\"┌─┐\",\"END OF SCREEN\"");
  // Blanks around commas, empty lines and a carriage return disappear, while commas and blanks
  // inside quotes stay. An empty text is an item of its own.
  const Items expected = {std::string("fade"), 14, 1, std::string("a, b "), std::string(""), -3,
                          utf8ToCp437("┌─┐"), std::string("END OF SCREEN")};
  EXPECT_EQ(store.items(), expected);
  ASSERT_EQ(store.restorePoints().size(), 2u);
  EXPECT_EQ(store.restorePoints()[0].name, "first");
  EXPECT_EQ(store.restorePoints()[0].position, 0u);
  EXPECT_EQ(store.restorePoints()[1].name, "second");
  // Six items come before the second label, from "fade" to -3, so it points at index 6.
  EXPECT_EQ(store.restorePoints()[1].position, 6u);
  EXPECT_EQ(std::get<std::string>(store.items()[6]),
            (std::string{cp437::kSingleTopLeft, cp437::kSingleHorizontal, cp437::kSingleTopRight}));
}

TEST(ScriptStore, ReadsOnFromTheRestoredPoint) {
  ScriptStore store = ScriptStore::parse("a:\n\"x\", 1\nb:\n\"y\"\n");
  store.restore("b");
  EXPECT_EQ(store.read(), ScriptItem(std::string("y")));
  store.restore("a");
  EXPECT_EQ(store.read(), ScriptItem(std::string("x")));
  EXPECT_EQ(store.read(), ScriptItem(1));
  // Labels are not items and do not stop a read, so reading runs from a's items straight into b's.
  EXPECT_EQ(store.read(), ScriptItem(std::string("y")));
}

TEST(ScriptStoreDeathTest, FaultsInTheScriptsStopTheProgram) {
  ScriptStore store = ScriptStore::parse("a:\n\"x\"\n");
  store.restore("a");
  // Uses up the only item, so that the next read is the one beyond the end.
  store.read();
  // A death test runs its statement in a separate process, so the store here is unchanged for the
  // checks that follow.
  EXPECT_DEATH_IF_SUPPORTED(store.read(), "read past the last item");
  EXPECT_DEATH_IF_SUPPORTED(store.restore("nowhere"), "no restore point named nowhere");
  EXPECT_DEATH_IF_SUPPORTED(ScriptStore::parse("\"open"), "line 1: a text without its closing quote");
  EXPECT_DEATH_IF_SUPPORTED(ScriptStore::parse("\"a\"\n\"b\" \"c\""), "line 2: a comma expected");
  EXPECT_DEATH_IF_SUPPORTED(ScriptStore::parse("\"a\",,\"b\""), "neither a quoted text nor a whole number");
  EXPECT_DEATH_IF_SUPPORTED(ScriptStore::parse("fade, 1"), "neither a quoted text nor a whole number");
}

}  // namespace
}  // namespace starwrest
