// The DACTE report base: the two-way link with the CT-e component, the
// entry points the forms must override, and the PDF folder of the first
// document.

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "documents/core/dfe/VozuDFe.h"
#include "documents/cte/ViriZIr.h"
#include "documents/cte/ViriZIrConhecimentos.h"
#include "documents/cte/ViriZIrDACTEClass.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::cte {
namespace {

// Runs f and returns the what() text of what it throws, so a test can compare the exact message.
// When f returns normally a fixed text comes back instead, and a missing exception then shows up
// as a plain string mismatch. Only exceptions derived from std::exception are caught; another type
// would escape into the test.
template <typename F>
std::string Erro(F f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nothing raised)";
}

TEST(DACTEClass, ValoresIniciais) {
  TViriZIrDACTEClass d;
  EXPECT_EQ(d.ViriZIR(), nullptr);
  EXPECT_EQ(d.TipoDACTE, VozuDFeConversao::TVozuTipoImpressao::tiSemGeracao);
  EXPECT_EQ(d.TamanhoPapel, vkteConversaoCTe::TvknTamanhoPapel::tpA4);
  EXPECT_EQ(d.PosCanhoto, VozuDFeConversao::TPosRecibo::prCabecalho);
  // The flags are joined with "or", so one that starts as true fails the whole line without
  // telling which one it was.
  EXPECT_FALSE(d.Cancelada || d.EPECEnviado || d.ImprimirHoraSaida || d.ExibeResumoCanhoto || d.ImprimeDescPorc);
  EXPECT_EQ(d.GetQuebraDeLinha(), "|");
}

TEST(DACTEClass, OutraFamiliaERecusadaEALigacaoFica) {
  TViriZIr cte;
  TViriZIrDACTEClass d;
  d.SetViriZIR(&cte);
  TVozuDFe outra;
  // The refused call must leave the earlier link intact at both ends. A setter that dropped the
  // old component before checking the type of the new one would pass this line and fail the next
  // two.
  EXPECT_EQ(Erro([&] { d.SetViriZIR(&outra); }), "DACTE deve ser do tipo TViriZIR");
  EXPECT_EQ(d.ViriZIR(), &cte);
  EXPECT_EQ(cte.DACTE(), &d);
  cte.Configuracoes().WebServices().SetQuebradeLinha(";");
  EXPECT_EQ(d.GetQuebraDeLinha(), ";");
}

TEST(DACTEClass, LiberarUmLadoDesfazALigacao) {
  TViriZIr cte;
  {
    // The report lives in an inner block so that its destructor runs while the component still
    // exists; the component must forget it, or DACTE() would return a dangling pointer.
    TViriZIrDACTEClass d;
    cte.SetDACTE(&d);
    EXPECT_EQ(d.ViriZIR(), &cte);
  }
  EXPECT_EQ(cte.DACTE(), nullptr);
  TViriZIrDACTEClass d;
  {
    TViriZIr outro;
    d.SetViriZIR(&outro);
  }
  EXPECT_EQ(d.ViriZIR(), nullptr);
}

TEST(DACTEClass, PontosDeEntradaDaBaseRecusamComSeuNome) {
  TViriZIrDACTEClass d;
  std::ostringstream s;
  EXPECT_EQ(Erro([&] { d.ImprimirDACTE(); }), "ImprimirDACTE");
  EXPECT_EQ(Erro([&] { d.ImprimirDACTEPDF(); }), "ImprimirDACTEPDF");
  // The stream overload raises the same text as the one without arguments: the message names the
  // method, not the overload.
  EXPECT_EQ(Erro([&] { d.ImprimirDACTEPDF(s); }), "ImprimirDACTEPDF");
  EXPECT_EQ(Erro([&] { d.ImprimirEVENTO(); }), "ImprimirEVENTO");
  EXPECT_EQ(Erro([&] { d.ImprimirEVENTOPDF(); }), "ImprimirEVENTOPDF");
  EXPECT_EQ(Erro([&] { d.ImprimirEVENTOPDF(s); }), "ImprimirEVENTOPDF");
  EXPECT_EQ(Erro([&] { d.ImprimirINUTILIZACAO(); }), "ImprimirINUTILIZACAO");
  EXPECT_EQ(Erro([&] { d.ImprimirINUTILIZACAOPDF(); }), "ImprimirINUTILIZACAOPDF");
}

// Records what the component asked of it.
class DACTEDeTeste : public TViriZIrDACTEClass {
 public:
  // A null document stands for "all of them": the list's Imprimir arrives here with null, while a
  // single item's Imprimir passes a document.
  void ImprimirDACTE(const TCTe* ACTe) override { pedidos.push_back(ACTe == nullptr ? "DACTE todos" : "DACTE um"); }
  void ImprimirEVENTO(const TCTe* ACTe) override { pedidos.push_back(ACTe == nullptr ? "EVENTO" : "EVENTO um"); }
  std::vector<std::string> pedidos;
};

TEST(DACTEClass, ComponenteEListaImprimemPeloDACTELigado) {
  TViriZIr cte;
  DACTEDeTeste d;
  d.TipoDACTE = VozuDFeConversao::TVozuTipoImpressao::tiPaisagem;
  // The link has to exist before Add(), because the new document is expected to hold tiPaisagem as
  // soon as it is returned.
  cte.SetDACTE(&d);
  // A new document takes the report's layout.
  EXPECT_EQ(cte.Conhecimentos().Add().CTe().ide.tpImp, VozuDFeConversao::TVozuTipoImpressao::tiPaisagem);
  cte.Conhecimentos().Imprimir();
  cte.Conhecimentos().Items(0).Imprimir();
  cte.ImprimirEvento();
  EXPECT_EQ(d.pedidos, (std::vector<std::string>{"DACTE todos", "DACTE um", "EVENTO"}));
}

TEST(DACTEClass, PastaDoPDFPeloPrimeiroDocumento) {
  vero::testsupport::TToolSandbox pasta{"vero-dacte-pdf"};
  TViriZIr cte;
  TViriZIrDACTEClass d;
  d.SetViriZIR(&cte);
  const std::string raiz = pasta.Path("pdf");
  EXPECT_EQ(d.GetSeparadorPathPDF(raiz), raiz);

  TArquivosConfCTe& a = cte.Configuracoes().Arquivos();
  a.SetSepararPorCNPJ(true);
  a.SetAdicionarLiteral(true);
  a.SetEmissaoPathCTe(true);
  TCTe& c = cte.Conhecimentos().Add().CTe();
  c.emit.CNPJ = "06157250000116";
  // The literal folder depends on the model of the first document: 64 adds nothing after the CNPJ
  // even with the literal option on, while 67 adds "CTeOS".
  c.ide.mod = 64;
  EXPECT_EQ(d.GetSeparadorPathPDF(raiz), raiz + "/06157250000116");
  c.ide.mod = 67;
  EXPECT_EQ(d.GetSeparadorPathPDF(raiz), raiz + "/06157250000116/CTeOS");
}

}  // namespace
}  // namespace vero::documents::cte
