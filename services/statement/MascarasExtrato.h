#pragma once
// What the statement clients' log never shows in clear: bearer and Basic
// values, the developer key of a URL, a client_secret parameter, an
// access_token member, and any of the client's own secrets wherever they
// appear.

#include <string>
#include <vector>

namespace vero::services::statement {

inline constexpr const char* cMascaraExtrato = "****";

std::string MascararLinhaExtrato(const std::string& ALinha, const std::vector<std::string>& ASegredos = {});

}  // namespace vero::services::statement
