#include "monitor/config/MesclarIni.h"

#include <optional>
#include <vector>

#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::monitor {

namespace {

constexpr std::string_view kBOM = "\xEF\xBB\xBF";

struct TLinha {
  std::string Texto;
  std::string Fim;  // "\r\n", "\n", "\r" or "" for a last line without one
  bool Removida = false;
  std::vector<std::string> Depois;  // keys added after this line
};

struct TSecao {
  std::string Nome;
  size_t Cabecalho = 0;
  size_t Fim = 0;  // one past its last line
};

std::vector<TLinha> Linhas(std::string_view texto) {
  std::vector<TLinha> r;
  size_t i = 0;
  while (i < texto.size()) {
    size_t f = texto.find_first_of("\r\n", i);
    if (f == std::string_view::npos) {
      r.push_back({std::string(texto.substr(i)), "", false, {}});
      break;
    }
    size_t n = texto[f] == '\r' && f + 1 < texto.size() && texto[f + 1] == '\n' ? 2 : 1;
    r.push_back({std::string(texto.substr(i, f - i)), std::string(texto.substr(f, n)), false, {}});
    i = f + n;
  }
  return r;
}

bool EhCabecalho(const std::string& aparado) {
  return aparado.size() > 1 && aparado.front() == '[' && aparado.back() == ']';
}

// The key name of a line that holds one.
std::optional<std::string> NomeDaChave(const std::string& texto) {
  const std::string aparado = vero::rtl::Trim(texto);
  if (aparado.empty() || aparado[0] == ';' || EhCabecalho(aparado)) return std::nullopt;
  const size_t igual = aparado.find('=');
  if (igual == std::string::npos) return std::nullopt;
  return vero::rtl::Trim(std::string_view(aparado).substr(0, igual));
}

std::string ValorLido(const std::string& texto) {
  const std::string aparado = vero::rtl::Trim(texto);
  std::string v = vero::rtl::Trim(std::string_view(aparado).substr(aparado.find('=') + 1));
  if (v.size() > 1 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) v = v.substr(1, v.size() - 2);
  return v;
}

// The line with a new value after its own "name=" and the blanks after it.
std::string ComNovoValor(const std::string& texto, const std::string& valor) {
  size_t p = texto.find('=') + 1;
  while (p < texto.size() && (texto[p] == ' ' || texto[p] == '\t')) ++p;
  return texto.substr(0, p) + valor;
}

}  // namespace

std::string MesclarIni(std::string_view original, const vero::rtl::TCustomIniFile& gravado,
                       std::span<const TChaveIni> removidas) {
  const bool bom = original.starts_with(kBOM);
  if (bom) original.remove_prefix(kBOM.size());
  std::vector<TLinha> linhas = Linhas(original);

  std::string quebra = "\r\n";
  for (const TLinha& l : linhas) {
    if (!l.Fim.empty()) {
      quebra = l.Fim;
      break;
    }
  }

  // Only the first section of a name counts, as for the reader.
  std::vector<TSecao> secoes;
  std::optional<size_t> aberta;
  for (size_t i = 0; i < linhas.size(); ++i) {
    if (!EhCabecalho(vero::rtl::Trim(linhas[i].Texto))) continue;
    if (aberta) secoes[*aberta].Fim = i;
    aberta.reset();
    const std::string aparado = vero::rtl::Trim(linhas[i].Texto);
    const std::string nome = aparado.substr(1, aparado.size() - 2);
    bool repetida = false;
    for (const TSecao& s : secoes) repetida = repetida || vero::rtl::SameText(s.Nome, nome);
    if (repetida) continue;
    secoes.push_back({nome, i, linhas.size()});
    aberta = secoes.size() - 1;
  }

  auto secao = [&](std::string_view nome) -> TSecao* {
    for (TSecao& s : secoes)
      if (vero::rtl::SameText(s.Nome, nome)) return &s;
    return nullptr;
  };
  auto chave = [&](const TSecao& s, std::string_view nome) -> std::optional<size_t> {
    for (size_t i = s.Cabecalho + 1; i < s.Fim; ++i) {
      if (linhas[i].Removida) continue;
      const auto n = NomeDaChave(linhas[i].Texto);
      if (n && vero::rtl::SameText(*n, nome)) return i;
    }
    return std::nullopt;
  };

  for (const TChaveIni& r : removidas) {
    if (TSecao* s = secao(r.first)) {
      while (auto i = chave(*s, r.second)) linhas[*i].Removida = true;
    }
  }

  std::string novasSecoes;
  vero::rtl::TStringList nomes;
  gravado.ReadSections(nomes);
  for (int n = 0; n < nomes.Count(); ++n) {
    const std::string nomeSecao = nomes[n];
    vero::rtl::TStringList chaves;
    gravado.ReadSection(nomeSecao, chaves);
    TSecao* s = secao(nomeSecao);
    if (s == nullptr) {
      if (!novasSecoes.empty()) novasSecoes += quebra;
      novasSecoes += "[" + nomeSecao + "]" + quebra;
      for (int k = 0; k < chaves.Count(); ++k)
        novasSecoes += chaves[k] + "=" + gravado.ReadString(nomeSecao, chaves[k], "") + quebra;
      continue;
    }
    size_t ultima = s->Cabecalho;
    for (size_t i = s->Cabecalho + 1; i < s->Fim; ++i) {
      if (!linhas[i].Removida && !vero::rtl::Trim(linhas[i].Texto).empty()) ultima = i;
    }
    for (int k = 0; k < chaves.Count(); ++k) {
      const std::string valor = gravado.ReadString(nomeSecao, chaves[k], "");
      if (auto i = chave(*s, chaves[k])) {
        if (ValorLido(linhas[*i].Texto) != valor) linhas[*i].Texto = ComNovoValor(linhas[*i].Texto, valor);
      } else {
        linhas[ultima].Depois.push_back(chaves[k] + "=" + valor);
      }
    }
  }

  std::string r = bom ? std::string(kBOM) : std::string();
  for (TLinha& l : linhas) {
    if (!l.Removida) {
      r += l.Texto;
      r += l.Depois.empty() && l.Fim.empty() ? std::string() : (l.Fim.empty() ? quebra : l.Fim);
    }
    for (const std::string& nova : l.Depois) r += nova + quebra;
  }
  if (!novasSecoes.empty()) {
    // A blank line between the last section there and the first new one.
    if (!r.empty() && !(r.ends_with(quebra + quebra) || r == quebra || r == std::string(kBOM))) {
      if (!r.ends_with(quebra)) r += quebra;
      r += quebra;
    }
    r += novasSecoes;
  }
  return r;
}

}  // namespace vero::monitor
