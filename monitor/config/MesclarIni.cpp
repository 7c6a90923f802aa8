#include "monitor/config/MesclarIni.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/runtime/Aparado.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/NomeSemCaixa.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::monitor {

namespace {

constexpr std::string_view kBOM = "\xEF\xBB\xBF";

using vero::rtl::Aparado;

struct TLinha {
  std::string_view Texto;  // the original's, or a rewritten line's
  std::string_view Fim;    // "\r\n", "\n", "\r" or "" for a last line without one
  bool Vazia = false;
  bool Removida = false;
  std::vector<std::string> Depois;  // keys added after this line
};

template <class T>
using TPorNome = vero::rtl::TMapaSemCaixa<T>;

struct TSecao {
  std::string_view Nome;
  size_t Cabecalho = 0;
  size_t Fim = 0;  // one past its last line
  // The lines of each key name, in order: a look-up per written key walked
  // the section and trimmed every line again.
  TPorNome<std::vector<size_t>> Chaves;
};

std::vector<TLinha> Linhas(std::string_view texto) {
  std::vector<TLinha> r;
  r.reserve(static_cast<size_t>(std::count(texto.begin(), texto.end(), '\n')) + 1);
  size_t i = 0;
  while (i < texto.size()) {
    size_t f = texto.find_first_of("\r\n", i);
    if (f == std::string_view::npos) {
      r.push_back({texto.substr(i), {}, false, false, {}});
      break;
    }
    size_t n = texto[f] == '\r' && f + 1 < texto.size() && texto[f + 1] == '\n' ? 2 : 1;
    r.push_back({texto.substr(i, f - i), texto.substr(f, n), false, false, {}});
    i = f + n;
  }
  for (TLinha& l : r) l.Vazia = Aparado(l.Texto).empty();
  return r;
}

bool EhCabecalho(std::string_view aparado) {
  return aparado.size() > 1 && aparado.front() == '[' && aparado.back() == ']';
}

// The key name of a line that holds one.
std::optional<std::string_view> NomeDaChave(std::string_view texto) {
  const std::string_view aparado = Aparado(texto);
  if (aparado.empty() || aparado[0] == ';' || EhCabecalho(aparado)) return std::nullopt;
  const size_t igual = aparado.find('=');
  if (igual == std::string_view::npos) return std::nullopt;
  return Aparado(aparado.substr(0, igual));
}

std::string_view ValorLido(std::string_view texto) {
  const std::string_view aparado = Aparado(texto);
  std::string_view v = Aparado(aparado.substr(aparado.find('=') + 1));
  if (v.size() > 1 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) v = v.substr(1, v.size() - 2);
  return v;
}

// The line with a new value after its own "name=" and the blanks after it.
std::string ComNovoValor(std::string_view texto, std::string_view valor) {
  size_t p = texto.find('=') + 1;
  while (p < texto.size() && (texto[p] == ' ' || texto[p] == '\t')) ++p;
  std::string r(texto.substr(0, p));
  r += valor;
  return r;
}

}  // namespace

std::string MesclarIni(std::string_view original, const vero::rtl::TCustomIniFile& gravado,
                       std::span<const TChaveIni> removidas) {
  const bool bom = original.starts_with(kBOM);
  if (bom) original.remove_prefix(kBOM.size());
  std::vector<TLinha> linhas = Linhas(original);
  // The rewritten lines' texts; a deque keeps them where they are.
  std::deque<std::string> trocadas;

  std::string_view quebra = "\r\n";
  for (const TLinha& l : linhas) {
    if (!l.Fim.empty()) {
      quebra = l.Fim;
      break;
    }
  }

  // Only the first section of a name counts, as for the reader.
  std::vector<TSecao> secoes;
  TPorNome<size_t> porNome;
  // The section the lines belong to; none before the first header and
  // after a repeated one.
  constexpr size_t kNenhuma = static_cast<size_t>(-1);
  size_t aberta = kNenhuma;
  for (size_t i = 0; i < linhas.size(); ++i) {
    const std::string_view aparado = Aparado(linhas[i].Texto);
    if (!EhCabecalho(aparado)) {
      if (aberta == kNenhuma) continue;
      if (const auto nome = NomeDaChave(linhas[i].Texto)) {
        TSecao& s = secoes[aberta];
        auto it = s.Chaves.find(*nome);
        if (it == s.Chaves.end()) it = s.Chaves.emplace(std::string(*nome), std::vector<size_t>()).first;
        it->second.push_back(i);
      }
      continue;
    }
    if (aberta != kNenhuma) secoes[aberta].Fim = i;
    aberta = kNenhuma;
    const std::string_view nome = aparado.substr(1, aparado.size() - 2);
    if (porNome.find(nome) != porNome.end()) continue;
    porNome.emplace(std::string(nome), secoes.size());
    secoes.push_back({nome, i, linhas.size(), {}});
    aberta = secoes.size() - 1;
  }

  auto secao = [&](std::string_view nome) -> TSecao* {
    auto it = porNome.find(nome);
    return it == porNome.end() ? nullptr : &secoes[it->second];
  };
  auto chave = [&](const TSecao& s, std::string_view nome) -> std::optional<size_t> {
    auto it = s.Chaves.find(nome);
    if (it == s.Chaves.end()) return std::nullopt;
    for (size_t i : it->second)
      if (!linhas[i].Removida) return i;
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
    const std::string& nomeSecao = nomes[n];
    vero::rtl::TStringList chaves;
    gravado.ReadSection(nomeSecao, chaves);
    TSecao* s = secao(nomeSecao);
    if (s == nullptr) {
      if (!novasSecoes.empty()) novasSecoes += quebra;
      novasSecoes += "[";
      novasSecoes += nomeSecao;
      novasSecoes += "]";
      novasSecoes += quebra;
      for (int k = 0; k < chaves.Count(); ++k) {
        novasSecoes += chaves[k];
        novasSecoes += "=";
        novasSecoes += gravado.ReadString(nomeSecao, chaves[k], "");
        novasSecoes += quebra;
      }
      continue;
    }
    size_t ultima = s->Cabecalho;
    for (size_t i = s->Cabecalho + 1; i < s->Fim; ++i) {
      if (!linhas[i].Removida && !linhas[i].Vazia) ultima = i;
    }
    for (int k = 0; k < chaves.Count(); ++k) {
      const std::string valor = gravado.ReadString(nomeSecao, chaves[k], "");
      if (auto i = chave(*s, chaves[k])) {
        if (ValorLido(linhas[*i].Texto) != valor) {
          trocadas.push_back(ComNovoValor(linhas[*i].Texto, valor));
          linhas[*i].Texto = trocadas.back();
        }
      } else {
        linhas[ultima].Depois.push_back(chaves[k] + "=" + valor);
      }
    }
  }

  std::string r;
  r.reserve(original.size() + kBOM.size() + novasSecoes.size() + 256);
  if (bom) r += kBOM;
  for (const TLinha& l : linhas) {
    if (!l.Removida) {
      r += l.Texto;
      if (!l.Depois.empty() || !l.Fim.empty()) r += l.Fim.empty() ? quebra : l.Fim;
    }
    for (const std::string& nova : l.Depois) {
      r += nova;
      r += quebra;
    }
  }
  if (!novasSecoes.empty()) {
    // A blank line between the last section there and the first new one.
    const std::string duas = std::string(quebra) + std::string(quebra);
    if (!r.empty() && !(r.ends_with(duas) || r == quebra || r == kBOM)) {
      if (!r.ends_with(quebra)) r += quebra;
      r += quebra;
    }
    r += novasSecoes;
  }
  return r;
}

}  // namespace vero::monitor
