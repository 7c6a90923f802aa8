// Corners of the table-event containers the other tests leave open: the
// file index starting again for every collection, the kinds whose loaded
// text stays XML only, and an offer to a container that already holds
// events of another kind.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "documents/esocial/VozuZarpeSocial.h"
#include "documents/esocial/ZarpeSocialLote.h"
#include "documents/esocial/ZarpeSocialEventos.h"
#include "documents/esocial/eSocialS1000.h"
#include "documents/esocial/eSocialS1010.h"
#include "documents/esocial/eSocialS1020.h"
#include "documents/esocial/eSocialS1070.h"
#include "documents/esocial/vkesIniciais.h"
#include "documents/esocial/vkesTabelas.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::esocial {
namespace {

namespace ec = vkesConversaoeSocial;
using T = ec::TTipoEvento;

const char* const kIdEmp = "ID1061572500000002024010112000000001";
const char* const kIdRub = "ID1061572500000002024010112000000002";
const char* const kIdLot = "ID1061572500000002024010112000000003";
const char* const kIdProc = "ID1061572500000002024010112000000004";

const std::string kCabecalho = "\n\n[ideEvento]\nverProc=1\n\n[ideEmpregador]\nnrInsc=06157250000116\n\n";

std::string IniS1000(const std::string& id) {
  return "[evtInfoEmpregador]\nId=" + id + kCabecalho + "[idePeriodo]\niniValid=2024-01\n";
}
std::string IniS1010(const std::string& id) {
  return "[evtTabRubrica]\nId=" + id + kCabecalho +
         "[ideRubrica]\ncodRubr=R1\nideTabRubr=T1\niniValid=2024-01\n\n[dadosRubrica]\ndscRubr=Horas extras\n"
         "natRubr=1003\n";
}
std::string IniS1020(const std::string& id) {
  return "[evtTabLotacao]\nId=" + id + kCabecalho +
         "[ideLotacao]\ncodLotacao=L1\niniValid=2024-01\n\n[dadosLotacao]\ntpLotacao=01\n\n"
         "[fpasLotacao]\nfpas=507\ncodTercs=0079\n";
}
std::string IniS1070(const std::string& id) {
  return "[evtTabProcesso]\nId=" + id + kCabecalho +
         "[ideProcesso]\ntpProc=1\nnrProc=12345678901234567\niniValid=2024-01\n\n[dadosProc]\nindMatProc=1\n\n"
         "[infoSusp01]\ncodSusp=1\nindSusp=01\ndtDecisao=01/01/2024\nindDeposito=N\n";
}

class ContainersBordas : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& conf = c.Configuracoes();
    conf.Geral().SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    conf.Geral().SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
    conf.Certificados().SetArquivoPFX(teste::kPfxEvento);
    conf.Certificados().SetSenha(teste::kSenhaPfxEvento);
    conf.Arquivos().SetPathSchemas(teste::kSchemasEvento);
    conf.Geral().SetVersaoDF(ec::TVersaoeSocial::veS01_03_00);
    conf.Geral().SetIdEmpregador("06157250000116");
    conf.Geral().SetSalvar(false);
    conf.Arquivos().SetSalvar(false);
    conf.Arquivos().SetPatheSocial(caixa.Path("eventos"));
  }

  std::vector<std::string> ArquivosXML() const {
    std::vector<std::string> nomes;
    const std::filesystem::path pasta = caixa.Path("eventos");
    if (!std::filesystem::exists(pasta)) return nomes;
    for (const auto& f : std::filesystem::directory_iterator(pasta)) nomes.push_back(f.path().filename().string());
    std::sort(nomes.begin(), nomes.end());
    return nomes;
  }

  vero::testsupport::TToolSandbox caixa{"vero-esocial-bordas"};
  TZarpeSocial c;
};

// Two events of one kind never share a name within one save, and every
// collection counts from 0 on its own.
TEST_F(ContainersBordas, FileIndexStartsAgainForEveryCollection) {
  ASSERT_TRUE(c.Eventos().LoadFromIni(IniS1000(kIdEmp)));
  ASSERT_TRUE(c.Eventos().LoadFromIni(IniS1010(kIdRub)));
  ASSERT_TRUE(c.Eventos().LoadFromIni(IniS1010(kIdRub)));
  ASSERT_TRUE(c.Eventos().LoadFromIni(IniS1020(kIdLot)));
  ASSERT_TRUE(c.Eventos().LoadFromIni(IniS1070(kIdProc)));
  ASSERT_EQ(c.Eventos().Count(), 5);
  c.Eventos().SaveToFiles();

  const struct {
    T tipo;
    const char* nome;
  } esperados[] = {
      {T::teS1000, "1061572500000002024010112000000001-S-1000-0"},
      {T::teS1010, "1061572500000002024010112000000002-S-1010-0"},
      {T::teS1010, "1061572500000002024010112000000002-S-1010-1"},
      {T::teS1020, "1061572500000002024010112000000003-S-1020-0"},
      {T::teS1070, "1061572500000002024010112000000004-S-1070-0"},
  };
  const TGeradosCollection& g = c.Eventos().Gerados();
  ASSERT_EQ(g.Count(), 5);
  std::vector<std::string> arquivos;
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(esperados[i].nome);
    EXPECT_EQ(g.GetItem(i)->TipoEvento, esperados[i].tipo);
    EXPECT_EQ(g.GetItem(i)->PathNome, caixa.Path("eventos") + "/" + esperados[i].nome);
    arquivos.push_back(std::string(esperados[i].nome) + ".xml");
  }
  std::sort(arquivos.begin(), arquivos.end());
  EXPECT_EQ(ArquivosXML(), arquivos);
  // Each file is the signed event of its own index.
  const std::string lotacao =
      vero::testsupport::ReadWholeFile(caixa.Path("eventos") + "/" + esperados[3].nome + ".xml");
  EXPECT_EQ(teste::JulgarEvento(lotacao, "evtTabLotacao", "v_S_01_03_00/evtTabLotacao-v_S_01_03_00.xsd"), "");
}

// S-1020 and S-1070 texts are kept as they came, their models untouched;
// S-1010 is the table kind that reads its text back (tested elsewhere).
TEST_F(ContainersBordas, LotacaoAndProcessTextsStayXmlOnly) {
  TTabelas& tabelas = *c.Eventos().Tabelas();
  ASSERT_TRUE(c.Eventos().LoadFromIni(IniS1020(kIdLot)));
  ASSERT_TRUE(c.Eventos().LoadFromIni(IniS1070(kIdProc)));
  const std::string lotacao = tabelas.S1020().GetItem(0).EvtTabLotacao().XML();
  const std::string processo = tabelas.S1070().GetItem(0).EvtTabProcesso().XML();
  ASSERT_NE(lotacao.find("<codLotacao>L1</codLotacao>"), std::string::npos);
  ASSERT_NE(processo.find("<nrProc>12345678901234567</nrProc>"), std::string::npos);
  c.Eventos().Clear();

  EXPECT_TRUE(c.Eventos().LoadFromString(lotacao));
  EXPECT_TRUE(c.Eventos().LoadFromString(processo));
  ASSERT_EQ(tabelas.S1020().Count(), 1);
  ASSERT_EQ(tabelas.S1070().Count(), 1);
  const auto& l = tabelas.S1020().GetItem(0).EvtTabLotacao();
  EXPECT_EQ(l.XML(), lotacao);
  EXPECT_EQ(l.Id, kIdLot);
  EXPECT_EQ(l.infoLotacao.ideLotacao.codLotacao, "");
  EXPECT_EQ(l.infoLotacao.ideLotacao.iniValid, "");
  const auto& p = tabelas.S1070().GetItem(0).EvtTabProcesso();
  EXPECT_EQ(p.XML(), processo);
  EXPECT_EQ(p.Id, kIdProc);
  EXPECT_EQ(p.infoProcesso.ideProcesso.nrProc, "");
}

// The container answers whether it holds events, not whether it took this
// one: an S-1000 text offered to table events already holding an S-1010.
TEST_F(ContainersBordas, OfferOfAnotherKindAnswersForWhatIsHeld) {
  TTabelas& tabelas = *c.Eventos().Tabelas();
  ASSERT_TRUE(c.Eventos().LoadFromIni(IniS1010(kIdRub)));
  ASSERT_TRUE(c.Eventos().LoadFromIni(IniS1000(kIdEmp)));
  const std::string empregador = c.Eventos().Iniciais()->S1000().GetItem(0).EvtInfoEmpregador().XML();
  c.Eventos().Iniciais()->Clear();

  EXPECT_TRUE(tabelas.LoadFromString(empregador));
  EXPECT_EQ(tabelas.Count(), 1);
  EXPECT_EQ(tabelas.S1010().Count(), 1);
  EXPECT_EQ(c.Eventos().Iniciais()->Count(), 0);
  // An S-2200 text into the empty initial events: nothing, and false.
  const std::string admissao = "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAdmissao/v_S_01_03_00\">"
                               "<evtAdmissao Id=\"" + std::string(kIdEmp) + "\"/></eSocial>";
  EXPECT_FALSE(c.Eventos().Iniciais()->LoadFromString(admissao));
  EXPECT_EQ(c.Eventos().Iniciais()->Count(), 0);
}

}  // namespace
}  // namespace vero::documents::esocial

namespace vero::documents::esocial {
namespace {

// Signing removes only the two declarations some signers add; the text's
// own UTF-8 declaration stays, and XMLAssinado holds what the signer gave.
TEST_F(ContainersBordas, SigningStripsOnlyTheSignersDeclarations) {
  s1010::TEvtTabRubrica& e = c.Eventos().Tabelas()->S1010().New().EvtTabRubrica();
  ASSERT_TRUE(e.LerArqIni(IniS1010(kIdRub)));
  ASSERT_TRUE(e.GerarXML());
  const std::string gerado = e.XML();
  const std::string declaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  ASSERT_EQ(gerado.rfind(declaracao, 0), 0u);
  const std::string corpo = gerado.substr(declaracao.size());
  const struct {
    const char* caso;
    std::string texto;
    std::string inicio;
  } casos[] = {
      {"UTF-8 declaration", gerado, declaracao + "<eSocial xmlns="},
      {"bare declaration", "<?xml version=\"1.0\"?>" + corpo, "<eSocial xmlns="},
      {"standalone declaration", "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>" + corpo,
       "<eSocial xmlns="},
      {"no declaration", corpo, "<eSocial xmlns="},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    const std::string r = e.Assinar(caso.texto, "evtTabRubrica");
    EXPECT_EQ(r.rfind(caso.inicio, 0), 0u) << r.substr(0, 80);
    EXPECT_EQ(r.find("<?xml version=\"1.0\"?>"), std::string::npos);
    EXPECT_EQ(r.find("standalone=\"no\""), std::string::npos);
    std::string semDeclaracoes = e.XMLAssinado;
    for (const std::string d : {"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>",
                                "<?xml version=\"1.0\"?>"})
      for (size_t p = semDeclaracoes.find(d); p != std::string::npos; p = semDeclaracoes.find(d))
        semDeclaracoes.erase(p, d.size());
    EXPECT_EQ(r, semDeclaracoes);
    EXPECT_EQ(teste::JulgarEvento(r, "evtTabRubrica", "v_S_01_03_00/evtTabRubrica-v_S_01_03_00.xsd"), "");
  }
}

}  // namespace
}  // namespace vero::documents::esocial

namespace vero::documents::esocial {
namespace {

// Files saved by common editors open with a UTF-8 byte-order mark; read as
// lines of text, it is no part of the event.
TEST_F(ContainersBordas, FileWithByteOrderMarkLoadsAsWithout) {
  const std::string bom = "\xEF\xBB\xBF";
  ASSERT_TRUE(c.Eventos().LoadFromFile(caixa.Write("s1000.ini", bom + IniS1000(kIdEmp)), false));
  auto& s1000 = c.Eventos().Iniciais()->S1000();
  ASSERT_EQ(s1000.Count(), 1);
  const std::string assinado = s1000.GetItem(0).EvtInfoEmpregador().XML();
  EXPECT_EQ(s1000.GetItem(0).EvtInfoEmpregador().Id, kIdEmp);
  c.Eventos().Clear();

  ASSERT_TRUE(c.Eventos().LoadFromFile(caixa.Write("s1000.xml", bom + assinado), true));
  ASSERT_EQ(s1000.Count(), 1);
  EXPECT_EQ(s1000.GetItem(0).EvtInfoEmpregador().XML(), assinado);
  // Accented text of a marked file arrives once, as UTF-8.
  c.Eventos().Clear();
  const std::string ini = bom + IniS1010(kIdRub) + "observacao=Jos\xc3\xa9\n";
  ASSERT_TRUE(c.Eventos().LoadFromFile(caixa.Write("s1010.ini", ini), false));
  ASSERT_EQ(c.Eventos().Tabelas()->S1010().Count(), 1);
  EXPECT_EQ(c.Eventos().Tabelas()->S1010().GetItem(0).EvtTabRubrica().infoRubrica.dadosRubrica().observacao,
            "Jos\xc3\xa9");
  // A file that cannot be read is the reader's error.
  EXPECT_ANY_THROW(c.Eventos().LoadFromFile(caixa.Path("nao-existe.xml"), true));
}

}  // namespace
}  // namespace vero::documents::esocial

namespace vero::documents::esocial {
namespace {

// Signed documents one after another with line breaks between them, as a
// file of several events holds them: each loads once, keeps its text, and
// the batch of them passes its schema with every signature still holding.
TEST_F(ContainersBordas, SeveralSignedDocumentsMakeAValidBatch) {
  ASSERT_TRUE(c.Eventos().LoadFromIni(IniS1000(kIdEmp)));
  ASSERT_TRUE(c.Eventos().LoadFromIni(IniS1010(kIdRub)));
  ASSERT_TRUE(c.Eventos().LoadFromIni(IniS1020(kIdLot)));
  const std::string emp = c.Eventos().Iniciais()->S1000().GetItem(0).EvtInfoEmpregador().XML();
  const std::string rub = c.Eventos().Tabelas()->S1010().GetItem(0).EvtTabRubrica().XML();
  const std::string lot = c.Eventos().Tabelas()->S1020().GetItem(0).EvtTabLotacao().XML();
  c.Eventos().Clear();

  ASSERT_TRUE(c.Eventos().LoadFromString(lot + "\r\n" + emp + "\r\n\r\n  " + rub + "\r\n"));
  ASSERT_EQ(c.Eventos().Count(), 3);
  EXPECT_EQ(c.Eventos().Iniciais()->S1000().GetItem(0).EvtInfoEmpregador().XML(), emp);
  EXPECT_EQ(c.Eventos().Tabelas()->S1010().GetItem(0).EvtTabRubrica().XML(), rub);
  EXPECT_EQ(c.Eventos().Tabelas()->S1020().GetItem(0).EvtTabLotacao().XML(), lot);
  c.Configuracoes().Arquivos().SetPathSchemas(std::string(VERO_TESTDATA_DIR) +
                                              "/xsd-esocial/nfephp-org+sped-esocial/schemes/comunicacao/v1_5_0/");
  c.Configuracoes().Geral().SetIdTransmissor("06157250000116");
  c.Configuracoes().Geral().SetExibirErroSchema(true);
  loteeventos::TLoteEventos lote(c);
  lote.PreencherIdentificacao(c.Configuracoes().Geral());
  lote.GerarXML(1);
  const std::string xml = lote.XML();
  // Container order, not text order: initial events before table events.
  const size_t pe = xml.find(std::string("<evento Id=\"") + kIdEmp + "\">");
  const size_t pr = xml.find(std::string("<evento Id=\"") + kIdRub + "\">");
  const size_t pl = xml.find(std::string("<evento Id=\"") + kIdLot + "\">");
  ASSERT_NE(pe, std::string::npos);
  ASSERT_NE(pr, std::string::npos);
  ASSERT_NE(pl, std::string::npos);
  EXPECT_LT(pe, pr);
  EXPECT_LT(pr, pl);
  EXPECT_EQ(xml.find("<?xml"), std::string::npos);

  vero::testsupport::TToolSandbox juiz("esocial-bordas-lote");
  juiz.Write("lote.xml", xml);
  const auto esquema = juiz.Run("xmllint --noout --schema '" + std::string(VERO_TESTDATA_DIR) +
                                "/xsd-esocial/nfephp-org+sped-esocial/schemes/comunicacao/v1_5_0/"
                                "EnvioLoteEventos-v1_1_1.xsd' lote.xml 2>&1");
  EXPECT_EQ(esquema.exitCode, 0) << esquema.output;
  // Each event as the batch carries it still verifies on its own.
  const struct {
    const char* id;
    const char* elemento;
  } eventos[] = {{kIdEmp, "evtInfoEmpregador"}, {kIdRub, "evtTabRubrica"}, {kIdLot, "evtTabLotacao"}};
  for (const auto& e : eventos) {
    SCOPED_TRACE(e.elemento);
    const std::string abre = std::string("<evento Id=\"") + e.id + "\">";
    const size_t i = xml.find(abre) + abre.size();
    const std::string documento = xml.substr(i, xml.find("</evento>", i) - i);
    EXPECT_EQ(teste::JulgarEvento(documento, e.elemento), "");
  }
}

}  // namespace
}  // namespace vero::documents::esocial

namespace vero::documents::esocial {
namespace {

// Validating an event never signed signs its own XML on its element first,
// then checks that signed text.
TEST_F(ContainersBordas, ValidatingAnUnsignedEventSignsItFirst) {
  s1010::TEvtTabRubrica& e = c.Eventos().Tabelas()->S1010().New().EvtTabRubrica();
  ASSERT_TRUE(e.LerArqIni(IniS1010(kIdRub)));
  ASSERT_TRUE(e.GerarXML());
  e.XMLAssinado.clear();
  ASSERT_EQ(e.XML().find("<Signature"), std::string::npos);
  e.Validar(ec::TeSocialSchema::schevtTabRubrica);
  ASSERT_NE(e.XMLAssinado.find("<Signature"), std::string::npos);
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtTabRubrica", "v_S_01_03_00/evtTabRubrica-v_S_01_03_00.xsd"), "");
}

}  // namespace
}  // namespace vero::documents::esocial
