/*
 * Compiles the pages into the program as one string and parses them when builtInPages is first
 * called.
 */
#include "screen/BuiltInPages.h"

namespace starwrest {

namespace {

constexpr char kPages[] =
#include "EmbeddedPages.inc"
    ;

}  // namespace

// The view leaves out the terminating zero.
std::string_view builtInPagesText() { return {kPages, sizeof kPages - 1}; }

const ScriptStore& builtInPages() {
  static const ScriptStore pages = ScriptStore::parse(builtInPagesText());
  return pages;
}

}  // namespace starwrest
