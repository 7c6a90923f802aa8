/*
 * Checks the base class of the printed NFSe report: its defaults, its two-way link with the NFSe
 * component, the provider and taker data it loads, and the folder it proposes for PDFs. The link
 * comes first, since loading by index and building the folder both go through the linked component
 * to its notes and settings. The field tests run over tables of accessors, which write a distinct
 * text into each possible source and then read what the report took. Errors are compared by their
 * message, which MensagemDe extracts. Tests build their own components and share only those
 * constant tables.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXDANFSeClass.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse {
namespace {

using vero::rtl::TComponent;

// Returns the message of the library exception the call raises. Without one it returns a text that
// matches no expected message, so a call that wrongly succeeds fails the comparison. Exceptions of
// other types pass through and fail the test.
std::string MensagemDe(const std::function<void()>& AChamada) {
  try {
    AChamada();
  } catch (const vero::rtl::Exception& e) {
    return e.Message();
  }
  return "(nenhum erro)";
}

// ---- defaults and entry points ----

TEST(DANFSe, ANewReportHasTheDefaultOptionsAndItsTwoNamedSubComponents) {
  TVozuNFSeXDANFSeClass r;
  EXPECT_EQ(r.VozuNFSe(), nullptr);
  EXPECT_EQ(r.TamanhoFonte, 6);
  EXPECT_TRUE(r.FormatarNumeroDocumentoNFSe);
  EXPECT_EQ(r.Provedor, TnfseProvedor::proNenhum);
  EXPECT_EQ(r.TipoDANFSE, TTipoDANFSE::tpGeral);
  EXPECT_EQ(r.Producao, TnfseSimNao::snSim);
  EXPECT_FALSE(r.Cancelada);
  EXPECT_FALSE(r.ImprimeCanhoto);
  EXPECT_FALSE(r.DataCompetenciaCompleta);
  EXPECT_EQ(r.OutrasInformacaoesImp, "");
  EXPECT_EQ(r.Prefeitura, "");
  EXPECT_EQ(r.Atividade, "");
  EXPECT_EQ(r.LogoNFSe, "");
  // The report settings of the document base stay as they are.
  EXPECT_EQ(r.NumCopias(), 1);

  // Both parts can be found by name in the report, and the report is their owner.
  EXPECT_EQ(r.FindComponent("Prestador"), static_cast<TComponent*>(&r.Prestador()));
  EXPECT_EQ(r.FindComponent("Tomador"), static_cast<TComponent*>(&r.Tomador()));
  EXPECT_EQ(r.Prestador().Owner(), &r);
  EXPECT_EQ(r.Tomador().Owner(), &r);
  EXPECT_EQ(r.Prestador().RazaoSocial, "");
  EXPECT_EQ(r.Prestador().Logo, "");
  EXPECT_EQ(r.Tomador().Email(), "");
  EXPECT_EQ(r.Tomador().InscricaoEstadual(), "");
}

// The base class draws nothing: each print method, with or without a note or a stream, raises an
// exception whose message is the method's name.
TEST(DANFSe, EveryPrintEntryPointOfTheBaseRaisesWithItsName) {
  TVozuNFSeX nfse;
  TVozuNFSeXDANFSeClass r;
  // Linked beforehand, so the error cannot come from a missing component.
  r.SetVozuNFSe(&nfse);
  TNFSe nota;
  std::ostringstream pdf;
  const struct {
    const char* nome;
    std::function<void()> chamada;
  } casos[] = {
      {"VisualizarDANFSe", [&] { r.VisualizarDANFSe(); }},
      {"VisualizarDANFSe", [&] { r.VisualizarDANFSe(&nota); }},
      {"ImprimirDANFSe", [&] { r.ImprimirDANFSe(); }},
      {"ImprimirDANFSe", [&] { r.ImprimirDANFSe(&nota); }},
      {"ImprimirDANFSePDF", [&] { r.ImprimirDANFSePDF(); }},
      {"ImprimirDANFSePDF", [&] { r.ImprimirDANFSePDF(&nota); }},
      {"ImprimirDANFSePDF", [&] { r.ImprimirDANFSePDF(pdf); }},
      {"ImprimirDANFSePDF", [&] { r.ImprimirDANFSePDF(pdf, &nota); }},
  };
  for (const auto& c : casos) EXPECT_EQ(MensagemDe(c.chamada), c.nome);
  // The stream overloads raise before they write anything.
  EXPECT_TRUE(pdf.str().empty());
}

// ---- the link ----

TEST(DANFSeLigacao, LinkingFromEitherSidePointsBothWaysAndRelinkingUnlinksThePrevious) {
  // Both sides hold a pointer to the other, and a change made from one side must update up to
  // three objects: the two being linked and the partner left behind.
  TVozuNFSeX a, b;
  TVozuNFSeXDANFSeClass r1, r2;

  r1.SetVozuNFSe(&a);
  EXPECT_EQ(r1.VozuNFSe(), &a);
  EXPECT_EQ(a.DANFSE(), &r1);
  r1.SetVozuNFSe(&a);  // the same again: nothing changes
  EXPECT_EQ(r1.VozuNFSe(), &a);
  EXPECT_EQ(a.DANFSE(), &r1);

  // The report moves to another component: the first one lets it go.
  r1.SetVozuNFSe(&b);
  EXPECT_EQ(a.DANFSE(), nullptr);
  EXPECT_EQ(b.DANFSE(), &r1);

  // The component takes another report: the first one lets it go.
  b.SetDANFSE(&r2);
  EXPECT_EQ(r1.VozuNFSe(), nullptr);
  EXPECT_EQ(r2.VozuNFSe(), &b);
  EXPECT_EQ(b.DANFSE(), &r2);

  // None unlinks both sides.
  r2.SetVozuNFSe(nullptr);
  EXPECT_EQ(r2.VozuNFSe(), nullptr);
  EXPECT_EQ(b.DANFSE(), nullptr);
  // The same link and unlink once more, now started from the component.
  a.SetDANFSE(&r2);
  EXPECT_EQ(r2.VozuNFSe(), &a);
  a.SetDANFSE(nullptr);
  EXPECT_EQ(r2.VozuNFSe(), nullptr);
}

// SetVozuNFSe accepts a plain TComponent pointer, so the type is checked at run time, and before
// the old link is touched.
TEST(DANFSeLigacao, OnlyAnNFSeComponentMayBeLinkedAndARefusalKeepsTheLink) {
  TVozuNFSeX nfse;
  TVozuNFSeXDANFSeClass r;
  r.SetVozuNFSe(&nfse);
  TComponent qualquer;
  TVozuDFeReport outroRelatorio;
  TVozuNFSeXDANFSeClass outroDANFSe;
  // A bare component, a report of the general base class and another report of this same class:
  // being related to the report is not enough.
  for (TComponent* errado : std::vector<TComponent*>{&qualquer, &outroRelatorio, &outroDANFSe}) {
    EXPECT_EQ(MensagemDe([&] { r.SetVozuNFSe(errado); }), "VozuDANFSeX.VozuNFSe deve ser do tipo TVozuNFSeX");
    // Both directions are compared, since a refusal halfway could leave one side cleared.
    EXPECT_EQ(r.VozuNFSe(), &nfse);
    EXPECT_EQ(nfse.DANFSE(), &r);
  }
}

// Run under the address sanitizer: a pointer left behind is read after the
// object it names is freed.
TEST(DANFSeLigacao, FreeingEitherSideLeavesNoPointerToIt) {
  {
    TVozuNFSeXDANFSeClass r;
    // Held by pointer so that the test decides which side is freed first; the other one outlives
    // it.
    auto nfse = std::make_unique<TVozuNFSeX>();
    r.SetVozuNFSe(nfse.get());
    nfse.reset();
    EXPECT_EQ(r.VozuNFSe(), nullptr);
    // Unlinking after the component is gone would touch freed memory if the report still kept the
    // old pointer.
    r.SetVozuNFSe(nullptr);
  }
  {
    TVozuNFSeX nfse;
    auto r = std::make_unique<TVozuNFSeXDANFSeClass>();
    nfse.SetDANFSE(r.get());
    r.reset();
    EXPECT_EQ(nfse.DANFSE(), nullptr);
    // The mirror case: the component must not reach for the report that was just freed.
    nfse.SetDANFSE(nullptr);
  }
  {
    // A report the component replaced holds no pointer into it either.
    TVozuNFSeXDANFSeClass antigo, novo;
    auto nfse = std::make_unique<TVozuNFSeX>();
    antigo.SetVozuNFSe(nfse.get());
    nfse->SetDANFSE(&novo);
    // Both reports are still alive here. The replaced one must have been unlinked at the exchange,
    // the current one by the component's end.
    nfse.reset();
    EXPECT_EQ(antigo.VozuNFSe(), nullptr);
    EXPECT_EQ(novo.VozuNFSe(), nullptr);
  }
  {
    // The component the report left is not told of the report's end.
    auto antiga = std::make_unique<TVozuNFSeX>();
    TVozuNFSeX nova;
    auto r = std::make_unique<TVozuNFSeXDANFSeClass>();
    r->SetVozuNFSe(antiga.get());
    r->SetVozuNFSe(&nova);
    // Freeing the component the report has left must not clear the report's link to the new one.
    antiga.reset();
    EXPECT_EQ(r->VozuNFSe(), &nova);
    r.reset();
    EXPECT_EQ(nova.DANFSE(), nullptr);
  }
  {
    // A report owned by the component it is linked to.
    auto nfse = std::make_unique<TVozuNFSeX>();
    // Created with plain new because the component is its owner and frees it; a delete here would
    // free it twice.
    auto* r = new TVozuNFSeXDANFSeClass(nfse.get());
    r->SetVozuNFSe(nfse.get());
    // The report is at once owned by and linked to the object being destroyed, so releasing it and
    // undoing the link must not get in each other's way.
    nfse.reset();
  }
}

// ---- the provider's data ----

struct CampoPrestador {
  // Serves both to build a distinct text for each field and to name the field when a check fails.
  const char* nome;
  // Returns a reference, so the tests write into the note through it.
  std::function<std::string&(TDadosPrestador&)> doDocumento;
  // The same field in the configured issuer, the fallback when the note leaves it empty.
  std::function<std::string&(TEmitenteConfNFSe&)> daConfiguracao;
  // Reads what the report ended up with after loading.
  std::function<const std::string&(const TPrestadorConfig&)> impresso;
};

// Built once, at the first call. The lambdas spell out their reference return type: with a deduced
// one they would return a copy, and the writes would not reach the object. A new field needs all
// three accessors, since it may have another name or place in each source, as RazaoSocial does
// with RazSocial in the configuration.
const std::vector<CampoPrestador>& CamposPrestador() {
  static const std::vector<CampoPrestador> campos = {
      {"RazaoSocial", [](TDadosPrestador& n) -> std::string& { return n.RazaoSocial; },
       [](TEmitenteConfNFSe& e) -> std::string& { return e.RazSocial; },
       [](const TPrestadorConfig& p) -> const std::string& { return p.RazaoSocial; }},
      {"CNPJ", [](TDadosPrestador& n) -> std::string& { return n.IdentificacaoPrestador.CNPJCPF; },
       [](TEmitenteConfNFSe& e) -> std::string& { return e.CNPJ; },
       [](const TPrestadorConfig& p) -> const std::string& { return p.CNPJ; }},
      {"InscricaoMunicipal",
       [](TDadosPrestador& n) -> std::string& { return n.IdentificacaoPrestador.InscricaoMunicipal; },
       [](TEmitenteConfNFSe& e) -> std::string& { return e.InscMun; },
       [](const TPrestadorConfig& p) -> const std::string& { return p.InscricaoMunicipal; }},
      {"InscricaoEstadual",
       [](TDadosPrestador& n) -> std::string& { return n.IdentificacaoPrestador.InscricaoEstadual; },
       [](TEmitenteConfNFSe& e) -> std::string& { return e.DadosEmitente.InscricaoEstadual; },
       [](const TPrestadorConfig& p) -> const std::string& { return p.InscricaoEstadual; }},
      {"NomeFantasia", [](TDadosPrestador& n) -> std::string& { return n.NomeFantasia; },
       [](TEmitenteConfNFSe& e) -> std::string& { return e.DadosEmitente.NomeFantasia; },
       [](const TPrestadorConfig& p) -> const std::string& { return p.NomeFantasia; }},
      {"Endereco", [](TDadosPrestador& n) -> std::string& { return n.Endereco.Endereco; },
       [](TEmitenteConfNFSe& e) -> std::string& { return e.DadosEmitente.Endereco; },
       [](const TPrestadorConfig& p) -> const std::string& { return p.Endereco; }},
      {"Numero", [](TDadosPrestador& n) -> std::string& { return n.Endereco.Numero; },
       [](TEmitenteConfNFSe& e) -> std::string& { return e.DadosEmitente.Numero; },
       [](const TPrestadorConfig& p) -> const std::string& { return p.Numero; }},
      {"Complemento", [](TDadosPrestador& n) -> std::string& { return n.Endereco.Complemento; },
       [](TEmitenteConfNFSe& e) -> std::string& { return e.DadosEmitente.Complemento; },
       [](const TPrestadorConfig& p) -> const std::string& { return p.Complemento; }},
      {"Bairro", [](TDadosPrestador& n) -> std::string& { return n.Endereco.Bairro; },
       [](TEmitenteConfNFSe& e) -> std::string& { return e.DadosEmitente.Bairro; },
       [](const TPrestadorConfig& p) -> const std::string& { return p.Bairro; }},
      {"CEP", [](TDadosPrestador& n) -> std::string& { return n.Endereco.CEP; },
       [](TEmitenteConfNFSe& e) -> std::string& { return e.DadosEmitente.CEP; },
       [](const TPrestadorConfig& p) -> const std::string& { return p.CEP; }},
      {"UF", [](TDadosPrestador& n) -> std::string& { return n.Endereco.UF; },
       [](TEmitenteConfNFSe& e) -> std::string& { return e.DadosEmitente.UF; },
       [](const TPrestadorConfig& p) -> const std::string& { return p.UF; }},
      {"Municipio", [](TDadosPrestador& n) -> std::string& { return n.Endereco.xMunicipio; },
       [](TEmitenteConfNFSe& e) -> std::string& { return e.DadosEmitente.Municipio; },
       [](const TPrestadorConfig& p) -> const std::string& { return p.Municipio; }},
      {"CodigoMunicipio", [](TDadosPrestador& n) -> std::string& { return n.Endereco.CodigoMunicipio; },
       [](TEmitenteConfNFSe& e) -> std::string& { return e.DadosEmitente.CodigoMunicipio; },
       [](const TPrestadorConfig& p) -> const std::string& { return p.CodigoMunicipio; }},
      {"Fone", [](TDadosPrestador& n) -> std::string& { return n.Contato.Telefone; },
       [](TEmitenteConfNFSe& e) -> std::string& { return e.DadosEmitente.Telefone; },
       [](const TPrestadorConfig& p) -> const std::string& { return p.Fone; }},
      {"EMail", [](TDadosPrestador& n) -> std::string& { return n.Contato.Email; },
       [](TEmitenteConfNFSe& e) -> std::string& { return e.DadosEmitente.Email; },
       [](const TPrestadorConfig& p) -> const std::string& { return p.EMail; }},
  };
  return campos;
}

// Every field once from the first note (where the note has it) and once from
// the configured issuer (where the note leaves it empty), the other fields
// the other way round, so that a field read from the wrong place shows.
TEST(DANFSePrestador, EachFieldComesFromTheFirstNoteElseFromTheConfiguredIssuer) {
  const auto& campos = CamposPrestador();
  // In pass 0 the fields at even positions are filled in the note: RazaoSocial (0) must give
  // "nota-RazaoSocial" and CNPJ (1), left empty there, "conf-CNPJ". Pass 1 swaps the roles, so
  // both sources are tried for each field.
  for (int paridade = 0; paridade < 2; ++paridade) {
    TVozuNFSeX nfse;
    TVozuNFSeXDANFSeClass r;
    r.SetVozuNFSe(&nfse);
    // This reference is still written through after the second New(), so the list must keep its
    // notes in place as it grows.
    TDadosPrestador& primeira = nfse.NotasFiscais().New().NFSe().Prestador;
    TDadosPrestador& segunda = nfse.NotasFiscais().New().NFSe().Prestador;
    TEmitenteConfNFSe& emitente = nfse.Configuracoes().Geral().Emitente();
    for (size_t i = 0; i < campos.size(); ++i) {
      const std::string nome = campos[i].nome;
      if (static_cast<int>(i % 2) == paridade) campos[i].doDocumento(primeira) = "nota-" + nome;
      // The second note has all the fields, so a loader that looks at the wrong note shows
      // "segunda-" in the result.
      campos[i].doDocumento(segunda) = "segunda-" + nome;
      // The configuration is complete as well, which makes "nota-" proof that the note takes
      // precedence.
      campos[i].daConfiguracao(emitente) = "conf-" + nome;
    }
    // The logo is not among the loaded fields and must survive the loading, while the old
    // RazaoSocial must be replaced in both passes.
    r.Prestador().Logo = "logo.png";
    r.Prestador().RazaoSocial = "antes";

    r.CarregarDadosPrestador();

    for (size_t i = 0; i < campos.size(); ++i) {
      const std::string nome = campos[i].nome;
      const std::string esperado = (static_cast<int>(i % 2) == paridade ? "nota-" : "conf-") + nome;
      EXPECT_EQ(campos[i].impresso(r.Prestador()), esperado) << nome << ", paridade " << paridade;
    }
    EXPECT_EQ(r.Prestador().Logo, "logo.png");
  }
}

// The choice is made field by field: the name comes from the note and the CNPJ from the
// configuration within one loading.
TEST(DANFSePrestador, AnEmptyProviderCNPJTakesTheConfiguredOne) {
  TVozuNFSeX nfse;
  TVozuNFSeXDANFSeClass r;
  r.SetVozuNFSe(&nfse);
  nfse.NotasFiscais().New().NFSe().Prestador.RazaoSocial = "Servicos Ltda";
  nfse.Configuracoes().Geral().Emitente().CNPJ = "11222333000181";
  r.CarregarDadosPrestador();
  EXPECT_EQ(r.Prestador().CNPJ, "11222333000181");
  EXPECT_EQ(r.Prestador().RazaoSocial, "Servicos Ltda");
}

// The link is checked before the index. The provider is read from note 0, which is why an empty
// list is reported as index 0 out of 0 notes.
TEST(DANFSePrestador, WithoutALinkedComponentOrANoteTheLoadersRaiseNamingWhatIsMissing) {
  TVozuNFSeXDANFSeClass r;
  EXPECT_EQ(MensagemDe([&] { r.CarregarDadosPrestador(); }),
            "VozuDANFSeX.VozuNFSe: nenhum componente TVozuNFSeX ligado");
  EXPECT_EQ(MensagemDe([&] { r.CarregarDadosTomador(0); }),
            "VozuDANFSeX.VozuNFSe: nenhum componente TVozuNFSeX ligado");
  TVozuNFSeX nfse;
  r.SetVozuNFSe(&nfse);
  EXPECT_EQ(MensagemDe([&] { r.CarregarDadosPrestador(); }),
            "VozuDANFSeX.VozuNFSe: índice 0 fora da lista de 0 nota(s)");
  // With one note only index 0 is valid, so the checks go just past each end: 1 and -1.
  nfse.NotasFiscais().New();
  EXPECT_EQ(MensagemDe([&] { r.CarregarDadosTomador(1); }),
            "VozuDANFSeX.VozuNFSe: índice 1 fora da lista de 1 nota(s)");
  EXPECT_EQ(MensagemDe([&] { r.CarregarDadosTomador(-1); }),
            "VozuDANFSeX.VozuNFSe: índice -1 fora da lista de 1 nota(s)");
}

// ---- the taker's data ----

struct CampoTomador {
  // Used as in the provider's table, for the values and for the failure messages.
  const char* nome;
  std::function<std::string&(TDadosTomador&)> doDocumento;
  // A setter instead of a reference, because the fallback here is a value set on the report itself
  // and TTomadorConfig takes it through its Set methods.
  std::function<void(TTomadorConfig&, const std::string&)> definir;
  std::function<const std::string&(const TTomadorConfig&)> impresso;
};

// Same scheme as CamposPrestador, with the reference return types spelled out for the same reason.
const std::vector<CampoTomador>& CamposTomador() {
  static const std::vector<CampoTomador> campos = {
      {"InscricaoEstadual", [](TDadosTomador& t) -> std::string& { return t.IdentificacaoTomador.InscricaoEstadual; },
       [](TTomadorConfig& c, const std::string& v) { c.SetInscricaoEstadual(v); },
       [](const TTomadorConfig& c) -> const std::string& { return c.InscricaoEstadual(); }},
      {"InscricaoMunicipal", [](TDadosTomador& t) -> std::string& { return t.IdentificacaoTomador.InscricaoMunicipal; },
       [](TTomadorConfig& c, const std::string& v) { c.SetInscricaoMunicipal(v); },
       [](const TTomadorConfig& c) -> const std::string& { return c.InscricaoMunicipal(); }},
      {"Endereco", [](TDadosTomador& t) -> std::string& { return t.Endereco.Endereco; },
       [](TTomadorConfig& c, const std::string& v) { c.SetEndereco(v); },
       [](const TTomadorConfig& c) -> const std::string& { return c.Endereco(); }},
      {"Complemento", [](TDadosTomador& t) -> std::string& { return t.Endereco.Complemento; },
       [](TTomadorConfig& c, const std::string& v) { c.SetComplemento(v); },
       [](const TTomadorConfig& c) -> const std::string& { return c.Complemento(); }},
      {"Fone", [](TDadosTomador& t) -> std::string& { return t.Contato.Telefone; },
       [](TTomadorConfig& c, const std::string& v) { c.SetFone(v); },
       [](const TTomadorConfig& c) -> const std::string& { return c.Fone(); }},
      {"Email", [](TDadosTomador& t) -> std::string& { return t.Contato.Email; },
       [](TTomadorConfig& c, const std::string& v) { c.SetEmail(v); },
       [](const TTomadorConfig& c) -> const std::string& { return c.Email(); }},
  };
  return campos;
}

// Index 1 is loaded, and the same two passes as for the provider alternate which fields that note
// has. In pass 0 InscricaoEstadual (0) must give "segunda-InscricaoEstadual" and
// InscricaoMunicipal (1) "relatorio-InscricaoMunicipal".
TEST(DANFSeTomador, EachFieldComesFromTheNoteAtTheIndexElseFromTheValueSetOnTheReport) {
  const auto& campos = CamposTomador();
  for (int paridade = 0; paridade < 2; ++paridade) {
    TVozuNFSeX nfse;
    TVozuNFSeXDANFSeClass r;
    r.SetVozuNFSe(&nfse);
    TDadosTomador& primeira = nfse.NotasFiscais().New().NFSe().Tomador;
    TDadosTomador& segunda = nfse.NotasFiscais().New().NFSe().Tomador;
    for (size_t i = 0; i < campos.size(); ++i) {
      const std::string nome = campos[i].nome;
      // The first note is complete, so a loader that ignores the index shows "primeira-".
      campos[i].doDocumento(primeira) = "primeira-" + nome;
      if (static_cast<int>(i % 2) == paridade) campos[i].doDocumento(segunda) = "segunda-" + nome;
      // Set before loading, and for all the fields: where the note has a value, it must win over
      // this one.
      campos[i].definir(r.Tomador(), "relatorio-" + nome);
    }
    r.CarregarDadosTomador(1);
    for (size_t i = 0; i < campos.size(); ++i) {
      const std::string nome = campos[i].nome;
      const std::string esperado = (static_cast<int>(i % 2) == paridade ? "segunda-" : "relatorio-") + nome;
      EXPECT_EQ(campos[i].impresso(r.Tomador()), esperado) << nome << ", paridade " << paridade;
    }
  }
}

// Two notes printed in a row, only the first with the taker's data: the
// second shows the report's own values (or nothing), never the first
// taker's.
TEST(DANFSeTomador, ANoteWithoutTheTakersDataNeverShowsThePreviousNotesTaker) {
  for (const auto& campo : CamposTomador()) {
    // A new report for each field, left unlinked because this overload receives the note directly.
    TVozuNFSeXDANFSeClass r;
    TNFSe primeira, segunda;
    campo.doDocumento(primeira.Tomador) = "do-primeiro-tomador";

    r.CarregarDadosTomador(primeira);
    EXPECT_EQ(campo.impresso(r.Tomador()), "do-primeiro-tomador") << campo.nome;
    r.CarregarDadosTomador(segunda);
    EXPECT_EQ(campo.impresso(r.Tomador()), "") << campo.nome;

    // Set after two loadings. The value from a note must be kept apart from this one: the first
    // note hides it, and loading the second brings it back.
    campo.definir(r.Tomador(), "padrao");
    r.CarregarDadosTomador(primeira);
    EXPECT_EQ(campo.impresso(r.Tomador()), "do-primeiro-tomador") << campo.nome;
    r.CarregarDadosTomador(segunda);
    EXPECT_EQ(campo.impresso(r.Tomador()), "padrao") << campo.nome;
    // Loading an empty note twice in a row must not use up the value set on the report.
    r.CarregarDadosTomador(segunda);
    EXPECT_EQ(campo.impresso(r.Tomador()), "padrao") << campo.nome;
  }
}

// ---- the PDF folder ----

std::string AnoMes(vero::rtl::TDateTime AData) {
  int ano, mes, dia;
  vero::rtl::DecodeDate(AData, ano, mes, dia);
  char texto[8];
  std::snprintf(texto, sizeof texto, "%04d%02d", ano, mes);
  return texto;
}

TEST(DANFSePastaPDF, WithoutALinkedComponentOrANoteThePathIsReturnedUnchanged) {
  vero::testsupport::TToolSandbox pasta("vero_danfse");
  TVozuNFSeXDANFSeClass r;
  const std::string base = pasta.DirWithSlash() + "pdf";
  EXPECT_EQ(r.GetSeparadorPathPDF(base), base);
  TVozuNFSeX nfse;
  // A separation option is turned on, so the unchanged path is due to the empty list and not to
  // the settings.
  nfse.Configuracoes().Arquivos().SetSepararPorCNPJ(true);
  r.SetVozuNFSe(&nfse);
  EXPECT_EQ(r.GetSeparadorPathPDF(base), base);
  // The path comes back without its folder being created.
  EXPECT_FALSE(std::filesystem::exists(base));
}

// The full path is the base, then CNPJ, state registration, year with month, and the literal if
// asked for, as in "/12345678000195/1234567/201907/NFSe".
TEST(DANFSePastaPDF, TheFolderIsBuiltFromTheFirstNotesProviderAndTheFileSettings) {
  vero::testsupport::TToolSandbox pasta("vero_danfse");
  const std::string base = pasta.DirWithSlash() + "pdf";
  const vero::rtl::TDateTime emissao = vero::rtl::EncodeDate(2019, 7, 10);

  struct Caso {
    const char* nome;
    // True takes the month from the note's issue date, false from the current date.
    bool emissaoPath;
    // Whether "NFSe" is added as the last folder.
    bool literal;
    std::string sufixo;  // empty: the current month
  };
  const Caso casos[] = {
      {"DataEmissao, literal", true, true, "/12345678000195/1234567/201907/NFSe"},
      {"DataEmissao, no literal", true, false, "/12345678000195/1234567/201907"},
      {"now, literal", false, true, ""},
  };
  // The cases share the base folder, so the second one's path already exists as the parent of the
  // first one's; the call has to accept an existing folder.
  for (const Caso& c : casos) {
    TVozuNFSeX nfse;
    auto& arquivos = nfse.Configuracoes().Arquivos();
    arquivos.SetSepararPorCNPJ(true);
    arquivos.SetSepararPorIE(true);
    arquivos.SetSepararPorAno(false);
    arquivos.SetSepararPorMes(true);
    arquivos.SetEmissaoPathNFSe(c.emissaoPath);
    arquivos.SetAdicionarLiteral(c.literal);
    // Another CNPJ in the configuration, which would appear in the path if the folder were taken
    // from the issuer instead of the note.
    nfse.Configuracoes().Geral().Emitente().CNPJ = "99888777000166";
    TNFSe& primeira = nfse.NotasFiscais().New().NFSe();
    // Written with punctuation on purpose: the folder name keeps the digits alone, and the slash
    // would otherwise split it into two levels.
    primeira.Prestador.IdentificacaoPrestador.CNPJCPF = "12.345.678/0001-95";
    primeira.Prestador.IdentificacaoPrestador.InscricaoEstadual = "123.456-7";
    primeira.DataEmissao = emissao;
    // A second note with another CNPJ and another month shows if the wrong note is used.
    TNFSe& segunda = nfse.NotasFiscais().New().NFSe();
    segunda.Prestador.IdentificacaoPrestador.CNPJCPF = "55444333000122";
    segunda.DataEmissao = vero::rtl::EncodeDate(2021, 1, 5);

    TVozuNFSeXDANFSeClass r;
    r.SetVozuNFSe(&nfse);
    // The month is taken before and after the call and either is accepted, so a run that crosses
    // the end of a month does not fail.
    const std::string antes = AnoMes(vero::rtl::Now());
    const std::string obtido = r.GetSeparadorPathPDF(base);
    const std::string depois = AnoMes(vero::rtl::Now());
    if (!c.sufixo.empty()) {
      EXPECT_EQ(obtido, base + c.sufixo) << c.nome;
    } else {
      const std::string prefixo = base + "/12345678000195/1234567/";
      EXPECT_TRUE(obtido == prefixo + antes + "/NFSe" || obtido == prefixo + depois + "/NFSe")
          << c.nome << ": " << obtido;
    }
    // Unlike the case without a note, the call leaves the folder in place, ready for a file.
    EXPECT_TRUE(std::filesystem::is_directory(obtido)) << c.nome;
  }
}

}  // namespace
}  // namespace vero::documents::nfse
