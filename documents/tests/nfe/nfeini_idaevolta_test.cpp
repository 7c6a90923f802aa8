// The INI layout both ways: every kind of note built in code goes model →
// INI → model and must give the same INI and the same XML as its direct
// path, the XML judged by the layout's published schema; every published
// sample read from its XML goes through the INI and must give the same
// canonical infNFe (xmllint --c14n) as written straight from the XML read.
// The INI carries no signature and no protocol: infNFe is what is compared
// for the samples.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/nfe/NFeIniReader.h"
#include "documents/nfe/NFeIniWriter.h"
#include "documents/nfe/NFeXmlReader.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/tests/nfe/NotaDeTeste.h"
#include "testsupport/AmostrasDFe.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfe {
namespace {

using namespace testes;
using namespace vero::documents::testes;

std::string LerDoIni(const std::string& ini, TNFe& nfe) {
  TNFeIniReader leitor(&nfe);
  leitor.LerIni(ini);
  return {};
}

class IniDasNotas : public ::testing::TestWithParam<TipoDeNota> {};

TEST_P(IniDasNotas, IdaEVoltaIgualEEsquemaAceito) {
  const TipoDeNota& tipo = GetParam();
  FusoDoEstado fuso;
  TNFe nfe;
  PreencherNota(nfe, tipo.modelo, tipo.versao);
  tipo.montar(nfe);
  TNFeXmlWriter escritor(nfe);
  ASSERT_TRUE(GerarNota(escritor));
  const std::string xml = escritor.Document().SaveToXml();
  const std::string ini = TNFeIniWriter(nfe).GravarIni();

  TNFe lida;
  LerDoIni(ini, lida);
  TNFeXmlWriter outro(lida);
  ASSERT_TRUE(GerarNota(outro));
  EXPECT_EQ(outro.Document().SaveToXml(), xml);
  EXPECT_EQ(TNFeIniWriter(lida).GravarIni(), ini);

  TDFeSSL ssl;
  ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
  ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
  ssl.SetArquivoPFX(Certificado());
  ssl.SetSenha("nfephp");
  vero::testsupport::TToolSandbox caixa("nfe-ini-notas");
  caixa.Write("nota.xml", ssl.Assinar(outro.Document().SaveToXml(), "NFe", "infNFe"));
  const std::string pacote = tipo.versao >= 4.00 ? "PL_010_V1.30/nfe_v4.00.xsd" : "PL_009_V4/nfe_v3.10.xsd";
  const std::string esquema = std::string(VERO_TESTDATA_DIR) + "/xsd-nfe/nfephp-org+sped-nfe/schemes/" + pacote;
  const vero::testsupport::TToolResult valida =
      caixa.Run("xmllint --nonet --noout --schema '" + esquema + "' nota.xml 2>&1");
  EXPECT_EQ(valida.exitCode, 0) << valida.output << "\n" << ini;
}

INSTANTIATE_TEST_SUITE_P(Tipos, IniDasNotas, ::testing::ValuesIn(kTipos),
                         [](const ::testing::TestParamInfo<TipoDeNota>& info) { return std::string(info.param.nome); });

// The canonical text of a file, cut to its infNFe element.
std::string InfNFeCanonico(vero::testsupport::TToolSandbox& caixa, const std::string& arquivo) {
  const std::string c14n = caixa.Run("xmllint --c14n '" + caixa.Path(arquivo) + "'").output;
  const size_t inicio = c14n.find("<infNFe");
  const size_t fim = c14n.find("</infNFe>");
  if (inicio == std::string::npos || fim == std::string::npos) return c14n;
  return c14n.substr(inicio, fim + 9 - inicio);
}

void OpcoesDaAmostra(TNFeXmlWriter& w) {
  w.Opcoes().RetirarAcentos = false;
  w.Opcoes().RetirarEspacos = false;
  w.Opcoes().CamposFatObrigatorios = false;
}

TEST(NFeIniIdaEVoltaTest, AmostrasPeloIniIguaisAoCaminhoDireto) {
  std::vector<std::string> amostras;
  for (const LinhaIndice& linha : LerIndice()) {
    const std::string& raiz = linha.at("root");
    if (linha.at("ns") != "http://www.portalfiscal.inf.br/nfe") continue;
    if (raiz != "NFe" && raiz != "nfeProc") continue;
    if (linha.at("skeleton_from_xsd") == "True" || linha.at("xsd_valid_in").empty()) continue;
    amostras.push_back(linha.at("path"));
  }
  ASSERT_GE(amostras.size(), 15u);
  vero::testsupport::TToolSandbox caixa("nfe-ini-amostras");
  for (const std::string& amostra : amostras) {
    SCOPED_TRACE(amostra);
    TNFe nfe;
    TNFeXmlReader leitor(&nfe);
    leitor.SetArquivo(LerArquivo(PastaAmostras() + amostra));
    ASSERT_TRUE(leitor.LerXml());
    // The direct path; it also puts the key the note's fields make in Id.
    TNFeXmlWriter direto(nfe);
    OpcoesDaAmostra(direto);
    ASSERT_TRUE(direto.GerarXml());
    caixa.Write("direto.xml", direto.Document().SaveToXml());

    const std::string ini = TNFeIniWriter(nfe).GravarIni();
    TNFe lida;
    LerDoIni(ini, lida);
    TNFeXmlWriter peloIni(lida);
    OpcoesDaAmostra(peloIni);
    ASSERT_TRUE(peloIni.GerarXml());
    caixa.Write("ini.xml", peloIni.Document().SaveToXml());
    EXPECT_EQ(InfNFeCanonico(caixa, "ini.xml"), InfNFeCanonico(caixa, "direto.xml")) << ini;
  }
}

// ---- the writer's own rules ----

TEST(NFeIniWriterTest, ChaveInvalidaRecusada) {
  FusoDoEstado fuso;
  TNFe nfe;
  PreencherNota(nfe, 55);
  TNFeXmlWriter escritor(nfe);
  ASSERT_TRUE(escritor.GerarXml());
  const std::string certa = nfe.infNFe.Id;
  for (const std::string& id : {std::string(), certa.substr(0, certa.size() - 1) +
                                                   std::string(1, certa.back() == '0' ? '1' : '0')}) {
    nfe.infNFe.Id = id;
    try {
      TNFeIniWriter(nfe).GravarIni();
      FAIL() << id;
    } catch (const EVozuNFeException& e) {
      EXPECT_EQ(e.Message(), "NFe Inconsistente para gerar INI. Chave Inválida.");
    }
  }
}

// Sections are numbered with a fixed width: a longer list is refused naming
// the section and the limit, never cut onto earlier sections; the longest
// list the width can number is written in full.
TEST(NFeIniWriterTest, ListaMaiorQueOContadorRecusada) {
  FusoDoEstado fuso;
  struct TCaso {
    const char* Secao;
    int Limite;
    void (*Encher)(TNFe&, int);
  };
  const TCaso casos[] = {
      {"Duplicata", 999, [](TNFe& n, int q) { while (n.cobr.dup.Count() < q) n.cobr.dup.New()->nDup = "1"; }},
      {"autXML", 99, [](TNFe& n, int q) { while (n.autXML.Count() < q) n.autXML.New()->CNPJCPF = "12345678909"; }},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Secao);
    TNFe nfe;
    PreencherNota(nfe, 55);
    ASSERT_TRUE(TNFeXmlWriter(nfe).GerarXml());
    c.Encher(nfe, c.Limite);
    const std::string ini = TNFeIniWriter(nfe).GravarIni();
    EXPECT_NE(ini.find(std::string("[") + c.Secao + std::to_string(c.Limite) + "]"), std::string::npos);
    c.Encher(nfe, c.Limite + 1);
    try {
      TNFeIniWriter(nfe).GravarIni();
      FAIL() << "lista de " << c.Limite + 1 << " gravada";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()),
                std::string("A lista de seções ") + c.Secao + " passa do número " + std::to_string(c.Limite) +
                    ", o maior que sua numeração comporta");
    }
  }
}

TEST(NFeIniWriterTest, TextoSemLinhasVaziasComVersaoEOrdem) {
  FusoDoEstado fuso;
  for (double versao : {4.00, 3.10}) {
    TNFe nfe;
    PreencherNota(nfe, 55, versao);
    TNFeXmlWriter escritor(nfe);
    ASSERT_TRUE(escritor.GerarXml());
    const std::string ini = TNFeIniWriter(nfe).GravarIni();
    EXPECT_EQ(ini.rfind("[infNFe]\r\nID=" + nfe.infNFe.Id + "\r\nVersao=" + (versao == 4.00 ? "4" : "3,1") + "\r\n", 0),
              0u)
        << ini;
    EXPECT_EQ(ini.find("\r\n\r\n"), std::string::npos);
    EXPECT_EQ(ini.substr(ini.size() - 2), "\r\n");
    // Every line ends in CR LF: no bare LF.
    for (size_t p = ini.find('\n'); p != std::string::npos; p = ini.find('\n', p + 1)) ASSERT_EQ(ini[p - 1], '\r');
    EXPECT_NE(ini.find("[Identificacao]\r\ncUF=35\r\n"), std::string::npos);
    EXPECT_NE(ini.find("\r\ntpemis=1\r\n"), std::string::npos);
    EXPECT_EQ(ini.find("[NFRef"), std::string::npos);
    // No protocol yet: no procNFe section.
    EXPECT_EQ(ini.find("[procNFe]"), std::string::npos);
    // Written for every note, with or without data.
    for (const char* s : {"[Transportador]", "[Fatura]", "[DadosAdicionais]", "[infIntermed]", "[cana]",
                          "[infNFeSupl]", "[infRespTec]", "[CIDE001]", "[encerrante001]", "[ICMSComb001]",
                          "[DFeReferenciado001]"})
      EXPECT_NE(ini.find(s), std::string::npos) << s;
  }
}

// The keys of the PIS section by tax situation, and the change on the
// last payment only.
TEST(NFeIniWriterTest, ChavesDoPISPorSituacaoETrocoNoUltimoPagamento) {
  FusoDoEstado fuso;
  TNFe nfe;
  PreencherNota(nfe, 65);
  *nfe.pag.New() = *nfe.pag[0];
  nfe.pag.vTroco = Valor(2.5);
  TNFeXmlWriter escritor(nfe);
  ASSERT_TRUE(escritor.GerarXml());
  struct Caso {
    const char* cst;
    std::string chaves;
  };
  for (const Caso& c : {Caso{"49", "[PIS001]\r\nCST=49\r\n[PISST001]"},
                        Caso{"99", "[PIS001]\r\nCST=99\r\nvBC=100\r\npPIS=1,65\r\nqBCProd=0\r\nvAliqProd=0\r\nvPIS=1,65\r\n"},
                        Caso{"01", "[PIS001]\r\nCST=01\r\nvBC=100\r\npPIS=1,65\r\nvPIS=1,65\r\n[COFINS001]"}}) {
    bool ok = false;
    nfe.det[0]->imposto.PIS.CST = vknConversao::StrToPISCST(ok, c.cst);
    nfe.det[0]->imposto.PISST.vBC = Valor(c.cst == std::string("49") ? 1 : 0);
    const std::string ini = TNFeIniWriter(nfe).GravarIni();
    EXPECT_NE(ini.find(c.chaves), std::string::npos) << ini;
    EXPECT_NE(ini.find("[pag002]\r\ntPag="), std::string::npos);
    EXPECT_EQ(ini.find("vTroco"), ini.rfind("vTroco"));
    EXPECT_LT(ini.find("[pag002]"), ini.find("vTroco=2,5\r\n"));
  }
}

// ---- the item's IBS and CBS groups ----

// The section names of the text, in order.
std::vector<std::string> Secoes(const std::string& AIni) {
  std::vector<std::string> nomes;
  for (size_t p = AIni.find('['); p != std::string::npos; p = AIni.find("\n[", p + 1)) {
    const size_t ini = AIni[p] == '[' ? p + 1 : p + 2;
    nomes.push_back(AIni.substr(ini, AIni.find(']', ini) - ini));
  }
  return nomes;
}

// The lines of one section (without the header), as written.
std::string Secao(const std::string& AIni, const std::string& ANome) {
  const size_t p = AIni.find("[" + ANome + "]\r\n");
  if (p == std::string::npos) return "<sem " + ANome + ">";
  const size_t ini = p + ANome.size() + 4;
  const size_t fim = AIni.find("\r\n[", ini);
  return AIni.substr(ini, fim == std::string::npos ? std::string::npos : fim + 2 - ini);
}

// Only the sections of the item's IBS/CBS groups, in the order written.
std::vector<std::string> GruposIBSCBS(const std::string& AIni) {
  static const std::vector<std::string> grupos = {
      "IBSCBS",      "gIBSCBS",     "gIBSUF",       "gIBSMun",       "gCBS",          "gTribRegular",
      "gTribCompraGov", "gIBSCBSMono", "gMonoPadrao", "gMonoReten",   "gMonoRet",      "gMonoDif",
      "gTransfCred", "gAjusteCompet", "gEstornoCred", "gCredPresOper", "gIBSCredPres", "gCBSCredPres",
      "gCredPresIBSZFM"};
  std::vector<std::string> achados;
  for (const std::string& s : Secoes(AIni))
    for (const std::string& g : grupos)
      if (s == g + "001") achados.push_back(g);
  return achados;
}

// A note of the model with one item of the situation and a classification.
std::string IniDoItem(int AModelo, const std::string& ACST, const std::function<void(TIBSCBS&)>& AAjuste = {}) {
  TNFe nfe;
  PreencherNota(nfe, AModelo);
  TNFeXmlWriter escritor(nfe);
  EXPECT_TRUE(escritor.GerarXml());
  TIBSCBS& ibs = nfe.det[0]->imposto.IBSCBS;
  EXPECT_TRUE(VozuDFeConversao::TryStrToCSTIBSCBS(ibs.CST, ACST)) << ACST;
  ibs.cClassTrib = "000001";
  if (AAjuste) AAjuste(ibs);
  return TNFeIniWriter(nfe).GravarIni();
}

struct Situacao {
  const char* cst;
  std::vector<std::string> nfe;   // the groups written for model 55
  std::vector<std::string> nfce;  // for model 65
};

TEST(NFeIniWriterTest, IBSCBSGroupsBySituationAndModel) {
  FusoDoEstado fuso;
  using V = std::vector<std::string>;
  const V geral = {"IBSCBS", "gIBSCBS", "gIBSUF", "gIBSMun", "gCBS", "gCredPresIBSZFM"};
  const V nada = {"IBSCBS", "gCredPresIBSZFM"};
  const V mono = {"IBSCBS", "gIBSCBSMono", "gMonoPadrao", "gMonoReten", "gMonoRet", "gMonoDif", "gCredPresIBSZFM"};
  const Situacao casos[] = {
      {"000", geral, geral},
      {"200", geral, geral},
      {"220", geral, geral},
      {"510", geral, geral},
      {"515", geral, nada},
      {"550", geral, nada},
      {"830", geral, nada},
      {"620", mono, mono},
      {"800", {"IBSCBS", "gTransfCred", "gCredPresIBSZFM"}, nada},
      {"811", {"IBSCBS", "gAjusteCompet", "gCredPresIBSZFM"}, nada},
      {"010", nada, nada},
      {"011", nada, nada},
      {"221", nada, nada},
      {"222", nada, nada},
      {"400", nada, nada},
      {"410", nada, nada},
      {"810", nada, nada},
      {"820", nada, nada},
  };
  for (const Situacao& c : casos) {
    for (int modelo : {55, 65}) {
      const std::string ini = IniDoItem(modelo, c.cst);
      EXPECT_EQ(GruposIBSCBS(ini), modelo == 55 ? c.nfe : c.nfce) << c.cst << " modelo " << modelo;
      EXPECT_EQ(Secao(ini, "IBSCBS001").rfind(std::string("CST=") + c.cst + "\r\ncClassTrib=000001\r\n", 0), 0u)
          << Secao(ini, "IBSCBS001");
    }
  }
}

TEST(NFeIniWriterTest, IBSCBSWithoutClassificationWritesNothing) {
  FusoDoEstado fuso;
  const std::string ini = IniDoItem(55, "000", [](TIBSCBS& ibs) { ibs.cClassTrib.clear(); });
  EXPECT_EQ(ini.find("IBSCBS001]"), std::string::npos) << ini;
  EXPECT_TRUE(GruposIBSCBS(ini).empty());
}

TEST(NFeIniWriterTest, IBSCBSOptionalGroupsAndTheirValues) {
  FusoDoEstado fuso;
  using V = std::vector<std::string>;
  // Without presumed credit: the unset competence, an empty type, zero.
  EXPECT_EQ(Secao(IniDoItem(55, "000"), "gCredPresIBSZFM001"),
            "competApur=30/12/1899\r\ntpCredPresIBSZFM=\r\nvCredPresIBSZFM=0\r\n");

  // The regular and public-purchase groups by their rates, the reversal by
  // its values, the credit subgroups by their rates.
  const std::string completo = IniDoItem(55, "000", [](TIBSCBS& ibs) {
    ibs.gIBSCBS.gTribRegular.pAliqEfetRegIBSUF = 0.5;
    ibs.gIBSCBS.gTribCompraGov.pAliqCBS = 0.2;
    ibs.gEstornoCred.vCBSEstCred = 1.25;
    ibs.gCredPresOper.cCredPres = VozuDFeConversao::TcCredPres::cp01;
    ibs.gCredPresOper.vBCCredPres = 100;
    ibs.gCredPresOper.gIBSCredPres.pCredPres = 2;
    ibs.gCredPresOper.gIBSCredPres.vCredPres = 5;
    ibs.gCredPresOper.gIBSCredPres.vCredPresCondSus = 7;
    ibs.gCredPresOper.gCBSCredPres.pCredPres = 3;
  });
  EXPECT_EQ(GruposIBSCBS(completo), (V{"IBSCBS", "gIBSCBS", "gIBSUF", "gIBSMun", "gCBS", "gTribRegular",
                                       "gTribCompraGov", "gEstornoCred", "gCredPresOper", "gIBSCredPres",
                                       "gCBSCredPres"}));
  EXPECT_EQ(Secao(completo, "gEstornoCred001"), "vIBSEstCred=0\r\nvCBSEstCred=1,25\r\n");
  EXPECT_EQ(Secao(completo, "gCredPresOper001"), "vBCCredPres=100\r\ncCredPres=01\r\n");
  // A positive credit: its value, never the suspended one; a zero credit:
  // the suspended one, also when zero.
  EXPECT_EQ(Secao(completo, "gIBSCredPres001"), "pCredPres=2\r\nvCredPres=5\r\n");
  EXPECT_EQ(Secao(completo, "gCBSCredPres001"), "pCredPres=3\r\nvCredPresCondSus=0\r\n");

  // A credit subgroup without a rate is left out; so are the rate groups.
  const std::string semTaxas = IniDoItem(55, "000", [](TIBSCBS& ibs) {
    ibs.gEstornoCred.vIBSEstCred = 0.5;
    ibs.gCredPresOper.cCredPres = VozuDFeConversao::TcCredPres::cp02;
    ibs.gCredPresOper.gCBSCredPres.pCredPres = 1;
  });
  EXPECT_EQ(GruposIBSCBS(semTaxas), (V{"IBSCBS", "gIBSCBS", "gIBSUF", "gIBSMun", "gCBS", "gEstornoCred",
                                       "gCredPresOper", "gCBSCredPres"}));

  // On an NFC-e, 550 keeps only the credit sections after IBSCBS.
  const std::string nfce = IniDoItem(65, "550", [](TIBSCBS& ibs) { ibs.gEstornoCred.vIBSEstCred = 1; });
  EXPECT_EQ(GruposIBSCBS(nfce), (V{"IBSCBS", "gEstornoCred", "gCredPresIBSZFM"}));

  // 620: the four single-phase sections, also when zero.
  const std::string mono = IniDoItem(65, "620");
  EXPECT_EQ(Secao(mono, "gMonoPadrao001"), "qBCMono=0\r\nadRemIBS=0\r\nadRemCBS=0\r\nvIBSMono=0\r\nvCBSMono=0\r\n");
  EXPECT_EQ(Secao(mono, "gMonoReten001"),
            "qBCMonoReten=0\r\nadRemIBSReten=0\r\nvIBSMonoReten=0\r\nadRemCBSReten=0\r\nvCBSMonoReten=0\r\n");
  EXPECT_EQ(Secao(mono, "gMonoRet001"),
            "qBCMonoRet=0\r\nadRemIBSRet=0\r\nvIBSMonoRet=0\r\nadRemCBSRet=0\r\nvCBSMonoRet=0\r\n");
  EXPECT_EQ(Secao(mono, "gMonoDif001"), "pDifIBS=0\r\nvIBSMonoDif=0\r\npDifCBS=0\r\nvCBSMonoDif=0\r\n");
  EXPECT_EQ(Secao(mono, "gIBSCBSMono001"), "vTotIBSMonoItem=0\r\nvTotCBSMonoItem=0\r\n");

  // The other groups' keys in their documented order.
  EXPECT_EQ(Secao(IniDoItem(55, "800", [](TIBSCBS& ibs) { ibs.gTransfCred.vIBS = 1.5; }), "gTransfCred001"),
            "vIBS=1,5\r\nvCBS=0\r\n");
  EXPECT_EQ(Secao(IniDoItem(55, "000"), "gIBSCBS001"), "vBC=0\r\nvIBS=0\r\n");
}

// Additional information of several lines comes back from the INI whole,
// each key still on one line of the text.
TEST(IniDaNota, InformacoesDeVariasLinhasVoltamInteiras) {
  FusoDoEstado fuso;
  TNFe nfe;
  PreencherNota(nfe, 55);
  nfe.infAdic.infCpl = "PEDIDO 123\r\nENTREGAR NA DOCA 2\r\nFRAGIL";
  nfe.infAdic.infAdFisco = "REGIME ESPECIAL\nPROCESSO C:\\autos\\x0A";
  TNFeXmlWriter escritor(nfe);
  ASSERT_TRUE(GerarNota(escritor));
  const std::string ini = TNFeIniWriter(nfe).GravarIni();
  EXPECT_NE(ini.find("\r\ninfCpl=PEDIDO 123\\X0D\\X0AENTREGAR NA DOCA 2\\X0D\\X0AFRAGIL\r\n"), std::string::npos)
      << ini;
  TNFe lida;
  LerDoIni(ini, lida);
  EXPECT_EQ(lida.infAdic.infCpl, nfe.infAdic.infCpl);
  EXPECT_EQ(lida.infAdic.infAdFisco, nfe.infAdic.infAdFisco);
  TNFeXmlWriter outro(lida);
  ASSERT_TRUE(GerarNota(outro));
  EXPECT_EQ(TNFeIniWriter(lida).GravarIni(), ini);
}

}  // namespace
}  // namespace vero::documents::nfe
