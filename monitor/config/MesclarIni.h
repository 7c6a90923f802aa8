#pragma once
// Saving the monitor's keys into an INI a person may have edited: only the
// lines of the keys whose values changed are rewritten; every other
// section, key, comment, blank line, line ending and the order stay as
// they were.

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace vero::rtl {
class TCustomIniFile;
}

namespace vero::monitor {

// A key by section and name.
using TChaveIni = std::pair<std::string_view, std::string_view>;

// The text of `original` with every key of `gravado` set to its value: a
// key already there (the first of its name in the first section of its
// name, as a reader finds it) keeps its line when its value is the same,
// otherwise gets the new value after its own "name=" part; a missing key
// goes after the last non-blank line of its section; a missing section is
// added at the end. The keys of `removidas` lose their lines.
std::string MesclarIni(std::string_view original, const vero::rtl::TCustomIniFile& gravado,
                       std::span<const TChaveIni> removidas = {});

}  // namespace vero::monitor
