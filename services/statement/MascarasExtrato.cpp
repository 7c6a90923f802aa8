#include "services/statement/MascarasExtrato.h"

#include <cctype>
#include <string_view>

namespace vero::services::statement {

namespace {

bool IgualSemCaixa(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Replaces, after each (case-blind) occurrence of AMarca, the value up to
// the first character of AFim.
void MascararApos(std::string& ATexto, std::string_view AMarca, std::string_view AFim) {
  size_t pos = 0;
  while (pos + AMarca.size() <= ATexto.size()) {
    if (!IgualSemCaixa(std::string_view(ATexto).substr(pos, AMarca.size()), AMarca)) {
      ++pos;
      continue;
    }
    const size_t inicio = pos + AMarca.size();
    size_t fim = ATexto.find_first_of(AFim, inicio);
    if (fim == std::string::npos) fim = ATexto.size();
    if (fim > inicio) ATexto.replace(inicio, fim - inicio, cMascaraExtrato);
    pos = inicio + 1;
  }
}

}  // namespace

std::string MascararLinhaExtrato(const std::string& ALinha, const std::vector<std::string>& ASegredos) {
  std::string t = ALinha;
  for (const std::string& s : ASegredos) {
    // Very short values would mask ordinary text.
    if (s.size() < 4) continue;
    for (size_t p = t.find(s); p != std::string::npos; p = t.find(s, p + 4)) t.replace(p, s.size(), cMascaraExtrato);
  }
  MascararApos(t, "Bearer ", "\r\n\"',; ");
  MascararApos(t, "Basic ", "\r\n\"',; ");
  MascararApos(t, "gw-dev-app-key=", "&\r\n \")");
  MascararApos(t, "client_secret=", "&\r\n \"");
  MascararApos(t, "\"access_token\":\"", "\"");
  MascararApos(t, "\"access_token\": \"", "\"");
  return t;
}

}  // namespace vero::services::statement
