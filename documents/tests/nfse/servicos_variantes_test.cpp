// The Servico groups of BWSistemas 2.00, Centi 2.02, Futurize 2.02 (writer
// and reader) and Etherium 2.04: the order and presence of their elements,
// judged by xmllint's XPath answers on the written RPS.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"
#include "documents/tests/nfse/LeiautesV2Teste.h"

namespace vero::documents::nfse::testes {
namespace {

// The local names of Servico's children, in order.
std::string FilhosDe(const std::string& xml, const std::string& pai) {
  std::string r;
  // Counts the children of every element with this name, whatever its namespace, while the loop
  // asks for positions starting at 1. The result is therefore a true child list only when the
  // document has a single such element. With no children the count is 0 and the result an empty
  // string.
  const int n = std::stoi(XPath(xml, "count(//*[local-name()='" + pai + "']/*)"));
  for (int i = 1; i <= n; ++i) {
    if (!r.empty()) r += ",";
    r += XPath(xml, "local-name(//*[local-name()='" + pai + "']/*[" + std::to_string(i) + "])");
  }
  return r;
}

TEST(BWSistemas, ServicoOpensWithThePisCofinsCodesAndKeepsOnePlacePerElement) {
  TProvedorV2 p;
  TNFSe n;
  PreencherV2(n);
  n.Servico.CodigoNBS = "101011000";
  const TEscritoV2 r = EscreverV2(p, "TNFSeW_BWSistemas200", n, TVersaoNFSe::ve200);
  EXPECT_EQ(FilhosDe(r.Xml, "Servico"),
            "Valores,CodSitTribPisCofins,TipoRetPisCofins,IssRetido,ResponsavelRetencao,ItemListaServico,CodigoCnae,"
            "CodigoTributacaoMunicipio,CodigoNbs,Discriminacao,CodigoMunicipio,ExigibilidadeISS,MunicipioIncidencia");
  // No PIS/COFINS data: an empty code with the writer's alert, and the code
  // of the note's withholding combination (never left out).
  EXPECT_EQ(Quantos(r.Xml, "CodSitTribPisCofins"), 1);
  EXPECT_EQ(Texto(r.Xml, "Servico/CodSitTribPisCofins"), "");
  EXPECT_NE(r.Alertas.find("CodSitTribPisCofins"), std::string::npos) << r.Alertas;
  EXPECT_EQ(Texto(r.Xml, "Servico/TipoRetPisCofins"), "2");
  // decltype reaches the enumeration through the field, without naming its type. With cstPis01
  // set, the element that was empty above now holds "01".
  n.Servico.Valores.CSTPis = decltype(n.Servico.Valores.CSTPis)::cstPis01;
  EXPECT_EQ(Texto(EscreverV2(p, "TNFSeW_BWSistemas200", n, TVersaoNFSe::ve200).Xml, "Servico/CodSitTribPisCofins"),
            "01");
}

TEST(BWSistemas, WithoutServiceDetailsServicoHoldsOnlyValores) {
  TProvedorV2 p;
  TNFSe n;
  PreencherV2(n);
  // The writer is created directly because EscreverV2 offers no way to turn the details off. Both
  // the switch and the note have to be set before GerarXml, and the writer holds only a pointer to
  // the note.
  auto w = CriarEscritorABRASFv2(p, "TNFSeW_BWSistemas200");
  ASSERT_NE(w, nullptr);
  w->GerarDetalhesServico = false;
  w->NFSe = &n;
  ASSERT_TRUE(w->GerarXml());
  EXPECT_EQ(FilhosDe(w->Document().SaveToXml(), "Servico"), "Valores");
}

struct TCasoNbs {
  const char* nbs;
  const char* escrito;
};

TEST(Centi, TheNbsCodeIsNineDigitsWideAndComesBeforeTheTaxationCode) {
  // Shorter codes are filled with zeros on the left: "1234" gains five. An empty code still yields
  // nine zeros instead of leaving the element out, and a code already nine digits long is
  // unchanged.
  const TCasoNbs casos[] = {{"1234", "000001234"}, {"", "000000000"}, {"101011000", "101011000"}};
  for (const TCasoNbs& c : casos) {
    SCOPED_TRACE(c.nbs);
    TProvedorV2 p;
    TNFSe n;
    PreencherV2(n);
    n.Servico.CodigoNBS = c.nbs;
    const TEscritoV2 r = EscreverV2(p, "TNFSeW_Centi202", n);
    EXPECT_EQ(Texto(r.Xml, "Servico/CodigoNbs"), c.escrito);
    EXPECT_EQ(FilhosDe(r.Xml, "Servico"),
              "Valores,IssRetido,ItemListaServico,CodigoNbs,CodigoTributacaoMunicipio,Discriminacao,CodigoMunicipio,"
              "MunicipioIncidencia");
  }
}

TEST(Futurize, ServicoHasFixedOccurrencesAndTheNationalCodes) {
  TProvedorV2 p;
  TNFSe n;
  PreencherV2(n);
  // This layout has no ItemListaServico element: the item is written as cTribNac, and the NBS code
  // as cNBS, at the end of the group.
  n.Servico.ItemListaServico = "010701";
  n.Servico.CodigoNBS = "101011000";
  const TEscritoV2 r = EscreverV2(p, "TNFSeW_Futurize202", n);
  EXPECT_EQ(FilhosDe(r.Xml, "Servico"),
            "Valores,IssRetido,ResponsavelRetencao,CodigoCnae,CodigoTributacaoMunicipio,Discriminacao,CodigoMunicipio,"
            "ExigibilidadeISS,MunicipioIncidencia,cTribNac,cNBS");
  EXPECT_EQ(Texto(r.Xml, "Servico/cTribNac"), "010701");
  // The switch of the details is not consulted.
  auto w = CriarEscritorABRASFv2(p, "TNFSeW_Futurize202");
  // BWSistemas drops everything but Valores with this switch off; here the national code must
  // still be written.
  w->GerarDetalhesServico = false;
  w->NFSe = &n;
  ASSERT_TRUE(w->GerarXml());
  EXPECT_EQ(Quantos(w->Document().SaveToXml(), "cTribNac"), 1);
  // An empty code is written empty, with the writer's alert.
  n.Servico.ItemListaServico.clear();
  const TEscritoV2 vazio = EscreverV2(p, "TNFSeW_Futurize202", n);
  // The count is needed beside the text, since an empty text alone could also mean that the
  // element is missing.
  EXPECT_EQ(Quantos(vazio.Xml, "cTribNac"), 1);
  EXPECT_EQ(Texto(vazio.Xml, "Servico/cTribNac"), "");
  EXPECT_NE(vazio.Alertas.find("cTribNac"), std::string::npos) << vazio.Alertas;
}

// The first argument lands inside Servico, between Valores and Discriminacao; the second lands
// right after Servico closes, still within the declaration. The same codes can thus be tried in
// both places.
std::string NotaFuturize(const std::string& dentroServico, const std::string& aoLado) {
  return "<CompNfse xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><Nfse><InfNfse><Numero>8</Numero>"
         "<DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico><Servico><Valores><ValorServicos>10.00"
         "</ValorServicos></Valores>" +
         dentroServico + "<Discriminacao>x</Discriminacao></Servico>" + aoLado +
         "</InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico></InfNfse></Nfse></CompNfse>";
}

TEST(Futurize, AnAnswerCarriesTheNationalCodesBesideServico) {
  TProvedorV2 p;
  struct {
    std::string xml;
    const char* item;
    const char* nbs;
  } casos[] = {
      {NotaFuturize("", "<CTribNac>0107</CTribNac><cNBS>101011000</cNBS>"), "01.07", "101011000"},
      // Inside Servico an answer's codes are not where the layout reads them.
      {NotaFuturize("<ItemListaServico>0105</ItemListaServico><CTribNac>0107</CTribNac><cNBS>1</cNBS>", ""), "", ""},
  };
  for (const auto& c : casos) {
    // A new note for each case, so that the empty values expected in the second can't be hidden by
    // what the first one read.
    TNFSe n;
    auto r = CriarLeitorABRASFv2(p, "TNFSeR_Futurize202");
    ASSERT_NE(r, nullptr);
    r->NFSe = &n;
    r->SetArquivo(c.xml);
    ASSERT_TRUE(r->LerXml());
    // The item read beside Servico gains its dot, "0107" becoming "01.07". In the second case even
    // the plain ItemListaServico inside Servico is ignored, and both fields stay empty.
    EXPECT_EQ(n.Servico.ItemListaServico, c.item);
    EXPECT_EQ(n.Servico.CodigoNBS, c.nbs);
  }
}

TEST(Futurize, OurOwnRpsReadsBackAndIsWrittenTheSame) {
  TProvedorV2 p;
  TNFSe n;
  PreencherV2(n);
  n.Servico.ItemListaServico = "010701";
  n.Servico.CodigoNBS = "101011000";
  const TEscritoV2 primeiro = EscreverV2(p, "TNFSeW_Futurize202", n);
  TNFSe lida;
  auto r = CriarLeitorABRASFv2(p, "TNFSeR_Futurize202");
  r->NFSe = &lida;
  r->SetArquivo(primeiro.Xml);
  ASSERT_TRUE(r->LerXml());
  // In our own RPS the codes stand inside Servico, and the item comes back as the six digits
  // written, without the dot that an answer's item receives.
  EXPECT_EQ(lida.Servico.ItemListaServico, "010701");
  EXPECT_EQ(lida.Servico.CodigoNBS, "101011000");
  // Writing the note that was read and comparing it with the first text also catches fields the
  // two checks above don't name: anything lost in reading would show up as a difference.
  EXPECT_EQ(Diferencas(primeiro.Xml, EscreverV2(p, "TNFSeW_Futurize202", lida).Xml), std::vector<std::string>{});
}

TEST(Etherium, TheDeclarationAlwaysEndsWithTheNoteIBSCBSAndServicoWithCNBS) {
  TProvedorV2 p;
  TNFSe n;
  PreencherV2(n);
  n.Servico.CodigoNBS = "101011000";
  const TEscritoV2 r = EscreverV2(p, "TNFSeW_Etherium204", n, TVersaoNFSe::ve204);
  // last() checks the position and not just the presence: an element written after IBSCBS would
  // fail here, as would one after cNBS on the next line.
  EXPECT_EQ(XPath(r.Xml, "local-name(//*[local-name()='InfDeclaracaoPrestacaoServico']/*[last()])"), "IBSCBS");
  EXPECT_EQ(XPath(r.Xml, "local-name(//*[local-name()='Servico']/*[last()])"), "cNBS");
  EXPECT_EQ(Texto(r.Xml, "Servico/cNBS"), "101011000");
  // Also when the base wrote only Valores.
  auto w = CriarEscritorABRASFv2(p, "TNFSeW_Etherium204");
  w->GerarDetalhesServico = false;
  w->NFSe = &n;
  ASSERT_TRUE(w->GerarXml());
  // cNBS doesn't depend on the details switch: it follows Valores even when that is the only other
  // child.
  EXPECT_EQ(FilhosDe(w->Document().SaveToXml(), "Servico"), "Valores,cNBS");
  // The 2.03 class keeps the shared layout.
  EXPECT_EQ(Quantos(EscreverV2(p, "TNFSeW_Etherium203", n, TVersaoNFSe::ve203).Xml, "cNBS"), 0);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
