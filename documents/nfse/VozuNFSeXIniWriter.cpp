/*
 * Builds a note's INI text in memory, then rewrites that text into its final form. GerarIni opens
 * a local TMemIniFile, the section routines write to it through ini_, and the layout's callback
 * may add or replace keys before the sections are reordered. Comments and empty lines travel as
 * ordinary keys, such as VozuDocO and VozuPularLinha, until FinalizarTextoIni turns them into
 * text. Routines that write through ini_ work only while GerarIni runs.
 */
#include "documents/nfse/VozuNFSeXIniWriter.h"

#include <memory>
#include <set>

#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

const std::string kCRLF = "\r\n";

}  // namespace

std::string FinalizarTextoIni(std::string texto) {
  // Has to run before the markers are resolved, because they produce the empty lines that must
  // stay. In "VozuPularLinha=PL", CR LF, CR LF, "[B]" one CR LF goes here, and the emptied marker
  // then leaves one empty line before "[B]".
  texto = vero::rtl::StringReplace(texto, kCRLF + kCRLF, kCRLF, vero::rtl::rfReplaceAll);
  // The markers in one pass: "VozuDocO=", "VozuDocI=" and "VozuDocF<n>="
  // (n from 10 down to 1, so "VozuDocF1=" never takes the start of
  // "VozuDocF10=") become "; ", "VozuPularLinha=PL" becomes nothing.
  std::string r;
  r.reserve(texto.size());
  const std::string_view t = texto;
  size_t i = 0;
  while (i < t.size()) {
    const size_t k = t.find("Vozu", i);
    if (k == std::string_view::npos) {
      r.append(t.substr(i));
      break;
    }
    r.append(t.substr(i, k - i));
    const std::string_view resto = t.substr(k);
    size_t pular = 0;
    bool comentario = false;
    if (resto.starts_with("VozuDocO=") || resto.starts_with("VozuDocI=")) {
      pular = 9;
      comentario = true;
    } else if (resto.starts_with("VozuPularLinha=PL")) {
      pular = 17;
    } else if (resto.starts_with("VozuDocF")) {
      for (int n = 10; n >= 1 && pular == 0; --n) {
        const std::string marca = "VozuDocF" + std::to_string(n) + "=";
        if (resto.starts_with(marca)) {
          pular = marca.size();
          comentario = true;
        }
      }
    }
    // A "Vozu" that starts no marker is ordinary text: it is copied and its 4 characters are
    // passed, so the search moves on.
    if (pular == 0) {
      r.append("Vozu");
      i = k + 4;
    } else {
      if (comentario) r.append("; ");
      i = k + pular;
    }
  }
  return r;
}

TNFSeIniWriter::TNFSeIniWriter(const TNFSe& nota, IVozuNFSeXProvider& provedor) : nota_(nota), provedor_(provedor) {
  // Keeps a pointer, so the provider must outlive the writer, as must the note held by reference.
  contexto_.Provedor = &provedor_;
}

std::string TNFSeIniWriter::GerarIni() {
  std::string texto;
  GerarIni(texto);
  return texto;
}

void TNFSeIniWriter::GerarIni(std::string& texto) {
  texto.clear();
  // The flags are public and can change between runs, so the context takes them again each time.
  contexto_.GerarTodasSecoes = GerarTodasSecoes;
  contexto_.Documentar = Documentar;
  vero::rtl::TMemIniFile ini;
  ini_ = &ini;
  // The text is taken also when a section fails, as far as it got.
  auto terminar = [&] {
    texto = FinalizarTextoIni(ini.GetText());
    // ini ends with this call, so the pointer is cleared on the failing path too.
    ini_ = nullptr;
  };
  try {
    GerarSecoes();
    if (SecoesDoLayout) GerarSecoesDoLayout(ini);
    OrdenarSecoesDoLayout(ini);
  } catch (...) {
    terminar();
    throw;
  }
  terminar();
}

void TNFSeIniWriter::GerarSecoes() {
  const bool rps = nota_.tpXML == TtpXML::txmlRPS;
  GerarIdentificacaoNFSe();
  if (!rps) {
    GerarEmitente();
    GerarValoresNFSe();
    GerarNFSeCancelamento();
  }
  GerarIdentificacaoRps();
  GerarNFSeSubstituicao();
  GerarRpsSubstituido();
  GerarPrestador();
  GerarTomador();
  GerarIntermediario();
  GerarItens();
  if (!rps) GerarOrgaoGerador();
  GerarDocumentosDeducao();
  GerarTribMun();
  GerarTribFederal();
  GerarTotTrib();
  GerarDeducoes();
  GerarLocacaoSubLocacao();
  GerarRodoviaria();
  GerarComercioExterior();
  GerarConstrucaoCivil();
  GerarEvento();
  GerarInformacoesComplementares();
  GerarGItemPed();
  GerarIBSCBS();
  GerarQuartos();
  GerarDespesas();
  GerarGenericos();
  GerarImpostos();
  GerarEmail();
  GerarTransportadora();
  GerarCondicaoPagamento();
  GerarParcelas();
}

void TNFSeIniWriter::GerarSecoesDoLayout(vero::rtl::TMemIniFile& ini) {
  // Names are read before the callback runs, to tell the common sections from those it adds.
  vero::rtl::TStringList antes;
  ini.ReadSections(antes);
  std::set<std::string, std::less<>> comuns;
  for (int i = 0; i < antes.Count(); ++i) comuns.insert(antes[i]);
  SecoesDoLayout(ini);
  // Every section still ends with its empty-line marker, so keys the layout
  // appends stay inside their section's lines.
  vero::rtl::TStringList depois;
  ini.ReadSections(depois);
  for (int i = 0; i < depois.Count(); ++i) {
    const std::string secao = depois[i];
    // A common section without the marker, such as one left with just its VozuDocO comment when
    // its condition failed, stays without it. Elsewhere the marker is deleted first, since writing
    // over an existing key would leave it in its old place, ahead of the layout's keys.
    if (comuns.contains(secao) && !ini.ValueExists(secao, "VozuPularLinha")) continue;
    ini.DeleteKey(secao, "VozuPularLinha");
    PularLinha(secao);
  }
}

void TNFSeIniWriter::OrdenarSecoesDoLayout(vero::rtl::TMemIniFile& ini) const {
  if (OrdemDoLayout.empty()) return;
  vero::rtl::TStringList lidas;
  ini.ReadSections(lidas);
  std::vector<std::string> antes, presentes;
  for (int i = 0; i < lidas.Count(); ++i) antes.push_back(lidas[i]);
  auto listada = [&](const std::string& s) {
    for (const std::string& o : OrdemDoLayout)
      if (vero::rtl::SameText(o, s)) return true;
    return false;
  };
  for (const std::string& o : OrdemDoLayout)
    if (ini.SectionExists(o)) presentes.push_back(o);
  if (presentes.empty()) return;
  // Where the group goes: the first listed section, else the first present.
  const std::string& ancora = ini.SectionExists(OrdemDoLayout.front()) ? OrdemDoLayout.front() : presentes.front();
  // With sections A, C, D, B and the order B, C, the anchor is B: C is dropped from its old place
  // and the result is A, D, B, C. The first difference is at index 1, so D, B and C are rewritten
  // and A is not touched.
  std::vector<std::string> depois;
  for (const std::string& s : antes) {
    if (vero::rtl::SameText(s, ancora)) depois.insert(depois.end(), presentes.begin(), presentes.end());
    else if (!listada(s)) depois.push_back(s);
  }
  size_t primeira = 0;
  while (primeira < antes.size() && antes[primeira] == depois[primeira]) ++primeira;
  if (primeira == antes.size()) return;
  // Rewritten from the first one out of place, keys in their own order.
  struct TSecao {
    std::string nome;
    std::vector<std::pair<std::string, std::string>> chaves;
  };
  std::vector<TSecao> copia;
  for (size_t i = primeira; i < depois.size(); ++i) {
    TSecao s{depois[i], {}};
    vero::rtl::TStringList chaves;
    ini.ReadSection(s.nome, chaves);
    for (int k = 0; k < chaves.Count(); ++k) s.chaves.emplace_back(chaves[k], ini.ReadString(s.nome, chaves[k], ""));
    copia.push_back(std::move(s));
  }
  // All are erased before any is written, so each one is created again at the end, in the new
  // order. The copy has to be complete by then, as the values come from ini itself.
  for (const TSecao& s : copia) ini.EraseSection(s.nome);
  for (const TSecao& s : copia)
    for (const auto& [chave, valor] : s.chaves) ini.WriteString(s.nome, chave, valor);
}

void TNFSeIniWriter::PularLinha(std::string_view secao) { ini_->WriteString(secao, "VozuPularLinha", "PL"); }

void TNFSeIniWriter::DocumentarSecao(std::string_view secao, std::string_view texto) {
  if (!Documentar) return;
  ini_->WriteString(secao, "VozuDocO", "Seção Opcional que contem dados " + std::string(texto));
}

// n is part of the key, so a second comment with the same n in one section replaces the first.
// FinalizarTextoIni recognises 1 to 10.
void TNFSeIniWriter::DocumentarCampo(std::string_view secao, std::string_view texto, int n) {
  if (!Documentar) return;
  ini_->WriteString(secao, "VozuDocF" + std::to_string(n), texto);
}

// ultimo sets the padding for both ends of the range: with 3 digits the first section is base +
// "001", and the comment goes there.
void TNFSeIniWriter::DocumentarIndice(std::string_view base, int ultimo) {
  if (!Documentar) return;
  const int d = DigitosDe(ultimo);
  ini_->WriteString(NomeSecaoNumerada(base, 1, d), "VozuDocI",
                    "O Indice varia de " + NomeSecaoNumerada("", 1, d) + " até " + NomeSecaoNumerada("", ultimo, d) +
                        ", deve ser informado com " + std::to_string(d) + " digito(s).");
}

std::string TNFSeIniWriter::TrocarQuebraDeLinha(std::string_view texto) const {
  return nfse::TrocarQuebraDeLinha(provedor_, texto);
}

}  // namespace vero::documents::nfse
