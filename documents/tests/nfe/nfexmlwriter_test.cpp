/*
 * Checks the XML, the access key and the alerts that TNFeXmlWriter produces for an electronic
 * invoice held in a TNFe model. A shared fixture fills a note with known values, a test changes a
 * few fields or options, calls GerarXml, and then reads the node tree, the alert list and the
 * fields written back into the model. The writer works on the caller's note, so several tests
 * change the note between two runs of the same writer. The heaviest checks cover the ide group and
 * its NFref entries, first against exact text and finally against the published schemas through
 * xmllint. Expected date texts carry -03:00, which relies on the time zone rules installed for the
 * whole run.
 */
#include "documents/nfe/NFeXmlWriter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/DateTime.h"
#include "documents/tests/nfe/EscritaTeste.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfe {
namespace {

using testes::Alertas;

namespace fs = std::filesystem;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;
using vero::rtl::EncodeTime;

// A note whose access key is known: SP, May 2024, CNPJ 11222333000181,
// model 55, series 1, number 1234, normal emission, code 12345678.
void PreencherNota(TNFe& nfe, double versao) {
  nfe.infNFe.versao = versao;
  TIde& ide = nfe.ide;
  // State, issue month, CNPJ, model, series, number, emission type and code all go into the access
  // key, so changing one here also invalidates kChave and the expected cDV values.
  ide.cUF = 35;
  ide.cNF = 12345678;
  ide.natOp = "VENDA";
  ide.mod = 55;
  ide.serie = 1;
  ide.nNF = 1234;
  ide.dEmi = EncodeDateTime(2024, 5, 10, 14, 30, 0, 0);
  ide.tpNF = TTipoNFe::tnSaida;
  ide.idDest = TvknDestinoOperacao::doInterna;
  ide.cMunFG = 3550308;
  ide.tpImp = TVozuTipoImpressao::tiRetrato;
  ide.tpEmis = TVozuTipoEmissao::teNormal;
  ide.tpAmb = TVozuTipoAmbiente::taHomologacao;
  ide.finNFe = TvknFinalidadeNFe::fnNormal;
  ide.indFinal = TvknConsumidorFinal::cfConsumidorFinal;
  ide.indPres = TvknPresencaComprador::pcPresencial;
  ide.indIntermed = TindIntermed::iiOperacaoSemIntermediador;
  ide.procEmi = TVozuProcessoEmissao::peAplicativoContribuinte;
  ide.verProc = "VozuNFe";
  nfe.emit.CNPJCPF = "11222333000181";
  // A valid issuer and recipient, so a note of this fixture writes no
  // alert outside the group a test breaks.
  nfe.emit.xNome = "EMPRESA DE TESTE LTDA";
  nfe.emit.IE = "ISENTO";
  // The braces fill the address by position, so the values must keep the member order of the
  // address type.
  nfe.emit.enderEmit = {"RUA DAS FLORES", "100", "", "CENTRO", 3550308, "SAO PAULO", "SP", 1001000, 1058, "BRASIL", ""};
  nfe.dest.CNPJCPF = "12345678909";
  nfe.dest.xNome = "CLIENTE DE TESTE";
  nfe.dest.enderDest = {"AV PAULISTA", "1000", "", "BELA VISTA", 3550308, "SAO PAULO", "SP", 1310100, 1058, "BRASIL", ""};
  nfe.dest.indIEDest = TindIEDest::inNaoContribuinte;
}

// The offsets follow the states' rules, as the NF-e component sets them,
// for every test of this file.
class FusoDosEstados : public ::testing::Environment {
 public:
  // Created in SetUp rather than in the constructor, because the environment object itself is
  // built during static initialization, before the test run begins.
  void SetUp() override { fuso_ = std::make_unique<testes::FusoDoEstado>(); }
  // Destroys the time zone object as soon as the tests end, without waiting for GoogleTest to
  // delete the environment.
  void TearDown() override { fuso_.reset(); }

 private:
  std::unique_ptr<testes::FusoDoEstado> fuso_;
};
// The variable exists only so that the registration runs before main. GoogleTest takes ownership
// of the pointer, so it must not be deleted here, and the environment surrounds all tests of the
// binary.
const auto* const kFuso = ::testing::AddGlobalTestEnvironment(new FusoDosEstados);

// Reads as 35, 2405, 11222333000181, 55, 001, 000001234, 1, 12345678 and the check digit 9. The
// digit comes from weights 2 to 9 repeated from the right: the sum is 508, 508 mod 11 is 2, and 11
// - 2 gives 9. The code thus sits at offset 35 and the check digit at offset 43.
constexpr std::string_view kChave = "35240511222333000181550010000012341123456789";

// Passes a null parent through as null, so lookups can be nested and a missing level shows up as a
// null result at the end.
TVozuXmlNode* Filho(const TVozuXmlNode* no, std::string_view nome) {
  return no == nullptr ? nullptr : no->ChildNodes().Find(nome);
}

// Finds ide under either root: NFe directly, or NFe inside nfeProc when the note has a protocol.
// It needs a finished GerarXml, since the root is read without a null check. The node belongs to
// the writer's document, so fetch it again after each run.
TVozuXmlNode* Ide(const TNFeXmlWriter& w) {
  TVozuXmlNode* raiz = w.Document().Root();
  TVozuXmlNode* nfe = raiz->Name() == "nfeProc" ? Filho(raiz, "NFe") : raiz;
  return Filho(Filho(nfe, "infNFe"), "ide");
}

// Pins the defaults the other tests build on; for example, the signature test needs
// taSomenteSeAssinada to be an explicit choice among several. No XML is generated here.
TEST(TNFeXmlWriterTest, OpcoesPadrao) {
  TNFe nfe;
  TNFeXmlWriter w(nfe);
  const TNFeXmlWriterOptions& o = w.Opcoes();
  EXPECT_FALSE(o.AjustarTagNro);
  EXPECT_TRUE(o.GerarTagIPIparaNaoTributado);
  EXPECT_FALSE(o.NormatizarMunicipios);
  EXPECT_EQ(o.GerarTagAssinatura, TVozuTagAssinatura::taSomenteSeAssinada);
  EXPECT_EQ(o.PathArquivoMunicipios, "");
  EXPECT_FALSE(o.ValidarInscricoes);
  EXPECT_FALSE(o.ValidarListaServicos);
  EXPECT_TRUE(o.CamposFatObrigatorios);
  EXPECT_EQ(o.ForcarGerarTagRejeicao938, TForcarGeracaoTag::fgtNunca);
  EXPECT_EQ(o.ForcarGerarTagRejeicao906, TForcarGeracaoTag::fgtNunca);
  EXPECT_EQ(o.FormatoAlerta, "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
}

// The run ignores the stale Id of 44 nines, rebuilds the key from the fields, and stores Id and
// cDV in the model. The code was given, so cNF stays as it was.
TEST(TNFeXmlWriterTest, ChaveReconstruidaEGravadaNoModelo) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  nfe.infNFe.Id = "NFe" + std::string(44, '9');
  TNFeXmlWriter w(nfe);
  w.GerarXml();
  EXPECT_EQ(w.ChaveNFe, kChave);
  EXPECT_EQ(nfe.infNFe.Id, "NFe" + std::string(kChave));
  EXPECT_EQ(nfe.ide.cDV, 9);
  EXPECT_EQ(nfe.ide.cNF, 12345678);
  TVozuXmlNode* inf = Filho(w.Document().Root(), "infNFe");
  ASSERT_NE(inf, nullptr);
  EXPECT_EQ(inf->Attributes().Find("Id")->Content(), "NFe" + std::string(kChave));
  EXPECT_EQ(inf->Attributes().Find("versao")->Content(), "4.00");
  EXPECT_EQ(Filho(Ide(w), "cDV")->Content(), "9");
}

// With both numbers present, the key takes the one in avulsa. The issuer's run of nines would give
// a different key, so equality with kChave proves which was used.
TEST(TNFeXmlWriterTest, ChaveComCNPJDaAvulsa) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  nfe.emit.CNPJCPF = "99999999999999";
  nfe.avulsa.CNPJ = "11222333000181";
  TNFeXmlWriter w(nfe);
  w.GerarXml();
  EXPECT_EQ(w.ChaveNFe, kChave);
}

// A code of 0 asks the writer to derive one. The derived value must reach the model, the key and
// the cNF tag alike, or the three would disagree.
TEST(TNFeXmlWriterTest, CodigoZeroDerivadoFicaNoModelo) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  nfe.ide.cNF = 0;
  TNFeXmlWriter w(nfe);
  w.GerarXml();
  ASSERT_EQ(w.ChaveNFe.size(), 44u);
  EXPECT_NE(nfe.ide.cNF, 0);
  // Pads the code to the eight digits it has in the key: a code of 1234 would become 00001234.
  EXPECT_EQ(w.ChaveNFe.substr(35, 8), std::string(8 - std::to_string(nfe.ide.cNF).size(), '0') +
                                          std::to_string(nfe.ide.cNF));
  EXPECT_EQ(nfe.ide.cDV, w.ChaveNFe[43] - '0');
  EXPECT_EQ(Filho(Ide(w), "cNF")->Content(), w.ChaveNFe.substr(35, 8));
}

// A note read with a code of 0 carries -2; its key holds zero on every run.
TEST(TNFeXmlWriterTest, CodigoZeroLiteralMantidoEntreGeracoes) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  nfe.ide.cNF = -2;
  TNFeXmlWriter w(nfe);
  w.GerarXml();
  const std::string primeira = w.ChaveNFe;
  EXPECT_EQ(primeira.substr(35, 8), "00000000");
  EXPECT_EQ(Filho(Ide(w), "cNF")->Content(), "00000000");
  // The second run would derive a fresh code if the first had replaced -2 with 0, and the key
  // would change. The marker must therefore survive generation.
  w.GerarXml();
  EXPECT_EQ(w.ChaveNFe, primeira);
  EXPECT_EQ(nfe.ide.cNF, -2);
  EXPECT_EQ(nfe.ide.cDV, primeira[43] - '0');
}

// A filled protocol number is what moves the note from a bare NFe root into an nfeProc wrapper.
// The same writer serves both runs, so the choice is made again on each GerarXml.
TEST(TNFeXmlWriterTest, RaizSemEComProtocolo) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  TNFeXmlWriter w(nfe);
  w.GerarXml();
  TVozuXmlNode* raiz = w.Document().Root();
  EXPECT_EQ(raiz->Name(), "NFe");
  EXPECT_NE(w.Document().SaveToXml().find("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"), std::string::npos);

  nfe.procNFe.nProt = "135240000000001";
  w.GerarXml();
  // The root is looked up again because the second run builds a new one under another name.
  raiz = w.Document().Root();
  EXPECT_EQ(raiz->Name(), "nfeProc");
  EXPECT_EQ(raiz->Attributes().Find("versao")->Content(), "4.00");
  ASSERT_GE(raiz->ChildNodes().Count(), 1);
  EXPECT_EQ(raiz->ChildNodes()[0]->Name(), "NFe");
}

// Layout 3.1 is written as 3.10 and uses four decimals for percentages, while 3.0 uses two. Unit
// values keep ten decimals in both. Lowering the version on the same writer shows that these
// settings are recomputed on each run and do not linger.
TEST(TNFeXmlWriterTest, VersaoDoLeiauteComDuasCasas) {
  TNFe nfe;
  PreencherNota(nfe, 3.1);
  TNFeXmlWriter w(nfe);
  w.GerarXml();
  EXPECT_EQ(Filho(w.Document().Root(), "infNFe")->Attributes().Find("versao")->Content(), "3.10");
  EXPECT_TRUE(w.Versao310);
  EXPECT_EQ(w.TipoCampoPercentual, TFormatoCampo::fcDecimal4);
  EXPECT_EQ(w.TipoCampoValorUnitario, TFormatoCampo::fcDecimal10);
  nfe.infNFe.versao = 3.0;
  w.GerarXml();
  EXPECT_FALSE(w.Versao310);
  EXPECT_EQ(w.TipoCampoPercentual, TFormatoCampo::fcDecimal2);
  EXPECT_EQ(w.TipoCampoValorUnitario, TFormatoCampo::fcDecimal10);
}

TEST(TNFeXmlWriterTest, GerarDeNovoRecomecaDocumentoEAlertas) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  // State 99 is there only to guarantee at least one alert, so that a list carried over from the
  // first run would show as a larger count.
  nfe.ide.cUF = 99;
  TNFeXmlWriter w(nfe);
  w.GerarXml();
  const int alertas = w.ListaDeAlertas().Count();
  EXPECT_GT(alertas, 0);
  w.GerarXml();
  EXPECT_EQ(w.ListaDeAlertas().Count(), alertas);
  // The unsigned note has infNFe as its sole child; a second child would mean the new run was
  // appended to the old tree.
  EXPECT_EQ(w.Document().Root()->ChildNodes().Count(), 1);
}

// The address containing an ampersand is expected in a CDATA section, the one using only vertical
// bars as plain text. The urlChave tag appears in layout 4.00 but not in 3.10, although the model
// has it filled in both.
TEST(TNFeXmlWriterTest, QrCodeComOuSemCDATA) {
  const std::string url = "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode";
  struct Caso {
    double versao;
    std::string qrCode;
    bool cdata;
    bool urlChave;
  } casos[] = {
      {4, url + "?p=" + std::string(kChave) + "|2|2|1|ABCDEF", false, true},
      {4, url + "?chNFe=" + std::string(kChave) + "&nVersao=100", true, true},
      {3.1, url + "?p=" + std::string(kChave) + "|2|2|1|ABCDEF", false, false},
  };
  for (const Caso& c : casos) {
    TNFe nfe;
    PreencherNota(nfe, c.versao);
    nfe.infNFeSupl.qrCode = c.qrCode;
    nfe.infNFeSupl.urlChave = "https://www.nfce.fazenda.sp.gov.br/consulta";
    TNFeXmlWriter w(nfe);
    w.GerarXml();
    const std::string xml = w.Document().SaveToXml();
    TVozuXmlNode* supl = Filho(w.Document().Root(), "infNFeSupl");
    ASSERT_NE(supl, nullptr) << c.qrCode;
    // Content gives the bare address with or without CDATA, so the wrapper has to be checked in
    // the serialized text below.
    EXPECT_EQ(Filho(supl, "qrCode")->Content(), c.qrCode);
    EXPECT_EQ(xml.find("<qrCode><![CDATA[" + c.qrCode + "]]></qrCode>") != std::string::npos, c.cdata) << xml;
    EXPECT_EQ(Filho(supl, "urlChave") != nullptr, c.urlChave) << c.versao;
    // The supplement must come directly after infNFe, at index 1.
    EXPECT_EQ(w.Document().Root()->ChildNodes()[1], supl);
  }
}

// Crosses the signature option with notes that do or do not carry signature values. An unsigned
// note can still get the group, with empty elements inside, when the option asks for it.
TEST(TNFeXmlWriterTest, AssinaturaConformeAOpcao) {
  struct Caso {
    TVozuTagAssinatura opcao;
    bool assinada;
    bool gera;
  } casos[] = {
      {TVozuTagAssinatura::taSomenteSeAssinada, false, false},
      {TVozuTagAssinatura::taSomenteSeAssinada, true, true},
      {TVozuTagAssinatura::taSempre, false, true},
      {TVozuTagAssinatura::taNunca, true, false},
      {TVozuTagAssinatura::taSomenteParaNaoAssinada, false, true},
      {TVozuTagAssinatura::taSomenteParaNaoAssinada, true, false},
  };
  for (const Caso& c : casos) {
    TNFe nfe;
    PreencherNota(nfe, 4);
    // A note counts as signed here when digest, signature value and certificate are all filled;
    // the unsigned cases leave the three untouched.
    if (c.assinada) {
      nfe.Signature.DigestValue = "ZGlnZXN0";
      nfe.Signature.SignatureValue = "c2lnbmF0dXJl";
      nfe.Signature.X509Certificate = "Y2VydA==";
    }
    TNFeXmlWriter w(nfe);
    w.Opcoes().GerarTagAssinatura = c.opcao;
    w.GerarXml();
    TVozuXmlNode* sig = Filho(w.Document().Root(), "Signature");
    // Compares presence with the expectation, and being an assertion it also protects the uses of
    // sig below from a null pointer.
    ASSERT_EQ(sig != nullptr, c.gera) << static_cast<int>(c.opcao) << " " << c.assinada;
    if (!c.gera) continue;
    // Generation sets the reference to # followed by the Id of infNFe, so it follows the rebuilt
    // key and no caller has to fill it.
    EXPECT_EQ(nfe.Signature.URI, "#NFe" + std::string(kChave));
    const std::string xml = sig->OuterXml();
    EXPECT_NE(xml.find("URI=\"#NFe" + std::string(kChave) + "\""), std::string::npos) << xml;
    EXPECT_NE(xml.find(c.assinada ? "<DigestValue>ZGlnZXN0</DigestValue>" : "<DigestValue/>"), std::string::npos)
        << xml;
    // The signature has to be the last child of the root.
    EXPECT_EQ(w.Document().Root()->ChildNodes()[w.Document().Root()->ChildNodes().Count() - 1], sig);
  }
}

// ---- ide ----

struct IdeCaso {
  // Becomes the suffix of the generated test name, so it must be unique and made of letters and
  // digits.
  const char* nome;
  double versao;
  int mod;
  const char* esperado;
};

// dSaiEnt 11/05/2024 08:15 and, for layout 2.00, hSaiEnt 08:15.
const IdeCaso kIde[] = {
    {"Leiaute400", 4, 55,
     "<ide><cUF>35</cUF><cNF>12345678</cNF><natOp>VENDA</natOp><mod>55</mod><serie>1</serie><nNF>1234</nNF>"
     "<dhEmi>2024-05-10T14:30:00-03:00</dhEmi><dhSaiEnt>2024-05-11T08:15:00-03:00</dhSaiEnt><tpNF>1</tpNF>"
     "<idDest>1</idDest><cMunFG>3550308</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>9</cDV><tpAmb>2</tpAmb>"
     "<finNFe>1</finNFe><indFinal>1</indFinal><indPres>1</indPres><indIntermed>0</indIntermed>"
     "<procEmi>0</procEmi><verProc>VozuNFe</verProc></ide>"},
    {"Leiaute310Modelo55", 3.1, 55,
     "<ide><cUF>35</cUF><cNF>12345678</cNF><natOp>VENDA</natOp><indPag>0</indPag><mod>55</mod><serie>1</serie>"
     "<nNF>1234</nNF><dhEmi>2024-05-10T14:30:00-03:00</dhEmi><dhSaiEnt>2024-05-11T08:15:00-03:00</dhSaiEnt>"
     "<tpNF>1</tpNF><idDest>1</idDest><cMunFG>3550308</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>9</cDV>"
     "<tpAmb>2</tpAmb><finNFe>1</finNFe><indFinal>1</indFinal><indPres>1</indPres><procEmi>0</procEmi>"
     "<verProc>VozuNFe</verProc></ide>"},
    {"Leiaute310Modelo65", 3.1, 65,
     "<ide><cUF>35</cUF><cNF>12345678</cNF><natOp>VENDA</natOp><indPag>0</indPag><mod>65</mod><serie>1</serie>"
     "<nNF>1234</nNF><dhEmi>2024-05-10T14:30:00-03:00</dhEmi><tpNF>1</tpNF><idDest>1</idDest>"
     "<cMunFG>3550308</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>1</cDV><tpAmb>2</tpAmb><finNFe>1</finNFe>"
     "<indFinal>1</indFinal><indPres>1</indPres><procEmi>0</procEmi><verProc>VozuNFe</verProc></ide>"},
    {"Leiaute200", 2, 55,
     "<ide><cUF>35</cUF><cNF>12345678</cNF><natOp>VENDA</natOp><indPag>0</indPag><mod>55</mod><serie>1</serie>"
     "<nNF>1234</nNF><dEmi>2024-05-10</dEmi><dSaiEnt>2024-05-11</dSaiEnt><hSaiEnt>08:15:00</hSaiEnt>"
     "<tpNF>1</tpNF><cMunFG>3550308</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>9</cDV><tpAmb>2</tpAmb>"
     "<finNFe>1</finNFe><procEmi>0</procEmi><verProc>VozuNFe</verProc></ide>"},
};

class IdeTest : public ::testing::TestWithParam<IdeCaso> {};

// Compares the whole group as one string, which covers tag order, formats and absent tags
// together. Layout 4.00 drops indPag and adds indIntermed; 2.00 has neither idDest, indFinal nor
// indPres and splits the exit into dSaiEnt and hSaiEnt.
TEST_P(IdeTest, GrupoCompletoNaOrdemDoLeiaute) {
  const IdeCaso& c = GetParam();
  TNFe nfe;
  PreencherNota(nfe, c.versao);
  // The model is part of the key. Going from 55 to 65 raises the weighted sum from 508 to 516,
  // whose remainder is 10, so the check digit becomes 1 instead of 9. Model 65 also leaves out
  // dhSaiEnt even though the date is set.
  nfe.ide.mod = c.mod;
  nfe.ide.dSaiEnt = EncodeDateTime(2024, 5, 11, 8, 15, 0, 0);
  nfe.ide.hSaiEnt = EncodeTime(8, 15, 0, 0);
  TNFeXmlWriter w(nfe);
  w.GerarXml();
  ASSERT_NE(Ide(w), nullptr);
  EXPECT_EQ(Ide(w)->OuterXml(), c.esperado);
  EXPECT_EQ(Alertas(w), "");
}

INSTANTIATE_TEST_SUITE_P(Casos, IdeTest, ::testing::ValuesIn(kIde),
                         [](const auto& info) { return std::string(info.param.nome); });

// The code is padded to eight digits, and a series of 0 is a real value that must be written
// rather than skipped as empty.
TEST(GerarIdeTest, ZerosAEsquerdaDoCodigoESerieZero) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  nfe.ide.cNF = 1234;
  nfe.ide.serie = 0;
  TNFeXmlWriter w(nfe);
  w.GerarXml();
  EXPECT_EQ(Filho(Ide(w), "cNF")->Content(), "00001234");
  EXPECT_EQ(Filho(Ide(w), "serie")->Content(), "0");
}

// Both type fields are set in each case, so only the purpose and the layout decide which tag
// appears. A debit note in layout 3.10 gets none, and neither does a return note in 4.00.
TEST(GerarIdeTest, NotaDeDebitoECredito) {
  struct Caso {
    TvknFinalidadeNFe fin;
    double versao;
    const char* tag;  // "" for neither
    const char* valor;
  } casos[] = {
      {TvknFinalidadeNFe::fnDebito, 4, "tpNFDebito", "01"},
      {TvknFinalidadeNFe::fnCredito, 4, "tpNFCredito", "01"},
      {TvknFinalidadeNFe::fnDebito, 3.1, "", ""},
      {TvknFinalidadeNFe::fnDevolucao, 4, "", ""},
  };
  for (const Caso& c : casos) {
    TNFe nfe;
    PreencherNota(nfe, c.versao);
    nfe.ide.finNFe = c.fin;
    nfe.ide.tpNFDebito = TtpNFDebito::tdTransferenciaCreditoCooperativa;
    nfe.ide.tpNFCredito = TtpNFCredito::tcMultaJuros;
    TNFeXmlWriter w(nfe);
    w.GerarXml();
    TVozuXmlNode* ide = Ide(w);
    EXPECT_EQ(Filho(ide, "tpNFDebito") != nullptr, std::string(c.tag) == "tpNFDebito");
    EXPECT_EQ(Filho(ide, "tpNFCredito") != nullptr, std::string(c.tag) == "tpNFCredito");
    if (*c.tag) {
      EXPECT_EQ(Filho(ide, c.tag)->Content(), c.valor);
      // Right after finNFe.
      const auto& filhos = ide->ChildNodes();
      for (int i = 0; i < filhos.Count(); ++i)
        if (filhos[i]->Name() == "finNFe") {
          EXPECT_EQ(filhos[i + 1]->Name(), c.tag);
        }
    }
  }
}

// One writer is run three times: with no contingency data, with it, and again under layout 2.00,
// where the same moment is written without the -03:00 offset.
TEST(GerarIdeTest, ContingenciaSoQuandoInformada) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  TNFeXmlWriter w(nfe);
  w.GerarXml();
  EXPECT_EQ(Filho(Ide(w), "dhCont"), nullptr);
  EXPECT_EQ(Filho(Ide(w), "xJust"), nullptr);

  nfe.ide.dhCont = EncodeDateTime(2024, 5, 10, 13, 0, 0, 0);
  nfe.ide.xJust = "Falha de comunicacao com a SEFAZ";
  w.GerarXml();
  EXPECT_EQ(Filho(Ide(w), "dhCont")->Content(), "2024-05-10T13:00:00-03:00");
  EXPECT_EQ(Filho(Ide(w), "xJust")->Content(), "Falha de comunicacao com a SEFAZ");

  nfe.infNFe.versao = 2;
  w.GerarXml();
  EXPECT_EQ(Filho(Ide(w), "dhCont")->Content(), "2024-05-10T13:00:00");
}

// Bad codes are reported as alerts while generation goes on, so the tag still holds the given
// value. The municipality 3550309 differs from the accepted 3550308 only in its last digit.
TEST(GerarIdeTest, CodigosInvalidosViramAlertas) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  nfe.ide.cUF = 99;
  nfe.ide.cMunFG = 3550309;
  nfe.ide.cMunFGIBS = 1234567;
  TNFeXmlWriter w(nfe);
  // A short format of id, tag, description and message keeps the expected alert texts independent
  // of the nesting level.
  w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%DESCRICAO%|%MSG%";
  w.GerarXml();
  const std::string alertas = Alertas(w);
  EXPECT_NE(alertas.find("B02|cUF|Código IBGE da UF|Conteúdo inválido\n"), std::string::npos) << alertas;
  EXPECT_NE(alertas.find("B12|cMunFG|Código do Município FG|Conteúdo inválido\n"), std::string::npos) << alertas;
  EXPECT_NE(alertas.find("B12a|cMunFGIBS|Código do Município de consumo, fato gerador do IBS / CBS|"
                         "Conteúdo inválido\n"),
            std::string::npos)
      << alertas;
  EXPECT_EQ(Filho(Ide(w), "cMunFGIBS")->Content(), "1234567");
}

// ---- NFref ----

TEST(GerarNFrefTest, CadaTipoNaSuaOrdem) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  TNFrefCollectionItem* a = nfe.ide.NFref.New();
  a->refNFe = "NFe" + std::string(kChave);
  TNFrefCollectionItem* b = nfe.ide.NFref.New();
  b->refNF.cUF = 35;
  b->refNF.AAMM = "2405";
  b->refNF.CNPJ = "11222333000181";
  b->refNF.mod = 1;
  b->refNF.serie = 2;
  b->refNF.nNF = 77;
  TNFrefCollectionItem* c = nfe.ide.NFref.New();
  c->refNFP.cUF = 35;
  c->refNFP.AAMM = "2405";
  c->refNFP.CNPJCPF = "12345678909";
  c->refNFP.IE = "ISENTO";
  c->refNFP.mod = "4";
  c->refNFP.nNF = 5;
  TNFrefCollectionItem* d = nfe.ide.NFref.New();
  d->refECF.mod = TvknECFModRef::ECFModRef2D;
  d->refECF.nECF = "7";
  d->refECF.nCOO = "12";
  nfe.ide.NFref.New();  // nothing referenced
  TNFeXmlWriter w(nfe);
  w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%MSG%";
  w.GerarXml();
  std::string xml;
  // Joins the entries in document order, so a missing, extra or swapped one breaks the comparison.
  for (auto* n : Ide(w)->ChildNodes().FindAll("NFref")) xml += n->OuterXml();
  EXPECT_EQ(xml,
            "<NFref><refNFe>" + std::string(kChave) +
                "</refNFe></NFref>"
                "<NFref><refNF><cUF>35</cUF><AAMM>2405</AAMM><CNPJ>11222333000181</CNPJ><mod>01</mod>"
                "<serie>2</serie><nNF>77</nNF></refNF></NFref>"
                "<NFref><refNFP><cUF>35</cUF><AAMM>2405</AAMM><CPF>12345678909</CPF><IE>ISENTO</IE><mod>04</mod>"
                "<serie>0</serie><nNF>5</nNF></refNFP></NFref>"
                "<NFref><refECF><mod>2D</mod><nECF>007</nECF><nCOO>000012</nCOO></refECF></NFref>"
                "<NFref/>");
  EXPECT_EQ(Alertas(w), "");
  // From layout 3.00 the references close the group.
  EXPECT_EQ(Ide(w)->ChildNodes()[Ide(w)->ChildNodes().Count() - 1]->Name(), "NFref");
}

TEST(GerarNFrefTest, ReferenciasDoLeiaute200VemAposOMunicipio) {
  TNFe nfe;
  PreencherNota(nfe, 2);
  nfe.ide.NFref.New()->refCTe = std::string(kChave);
  TNFeXmlWriter w(nfe);
  w.GerarXml();
  const auto& filhos = Ide(w)->ChildNodes();
  // Stays at -1 when the tag is absent, which stops the test before the index is used for the next
  // sibling.
  int municipio = -1;
  for (int i = 0; i < filhos.Count(); ++i)
    if (filhos[i]->Name() == "cMunFG") municipio = i;
  ASSERT_GE(municipio, 0);
  EXPECT_EQ(filhos[municipio + 1]->OuterXml(), "<NFref><refCTe>" + std::string(kChave) + "</refCTe></NFref>");
}

// Model 2 is rejected in layout 3.10 and accepted in 4.00. A key with a letter in it yields the
// same alert twice, and one whose check digit is 0 instead of 9 yields it once. The texts are
// compared whole, so any additional alert fails the case.
TEST(GerarNFrefTest, ChavesEModelosInvalidos) {
  struct Caso {
    double versao;
    int modRefNF;
    std::string refNFe;
    std::string alerta;  // "" for none
  } casos[] = {
      {3.1, 2, std::string(kChave), "B18|mod|Modelo de documento inválido\n"},
      {4, 1, "NFe" + std::string(kChave).substr(0, 40) + "12X4", "B13|refNFe|Conteúdo inválido\nB13|refNFe|Conteúdo inválido\n"},
      {4, 2, std::string(kChave), ""},
      {4, 1, std::string(kChave).substr(0, 43) + "0", "B13|refNFe|Conteúdo inválido\n"},
  };
  for (const Caso& c : casos) {
    TNFe nfe;
    PreencherNota(nfe, c.versao);
    TNFrefCollectionItem* r = nfe.ide.NFref.New();
    r->refNFe = c.refNFe;
    r->refNF.cUF = 35;
    r->refNF.AAMM = "2405";
    r->refNF.CNPJ = "11222333000181";
    r->refNF.mod = c.modRefNF;
    r->refNF.nNF = 1;
    TNFeXmlWriter w(nfe);
    w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%MSG%";
    w.GerarXml();
    EXPECT_EQ(Alertas(w), c.alerta) << c.versao << " " << c.modRefNF;
  }
}

TEST(GerarNFrefTest, PeriodoInvalido) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  TNFrefCollectionItem* r = nfe.ide.NFref.New();
  r->refNFP.cUF = 35;
  // Year 24 with month 13: four digits, but no such month. The comparison also requires that the
  // rest of the entry raises nothing.
  r->refNFP.AAMM = "2413";
  r->refNFP.CNPJCPF = "11222333000181";
  r->refNFP.IE = "123";
  r->refNFP.mod = "4";
  r->refNFP.nNF = 1;
  TNFeXmlWriter w(nfe);
  w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%DESCRICAO%|%MSG%";
  w.GerarXml();
  EXPECT_EQ(Alertas(w), "B20c|AAMM|Ano e Mês|Periodo inválido\n");
}

// nECF, nCOO and the rural note's mod are texts in the model written as
// integers; a text that is no number is an alert, never an exception.
TEST(GerarNFrefTest, InteirosGuardadosComoTexto) {
  // The texts 7 and 007 both come out as 007, so padding does not depend on how the text was
  // stored. An empty nECF gives an empty tag and 12a is written unchanged, each with its own
  // alert.
  struct Caso {
    const char* nECF;
    const char* nCOO;
    const char* xml;
    std::vector<std::string> alertas;  // each among the alerts; none when empty
  } casos[] = {
      {"7", "12", "<refECF><mod>2B</mod><nECF>007</nECF><nCOO>000012</nCOO></refECF>", {}},
      {"007", "000012", "<refECF><mod>2B</mod><nECF>007</nECF><nCOO>000012</nCOO></refECF>", {}},
      {"", "12a", "<refECF><mod>2B</mod><nECF/><nCOO>12a</nCOO></refECF>",
       {"B20l|nECF|Nenhum valor informado\n", "B20m|nCOO|Conteúdo inválido\n"}},
  };
  for (const Caso& c : casos) {
    TNFe nfe;
    PreencherNota(nfe, 4);
    TNFrefCollectionItem* r = nfe.ide.NFref.New();
    r->refECF.mod = TvknECFModRef::ECFModRef2B;
    r->refECF.nECF = c.nECF;
    r->refECF.nCOO = c.nCOO;
    TNFeXmlWriter w(nfe);
    w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%MSG%";
    ASSERT_NO_THROW(w.GerarXml());
    EXPECT_EQ(Filho(Filho(Ide(w), "NFref"), "refECF")->OuterXml(), c.xml);
    const std::string alertas = Alertas(w);
    // An empty list means that no alert at all is tolerated; otherwise each listed one has to be
    // found and others may accompany it.
    if (c.alertas.empty()) {
      EXPECT_EQ(alertas, "");
    }
    for (const std::string& a : c.alertas) EXPECT_NE(alertas.find(a), std::string::npos) << a << " in " << alertas;
  }
}

TEST(GerarNFrefTest, MaisDe999TodasEscritasComUmAlerta) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  // One entry beyond the limit of 999. All 1000 are still written, and the excess is reported once
  // rather than once per entry.
  for (int i = 0; i < 1000; ++i) nfe.ide.NFref.New()->refNFe = std::string(kChave);
  TNFeXmlWriter w(nfe);
  w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%DESCRICAO%|%MSG%";
  w.GerarXml();
  EXPECT_EQ(Ide(w)->ChildNodes().FindAll("NFref").size(), 1000u);
  EXPECT_EQ(Alertas(w),
            "B12a|NFref|Quantidade de Documento Fiscal|"
            "Número de ocorrências maior que o máximo permitido - Máximo 999\n");
}

// ---- ide judged by the published schema ----

std::string Executar(const std::string& comando) {
  std::string saida;
  FILE* p = popen((comando + " 2>&1").c_str(), "r");
  // A non-empty text, so a caller comparing the result with an empty string sees the failure.
  if (p == nullptr) return "popen failed";
  std::array<char, 512> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) saida.append(buf.data(), n);
  const int rc = pclose(p);
  return rc == 0 ? "" : saida;
}

// The ide element of the layout's schema, declared alone in a schema that
// includes the layout, so a lone ide can be validated.
std::string EsquemaDoIde(const fs::path& leiaute, const fs::path& pasta) {
  // A file that cannot be read leaves the text empty, and the search below then ends in the empty
  // result that stands for failure.
  std::ifstream in(leiaute);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string texto = ss.str();
  const size_t inicio = texto.find("<xs:element name=\"ide\">");
  if (inicio == std::string::npos) return "";
  size_t pos = inicio + 1;
  // Counts open elements, starting with ide itself, whose tag the search has already passed. A
  // nested element with a body raises the count to 2 and its closing tag brings it back to 1; the
  // closing tag of ide makes it 0 and ends the loop.
  int nivel = 1;
  while (nivel > 0) {
    const size_t abre = texto.find("<xs:element", pos);
    const size_t fecha = texto.find("</xs:element>", pos);
    if (fecha == std::string::npos) return "";
    if (abre != std::string::npos && abre < fecha) {
      const size_t fim = texto.find('>', abre);
      // A self-closing element has no closing tag to match, so it must not raise the level.
      if (texto[fim - 1] != '/') ++nivel;
      pos = fim + 1;
    } else {
      --nivel;
      // 13 is the length of the closing tag, so at level 0 the position lies just past the end of
      // ide.
      pos = fecha + 13;
    }
  }
  const fs::path esquema = pasta / "ide.xsd";
  std::ofstream out(esquema);
  // The new schema uses the layout's own target namespace, which xs:include requires, and the
  // copied element can then refer to the types the layout defines.
  out << "<xs:schema xmlns=\"http://www.portalfiscal.inf.br/nfe\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
         "xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" targetNamespace=\"http://www.portalfiscal.inf.br/nfe\" "
         "elementFormDefault=\"qualified\"><xs:include schemaLocation=\""
      << leiaute.string() << "\"/>" << texto.substr(inicio, pos - inicio) << "</xs:schema>";
  return esquema.string();
}

struct EsquemaCaso {
  const char* nome;
  const char* leiaute;  // below the schema packages
  double versao;
};

const EsquemaCaso kEsquemas[] = {
    {"PL010", "nfephp-org+sped-nfe/schemes/PL_010_V1.30/leiauteNFe_v4.00.xsd", 4},
    {"PL009v310", "nfephp-org+sped-nfe/schemes/PL_009_V4/leiauteNFe_v3.10.xsd", 3.1},
};

class IdeEsquemaTest : public ::testing::TestWithParam<EsquemaCaso> {
 protected:
  // Must stay declared before pasta_, since members are initialized in declaration order and
  // pasta_ is taken from the sandbox.
  vero::testsupport::TToolSandbox sandbox_{"vero_nfe_ide"};
  const fs::path& pasta_ = sandbox_.Dir();
};

// Fills the exit date, the contingency data and one reference of each kind, so the schema judges
// the optional parts of ide as well. Alerts must be empty first, which ties the writer's own
// checks to the schema's verdict.
TEST_P(IdeEsquemaTest, IdeValidoNoEsquema) {
  const fs::path leiaute = fs::path(VERO_TESTDATA_DIR) / "xsd-nfe" / GetParam().leiaute;
  // Checked separately so that absent schema files are not mistaken for an ide element that could
  // not be extracted.
  ASSERT_TRUE(fs::exists(leiaute)) << leiaute;
  const std::string esquema = EsquemaDoIde(leiaute, pasta_);
  ASSERT_FALSE(esquema.empty());

  TNFe nfe;
  PreencherNota(nfe, GetParam().versao);
  nfe.ide.dSaiEnt = EncodeDateTime(2024, 5, 11, 8, 15, 0, 0);
  nfe.ide.dhCont = EncodeDateTime(2024, 5, 10, 13, 0, 0, 0);
  nfe.ide.xJust = "Falha de comunicacao com a SEFAZ";
  nfe.ide.NFref.New()->refNFe = std::string(kChave);
  TNFrefCollectionItem* nf = nfe.ide.NFref.New();
  nf->refNF.cUF = 35;
  nf->refNF.AAMM = "2405";
  nf->refNF.CNPJ = "11222333000181";
  nf->refNF.mod = 1;
  nf->refNF.serie = 1;
  nf->refNF.nNF = 10;
  TNFrefCollectionItem* nfp = nfe.ide.NFref.New();
  nfp->refNFP.cUF = 35;
  nfp->refNFP.AAMM = "2405";
  nfp->refNFP.CNPJCPF = "12345678909";
  nfp->refNFP.IE = "ISENTO";
  nfp->refNFP.mod = "4";
  nfp->refNFP.nNF = 5;
  nfe.ide.NFref.New()->refCTe = std::string(kChave);
  TNFrefCollectionItem* ecf = nfe.ide.NFref.New();
  ecf->refECF.mod = TvknECFModRef::ECFModRef2D;
  ecf->refECF.nECF = "7";
  ecf->refECF.nCOO = "12";
  TNFeXmlWriter w(nfe);
  w.GerarXml();
  ASSERT_EQ(Alertas(w), "");

  const fs::path xml = pasta_ / "ide.xml";
  std::string ide = Ide(w)->OuterXml();
  // Offset 4 is just after the opening <ide. The namespace is declared on the note's root, so the
  // element taken alone needs its own declaration to match the schema's target namespace.
  ide.insert(4, " xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // xmllint opens it.
  std::ofstream(xml) << ide;
  // The option --nonet keeps xmllint from fetching anything over the network, and the quotes keep
  // paths with spaces in one piece.
  EXPECT_EQ(Executar("xmllint --nonet --noout --schema '" + esquema + "' '" + xml.string() + "'"), "") << ide;
}

INSTANTIATE_TEST_SUITE_P(Leiautes, IdeEsquemaTest, ::testing::ValuesIn(kEsquemas),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace vero::documents::nfe
