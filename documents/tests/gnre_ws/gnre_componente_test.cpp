// The GNRE component over its own services end to end: guides loaded from
// INI texts, sent as one batch to the authority's stand-in, the result
// fetched after it was pending, the returned guides filled from it and
// printed once, the files saved, a result by receipt and a State's
// configuration.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "documents/gnre/GNREGuiaClass.h"
#include "documents/gnre/GNREGuias.h"
#include "documents/gnre/GNRERetornoGuias.h"
#include "documents/gnre/VozuGNRE.h"
#include "documents/gnre/webservices/GNREServicosComponente.h"
#include "documents/tests/gnre/ImpressaoGNREDeTeste.h"
#include "documents/tests/gnre_ws/ServicosGNREDeTeste.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::gnre::teste {
namespace {

// The emitter is the client certificate's CNPJ, which the batch checks.
std::string IniGuia(const std::string& AIdentificador) {
  // The identifier later names the saved guide, so "501" ends up as 501-gnre.xml, and the due date
  // 15/07/2024 decides the month folder 202407. The value uses a decimal comma, as the INI texts
  // do.
  return "[Emitente]\r\ntipo=1\r\nIE=123456789\r\nid=06157250000116\r\nRazaoSocial=Empresa Teste\r\n"
         "UF=PE\r\n[Complemento]\r\nIdentificadorGuia=" + AIdentificador +
         "\r\n[Referencia]\r\nufFavorecida=SP\r\nreceita=100099\r\ndataVencimento=15/07/2024\r\n"
         "ValorPrincipal=10,5\r\n";
}

using TImpressaoDeTeste = TImpressaoGuiasDeTeste;

class ComponenteGNRE : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    RegistrarFabricaTabelaIBGE([] { return std::make_unique<TabelaVazia>(); });
    auto& conf = gnre.Configuracoes();
    // The common settings come first because the lines after it refine them. The two different
    // waits, 300 and 1200, let a test tell the first wait from a retry.
    ConfigurarParaStandIn(conf, pasta, servidor.Porta());
    conf.WebServices().SetAguardarConsultaRet(300);
    conf.WebServices().SetTentativas(3);
    conf.WebServices().SetIntervaloTentativas(1200);
    TArquivosConfGNRE& a = conf.Arquivos();
    // With every subfolder switched off, a test that turns one on sees the effect of that one
    // alone, as the month test does.
    a.SetSepararPorCNPJ(false);
    a.SetSepararPorIE(false);
    a.SetSepararPorModelo(false);
    a.SetSepararPorAno(false);
    a.SetSepararPorMes(false);
    a.SetSepararPorDia(false);
    a.SetAdicionarLiteral(false);
    // The service versions are looked up among the official schemas.
    a.SetPathSchemas(std::string(VERO_TESTDATA_DIR) + "/xsd-gnre/nfephp-org+sped-gnre/xsd/v1/");
    gnre.SSL().SetArquivoCA(servidor.ArquivoAC());
    // The wait is replaced by a recorder: no time passes, and the exact milliseconds asked for can
    // be compared.
    servicos.Retorno->Aguardar = [this](uint32_t AMs) { esperas.push_back(AMs); };
    gnre.OnStatusChange = [this](vero::rtl::TComponent*) { estados.push_back(static_cast<int>(gnre.Status())); };
    gnre.SetGNREGuia(&impressao);
  }
  void TearDown() override {
    // The printer is declared after the component and so is destroyed before it. Unhooking it here
    // keeps the component from holding a pointer to a dead object while it is itself destroyed.
    gnre.SetGNREGuia(nullptr);
    RegistrarFabricaTabelaIBGE(nullptr);
  }

  std::vector<nlohmann::json> Pedidos(const std::string& AServico) const { return PedidosDoServico(servidor, AServico); }
  std::vector<std::filesystem::path> Arquivos(const std::string& APasta, const std::string& ASufixo) const {
    return ArquivosSalvos(pasta, APasta, ASufixo);
  }

  // Identifiers run from 501. A failing ASSERT leaves only this helper and not the test that
  // called it, so the tests' own counts still matter.
  void CarregarGuias(int AQuantidade) {
    for (int i = 1; i <= AQuantidade; ++i) ASSERT_TRUE(gnre.Guias().LoadFromIni(IniGuia(std::to_string(500 + i))));
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-gnre-componente"};
  TVozuGNRE gnre;
  TImpressaoDeTeste impressao;
  // Members are initialised in the order declared, so this must stay below gnre, whose container
  // it refers to.
  TWebServices& servicos = WebServicesDoComponente(gnre);
  std::vector<uint32_t> esperas;
  std::vector<int> estados;
};

TEST_F(ComponenteGNRE, TheContainerIsMadeOnceAndIsTheComponentsOwn) {
  EXPECT_EQ(&WebServicesDoComponente(gnre), &servicos);
  EXPECT_EQ(&servicos.Owner.DFe(), static_cast<TVozuDFe*>(&gnre));
  EXPECT_EQ(&servicos.Owner.ConfiguracoesGNRE(), &gnre.Configuracoes());
  // Nothing sent yet: no batch result.
  EXPECT_EQ(gnre.WebServices().ResultadoLote(), nullptr);
}

TEST_F(ComponenteGNRE, LayoutOneBatchFromIniIsSentPendingThenProcessedAndPrintedOnce) {
  gnre.Configuracoes().Arquivos().SetSalvarTXT(true);
  CarregarGuias(2);
  // One pending answer means two result queries: the first waits 300 and is told to come back, the
  // second waits 1200 and gets the processed batch.
  servidor.DefinirFalhas({{"gnreresultadolote", {{"pendentes", 1}}}});

  ASSERT_TRUE(gnre.Enviar(true));

  const auto lotes = Pedidos("gnreloterecepcao");
  ASSERT_EQ(lotes.size(), 1u);
  EXPECT_TRUE(lotes[0].value("valido", false)) << lotes[0].value("erro", "");
  EXPECT_EQ(lotes[0]["cabecalho"]["versaoDados"], "1.00");
  const auto resultados = Pedidos("gnreresultadolote");
  ASSERT_EQ(resultados.size(), 2u);
  for (const auto& r : resultados) EXPECT_EQ(r["recibo"], lotes[0]["recibo"]);
  EXPECT_EQ(servicos.Retorno->codigo, 402);
  EXPECT_EQ(esperas, (std::vector<uint32_t>{300, 1200}));
  // Sending, idle, the result query over its retry, idle.
  EXPECT_EQ(estados, (std::vector<int>{1, 0, 2, 0}));

  // One returned guide per guide line, with the header's text.
  TGuiasRetorno& retornadas = gnre.GuiasRetorno();
  // Checked with ASSERT because the loop below indexes the list.
  ASSERT_EQ(retornadas.Count(), 2);
  const struct {
    const char* controle;
    const char* identificador;
    const char* linha;
  } casos[] = {
      {"0000000000000001", "0000000001", "858200000010000000000000000000000000000000000001"},
      {"0000000000000002", "0000000002", "858200000010000000000000000000000000000000000002"},
  };
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const TGNRERetorno& g = retornadas.Items(i)->GNRE();
    EXPECT_EQ(g.NumeroControle, casos[i].controle);
    EXPECT_EQ(g.IdentificadorGuia, casos[i].identificador);
    EXPECT_EQ(g.RepresentacaoNumerica, casos[i].linha);
    EXPECT_EQ(g.UFFavorecida, "SP");
    EXPECT_EQ(g.CodReceita, 100099);
    EXPECT_EQ(g.DocEmitente, "06157250000116");
    EXPECT_EQ(g.RazaoSocialEmitente, "EMPRESA TESTE");
    // The guides were sent with 10,5 and identifiers 501 and 502, yet other values are expected
    // here. That shows the returned guides are filled from the authority's answer and not copied
    // from what was sent.
    EXPECT_EQ(g.ValorPrincipal, Currency::FromRaw(1234500));
  }
  // One entry holding both control numbers means a single print call for the whole list; a call
  // per guide would have left two entries.
  EXPECT_EQ(impressao.Impressoes, (std::vector<std::string>{"0000000000000001;0000000000000002;"}));

  // The sent guides under their identifiers, the processed lines by their
  // typeable line.
  const auto enviadas = Arquivos("guias", "-gnre.xml");
  ASSERT_EQ(enviadas.size(), 2u);
  EXPECT_EQ(enviadas[0].filename(), "501-gnre.xml");
  EXPECT_EQ(enviadas[1].filename(), "502-gnre.xml");
  for (const auto& x : enviadas) {
    // With --noout and no schema, xmllint checks only that the file is well-formed. Redirecting
    // the error stream puts its complaint into the failure message.
    const auto lint = pasta.Run("xmllint --noout '" + x.string() + "' 2>&1");
    EXPECT_EQ(lint.exitCode, 0) << lint.output;
  }
  const auto txt = Arquivos("txt", "-guia.txt");
  ASSERT_EQ(txt.size(), 2u);
  EXPECT_EQ(txt[0].filename(), "858200000010000000000000000000000000000000000001-guia.txt");
  EXPECT_EQ(std::filesystem::file_size(txt[0]), 1224u);
}

TEST_F(ComponenteGNRE, LayoutTwoGuidesAreFiledUnderTheirDueDateMonth) {
  gnre.Configuracoes().Geral().SetVersaoDF(TVersaoGNRE::ve200);
  TArquivosConfGNRE& a = gnre.Configuracoes().Arquivos();
  a.SetEmissaoPathGNRE(true);
  a.SetSepararPorMes(true);
  // Without this flag the result is requested without the PDF, and the check for one PDF file
  // below would fail.
  servicos.Retorno->incluirPDFGuias = true;
  CarregarGuias(2);
  servidor.DefinirFalhas({{"gnreresultadolote", {{"pendentes", 1}, {"layout", "2.00"}}}});

  ASSERT_TRUE(gnre.Enviar(true));

  EXPECT_EQ(Pedidos("gnreloterecepcao")[0]["cabecalho"]["versaoDados"], "2.00");
  EXPECT_EQ(Pedidos("gnreresultadolote").size(), 2u);
  EXPECT_EQ(impressao.Impressoes, (std::vector<std::string>{"2024000001;2024000002;"}));
  ASSERT_EQ(gnre.GuiasRetorno().Count(), 2);
  EXPECT_EQ(gnre.GuiasRetorno().Items(0)->GNRE().RepresentacaoNumerica,
            "858200000010000000000000000000000000000000000001");

  // The guides sent go under their own due date (15/07/2024), the returned
  // ones under the result's (2025-01-31).
  const auto enviadas = Arquivos("guias", "-gnre.xml");
  ASSERT_EQ(enviadas.size(), 2u);
  EXPECT_EQ(enviadas[0].parent_path().filename(), "202407");
  // Sent and returned guides lie in the same tree and are told apart by suffix alone: "-gnre.xml"
  // for those sent, "-guia.xml" for those returned.
  const auto retornadas = Arquivos("guias", "-guia.xml");
  ASSERT_EQ(retornadas.size(), 2u);
  EXPECT_EQ(retornadas[0].filename(), "2024000001-guia.xml");
  EXPECT_EQ(retornadas[0].parent_path().filename(), "202501");
  EXPECT_EQ(retornadas[1].parent_path().filename(), "202501");
  const auto pdfs = Arquivos("guias", "-guias.pdf");
  ASSERT_EQ(pdfs.size(), 1u);
  EXPECT_EQ(pdfs[0].parent_path().filename(), "202501");
  // qpdf ends with a non-zero code for warnings as well as errors, so a PDF that is merely
  // repairable fails too.
  const auto qpdf = pasta.Run("qpdf --check '" + pdfs[0].string() + "' 2>&1");
  EXPECT_EQ(qpdf.exitCode, 0) << qpdf.output;
}

TEST_F(ComponenteGNRE, PrintingOnlyWhenAskedAndNeverStaleGuides) {
  CarregarGuias(1);
  ASSERT_TRUE(gnre.Enviar(false));
  EXPECT_TRUE(impressao.Impressoes.empty());
  EXPECT_NE(gnre.WebServices().ResultadoLote(), nullptr);

  // A batch without receipt has no result: the list of the batch before
  // is not printed again.
  servidor.DefinirFalhas({{"gnreloterecepcao", {{"semRecibo", true}}}});
  ASSERT_TRUE(gnre.Enviar(true));
  EXPECT_EQ(gnre.WebServices().ResultadoLote(), nullptr);
  EXPECT_EQ(gnre.GuiasRetorno().Count(), 0);
  EXPECT_EQ(Pedidos("gnreresultadolote").size(), 1u);
}

TEST_F(ComponenteGNRE, ResultByReceiptAndStateConfiguration) {
  CarregarGuias(1);
  ASSERT_TRUE(gnre.Enviar(false));
  // Taken from the send before the next calls, so the later query can be compared with the receipt
  // that the batch itself was given.
  const std::string recibo = servicos.Enviar->numeroRecibo;
  ASSERT_FALSE(recibo.empty());

  EXPECT_TRUE(gnre.WebServices().ConsultarResultadoLote(recibo)) << servicos.Recibo->Msg;
  EXPECT_EQ(servicos.Recibo->codigo, 402);
  EXPECT_EQ(servicos.Recibo->Retorno->guia.Count(), 1);
  const auto pedidos = Pedidos("gnreresultadolote");
  // The first query was made by Enviar, the second by the receipt call, which is why index 1 is
  // the one compared.
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[1]["recibo"], recibo);

  // Cleared so that the last check sees the configuration query alone: 2 while it runs, 0 when
  // idle again.
  estados.clear();
  EXPECT_TRUE(gnre.WebServices().ConsultarConfigUF("BA", 100099)) << servicos.ConsultaUF->Msg;
  const auto cfg = Pedidos("gnreconfiguf");
  ASSERT_EQ(cfg.size(), 1u);
  EXPECT_TRUE(cfg[0].value("valido", false)) << cfg[0].value("erro", "");
  EXPECT_NE(cfg[0]["xml"].get<std::string>().find("<ns0:receita>100099</ns0:receita>"), std::string::npos)
      << cfg[0]["xml"];
  EXPECT_EQ(servicos.ConsultaUF->codigo, 450);
  EXPECT_EQ(servicos.ConsultaUF->exigeUfFavorecida, "S");
  EXPECT_EQ(servicos.ConsultaUF->exigeReceita, "N");
  EXPECT_EQ(estados, (std::vector<int>{2, 0}));
}

}  // namespace
}  // namespace vero::documents::gnre::teste
