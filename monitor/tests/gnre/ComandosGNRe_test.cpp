// The GNRE commands on the GNRE component, every call to the authority's
// stand-in: the State configuration, the guide sent with its result as
// answer sections, the guide XML alone, the emission form, and printing a
// result file through a recording print component.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "documents/core/dfe/TabelaIBGE.h"
#include "documents/gnre/GNREGuiaClass.h"
#include "documents/gnre/GNRERetornoGuias.h"
#include "documents/gnre/VozuGNRE.h"
#include "documents/gnre/webservices/GNREServicosComponente.h"
#include "documents/gnre/webservices/VozuGNREWebServices.h"
#include "documents/tests/gnre/LinhasGNRE.h"
#include "monitor/command/VozuCmd.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/gnre/VozuObjetoGNRe.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::gnre {
namespace {

namespace dg = vero::documents::gnre;

// The emitter is the client certificate's CNPJ, which the batch checks.
const std::string kIni =
    "[Emitente]\r\ntipo=1\r\nIE=123456789\r\nid=06157250000116\r\nRazaoSocial=Empresa Teste\r\nUF=PE\r\n"
    "[Complemento]\r\nIdentificadorGuia=4321\r\n[Referencia]\r\nufFavorecida=SP\r\nreceita=100099\r\n"
    "dataVencimento=15/07/2024\r\nValorPrincipal=10,5\r\n";

class TabelaVazia : public vero::documents::ITabelaIBGE {
 public:
  std::string CacheArquivo() const override { return ""; }
  void SetCacheArquivo(const std::string&) override {}
  int BuscarPorCodigo(int) override { return 0; }
  int BuscarPorNome(const std::string&, const std::string&, bool) override { return 0; }
  const std::vector<vero::documents::TCidadeIBGE>& Cidades() const override { return fCidades; }
  int UFToCodUF(const std::string&) override { return -1; }

 private:
  std::vector<vero::documents::TCidadeIBGE> fCidades;
};

// Records each print with the printer, copies and guides it had.
class TImpressaoDeTeste : public dg::TVozuGNREGuiaClass {
 public:
  void Imprimir(const dg::TGNRERetorno*) override {
    Impressoes.push_back(Impressora + "|" + std::to_string(NumCopias) + "|" +
                         std::to_string(ComponenteGNRE()->GuiasRetorno().Count()));
  }
  void ImprimirPDF(const dg::TGNRERetorno*) override {
    if (Falhar) throw std::runtime_error("disco cheio");
    ++PDFs;
  }
  std::vector<std::string> Impressoes;
  int PDFs = 0;
  bool Falhar = false;
};

std::string Valor(const std::string& texto, const std::string& chave) {
  std::smatch m;
  if (!std::regex_search(texto, m, std::regex("(^|\n)" + chave + "=([^\r]*)\r\n"))) return "<sem " + chave + ">";
  return m[2];
}

class ComandosGNRe : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    vero::documents::RegistrarFabricaTabelaIBGE([] { return std::make_unique<TabelaVazia>(); });
    auto& conf = gnre.Configuracoes();
    conf.Geral().SetSSLLib(vero::documents::TSSLLib::libOpenSSL);
    conf.Certificados().SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
    conf.Certificados().SetSenha(vero::testsupport::cSenhaClienteSefaz);
    conf.WebServices().SetUF("SP");
    conf.WebServices().SetAmbiente(vero::documents::VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
    conf.WebServices().SetTimeOut(60000);
    conf.WebServices().SetSalvar(false);
    conf.Geral().SetSalvar(false);
    auto& a = conf.Arquivos();
    a.SetSalvar(true);
    a.SetPathSalvar(pasta.Path("salvos"));
    a.SetPathGNRE(pasta.Path("guias"));
    a.SetPathArqTXT(pasta.Path("txt"));
    a.SetSepararPorCNPJ(false);
    a.SetSepararPorModelo(false);
    a.SetSepararPorMes(false);
    a.SetAdicionarLiteral(false);
    a.SetPathSchemas(std::string(VERO_TESTDATA_DIR) + "/xsd-gnre/nfephp-org+sped-gnre/xsd/v1/");
    const std::string base = "https://127.0.0.1:" + std::to_string(servidor.Porta()) + "/gnreWS/services/";
    std::string t = "[GNRE_PE_H]\n";
    for (const char* v : {"1.00", "2.00"})
      t += std::string("GnreRecepcao_") + v + "=" + base + "GnreLoteRecepcao\nGnreRetRecepcao_" + v + "=" + base +
           "GnreResultadoLote\nGnreConsultaConfigUF_" + v + "=" + base + "GnreConfigUF\n";
    a.SetIniServicos(pasta.Write("servicos.ini", t));
    gnre.SSL().SetArquivoCA(servidor.ArquivoAC());
    dg::WebServicesDoComponente(gnre).Retorno->Aguardar = [](uint32_t) {};
    gnre.SetGNREGuia(&impressao);
    objeto.OnAntesDeImprimir = [this](bool preview) { ganchos.push_back(preview ? "antes:preview" : "antes"); };
    objeto.OnDepoisDeImprimir = [this] { ganchos.push_back("depois"); };
  }
  void TearDown() override {
    gnre.SetGNREGuia(nullptr);
    vero::documents::RegistrarFabricaTabelaIBGE(nullptr);
  }

  std::string Rodar(const std::string& comando) {
    TVozuCmd cmd;
    cmd.SetComando(comando);
    objeto.Executar(cmd);
    return cmd.Resposta();
  }
  std::string Erro(const std::string& comando) {
    try {
      Rodar(comando);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "(nothing raised)";
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-gnre-comandos"};
  TMonitorConfig config{pasta.Path("VeroRevaruz.ini")};
  dg::TVozuGNRE gnre;
  TImpressaoDeTeste impressao;
  TVozuObjetoGNRe objeto{&config, gnre};
  std::vector<std::string> ganchos;
};

TEST_F(ComandosGNRe, MethodListInOrderAndUnknownMethodRefused) {
  const auto& lista = objeto.ListaDeMetodos();
  ASSERT_EQ(lista.Count(), 6);
  const char* nomes[] = {"consultaconfig", "imprimirgnre", "imprimirgnrepdf", "gerarguia", "setformaemissao", "gerarxml"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(lista[i], nomes[i]);
  EXPECT_EQ(Erro("GNRE.Ativo"), "Comando inválido (ativo)");
}

TEST_F(ComandosGNRe, StateConfigurationAnswersTheQueryAndItsStatusSection) {
  const std::string r = Rodar("GNRE.ConsultaConfig(SP,100099)");
  EXPECT_NE(r.find("\r\n[STATUS]\r\n"), std::string::npos) << r;
  EXPECT_EQ(Valor(r, "Ambiente"), "2");
  EXPECT_EQ(Valor(r, "Codigo"), "450");
  EXPECT_EQ(Valor(r, "Descricao"), "Consulta da configuracao da UF realizada com sucesso.");
  EXPECT_EQ(Valor(r, "UF"), "SP");
  EXPECT_EQ(Valor(r, "ExigeUfFavorecida"), "SIM");
  EXPECT_EQ(Valor(r, "ExigeReceita"), "NÃO");

  // Only a UF: revenue code 0, which the request leaves out.
  Rodar("GNRE.ConsultaConfig(RJ)");
  EXPECT_EQ(objeto.WebServices().ConsultaUF->receita, 0);
  const auto pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_NE(pedidos[0].value("xml", "").find("receita>100099<"), std::string::npos) << pedidos[0].value("xml", "");
  const std::string xml = pedidos[1].value("xml", "");
  EXPECT_NE(xml.find(">RJ<"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("receita"), std::string::npos) << xml;
}

TEST_F(ComandosGNRe, GuideSentAnswersFileLineEnvioAndOneSectionPerResultGuide) {
  const std::string r = Rodar("GNRE.GerarGuia(\"" + kIni + "\")");
  const std::string linha = "Arquivo guia gerado em: ";
  ASSERT_EQ(r.rfind(linha, 0), 0u) << r;
  const std::string arquivo = r.substr(linha.size(), r.find("\r\n") - linha.size());
  EXPECT_TRUE(std::ifstream(arquivo).good()) << arquivo;
  EXPECT_TRUE(arquivo.ends_with("4321-gnre.xml")) << arquivo;
  EXPECT_NE(r.find("\r\n[ENVIO]\r\n"), std::string::npos) << r;
  EXPECT_EQ(Valor(r, "Codigo"), "402");
  EXPECT_EQ(Valor(r, "Descricao"), "Lote processado");
  EXPECT_NE(Valor(r, "Recibo"), "");
  EXPECT_EQ(Valor(r, "Protocolo"), "");
  EXPECT_NE(r.find("[Retorno001]\r\n"), std::string::npos) << r;
  EXPECT_EQ(r.find("[Retorno002]"), std::string::npos) << r;
  EXPECT_EQ(Valor(r, "TXT").size(), 1224u);
}

TEST_F(ComandosGNRe, GuideXmlAloneWithAndWithoutTheXml) {
  const std::string so = Rodar("GNRE.GerarXML(\"" + kIni + "\")");
  EXPECT_TRUE(so.starts_with("Arquivo guia gerado em: ")) << so;
  EXPECT_TRUE(so.ends_with("4321-gnre.xml\r\n")) << so;
  const std::string com = Rodar("GNRE.GerarXML(\"" + kIni + "\",1)");
  const auto pos = com.find("\r\nXML: <");
  ASSERT_NE(pos, std::string::npos) << com;
  EXPECT_NE(com.find("<c02_receita>100099</c02_receita>", pos), std::string::npos) << com;
  EXPECT_TRUE(servidor.Pedidos().empty());
}

TEST_F(ComandosGNRe, EmissionFormStoredOrRefusedOrIgnored) {
  struct Caso {
    bool ignorar;
    std::string parametro, erro;
    int32_t gravado;
  };
  const Caso casos[] = {
      {false, "5", "", 4},
      {false, "1", "", 0},
      {false, "0", "Forma de Emissão Inválida: 0", 7},
      {false, "X", "Forma de Emissão Inválida: X", 7},
      {true, "X", "", 7},
      {true, "5", "", 7},
  };
  for (const Caso& c : casos) {
    config.DFe.VozuNFeMonitor.IgnorarComandoModoEmissao = c.ignorar;
    config.DFe.WebService.FormaEmissaoGNRe = 7;
    if (c.erro.empty()) {
      EXPECT_EQ(Rodar("GNRE.SetFormaEmissao(" + c.parametro + ")"), "") << c.parametro;
    } else {
      EXPECT_EQ(Erro("GNRE.SetFormaEmissao(" + c.parametro + ")"), c.erro);
    }
    EXPECT_EQ(config.DFe.WebService.FormaEmissaoGNRe, c.gravado) << c.parametro;
  }
  std::ifstream ini(pasta.Path("VeroRevaruz.ini"));
  std::string texto((std::istreambuf_iterator<char>(ini)), {});
  EXPECT_NE(texto.find("FormaEmissaoGNRe=0"), std::string::npos);
}

TEST_F(ComandosGNRe, PrintingAResultTakesPrinterCopiesAndPreviewHook) {
  // A layout-1 result text as the result call saved it.
  Rodar("GNRE.GerarGuia(\"" + kIni + "\")");
  const std::string txt = dg::WebServicesDoComponente(gnre).Retorno->Retorno->guia.Items(0)->TXT;
  const std::string arquivo = pasta.Write("resultado.txt", txt + "\r\n");
  struct Caso {
    std::string parametros;
    bool previewConfig;
    std::string impressao, gancho;
  };
  const Caso casos[] = {
      {arquivo, false, "|1|1", "antes"},
      {arquivo + ",Laser,3", false, "Laser|3|1", "antes"},
      {arquivo + ",,abc", false, "Laser|1|1", "antes"},
      {arquivo + ",,,1", false, "Laser|1|1", "antes"},
      {arquivo + ",,,0,1", false, "Laser|1|1", "antes:preview"},
      {arquivo, true, "Laser|1|1", "antes:preview"},
  };
  for (const Caso& c : casos) {
    impressao.Impressoes.clear();
    ganchos.clear();
    config.DFe.DANFE.MostrarPreview = c.previewConfig;
    EXPECT_EQ(Rodar("GNRE.ImprimirGNRe(" + c.parametros + ")"), "Guia GNRe Impressa com sucesso") << c.parametros;
    EXPECT_EQ(impressao.Impressoes, std::vector<std::string>{c.impressao}) << c.parametros;
    EXPECT_EQ(ganchos, (std::vector<std::string>{c.gancho, "depois"})) << c.parametros;
  }
}

TEST_F(ComandosGNRe, ResultLoadingAndPdfFailures) {
  Rodar("GNRE.GerarGuia(\"" + kIni + "\")");
  const std::string txt = dg::WebServicesDoComponente(gnre).Retorno->Retorno->guia.Items(0)->TXT;
  const std::string arquivo = pasta.Write("r.txt", txt + "\r\n");
  impressao.SetPathPDF(pasta.Path("pdf"));
  const std::string pdf = Rodar("GNRE.ImprimirGNRePDF(" + arquivo + ")");
  EXPECT_TRUE(pdf.starts_with("Arquivo criado em: " + pasta.Path("pdf"))) << pdf;
  EXPECT_TRUE(pdf.ends_with("-guia.pdf")) << pdf;
  EXPECT_EQ(impressao.PDFs, 1);

  impressao.Falhar = true;
  EXPECT_EQ(Erro("GNRE.ImprimirGNRePDF(" + arquivo + ")"), "Erro ao criar o arquivo PDF");

  const std::string salvos = pasta.Path("salvos");
  EXPECT_EQ(Erro("GNRE.ImprimirGNRe(nada)"), "Arquivo nada nao encontrado.\r\nArquivo " + salvos +
                                                 "/nada nao encontrado.\r\nArquivo " + salvos +
                                                 "/nada-gnre.xml nao encontrado.");
  EXPECT_EQ(Erro("GNRE.ImprimirGNRe(\"<x>sem guia</x>\")"), "Erro ao carregar GNRe");
  const std::string vazio = pasta.Write("vazio.txt", "nada aqui\r\n");
  EXPECT_EQ(Erro("GNRE.ImprimirGNRePDF(" + vazio + ")"), "Erro ao abrir o arquivo da GNRe: " + vazio);
}

// The published lot whose one guide the portal refused: neither print
// command prints it, and the error is the refusal; beside a processed
// guide, that one alone prints and the answer names the refused one.
TEST_F(ComandosGNRe, RefusedGuidesAreNotPrintedAndTheAnswerSaysWhy) {
  const std::vector<std::string> lote = dg::teste::LinhasDoLoteRecusado();
  ASSERT_EQ(lote.size(), 4u);
  std::string recusado;
  for (const std::string& l : lote) recusado += l + "\r\n";
  Rodar("GNRE.GerarGuia(\"" + kIni + "\")");
  const std::string aceita = dg::WebServicesDoComponente(gnre).Retorno->Retorno->guia.Items(0)->TXT;
  const std::string soRecusada = pasta.Write("recusado.txt", recusado);
  const std::string misto = pasta.Write("misto.txt", recusado + aceita + "\r\n");
  impressao.SetPathPDF(pasta.Path("pdf"));
  config.DFe.DANFE.MostrarPreview = false;

  EXPECT_EQ(Erro("GNRE.ImprimirGNRePDF(" + soRecusada + ")"), dg::teste::kRecusaDoLote);
  EXPECT_EQ(Erro("GNRE.ImprimirGNRe(" + soRecusada + ")"), dg::teste::kRecusaDoLote);
  EXPECT_EQ(impressao.PDFs, 0);
  EXPECT_TRUE(impressao.Impressoes.empty());
  EXPECT_TRUE(ganchos.empty());

  const std::string pdf = Rodar("GNRE.ImprimirGNRePDF(" + misto + ")");
  EXPECT_TRUE(pdf.starts_with("Arquivo criado em: " + pasta.Path("pdf"))) << pdf;
  EXPECT_TRUE(pdf.ends_with("-guia.pdf\r\n" + dg::teste::kRecusaDoLote)) << pdf;
  EXPECT_EQ(impressao.PDFs, 1);
  EXPECT_EQ(Rodar("GNRE.ImprimirGNRe(" + misto + ")"), "Guia GNRe Impressa com sucesso\r\n" + dg::teste::kRecusaDoLote);
  EXPECT_EQ(impressao.Impressoes, std::vector<std::string>{"|1|1"});
}

}  // namespace
}  // namespace vero::monitor::gnre
