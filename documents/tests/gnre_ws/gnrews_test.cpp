// The GNRE calls end to end against the authority's stand-in: the batch
// (judged there by xmllint against layout 1), the result with its first
// wait and spaced retries, the saved result guides and PDF, the State
// configuration, and the failures.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "documents/core/dfe/VozuDFe.h"
#include "documents/gnre/webservices/VozuGNREWebServices.h"
#include "documents/tests/gnre/ComponenteGNREDeTeste.h"
#include "documents/tests/gnre_ws/ServicosGNREDeTeste.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::gnre::teste {
namespace {

using TTipoAmbiente = VozuDFeConversao::TVozuTipoAmbiente;

// The XML declaration is there to be dropped: inside the batch the guide must begin directly at
// its TDadosGNRE element. The State is a parameter so that "XX" can provoke a schema rejection.
std::string Guia(const std::string& AUF = "SP") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><TDadosGNRE><c01_UfFavorecida>" + AUF +
         "</c01_UfFavorecida><c02_receita>100099</c02_receita></TDadosGNRE>";
}

// Binary mode keeps line endings as stored, so the length is the file's real size. A file that
// cannot be opened gives an empty string, which then fails the comparison.
std::string Ler(const std::filesystem::path& ACaminho) {
  std::ifstream f(ACaminho, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class ServicosGNRE : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    ConfigurarParaStandIn(gnre.ConfiguracoesGNRE(), pasta, servidor.Porta());
    gnre.SSL().SetArquivoCA(servidor.ArquivoAC());
    servicos.Retorno->Aguardar = [this](uint32_t AMs) { esperas.push_back(AMs); };
  }

  std::vector<nlohmann::json> Pedidos(const std::string& AServico) const { return PedidosDoServico(servidor, AServico); }
  std::vector<std::filesystem::path> Arquivos(const std::string& APasta, const std::string& ASufixo) const {
    return ArquivosSalvos(pasta, APasta, ASufixo);
  }

  // The text returned when nothing is raised is not empty, so a call that wrongly succeeds appears
  // in the failure message as "(nothing raised)".
  template <typename F>
  static std::string Erro(F f) {
    try {
      f();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "(nothing raised)";
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-gnre-ws"};
  TComponenteWSDeTeste gnre;
  // Holds on to the component declared above it, so it must be built after gnre and destroyed
  // before it; the order of these members ensures both.
  TWebServices servicos{gnre};
  std::vector<uint32_t> esperas;
};

TEST_F(ServicosGNRE, BatchOfLayoutOneIsSentAndItsResultFetchedAfterTheRetries) {
  gnre.Guias = {Guia("SP"), Guia("RJ")};
  auto& ws = gnre.ConfiguracoesGNRE().WebServices();
  ws.SetAguardarConsultaRet(700);
  ws.SetTentativas(5);
  ws.SetIntervaloTentativas(1500);
  gnre.ConfiguracoesGNRE().Arquivos().SetSalvarTXT(true);
  // Two pending answers lead to three queries, within the six that Tentativas 5 allows. The
  // situations are given one character per guide: "0" for the first, "1" for the second.
  servidor.DefinirFalhas({{"gnreresultadolote", {{"pendentes", 2}, {"situacoes", "01"}}}});

  ASSERT_TRUE(servicos.Envia()) << servicos.Retorno->Msg;

  const auto lotes = Pedidos("gnreloterecepcao");
  ASSERT_EQ(lotes.size(), 1u);
  EXPECT_TRUE(lotes[0].value("valido", false)) << lotes[0].value("erro", "");
  // 35 is the IBGE code of SP, the State set in the common configuration. It is sent although the
  // address comes from Pernambuco's section.
  EXPECT_EQ(lotes[0]["cabecalho"]["cUF"], "35");
  EXPECT_EQ(lotes[0]["cabecalho"]["versaoDados"], "1.00");
  EXPECT_EQ(lotes[0]["acao"], "http://www.gnre.pe.gov.br/webservice/GnreLoteRecepcao");
  EXPECT_EQ(servicos.Enviar->DadosMsg.rfind("<TLote_GNRE xmlns=\"http://www.gnre.pe.gov.br\"><guias><TDadosGNRE>", 0),
            0u);
  EXPECT_EQ(servicos.Enviar->codigo, 100);
  // The authority's estimate is read from the answer, but the first wait checked below is the
  // configured 700, so the estimate does not drive the timing.
  EXPECT_EQ(servicos.Enviar->tempoEstimadoProc, 3);

  const auto resultados = Pedidos("gnreresultadolote");
  ASSERT_EQ(resultados.size(), 3u);
  for (const auto& r : resultados) {
    EXPECT_TRUE(r.value("valido", false)) << r.value("erro", "");
    EXPECT_EQ(r["recibo"], servicos.Enviar->numeroRecibo);
    EXPECT_EQ(r["acao"], "http://www.gnre.pe.gov.br/webservice/GnreResultadoLote");
  }
  // The first wait precedes the first query, and each of the two pending answers adds one
  // interval.
  EXPECT_EQ(esperas, (std::vector<uint32_t>{700, 1500, 1500}));
  EXPECT_EQ(servicos.Retorno->codigo, 402);
  EXPECT_EQ(servicos.Retorno->Msg, "Lote processado\rDocumento de origem invalido");
  // Sending 1, then the result query keeps 2 over its retries.
  EXPECT_EQ(gnre.Estados, (std::vector<uint8_t>{1, 0, 2, 2, 2, 2, 0}));

  // Only the guide line whose situation is "0" is saved, named by its
  // typeable line.
  ASSERT_EQ(servicos.Retorno->Retorno->guia.Count(), 2);
  const auto txt = Arquivos("txt", "-guia.txt");
  ASSERT_EQ(txt.size(), 1u);
  EXPECT_EQ(txt[0].filename(), "858200000010000000000000000000000000000000000001-guia.txt");
  // The file holds exactly the line's text; an added line ending would break both this check and
  // the size.
  EXPECT_EQ(Ler(txt[0]), servicos.Retorno->Retorno->guia.Items(0)->TXT);
  EXPECT_EQ(Ler(txt[0]).size(), 1224u);
  EXPECT_EQ(servicos.Retorno->Retorno->guia.Items(0)->Arquivo, txt[0].string());
  EXPECT_EQ(servicos.Retorno->Retorno->guia.Items(1)->Arquivo, "");
  EXPECT_FALSE(Arquivos("salvos", servicos.Enviar->numeroRecibo + "-pro-rec.xml").empty());
}

TEST_F(ServicosGNRE, RetriesAreAtLeastOneSecondApart) {
  // The first case is below the minimum and is raised from 500 to 1000; the second lies above it
  // and is kept as configured.
  const struct {
    uint32_t Intervalo;
    uint32_t Espera;
  } casos[] = {{500, 1000}, {1500, 1500}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Intervalo);
    // Restarted for each case, since the count of three requests below would otherwise include
    // those of the case before.
    servidor.Reiniciar();
    esperas.clear();
    gnre.Guias = {Guia()};
    auto& ws = gnre.ConfiguracoesGNRE().WebServices();
    ws.SetAguardarConsultaRet(0);
    ws.SetTentativas(2);
    ws.SetIntervaloTentativas(c.Intervalo);
    // Ten pending answers are more than the calls will use up: Tentativas 2 gives one query plus
    // two retries, three in all, and then the pending message is raised. Its trailing "\r" is the
    // separator that precedes further text when there is some.
    servidor.DefinirFalhas({{"gnreresultadolote", {{"pendentes", 10}}}});

    EXPECT_EQ(Erro([&] { servicos.Envia(); }), "Lote em processamento\r");
    EXPECT_EQ(Pedidos("gnreresultadolote").size(), 3u);
    EXPECT_EQ(esperas, (std::vector<uint32_t>{0, c.Espera, c.Espera}));
    // The status goes back to idle even when the call ends by raising.
    EXPECT_EQ(gnre.Estados.back(), 0);
  }
}

TEST_F(ServicosGNRE, LayoutTwoResultSavesTheGuidesAndTheirPdfOnce) {
  gnre.ConfiguracoesGNRE().Geral().SetVersaoDF(TVersaoGNRE::ve200);
  gnre.Guias = {Guia(), Guia()};
  servicos.Retorno->incluirPDFGuias = true;
  servidor.DefinirFalhas({{"gnreresultadolote", {{"layout", "2.00"}}}});

  ASSERT_TRUE(servicos.Envia()) << servicos.Retorno->Msg;
  EXPECT_EQ(servicos.Enviar->DadosMsg.rfind("<TLote_GNRE versao=\"2.00\" xmlns=\"http://www.gnre.pe.gov.br\">", 0), 0u);
  EXPECT_EQ(Pedidos("gnreloterecepcao")[0]["cabecalho"]["versaoDados"], "2.00");
  EXPECT_NE(Pedidos("gnreresultadolote")[0]["xml"].get<std::string>().find("<ns0:incluirPDFGuias>S<"),
            std::string::npos)
      << Pedidos("gnreresultadolote")[0]["xml"];
  EXPECT_EQ(servicos.Retorno->Msg, "Lote processado\rAviso da guia 1\r\r\nAviso da guia 2");

  const auto xmls = Arquivos("guias", "-guia.xml");
  ASSERT_EQ(xmls.size(), 2u);
  const auto pdfs = Arquivos("guias", "-guias.pdf");
  ASSERT_EQ(pdfs.size(), 1u);
  // The PDF covers both guides and takes the control number of the first one for its name.
  EXPECT_EQ(pdfs[0].filename(), "2024000001-guias.pdf");
  EXPECT_EQ(pdfs[0].parent_path(), std::filesystem::path(xmls[0]).parent_path());
  const auto qpdf = pasta.Run("qpdf --check '" + pdfs[0].string() + "' 2>&1");
  EXPECT_EQ(qpdf.exitCode, 0) << qpdf.output;
  for (const auto& x : xmls) {
    const auto lint = pasta.Run("xmllint --noout '" + x.string() + "' 2>&1");
    EXPECT_EQ(lint.exitCode, 0) << lint.output;
  }
  // In this layout Arquivo holds the bare file name, whereas the text lines of layout 1 record the
  // full path.
  EXPECT_EQ(servicos.Retorno->Retorno->guia.Items(0)->Arquivo, "2024000001-guia.xml");

  // This fixture's SetUp registers no city table, so one is put in place for filling the returned
  // guides and withdrawn afterwards, because the registration outlives the test.
  RegistrarFabricaTabelaIBGE([] { return std::make_unique<TabelaVazia>(); });
  TGNREDeTeste dono;
  TGuiasRetorno& retornadas = dono.GuiasRetorno();
  servicos.Retorno->PreencherGuiasRetorno(retornadas);
  ASSERT_EQ(retornadas.Count(), 2);
  RegistrarFabricaTabelaIBGE(nullptr);
  EXPECT_EQ(retornadas.Items(1)->GNRE().NumeroControle, "2024000002");
}

TEST_F(ServicosGNRE, ReceiptQueryAndStateConfiguration) {
  gnre.Guias = {Guia()};
  servidor.DefinirFalhas({{"gnreresultadolote", {{"pendentes", 0}}}});
  // Running the send alone stops after the receipt. The query below is then the first that the
  // result service sees, which is why index 0 is inspected.
  ASSERT_TRUE(servicos.Enviar->Executar()) << servicos.Enviar->Msg;

  TGNRERecibo& recibo = *servicos.Recibo;
  recibo.numeroRecibo = servicos.Enviar->numeroRecibo;
  EXPECT_TRUE(recibo.Executar()) << recibo.Msg;
  EXPECT_EQ(recibo.codigo, 402);
  // When the PDF is not asked for, the element is left out altogether and not sent with a negative
  // value.
  EXPECT_EQ(Pedidos("gnreresultadolote")[0]["xml"].get<std::string>().find("incluirPDFGuias"), std::string::npos);

  TGNREConsultaUF& uf = *servicos.ConsultaUF;
  uf.Uf = "BA";
  EXPECT_TRUE(uf.Executar()) << uf.Msg;
  const auto pedido = Pedidos("gnreconfiguf");
  ASSERT_EQ(pedido.size(), 1u);
  EXPECT_TRUE(pedido[0].value("valido", false)) << pedido[0].value("erro", "");
  EXPECT_EQ(pedido[0]["acao"], "http://www.gnre.pe.gov.br/webservice/GnreConfigUF");
  EXPECT_EQ(uf.codigo, 450);
  EXPECT_EQ(uf.Msg, "Consulta da configuracao da UF realizada com sucesso.");
  EXPECT_EQ(uf.exigeUfFavorecida, "S");
  EXPECT_EQ(uf.exigeReceita, "N");
  EXPECT_EQ(uf.ambiente, TTipoAmbiente::taHomologacao);
}

TEST_F(ServicosGNRE, BatchSizeLimit) {
  // The batch around one guide adds 89 characters.
  const std::string envelope = "<TLote_GNRE xmlns=\"http://www.gnre.pe.gov.br\"><guias></guias></TLote_GNRE>";
  const std::string inicio = "<TDadosGNRE><c01_UfFavorecida>SP</c01_UfFavorecida><!--";
  const std::string fim = "--></TDadosGNRE>";
  // Fills an XML comment until the whole batch has ATotal characters. The envelope has 74, the
  // start 55 and the end 16, so 307200 needs 307055 filler characters.
  const auto guiaDe = [&](size_t ATotal) {
    return inicio + std::string(ATotal - envelope.size() - inicio.size() - fim.size(), 'x') + fim;
  };
  // The limit is 300 x 1024 = 307200, so this batch is one character too long. The message still
  // says 300 because the size is shown in whole Kbytes. The refusal comes before anything is sent.
  gnre.Guias = {guiaDe(307201)};
  EXPECT_EQ(Erro([&] { servicos.Envia(); }), "Tamanho do XML de Dados superior a 300 Kbytes. Tamanho atual: 300 Kbytes");
  EXPECT_TRUE(Pedidos("gnreloterecepcao").empty());

  // Exactly at the limit the batch passes. The answer without receipt ends the call there, so
  // success is judged on the send alone.
  gnre.Guias = {guiaDe(307200)};
  servidor.DefinirFalhas({{"gnreloterecepcao", {{"semRecibo", true}}}});
  EXPECT_TRUE(servicos.Envia());
  EXPECT_EQ(servicos.Enviar->DadosMsg.size(), 307200u);
  ASSERT_EQ(Pedidos("gnreloterecepcao").size(), 1u);
  // No receipt: no result query.
  EXPECT_TRUE(Pedidos("gnreresultadolote").empty());
}

TEST_F(ServicosGNRE, FailuresOfTheServiceAndItsAnswers) {
  gnre.Guias = {Guia("XX")};
  EXPECT_EQ(Erro([&] { servicos.Envia(); }), "Lote rejeitado pelo schema");
  // The default is true here, the reverse of the other checks, so that a request without the field
  // fails the test and does not count as rejected.
  EXPECT_FALSE(Pedidos("gnreloterecepcao")[0].value("valido", true));

  gnre.Guias = {Guia()};
  servidor.DefinirFalhas({{"gnreloterecepcao", {{"modo", "http500"}}}});
  const std::string http = Erro([&] { servicos.Envia(); });
  EXPECT_NE(http.find("500"), std::string::npos) << http;
  EXPECT_EQ(gnre.Estados.back(), 0);

  // An answer without its element is no answer: refused, naming it, never
  // read as a blank code.
  servidor.DefinirFalhas({{"gnreloterecepcao", {{"semResposta", true}}}});
  EXPECT_EQ(Erro([&] { servicos.Envia(); })
                .rfind("Erro ao obter resposta do webservice.\r\nA resposta não traz o elemento processarResponse "
                       "(HTTP 200): <?xml",
                       0),
            0u);
  // The same object served the calls before, so 0 shows that no code from an earlier answer is
  // left behind.
  EXPECT_EQ(servicos.Enviar->codigo, 0);

  // The new set of faults replaces the old one: the batch is accepted again and the call gets as
  // far as the result query.
  servidor.DefinirFalhas({{"gnreresultadolote", {{"semResposta", true}}}});
  gnre.ConfiguracoesGNRE().WebServices().SetTentativas(1);
  EXPECT_EQ(Erro([&] { servicos.Envia(); })
                .rfind("Erro ao obter resposta do webservice.\r\nA resposta não traz o elemento gnreRespostaMsg "
                       "(HTTP 200): <?xml",
                       0),
            0u);
  // Tentativas 1 would allow a second query. Seeing just one shows that an answer without its
  // element is an error at once and is not retried like a pending batch.
  EXPECT_EQ(Pedidos("gnreresultadolote").size(), 1u);

  // Code 403 ends the queries but is not success: Envia raises, with the result's text and the
  // reason joined by "\r".
  servidor.DefinirFalhas({{"gnreresultadolote", {{"codigo", 403}}}});
  EXPECT_EQ(Erro([&] { servicos.Envia(); }), "Lote processado\rDocumento de origem invalido");
}

}  // namespace
}  // namespace vero::documents::gnre::teste
