#include "monitor/tests/referencia/gerador/IniDocumentos.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "documents/core/xml/DescricaoCampo.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/ObservadorIni.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::monitor::referencia {

using vero::documents::IObservadorCampos;
using vero::documents::TFormatoCampo;
using vero::documents::TLinhaCampo;
using vero::documents::TTipoIni;

namespace {

std::string Maiusculas(std::string_view s) { return vero::rtl::UpperCase(std::string(s)); }

// The names of a row's keys ("cNF|Codigo").
std::vector<std::string> Nomes(std::string_view chaves) {
  std::vector<std::string> r;
  size_t inicio = 0;
  while (inicio <= chaves.size()) {
    const size_t barra = chaves.find('|', inicio);
    const std::string_view nome = chaves.substr(inicio, barra == std::string_view::npos ? chaves.npos : barra - inicio);
    if (!nome.empty()) r.emplace_back(nome);
    if (barra == std::string_view::npos) break;
    inicio = barra + 1;
  }
  return r;
}

// A row as recorded: its texts copied, since a reader may hand over a row
// it made with a default of its own for that one reading.
struct TLinha : TLinhaCampo {
  explicit TLinha(const TLinhaCampo& l)
      : TLinhaCampo(l), fTag(l.Tag), fChaves(l.Chaves), fPadrao(l.Padrao), fDescricao(l.Descricao) {
    Ligar();
  }
  TLinha(const TLinha& o) : TLinhaCampo(o), fTag(o.fTag), fChaves(o.fChaves), fPadrao(o.fPadrao), fDescricao(o.fDescricao) {
    Ligar();
  }
  TLinha& operator=(const TLinha&) = delete;

 private:
  void Ligar() {
    Tag = fTag;
    Chaves = fChaves;
    Padrao = fPadrao;
    Descricao = fDescricao;
  }
  std::string fTag, fChaves, fPadrao, fDescricao;
};

struct TSecaoLida {
  std::string Nome;
  // Every key asked for, in order, once each (case ignored).
  std::vector<std::string> Chaves;
  // The table rows read in the section, once each by their keys.
  std::vector<TLinha> Linhas;
  bool SoConsultada = true;
};

// What the reader asked for, over every round, and the rows the writer
// wrote.
class TGravador : public vero::rtl::IObservadorIni, public IObservadorCampos {
 public:
  void ChaveLida(std::string_view secao, std::string_view chave) override {
    TSecaoLida& s = Secao(secao);
    s.SoConsultada = false;
    Ultima = {s.Nome, std::string(chave)};
    if (std::none_of(s.Chaves.begin(), s.Chaves.end(),
                     [&](const std::string& c) { return vero::rtl::SameText(c, chave); })) {
      s.Chaves.emplace_back(chave);
      ++Novidades;
    }
  }
  void SecaoConsultada(std::string_view secao) override { Secao(secao); }
  void IniLida(std::string_view secao, const TLinhaCampo& linha) override {
    TSecaoLida& s = Secao(secao);
    s.SoConsultada = false;
    if (std::none_of(s.Linhas.begin(), s.Linhas.end(), [&](const TLinhaCampo& l) { return l.Chaves == linha.Chaves; })) {
      s.Linhas.emplace_back(linha);
      ++Novidades;
    }
  }
  void XmlGerado(const TLinhaCampo& linha) override {
    if (!linha.Tag.empty() && linha.Valor != 0) Xml.emplace(std::pair{linha.Grupo, linha.Valor}, TLinha(linha));
  }

  TSecaoLida& Secao(std::string_view nome) {
    const std::string chave = Maiusculas(nome);
    auto it = fIndice.find(chave);
    if (it != fIndice.end()) return Secoes[it->second];
    fIndice.emplace(chave, Secoes.size());
    Secoes.push_back(TSecaoLida{std::string(nome), {}, {}, true});
    ++Novidades;
    return Secoes.back();
  }
  const TSecaoLida* Achar(std::string_view nome) const {
    auto it = fIndice.find(Maiusculas(nome));
    return it == fIndice.end() ? nullptr : &Secoes[it->second];
  }

  std::vector<TSecaoLida> Secoes;
  std::map<std::pair<const std::type_info*, uintptr_t>, TLinha> Xml;
  std::pair<std::string, std::string> Ultima;
  size_t Novidades = 0;

 private:
  std::map<std::string, size_t> fIndice;
};

// Sets both observers for one run.
class TObservando {
 public:
  explicit TObservando(TGravador& g) {
    fIni = vero::rtl::DefinirObservadorIni(&g);
    fCampos = vero::documents::tObservadorCampos;
    vero::documents::tObservadorCampos = &g;
  }
  ~TObservando() {
    vero::rtl::DefinirObservadorIni(fIni);
    vero::documents::tObservadorCampos = fCampos;
  }

 private:
  vero::rtl::IObservadorIni* fIni;
  IObservadorCampos* fCampos;
};

// A name's trailing digits: "DI001002" gives ("DI", "001002").
std::pair<std::string, std::string> Contador(const std::string& nome) {
  size_t i = nome.size();
  while (i > 0 && nome[i - 1] >= '0' && nome[i - 1] <= '9') --i;
  return {nome.substr(0, i), nome.substr(i)};
}

// The second section of a list ("Produto002", "gCred0012"): asked for only
// to see where the list ends, so it is never filled.
bool SegundaDeLista(const std::string& digitos) {
  static const std::regex segunda("(0*1)*0*2");
  return !digitos.empty() && std::regex_match(digitos, segunda);
}

// The first section of a list ("Produto001", "DI001001").
bool PrimeiraDeLista(const std::string& digitos) {
  static const std::regex primeira("(0*1)+");
  return !digitos.empty() && std::regex_match(digitos, primeira);
}

std::string Seguinte(const std::string& nome) {
  auto [base, digitos] = Contador(nome);
  digitos.back() = '2';
  return base + digitos;
}

const TLinhaCampo* LinhaDaChave(const TSecaoLida& s, std::string_view chave) {
  for (const TLinhaCampo& l : s.Linhas)
    for (const std::string& n : Nomes(l.Chaves))
      if (vero::rtl::SameText(n, chave)) return &l;
  return nullptr;
}

// A value each kind reads without failing.
std::string ValorDeSonda(const TLinhaCampo* l) {
  if (l == nullptr) return "1";
  switch (l->Tipo) {
    case TTipoIni::Data:
    case TTipoIni::DataHora:
    case TTipoIni::DataHoraFixa:
    case TTipoIni::DataOuZero: return "01/01/2025";
    case TTipoIni::Codigo: return l->Padrao.empty() || l->Padrao == "FIM" ? "1" : std::string(l->Padrao);
    default: return "1";
  }
}

// What a failing key gets next: an empty value, then "0"; past them the
// section is left out.
const std::vector<std::string> kTrocas = {"", "0"};

struct TSonda {
  // Whether the sections only looked for are given too, with no key the
  // reader knows.
  bool AbrirConsultadas = false;
  std::set<std::string> DoExemplo;
  std::map<std::string, size_t> Trocas;
  std::set<std::string> Excluidas;
};

std::string TextoDaRodada(const std::string& exemplo, const TGravador& g, const TSonda& sonda,
                          bool completarExemplo = false) {
  std::string texto = exemplo;
  if (!texto.empty() && texto.back() != '\n') texto += "\r\n";
  // The example's sections with the keys they lack, so the reader reads
  // those through their rows too.
  if (completarExemplo) {
    vero::rtl::TMemIniFile ini;
    ini.LoadFromText(exemplo);
    for (const TSecaoLida& s : g.Secoes) {
      if (!sonda.DoExemplo.contains(Maiusculas(s.Nome))) continue;
      for (const std::string& c : s.Chaves)
        if (!ini.ValueExists(s.Nome, c)) ini.WriteString(s.Nome, c, ValorDeSonda(LinhaDaChave(s, c)));
    }
    texto = ini.GetText();
  }
  for (const TSecaoLida& s : g.Secoes) {
    const std::string nome = Maiusculas(s.Nome);
    if (sonda.AbrirConsultadas && s.SoConsultada && !sonda.DoExemplo.contains(nome) &&
        !sonda.Excluidas.contains(nome) && !SegundaDeLista(Contador(s.Nome).second)) {
      // A key of no reader's, since a section without keys is not there.
      texto += "[" + s.Nome + "]\r\nvero_sonda=1\r\n";
      continue;
    }
    if (s.SoConsultada || s.Chaves.empty() || sonda.DoExemplo.contains(nome) || sonda.Excluidas.contains(nome))
      continue;
    if (SegundaDeLista(Contador(s.Nome).second)) continue;
    texto += "[" + s.Nome + "]\r\n";
    for (const std::string& c : s.Chaves) {
      auto troca = sonda.Trocas.find(nome + "\n" + Maiusculas(c));
      const std::string valor =
          troca != sonda.Trocas.end() ? kTrocas[troca->second] : ValorDeSonda(LinhaDaChave(s, c));
      texto += c + "=" + valor + "\r\n";
    }
  }
  return texto;
}

std::string Tipo(const TLinhaCampo* l) {
  if (l == nullptr) return "read by the reader's own code";
  switch (l->Tipo) {
    case TTipoIni::Texto: return "text";
    case TTipoIni::Inteiro: return "integer";
    case TTipoIni::InteiroEstrito: return "integer (else refused)";
    case TTipoIni::Numero: return "number";
    case TTipoIni::Real: return "number (locale's separator)";
    case TTipoIni::Data: return "date";
    case TTipoIni::DataHora: return "date-time";
    case TTipoIni::DataHoraFixa: return "date-time";
    case TTipoIni::Codigo: return "code";
    case TTipoIni::Booleano: return "0/1";
    case TTipoIni::NumeroEstrito: return "number (else refused)";
    case TTipoIni::DataOuZero: return "date (dd/mm/yyyy)";
  }
  return "?";
}

std::string Escapar(std::string_view s) {
  std::string r;
  for (char c : s) {
    if (c == '|') r += "\\|";
    else if (c == '\n' || c == '\r') r += ' ';
    else r += c;
  }
  return r;
}

std::string Tamanho(const TLinhaCampo& x) {
  if (vero::documents::FormatoDecimal(x.Formato) || x.Decimais == vero::documents::TDecimaisCampo::Taxa) {
    const std::string casas = x.Decimais == vero::documents::TDecimaisCampo::Taxa
                                  ? "the document's rate places"
                                  : std::to_string(vero::documents::DecimaisDoFormato(x.Formato)) + " places";
    return "number, " + std::to_string(x.Min) + "–" + std::to_string(x.Max) + " digits, " + casas;
  }
  std::string tipo;
  switch (x.Formato) {
    case TFormatoCampo::fcInteiro:
    case TFormatoCampo::fcInteiro64:
    case TFormatoCampo::fcTextoNumerico: tipo = "digits"; break;
    case TFormatoCampo::fcData:
    case TFormatoCampo::fcDataBr:
    case TFormatoCampo::fcDataCompacta:
    case TFormatoCampo::fcDataBrCompacta:
    case TFormatoCampo::fcDataEUA: return "date";
    case TFormatoCampo::fcDataHora:
    case TFormatoCampo::fcDataHoraCompacta: return "date-time";
    case TFormatoCampo::fcHora:
    case TFormatoCampo::fcHoraCompacta: return "time";
    case TFormatoCampo::fcBooleano:
    case TFormatoCampo::fcLogico: return "boolean";
    default: tipo = "text"; break;
  }
  if (x.Max == 0) return tipo;
  return tipo + ", " + (x.Min == x.Max ? std::to_string(x.Max) : std::to_string(x.Min) + "–" + std::to_string(x.Max));
}

std::string Ocorrencia(const TLinhaCampo& x) {
  if (x.Ocorrencias > 0) return "yes";
  if (x.Ocorrencias == 0) return "no (left out when empty)";
  return "never written";
}

std::string Chaves(const TSecaoLida& s, const TLinhaCampo* l, const std::string& chave) {
  if (l == nullptr) return "`" + chave + "`";
  const std::vector<std::string> nomes = Nomes(l->Chaves);
  std::string r = "`" + nomes.front() + "`";
  std::string outras;
  for (size_t i = 1; i < nomes.size(); ++i) outras += (outras.empty() ? "" : ", ") + ("`" + nomes[i] + "`");
  if (!outras.empty()) r += " (or " + outras + ")";
  if ((l->Marcas & vero::documents::miSoLeitura) != 0) r += ", read only";
  (void)s;
  return r;
}

}  // namespace

namespace {

// Runs the reader round after round over the example and the probe texts;
// a reader that refuses the example itself raises, unless toleraExemplo.
bool Sondar(const TFamiliaIni& familia, const std::string& exemplo, TGravador& g, TSonda& sonda,
            bool toleraExemplo = false) {
  sonda.AbrirConsultadas = familia.AbrirConsultadas;
  {
    vero::rtl::TMemIniFile ini;
    ini.LoadFromText(exemplo);
    vero::rtl::TStringList secoes;
    ini.ReadSections(secoes);
    for (int i = 0; i < secoes.Count(); ++i) sonda.DoExemplo.insert(Maiusculas(secoes[i]));
  }

  // Rounds until one asks for nothing new and reads through.
  std::string falhaDoExemplo;
  for (int rodada = 0; rodada < 400; ++rodada) {
    const size_t antes = g.Novidades;
    const std::string texto = TextoDaRodada(exemplo, g, sonda);
    g.Ultima = {};
    bool falhou = false;
    try {
      TObservando observando(g);
      familia.Ler(texto);
    } catch (const std::exception& e) {
      falhou = true;
      const auto [secao, chave] = g.Ultima;
      const std::string nome = Maiusculas(secao);
      if (rodada == 0 || secao.empty() || sonda.DoExemplo.contains(nome)) {
        if (rodada == 0 && toleraExemplo) return false;
        if (rodada == 0) throw std::runtime_error(familia.Nome + ": o exemplo não foi lido: " + e.what());
        // A value of the example refused with a probed section beside it:
        // that section is left out.
        falhaDoExemplo = e.what();
      } else {
        size_t& troca = sonda.Trocas.try_emplace(nome + "\n" + Maiusculas(chave), static_cast<size_t>(-1)).first->second;
        ++troca;
        if (troca >= kTrocas.size()) {
          sonda.Excluidas.insert(nome);
          sonda.Trocas.erase(nome + "\n" + Maiusculas(chave));
        }
      }
    }
    if (!falhou && g.Novidades == antes) break;
  }
  // Then the example's own sections completed, while the reader takes them.
  for (int rodada = 0; rodada < 20; ++rodada) {
    const size_t antes = g.Novidades;
    try {
      TObservando observando(g);
      familia.Ler(TextoDaRodada(exemplo, g, sonda, true));
    } catch (const std::exception&) {
      break;
    }
    if (g.Novidades == antes) break;
  }
  (void)falhaDoExemplo;
  return true;
}

}  // namespace

std::vector<std::pair<std::string, std::vector<std::string>>> ChavesLidas(const TFamiliaIni& familia,
                                                                          const std::string& exemplo, bool* lido) {
  TGravador g;
  TSonda sonda;
  const bool ok = Sondar(familia, exemplo, g, sonda, true);
  if (lido != nullptr) *lido = ok;
  std::vector<std::pair<std::string, std::vector<std::string>>> r;
  for (const TSecaoLida& s : g.Secoes)
    if (!s.SoConsultada && !s.Chaves.empty()) r.emplace_back(s.Nome, s.Chaves);
  return r;
}

std::string ReferenciaIni(const TFamiliaIni& familia, const std::string& exemplo, const std::string& linkExemplo) {
  TGravador g;
  TSonda sonda;
  Sondar(familia, exemplo, g, sonda);

  std::ostringstream o;
  o << "# " << familia.Titulo << ": the INI text\n\n"
    << "Generated by `vero_referencia` from the tables the reader walks. Do not edit by hand; see "
       "[ini-documentos.md](../ini-documentos.md) for how it is made and regenerated.\n\n"
    << "Read and written by " << familia.Leitor << "; taken by " << familia.Comandos << ". Example: ["
    << linkExemplo << "](../exemplos/" << linkExemplo << ").\n\n";
  if (!familia.Nota.empty()) o << familia.Nota << "\n\n";

  std::vector<const TSecaoLida*> listadas;
  std::vector<std::string> consultadas;
  for (const TSecaoLida& s : g.Secoes) {
    const std::string nome = Maiusculas(s.Nome);
    if (s.SoConsultada || s.Chaves.empty()) {
      if (!SegundaDeLista(Contador(s.Nome).second)) consultadas.push_back(s.Nome);
      continue;
    }
    if (SegundaDeLista(Contador(s.Nome).second) && !sonda.DoExemplo.contains(nome)) continue;
    listadas.push_back(&s);
  }

  o << "Sections: ";
  for (size_t i = 0; i < listadas.size(); ++i) o << (i == 0 ? "" : ", ") << "`[" << listadas[i]->Nome << "]`";
  o << ".\n";
  if (!consultadas.empty()) {
    o << "\nSections the reader only asks whether they exist (where one does, it reads it in place of the "
         "section of the other name): ";
    for (size_t i = 0; i < consultadas.size(); ++i) o << (i == 0 ? "" : ", ") << "`[" << consultadas[i] << "]`";
    o << ".\n";
  }

  for (const TSecaoLida* s : listadas) {
    o << "\n## [" << s->Nome << "]\n\n";
    const auto [base, digitos] = Contador(s->Nome);
    if (PrimeiraDeLista(digitos)) {
      const TSecaoLida* seguinte = g.Achar(Seguinte(s->Nome));
      if (seguinte != nullptr) {
        o << "Repeats: `[" << s->Nome << "]`, `[" << seguinte->Nome << "]` and on; the last digits count from ";
        std::string um(digitos.size(), '0');
        o << "1. ";
        // Where the next section is only looked for, the reader reads that
        // number under the section's other name.
        const TSecaoLida* lida = seguinte;
        if (seguinte->Chaves.empty()) {
          const std::string numero = Contador(seguinte->Nome).second;
          // The first asked for after it with that number, not a list of its own.
          for (size_t i = static_cast<size_t>(seguinte - g.Secoes.data()) + 1; i < g.Secoes.size(); ++i) {
            const TSecaoLida& outra = g.Secoes[i];
            const auto [outraBase, outroNumero] = Contador(outra.Nome);
            if (outra.Chaves.empty() || outroNumero != numero) continue;
            const TSecaoLida* primeira = g.Achar(outraBase + digitos);
            if (primeira == nullptr || primeira->Chaves.empty()) {
              lida = &outra;
              break;
            }
          }
        }
        if (!lida->Chaves.empty()) {
          o << "The reader goes on to the next number while `[" << lida->Nome << "]`";
          if (lida != seguinte) o << " (read when `[" << seguinte->Nome << "]` is not there)";
          o << " holds ";
          for (size_t i = 0; i < lida->Chaves.size(); ++i) o << (i == 0 ? "" : " or ") << "`" << lida->Chaves[i] << "`";
          o << ".";
        } else {
          o << "The reader goes on while the next section exists.";
        }
        o << "\n\n";
      }
    }
    o << "| Key | Type | Default | Element | Size | Required |\n|---|---|---|---|---|---|\n";
    std::set<const TLinhaCampo*> escritas;
    for (const std::string& c : s->Chaves) {
      const TLinhaCampo* l = LinhaDaChave(*s, c);
      if (l != nullptr && !escritas.insert(l).second) continue;
      const TLinhaCampo* x = nullptr;
      if (l != nullptr) {
        if (!l->Tag.empty()) x = l;
        else if (auto it = g.Xml.find({l->Grupo, l->Valor}); it != g.Xml.end()) x = &it->second;
      }
      const std::string padrao =
          l == nullptr ? "" : (l->Padrao.empty() ? "empty" : "`" + Escapar(l->Padrao) + "`");
      o << "| " << Chaves(*s, l, c) << " | " << Tipo(l) << " | " << (l == nullptr ? "" : padrao) << " | "
        << (x == nullptr ? "" : "`" + std::string(x->Tag) + "`") << " | " << (x == nullptr ? "" : Tamanho(*x)) << " | "
        << (x == nullptr ? "" : Ocorrencia(*x)) << " |\n";
    }
  }
  return o.str();
}

}  // namespace vero::monitor::referencia
