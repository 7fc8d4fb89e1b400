#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace starwrest {

// The options of a web page's address as the words of a command line:
// "?seed=42&skip-title" gives "--seed=42" and "--skip-title". Names and values
// are percent-decoded ("+" is a blank); a name with an empty value ("load=")
// is the name alone, so that a flag may be written either way; empty parts
// ("&&") are skipped.
std::vector<std::string> queryWords(std::string_view query);

}  // namespace starwrest
