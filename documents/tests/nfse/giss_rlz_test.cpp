// Giss 2.04 (ISO country codes, foreign trade, "trib", the IBS/CBS values,
// the foreign address and the reform INI sections) and RLZ's own flat
// layout (writer and reader), their edge cases judged by xmllint's XPath
// answers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"
#include "documents/nfse/layouts/Proprios.h"
#include "documents/tests/nfse/LeiautesV2Teste.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse::testes {
namespace {

// Fixes the writer's name and version 2.04 in one place, so the Giss cases that produce XML differ
// only in the note they fill.
TEscritoV2 EscreverGiss(IVozuNFSeXProvider& p, TNFSe& n) {
  return EscreverV2(p, "TNFSeW_Giss204", n, TVersaoNFSe::ve204);
}

// The reader fills n through the pointer given to it, so the target and the XML text must both be
// set before LerXml. A false result is recorded as a failure, yet the caller still goes on to its
// own checks.
void LerGiss(IVozuNFSeXProvider& p, const std::string& xml, TNFSe& n) {
  auto r = CriarLeitorABRASFv2(p, "TNFSeR_Giss204");
  EXPECT_NE(r, nullptr);
  r->NFSe = &n;
  r->SetArquivo(xml);
  EXPECT_TRUE(r->LerXml());
}

// One row of the country table: the Central Bank's code put on the note and the text expected in
// CodigoPais.
struct TCasoPais {
  int32_t banco;
  const char* escrito;  // "" when left out
};

// The ISO number is padded to four digits: 1058 comes out as "0076" and 1600 as "0156". Code 1 has
// no ISO counterpart here, so the element must be missing rather than hold the raw code.
TEST(Giss, TheServiceCountryIsWrittenAsItsIsoNumericCode) {
  const TCasoPais casos[] = {{1058, "0076"}, {1600, "0156"}, {1, ""}};
  for (const TCasoPais& c : casos) {
    SCOPED_TRACE(c.banco);
    TProvedorV2 p;
    TNFSe n;
    PreencherV2(n);
    n.Servico.CodigoPais = c.banco;
    const TEscritoV2 r = EscreverGiss(p, n);
    EXPECT_EQ(Texto(r.Xml, "Servico/CodigoPais"), c.escrito);
    // Texto also gives "" for a missing element, so the count is what tells an element left out
    // from one written empty.
    EXPECT_EQ(XPath(r.Xml, "count(//*[local-name()='Servico']/*[local-name()='CodigoPais'])"),
              *c.escrito == 0 ? "0" : "1");
  }
}

// The way back takes the ISO number without its padding: "76" gives 1058. A number with no match,
// 999, must give 0 and not be kept as if it were a Central Bank code.
TEST(Giss, ReadingTheIsoCodeGivesTheCentralBankCode) {
  TProvedorV2 p;
  for (const auto& [iso, banco] : std::vector<std::pair<std::string, int32_t>>{{"76", 1058}, {"999", 0}}) {
    SCOPED_TRACE(iso);
    TNFSe n;
    LerGiss(p, "<Rps><InfDeclaracaoPrestacaoServico><Servico><Valores><ValorServicos>1</ValorServicos>"
                               "</Valores><CodigoPais>" +
                   iso + "</CodigoPais></Servico></InfDeclaracaoPrestacaoServico></Rps>",
            n);
    EXPECT_EQ(n.Servico.CodigoPais, banco);
  }
}

// The currency type and the import document alone do not open the group; setting vServMoeda to 10
// on the same note does. Only that field changes between the two writings, so it alone decides.
TEST(Giss, ComExtOnlyWithAValueInTheCurrency) {
  TProvedorV2 p;
  TNFSe n;
  PreencherV2(n);
  n.Servico.ComExterior.tpMoeda = 220;
  n.Servico.ComExterior.nDI = "DI1";
  EXPECT_EQ(Quantos(EscreverGiss(p, n).Xml, "comExt"), 0);
  n.Servico.ComExterior.vServMoeda = 10;
  const TEscritoV2 r = EscreverGiss(p, n);
  // Checks the place as well as the presence: comExt has to be the last child of Servico.
  EXPECT_EQ(XPath(r.Xml, "local-name(//*[local-name()='Servico']/*[last()])"), "comExt");
  EXPECT_EQ(Texto(r.Xml, "comExt/tpMoeda"), "220");
}

// One row of the "trib" table: the three codes and values that decide what is written, then the
// expected children of piscofins and how many "trib" stand directly under Servico's Valores.
struct TCasoTrib {
  TCST cst;
  double vPis;
  TCSTIBSCBS cstIBS;
  const char* piscofins;  // its children, "-" for no group
  int tribs;
};

// Lists the local names of a parent's children in document order, joined by commas; "-" means no
// such parent and "" a parent without children. The parent's name should occur once in the XML:
// the count adds up the children of all its occurrences, while the position is taken within each.
std::string Filhos(const std::string& xml, const std::string& pai) {
  if (XPath(xml, "count(//*[local-name()='" + pai + "'])") == "0") return "-";
  std::string r;
  const int n = std::stoi(XPath(xml, "count(//*[local-name()='" + pai + "']/*)"));
  // XPath positions start at 1, hence the loop from 1 to n inclusive.
  for (int i = 1; i <= n; ++i)
    r += (i > 1 ? "," : "") + XPath(xml, "local-name(//*[local-name()='" + pai + "']/*[" + std::to_string(i) + "])");
  return r;
}

// Either the PIS/COFINS code or the IBS/CBS code is enough to open "trib"; the last row has
// neither and gets none. Under cst01 a zero vPis leaves CST alone, while 3.25 adds vPis and
// tpRetPisCofins. Under cst04 the rates and the withholding type appear even though vPis is zero.
TEST(Giss, TribHoldsTheFederalAndTotalTaxesAsTheCodeAsks) {
  using C = TCSTIBSCBS;
  const TCasoTrib casos[] = {
      // The note's withholding combination is filled: always written then.
      {TCST::cst04, 0, C::cstNenhum, "CST,pAliqPis,pAliqCofins,tpRetPisCofins", 1},
      {TCST::cst01, 0, C::cstNenhum, "CST", 1},
      {TCST::cst01, 3.25, C::cstNenhum, "CST,vPis,tpRetPisCofins", 1},
      {TCST::cstVazio, 0, C::cst000, "-", 1},
      {TCST::cstVazio, 0, C::cstNenhum, "-", 0},
  };
  for (const TCasoTrib& c : casos) {
    SCOPED_TRACE(std::string(VozuNFSeXConversao::CSTToStr(c.cst)) + " " + c.piscofins);
    TProvedorV2 p;
    TNFSe n;
    PreencherV2(n);
    // The row's values go in after PreencherV2 so that they are the ones that stand.
    n.Servico.Valores.tribFed.CST = c.cst;
    n.Servico.Valores.tribFed.vPis = c.vPis;
    n.IBSCBS.valores.trib.gIBSCBS.CST = c.cstIBS;
    const TEscritoV2 r = EscreverGiss(p, n);
    // Valores' own "trib" (the IBS/CBS group has one of its own).
    EXPECT_EQ(XPath(r.Xml, "count(//*[local-name()='Servico']/*[local-name()='Valores']/*[local-name()='trib'])"),
              std::to_string(c.tribs))
        << r.Xml;
    EXPECT_EQ(Filhos(r.Xml, "piscofins"), c.piscofins);
    // The row without "trib" has nothing to look into. For the others tribFed is required even
    // where piscofins is absent, as in the row that has only the IBS/CBS code.
    if (c.tribs == 1) {
      EXPECT_EQ(XPath(r.Xml, "count(//*[local-name()='Valores']/*[local-name()='trib']/*[local-name()='tribFed'])"),
                "1");
      // Without percentages, totTrib holds pTotTribSN alone.
      EXPECT_EQ(XPath(r.Xml, "local-name(//*[local-name()='totTrib']/*)"), "pTotTribSN");
    }
  }
}

// The taker's country goes through the same conversion as the service's: 1600 is written as
// "0156". The children are compared as one list, so their order is checked too.
TEST(Giss, AForeignTakerGetsThePostalElementsOnlyWithItsAddress) {
  TProvedorV2 p;
  TNFSe n;
  PreencherV2(n);
  n.Tomador.Endereco.CodigoPais = 1600;
  n.Tomador.Endereco.UF = "EX";
  n.Tomador.Endereco.CEP = "1000-001";
  n.Tomador.Endereco.xMunicipio = "Lisboa";
  n.Tomador.Endereco.Endereco = "Avenida Um 1";
  const TEscritoV2 r = EscreverGiss(p, n);
  EXPECT_EQ(Filhos(r.Xml, "EnderecoExterior"), "CodigoPais,EnderecoCompletoExterior,cEndPost,xCidade,xEstProvReg");
  EXPECT_EQ(Texto(r.Xml, "EnderecoExterior/CodigoPais"), "0156");
  // Country, state, postal code and city stay filled; the empty address text alone must drop the
  // whole group.
  n.Tomador.Endereco.Endereco.clear();
  const TEscritoV2 sem = EscreverGiss(p, n);
  EXPECT_EQ(Quantos(sem.Xml, "EnderecoExterior"), 0);
  // Counted apart from its group, so that a postal code written outside EnderecoExterior would
  // also be noticed.
  EXPECT_EQ(Quantos(sem.Xml, "cEndPost"), 0);
}

TEST(Giss, ReadsTribMunTribFedAndTotTrib) {
  TProvedorV2 p;
  const std::string xml =
      "<CompNfse><Nfse><InfNfse><Numero>3</Numero><DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico>"
      "<Servico><Valores><ValorServicos>100.00</ValorServicos><trib><tribMun><tribISSQN>1</tribISSQN>"
      "<cPaisResult>BR</cPaisResult><tpRetISSQN>2</tpRetISSQN><pAliq>2.00</pAliq></tribMun><tribFed><piscofins>"
      "<CST>01</CST><vPis>0.65</vPis><vCofins>3.00</vCofins></piscofins><vRetIRRF>1.50</vRetIRRF></tribFed>"
      "<totTrib><pTotTrib><pTotTribFed>4.00</pTotTribFed></pTotTrib></totTrib></trib></Valores></Servico>"
      "</InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico></InfNfse></Nfse></CompNfse>";
  TNFSe n;
  LerGiss(p, xml, n);
  const TValores& v = n.Servico.Valores;
  // The XML carries the letters "BR", but the note holds the numeric Central Bank code, as it does
  // for the service's country.
  EXPECT_EQ(v.tribMun.cPaisResult, 1058);
  EXPECT_EQ(v.tribMun.pAliq, 2);
  // tpRetISSQN 2 inside tribMun sets the withholding field of Valores itself.
  EXPECT_EQ(v.IssRetido, TnfseIssRetido::stRetencao);
  EXPECT_EQ(v.tribFed.CST, TCST::cst01);
  // The amounts inside piscofins, and vRetIRRF below, land in the general fields of Valores: 0.65,
  // 3.00 and 1.50 are read from there.
  EXPECT_EQ(v.ValorPis, 0.65);
  EXPECT_EQ(v.ValorCofins, 3);
  EXPECT_EQ(v.ValorIr, 1.5);
  EXPECT_EQ(v.totTrib.pTotTribFed, 4);
  // No indTotTrib reads as the code "1".
  bool ok = false;
  EXPECT_EQ(v.totTrib.indTotTrib, VozuNFSeXConversao::StrToindTotTrib(ok, "1"));
}

// What is set under infNFSe.IBSCBS must come out inside Servico's Valores, and the same XML is
// then read into an empty note.
TEST(Giss, TheIBSCBSGroupOfValoresCarriesTheNoteValuesBothWays) {
  TProvedorV2 p;
  TNFSe n;
  PreencherV2(n);
  PreencherIBSCBS(n);
  n.infNFSe.IBSCBS.cLocalidadeIncid = 3550308;
  n.infNFSe.IBSCBS.pRedutor = 10;
  const TEscritoV2 r = EscreverGiss(p, n);
  // Each level is spelled out because XPath is case-sensitive: "Valores" and the inner "valores"
  // are different elements.
  const std::string valores = "//*[local-name()='Servico']/*[local-name()='Valores']/*[local-name()='IBSCBS']"
                              "/*[local-name()='valores']";
  EXPECT_EQ(XPath(r.Xml, "string(" + valores + "/*[local-name()='cLocalidadeIncid'])"), "3550308");
  EXPECT_EQ(XPath(r.Xml, "string(" + valores + "/*[local-name()='pRedutor'])"), "10.00");
  // No base of calculation: left out.
  EXPECT_EQ(XPath(r.Xml, "count(" + valores + "/*[local-name()='vBC'])"), "0");
  TNFSe lida;
  LerGiss(p, r.Xml, lida);
  EXPECT_EQ(lida.IBSCBS.valores.trib.gIBSCBS.cClassTrib, "000001");
  EXPECT_EQ(lida.IBSCBS.valores.trib.gIBSCBS.CST, TCSTIBSCBS::cst000);
  // Giss's row leaves the recipient out of the group.
  EXPECT_EQ(Quantos(r.Xml, "dest"), 0);
}

// Write, read, write again: comparing the two texts covers each element the writer emits without
// naming the fields. A value that the writer leaves out would not show here.
TEST(Giss, ItsRpsReadsBackAndIsWrittenTheSame) {
  TProvedorV2 p;
  TNFSe n;
  PreencherV2(n);
  // Has to survive both conversions, 1058 to "0076" and back.
  n.Servico.CodigoPais = 1058;
  n.Servico.Valores.tribFed.CST = TCST::cst01;
  n.Servico.Valores.tribFed.vPis = 0.98;
  n.Servico.Valores.tribFed.vCofins = 4.5;
  // The reader takes the values of PIS and COFINS from piscofins: a note
  // whose values agree with it reads back whole.
  n.Servico.Valores.ValorPis = 0.98;
  n.Servico.Valores.ValorCofins = 4.5;
  n.Servico.Valores.totTrib.pTotTribFed = 4;
  n.Servico.Valores.totTrib.pTotTribEst = 1;
  n.Servico.Valores.totTrib.pTotTribMun = 2;
  PreencherIBSCBS(n);
  const TEscritoV2 primeiro = EscreverGiss(p, n);
  TNFSe lida;
  LerGiss(p, primeiro.Xml, lida);
  EXPECT_EQ(lida.Servico.CodigoPais, 1058);
  EXPECT_EQ(Diferencas(primeiro.Xml, EscreverGiss(p, lida).Xml), std::vector<std::string>{});
}

// The INI object in memory is the only link between the two notes: the writer fills its sections
// from n and the reader fills an empty note from them, so each value checked at the end must have
// passed through it.
TEST(Giss, TheReformIniSectionsRoundTrip) {
  TProvedorV2 p;
  TNFSe n;
  PreencherV2(n);
  n.Servico.ComExterior.vServMoeda = 12.5;
  n.Servico.ComExterior.tpMoeda = 220;
  n.Servico.ComExterior.nDI = "DI9";
  n.Servico.Valores.tribFed.CST = TCST::cst04;
  n.Servico.Valores.tribFed.vRetCSLL = 2.25;
  n.Servico.Valores.totTrib.pTotTribSN = 6;
  auto w = CriarEscritorABRASFv2(p, "TNFSeW_Giss204");
  w->NFSe = &n;
  vero::rtl::TMemIniFile ini;
  w->GerarINIValores(ini);
  for (const char* s : {"ComercioExterior", "Valores", "tribFederal", "totTrib"}) EXPECT_TRUE(ini.SectionExists(s)) << s;
  // The IBS/CBS data was not filled for this note, so its section must not appear.
  EXPECT_FALSE(ini.SectionExists("IBSCBSDPS"));
  auto r = CriarLeitorABRASFv2(p, "TNFSeR_Giss204");
  TNFSe lida;
  r->NFSe = &lida;
  r->LerINIValores(ini);
  EXPECT_EQ(lida.Servico.ComExterior.vServMoeda, 12.5);
  EXPECT_EQ(lida.Servico.ComExterior.tpMoeda, 220);
  EXPECT_EQ(lida.Servico.ComExterior.nDI, "DI9");
  EXPECT_EQ(lida.Servico.Valores.tribFed.CST, TCST::cst04);
  EXPECT_EQ(lida.Servico.Valores.tribFed.vRetCSLL, 2.25);
  EXPECT_EQ(lida.Servico.Valores.totTrib.pTotTribSN, 6);
  EXPECT_EQ(lida.Servico.Valores.ValorServicos, 150);
}

// ---- RLZ ----

TEscritoV2 EscreverRLZ(IVozuNFSeXProvider& p, TNFSe& n) {
  auto w = CriarEscritorProprio(p, "TNFSeW_RLZ");
  EXPECT_NE(w, nullptr);
  // Must be set before the writing, since the key is emitted as nota/chave.
  w->WSChaveAcesso = "chave-123";
  // The writer is handed over with std::move and must not be used here afterwards.
  return EscreverComo(std::move(w), n, TVersaoNFSe::ve100);
}

// One row of the flat layout's table. alertasMaximo is read as yes or no: 1 means that the warning
// about the maximum is expected, not how often.
struct TCasoRLZ {
  int itens;
  TnfseSimNao optante;
  const char* telefone;
  const char* optanteEscrito;
  int alertasMaximo;
  bool alertaFone;
};

// With no items the "servicos" wrapper is still written, empty. With 11 the warning about the
// maximum of 10 is raised, yet all 11 are written. The phone loses its punctuation: "(11)
// 3333-4444" becomes 1133334444 and draws a warning, while 12345678 does not.
TEST(RLZ, TheFlatNoteAsTheNoteSays) {
  const TCasoRLZ casos[] = {
      {0, TnfseSimNao::snNao, "1234-5678", "Nao", 0, false},
      {11, TnfseSimNao::snSim, "(11) 3333-4444", "Sim", 1, true},
  };
  for (const TCasoRLZ& c : casos) {
    SCOPED_TRACE(c.itens);
    TProvedorV2 p;
    TNFSe n;
    PreencherV2(n);
    n.OptanteSimplesNacional = c.optante;
    n.Tomador.Contato.Telefone = c.telefone;
    for (int i = 0; i < c.itens; ++i) {
      TItemServicoCollectionItem& it = *n.Servico.ItemServico.New();
      it.Descricao = "Atividade";
      it.ItemListaServico = "0107";
      it.Quantidade = 1;
    }
    const TEscritoV2 r = EscreverRLZ(p, n);
    EXPECT_EQ(XPath(r.Xml, "local-name(/*)"), "nota");
    EXPECT_EQ(Quantos(r.Xml, "servicos"), 1);
    EXPECT_EQ(Quantos(r.Xml, "servico"), c.itens);
    EXPECT_EQ(Texto(r.Xml, "nota/optante"), c.optanteEscrito);
    EXPECT_EQ(Texto(r.Xml, "nota/chave"), "chave-123");
    EXPECT_EQ(Quantos(r.Xml, "fatura") + Quantos(r.Xml, "orcamento"), 0);
    EXPECT_EQ(Texto(r.Xml, "tomador/fone"), vero::foundation::OnlyNumber(c.telefone));
    // Comparing the two truth values also fails on a warning raised where none is due.
    EXPECT_EQ(r.Alertas.find("Máximo 10") != std::string::npos, c.alertasMaximo == 1) << r.Alertas;
    EXPECT_EQ(r.Alertas.find("fone") != std::string::npos, c.alertaFone) << r.Alertas;
  }
}

// The city table is optional and only lent: the reader gets a plain pointer, which must stay valid
// until LerXml returns.
void LerRLZ(IVozuNFSeXProvider& p, const std::string& xml, TNFSe& n,
            const vero::rtl::TCustomIniFile* cidades = nullptr) {
  // Preset to a value other than normal, so that a test can tell a situation set by the reader
  // from one left untouched.
  n.SituacaoNfse = TStatusNFSe::snCancelado;
  auto r = CriarLeitorProprio(p, "TNFSeR_RLZ");
  EXPECT_NE(r, nullptr);
  r->IniParams = cidades;
  r->NFSe = &n;
  r->SetArquivo(xml);
  EXPECT_TRUE(r->LerXml());
}

TEST(RLZ, ReadsTheNoteItsLinkAndItsPartiesCities) {
  TProvedorV2 p;
  vero::rtl::TMemIniFile cidades;
  // The section is the city's code, and its keys give the name and the state.
  cidades.WriteString("3550308", "Nome", "Sao Paulo");
  cidades.WriteString("3550308", "UF", "SP");
  const std::string xml =
      "<nota><numero>55</numero><data>2025-02-03</data><serie>E</serie><situacao>Emitida</situacao>"
      "<url>https://nf.example/v?n=55&amp;amp;c=9</url><servicos><servico><quantidade>1.500000</quantidade>"
      "<atividade>Linha 1;Linha 2</atividade><valor>10.00</valor><codigoservico>0107</codigoservico>"
      "</servico></servicos><prestador><cidade>3550308</cidade><uf></uf><nome>Prestador</nome>"
      "<cpfcnpj>11222333000181</cpfcnpj></prestador><tomador><cidade>Campinas</cidade><nome>T</nome></tomador>"
      "</nota>";
  TNFSe n;
  LerRLZ(p, xml, n, &cidades);
  EXPECT_EQ(n.Numero, "55");
  EXPECT_EQ(n.SeriePrestacao, "E");
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snNormal);
  // The link is escaped twice in the XML: parsing turns "&amp;amp;" into "&amp;", and the reader
  // has to decode once more to reach "&".
  EXPECT_EQ(n.Link, "https://nf.example/v?n=55&c=9");
  ASSERT_EQ(n.Servico.ItemServico.Count(), 1);
  EXPECT_EQ(n.Servico.ItemServico.Items(0)->Quantidade, 1.5);
  // A semicolon in the activity stands for a line break and is read as CR LF.
  EXPECT_EQ(n.Servico.ItemServico.Items(0)->Descricao, "Linha 1\r\nLinha 2");
  // The provider's "uf" is empty in the XML, so "SP" can only come from the city table.
  EXPECT_EQ(n.Prestador.Endereco.UF, "SP");
  EXPECT_EQ(n.Prestador.Endereco.xMunicipio, "Sao Paulo");
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, "11222333000181");
  // A city that is no code: no name.
  EXPECT_EQ(n.Tomador.Endereco.CodigoMunicipio, "Campinas");
  EXPECT_EQ(n.Tomador.Endereco.xMunicipio, "");
  // Any other situation leaves the note's as it was.
  TNFSe outra;
  LerRLZ(p, "<nota><situacao>Cancelada</situacao></nota>", outra);
  // This is the preset from LerRLZ, not a reading of "Cancelada".
  EXPECT_EQ(outra.SituacaoNfse, TStatusNFSe::snCancelado);
}

// The texts are an empty one, a declaration without a root, a note cut off inside an element and
// plain text. LerRLZ does not serve here because it expects LerXml to succeed.
TEST(RLZ, BadInputRaisesTheFramesOrTheParsersError) {
  for (const char* texto : {"", "<?xml version=\"1.0\"?>", "<nota><numero>", "nada"}) {
    SCOPED_TRACE(texto);
    TProvedorV2 p;
    TNFSe n;
    auto r = CriarLeitorProprio(p, "TNFSeR_RLZ");
    r->NFSe = &n;
    r->SetArquivo(texto);
    // Only LerXml may throw: SetArquivo stands outside the check, so an error raised there would
    // fail the test.
    EXPECT_ANY_THROW(r->LerXml());
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
