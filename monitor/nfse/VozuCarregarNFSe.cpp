#include "monitor/nfse/VozuCarregarNFSe.h"

#include <memory>
#include <vector>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXDANFSeClass.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/runtime/Trecho.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::monitor::nfse {

namespace dn = vero::documents::nfse;
using vero::documents::TVozuXmlDocument;
using vero::documents::TVozuXmlNode;

namespace {

// Notes below the root are looked for this deep: a query answer holds
// them in its list (ListaNfse/CompNfse, two levels), some one level less.
constexpr int kNiveis = 3;

// An element holding elements: a text or empty element is no note.
bool TemElementos(const TVozuXmlNode& no) {
  for (const TVozuXmlNode* f : no.ChildNodes())
    if (f->ChildNodes().Count() > 0) return true;
  return false;
}

// The root and the names of its child elements, each once: what a reader
// finds nothing in is named by what it is.
std::string Conteudo(const std::string& texto) {
  const std::string inicio = vero::rtl::Trim(texto.substr(0, 64));
  if (inicio.starts_with("{") || inicio.starts_with("[")) return "um JSON";
  TVozuXmlDocument doc;
  doc.LoadFromXml(texto);
  const TVozuXmlNode* raiz = doc.Root();
  if (raiz == nullptr) return "um texto que não é XML";
  std::vector<std::string> nomes;
  constexpr size_t kNomes = 4;
  bool mais = false;
  for (const TVozuXmlNode* f : raiz->ChildNodes()) {
    if (f->ChildNodes().Count() == 0) continue;
    const std::string nome = f->LocalName();
    bool visto = false;
    for (const std::string& n : nomes) visto = visto || n == nome;
    if (visto) continue;
    if (nomes.size() == kNomes) {
      mais = true;
      break;
    }
    nomes.push_back(nome);
  }
  std::string r = raiz->LocalName();
  if (nomes.empty()) return r;
  r += " (";
  for (size_t i = 0; i < nomes.size(); ++i) r += (i > 0 ? ", " : "") + nomes[i];
  return r + (mais ? ", ...)" : ")");
}

// Two elements of one name under one parent, each holding elements: a
// list, as of notes.
bool TemLista(const TVozuXmlNode& pai) {
  const TVozuXmlNode* anterior = nullptr;
  for (const TVozuXmlNode* f : pai.ChildNodes()) {
    if (!TemElementos(*f)) continue;
    if (anterior != nullptr && anterior->LocalName() == f->LocalName()) return true;
    anterior = f;
  }
  return false;
}

}  // namespace

TVozuCarregarNFSe::TVozuCarregarNFSe(dn::TVozuNFSeX& AComponente, const std::string& AXmlOuArquivo,
                                     bool ARetornarFalha)
    : TVozuCarregarDFe(&AComponente, ARetornarFalha), fNFSe(AComponente) {
  Carregar(AXmlOuArquivo);
}

bool TVozuCarregarNFSe::NotaEncontrada(const dn::TNFSe& ANFSe) {
  const bool numero = !vero::rtl::Trim(ANFSe.Numero).empty() || !vero::rtl::Trim(ANFSe.IdentificacaoRps.Numero).empty() ||
                      !vero::rtl::Trim(ANFSe.infNFSe.nNFSe).empty();
  return numero && (ANFSe.DataEmissao != 0 || ANFSe.DataEmissaoRps != 0);
}

void TVozuCarregarNFSe::CarregarDeArquivo(const std::string& AArquivo) {
  if (!fNFSe.NotasFiscais().LoadFromFile(AArquivo, true))
    throw vero::rtl::Exception("Erro ao abrir o arquivo da Nota Fiscal: " + AArquivo);
  ConferirNotas(vero::foundation::CarregarArquivo(AArquivo), AArquivo);
}

void TVozuCarregarNFSe::CarregarDeTextoXML(const std::string& AXml) {
  if (!fNFSe.NotasFiscais().LoadFromString(AXml, true)) throw vero::rtl::Exception("Erro ao carregar Nota Fiscal");
  ConferirNotas(AXml, "");
}

void TVozuCarregarNFSe::ConferirNotas(const std::string& ATexto, const std::string& AArquivo) {
  dn::TNotasFiscais& notas = fNFSe.NotasFiscais();
  if (const dn::TVozuNFSeXDANFSeClass* danfse = fNFSe.DANFSE(); danfse != nullptr && danfse->FormularioPadraoNacional())
    return;
  int encontradas = 0;
  for (int i = 0; i < notas.Count(); ++i) encontradas += NotaEncontrada(notas.Items(i).NFSe()) ? 1 : 0;
  if (encontradas > 1 || (encontradas == 1 && notas.Count() > 1)) return;
  // An RPS read from a batch prints as it always did: only an answer's
  // list of issued notes is looked into.
  if (encontradas == 1 && notas.Items(0).NFSe().tpXML != dn::TtpXML::txmlNFSe) return;

  TVozuXmlDocument doc;
  doc.LoadFromXml(ATexto);
  // The elements of each level below the root that hold elements.
  std::vector<std::vector<const TVozuXmlNode*>> niveis;
  if (doc.Root() != nullptr) {
    std::vector<const TVozuXmlNode*> nivel{doc.Root()};
    for (int n = 1; n <= kNiveis; ++n) {
      std::vector<const TVozuXmlNode*> abaixo;
      for (const TVozuXmlNode* pai : nivel)
        for (const TVozuXmlNode* f : pai->ChildNodes())
          if (TemElementos(*f)) abaixo.push_back(f);
      if (abaixo.empty()) break;
      niveis.push_back(abaixo);
      nivel = std::move(abaixo);
    }
  }
  // A note read from the whole text stands unless a list below the root
  // holds more: a reader that finds the first note of a query answer would
  // print that one alone.
  bool lista = doc.Root() != nullptr && TemLista(*doc.Root());
  for (size_t n = 0; n + 1 < niveis.size() && !lista; ++n)
    for (const TVozuXmlNode* no : niveis[n]) lista = lista || TemLista(*no);
  if (encontradas == 1 && !lista) return;

  // Each element read alone, as a query reads the notes of its answer; the
  // level that gives the most notes (the shallowest of those) gives them.
  std::vector<std::unique_ptr<dn::TNotaFiscal>> achadas;
  for (const auto& nivel : niveis) {
    std::vector<std::unique_ptr<dn::TNotaFiscal>> deste;
    for (const TVozuXmlNode* no : nivel) {
      auto nota = std::make_unique<dn::TNotaFiscal>(&fNFSe);
      try {
        nota->LerXML(no->OuterXml());
        nota->GerarXML();
      } catch (const std::exception&) {
        continue;
      }
      if (!NotaEncontrada(nota->NFSe())) continue;
      nota->NomeArq = AArquivo;
      deste.push_back(std::move(nota));
    }
    if (deste.size() > achadas.size()) achadas = std::move(deste);
  }
  if (encontradas == 1 && achadas.size() < 2) return;
  notas.Clear();
  if (!achadas.empty()) {
    for (auto& nota : achadas) notas.Add(std::move(nota));
    return;
  }
  std::string provedor = fNFSe.Configuracoes().Geral().xProvedor();
  if (provedor.empty())
    provedor = std::string(vero::documents::VozuNFSeXConversao::NomeProvedor(fNFSe.Configuracoes().Geral().Provedor()));
  const std::string origem = AArquivo.empty() ? std::string("O XML informado") : "O arquivo " + vero::rtl::TrechoEntrada(AArquivo);
  throw vero::rtl::Exception(origem + " não contém NFS-e nem RPS que o provedor " + provedor +
                             " leia: contém " + Conteudo(ATexto) + ", nenhuma nota.");
}

bool TVozuCarregarNFSe::DocumentoCarregado(const std::string& AValue) {
  const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(fNFSe.Configuracoes().Arquivos().PathSalvar());
  if (FPathAlternativo1.empty()) FPathAlternativo1 = pasta + AValue;
  if (FPathAlternativo2.empty()) FPathAlternativo2 = pasta + AValue + "-nfse.xml";
  return fNFSe.NotasFiscais().Count() > 0;
}

}  // namespace vero::monitor::nfse
