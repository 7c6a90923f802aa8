// The DeISS, Desenvolve and Digifred providers through the factory against
// the stand-in's WSDL-driven rows "deiss" (Indaiatuba's description and
// schema), "desenvolve" (Paragominas's, RPC style) and "digifred": batch,
// query by RPS and cancellation, each judged by xmllint and xmlsec1 at the
// route; the wrapper, header and action each system wants; the range query's
// final number; the answer's faults.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

// Indaiatuba's published values, as the built-in services INI gives them.
const std::string kIndaiatuba = "http://nfse.indaiatuba.sp.gov.br";
const std::string kLinhasIndaiatuba = "ProNameSpace=" + kIndaiatuba + "\nProSoapAction=" + kIndaiatuba +
                                      "/\nHomNameSpace=urn:vero:deiss:hom\nHomSoapAction=urn:vero:deiss:hom#\n";

struct TCasoProvedor {
  const char* provedor;
  const char* versao;
  const char* rota;
  // Operation elements of the batch, the query by RPS and the cancellation.
  const char* elementos[3];
  const char* namespaceServico;
  // The action of each, "" none.
  const char* acoes[3];
  bool comCabecalho;
  // The version attribute its messages carry.
  const char* versaoMensagem;
};

const TCasoProvedor kCasos[] = {
    {"DeISS", "2.03", "deiss",
     {"RecepcionarLoteRpsRequest", "ConsultarNfsePorRpsRequest", "CancelarNfseRequest"},
     "http://nfse.indaiatuba.sp.gov.br",
     {"http://nfse.indaiatuba.sp.gov.br/RecepcionarLoteRps", "http://nfse.indaiatuba.sp.gov.br/ConsultarNfsePorRps",
      "http://nfse.indaiatuba.sp.gov.br/CancelarNfse"},
     true, "2.03"},
    {"Desenvolve", "2.03", "desenvolve",
     {"enviarLoteRpsEnvio", "consultarNfseRpsEnvio", "cancelarNfseEnvio"},
     "http://ws.integracao.nfsd.desenvolve/", {"", "", ""}, false, "2.03"},
    // A 2.00 city keeps the family's version in its messages.
    {"Digifred", "2.00", "digifred",
     {"RecepcionarLoteRpsRequest", "ConsultarNfsePorRpsRequest", "CancelarNfseRequest"}, "http://nfse.abrasf.org.br",
     {"http://nfse.abrasf.org.br/RecepcionarLoteRps", "http://nfse.abrasf.org.br/ConsultarNfsePorRps",
      "http://nfse.abrasf.org.br/CancelarNfse"},
     true, "2.00"},
};

class ProvedoresDeISSDesenvolveDigifred : public TRotaWsdlTeste,
                                           public ::testing::WithParamInterface<TCasoProvedor> {
 protected:
  void PrepararCaso(const TCasoProvedor& c, bool homologacao = false) {
    const bool deiss = std::string(c.provedor) == "DeISS";
    // Desenvolve presents no client certificate: the listener that takes
    // one only when offered.
    const std::string endereco =
        std::string(c.rota) == "desenvolve"
            ? "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/wsdl/desenvolve"
            : std::string();
    Preparar({.Provedor = c.provedor,
              .Versao = c.versao,
              .Rota = c.rota,
              .LinhasProvedor = {},
              .LinhasCidade = deiss ? kLinhasIndaiatuba : std::string(),
              .Esquemas = {},
              .Endereco = endereco},
             homologacao);
    // The route judges every message with the city's schema.
    provedor->GetConfigSchemas().Validar = false;
  }
};

TEST_P(ProvedoresDeISSDesenvolveDigifred, BatchQueryAndCancellationInEachSystemsWrapper) {
  {
    const TCasoProvedor& c = GetParam();
    PrepararCaso(c);
    const std::string provedorCriado = typeid(*provedor).name();
    EXPECT_NE(provedorCriado.find(std::string(c.provedor)), std::string::npos) << provedorCriado;
    nfse.NotasFiscais().Clear();
    for (const char* n : {"701", "702"}) {
      TNFSe& nota = nfse.NotasFiscais().New().NFSe();
      PreencherRpsComponente(nota, n);
      nota.Servico.Discriminacao = "Linha \"um\" & <dois>";
      // Desenvolve always writes the activity code, which its schema wants
      // filled.
      nota.Servico.CodigoCnae = "6201501";
    }
    TWebServices& ws = nfse.WebService();
    ws.Emite.ModoEnvio = TmodoEnvio::meLoteAssincrono;
    ws.Emite.Lote = "12";
    provedor->Emite();
    ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
    EXPECT_EQ(ws.Emite.Protocolo, "202612290202");

    ws.ConsultaNFSeporRps.NumRPS = "701";
    ws.ConsultaNFSeporRps.Serie = "A1";
    ws.ConsultaNFSeporRps.Tipo = "1";
    provedor->ConsultaNFSeporRps();
    EXPECT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
    ASSERT_EQ(ws.ConsultaNFSeporRps.Resumos().Count(), 1);
    EXPECT_EQ(ws.ConsultaNFSeporRps.Resumos()[0]->NumeroNota, "345");

    ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
    ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
    provedor->CancelaNFSe();
    EXPECT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);

    const auto pedidos = Pedidos();
    ASSERT_EQ(pedidos.size(), 3u);
    const char* operacoes[3] = {"RecepcionarLoteRps", "ConsultarNfsePorRps", "CancelarNfse"};
    if (std::string(c.rota) == "desenvolve") {
      operacoes[0] = "enviarLoteRpsEnvio";
      operacoes[1] = "consultarNfseRpsEnvio";
      operacoes[2] = "cancelarNfseEnvio";
    }
    // Desenvolve signs its queries too.
    const bool consultaAssinada = std::string(c.provedor) == "Desenvolve";
    const bool assinados[3] = {true, consultaAssinada, true};
    for (size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(operacoes[i]);
      const auto& p = pedidos[i];
      ConferirPedido(p, operacoes[i], assinados[i]);
      EXPECT_EQ(p["elemento"], "{" + std::string(c.namespaceServico) + "}" + c.elementos[i]);
      // An operation without action sends the quoted empty string.
      EXPECT_EQ(p["soapaction"], *c.acoes[i] ? std::string(c.acoes[i]) : std::string("\"\""));
      const std::string corpo = p["corpo"];
      EXPECT_EQ(corpo.find("nfseCabecMsg") != std::string::npos, c.comCabecalho) << corpo.substr(0, 600);
    }
    const std::string lote = pedidos[0]["partes"].back()["xml"];
    const std::string versao = std::string("versao=\"") + c.versaoMensagem + "\"";
    EXPECT_NE(lote.find("<LoteRps Id=\"Lote_12\" " + versao + ">"), std::string::npos) << lote.substr(0, 400);
    EXPECT_NE(lote.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos);
    ConferirSegredosMascarados();
  }
}

class UmProvedorDeISSDesenvolveDigifred : public ProvedoresDeISSDesenvolveDigifred {};

// DeISS reads namespace and action of the environment at every call: the
// same provider sends the homologation values once the environment
// changes.
TEST_F(UmProvedorDeISSDesenvolveDigifred, DeISSTakesTheEnvironmentsNamespaceAndActionAtEachCall) {
  PrepararCaso(kCasos[0]);
  IVozuNFSeXProvider* antes = nfse.Provider();
  const struct {
    bool homologacao;
    const char* acao;
    const char* declaracao;
  } ambientes[] = {
      {false, "http://nfse.indaiatuba.sp.gov.br/ConsultarLoteRps", "xmlns:tns=\"http://nfse.indaiatuba.sp.gov.br\""},
      {true, "urn:vero:deiss:hom#ConsultarLoteRps", "xmlns:tns=\"urn:vero:deiss:hom\""},
      {false, "http://nfse.indaiatuba.sp.gov.br/ConsultarLoteRps", "xmlns:tns=\"http://nfse.indaiatuba.sp.gov.br\""},
  };
  for (const auto& a : ambientes) {
    SCOPED_TRACE(a.acao);
    nfse.Configuracoes().WebServices().SetAmbiente(a.homologacao ? VozuDFeConversao::TVozuTipoAmbiente::taHomologacao
                                                                 : VozuDFeConversao::TVozuTipoAmbiente::taProducao);
    TNFSeConsultaLoteRpsResponse& lote = nfse.WebService().ConsultaLoteRps;
    lote.Protocolo = "202612290202";
    provedor->ConsultaLoteRps();
    const auto p = Pedidos().back();
    EXPECT_EQ(p.value("soapaction", std::string()), a.acao);
    EXPECT_NE(std::string(p["corpo"]).find(a.declaracao), std::string::npos) << std::string(p["corpo"]).substr(0, 500);
    EXPECT_NE(std::string(p["corpo"]).find("<tns:ConsultarLoteRpsRequest>"), std::string::npos);
  }
  EXPECT_EQ(nfse.Provider(), antes);
}

// DeISS answers in ANSI with a declaration before the envelope: its
// clean-up turns the reply into UTF-8 and unescapes the answer, without
// either declaration.
TEST_F(UmProvedorDeISSDesenvolveDigifred, DeISSReadsItsAnsiAnswerAsUtf8) {
  PrepararCaso(kCasos[0]);
  auto ws = provedor->CriarServiceClient(conv::TMetodo::tmRecepcionar);
  const std::string bruto =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><soap:Envelope "
      "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><ns:RecepcionarLoteRpsResponse "
      "xmlns:ns=\"http://nfse.indaiatuba.sp.gov.br\"><outputXML>&lt;?xml version=\"1.0\"?&gt;&lt;EnviarLoteRpsResposta&gt;"
      "&lt;Mensagem&gt;Opera\xE7\xE3o&lt;/Mensagem&gt;&lt;/EnviarLoteRpsResposta&gt;</outputXML>"
      "</ns:RecepcionarLoteRpsResponse></soap:Body></soap:Envelope>";
  const std::string tratado = ws->TratarXmlRetornado(bruto);
  EXPECT_NE(tratado.find("<EnviarLoteRpsResposta><Mensagem>Operação</Mensagem></EnviarLoteRpsResposta>"),
            std::string::npos)
      << tratado;
  EXPECT_EQ(tratado.find("<?xml"), std::string::npos) << tratado;
}

// A range whose first and last numbers are equal still names its last
// number for DeISS and Digifred; Desenvolve has no range query.
TEST_P(ProvedoresDeISSDesenvolveDigifred, RangeQueryAlwaysWritesTheFinalNumber) {
  {
    const TCasoProvedor& c = GetParam();
    PrepararCaso(c);
    TNFSeConsultaNFSeResponse& q = nfse.WebService().ConsultaNFSe;
    q.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
    q.InfConsultaNFSe().NumeroIniNFSe = "345";
    q.InfConsultaNFSe().NumeroFinNFSe = "345";
    q.InfConsultaNFSe().Pagina = 1;
    provedor->ConsultaNFSe();
    if (std::string(c.provedor) == "Desenvolve") {
      EXPECT_FALSE(q.Sucesso);
      EXPECT_NE(ErrosDaRespostaNFSe(q).find("não implementado para este provedor"), std::string::npos)
          << ErrosDaRespostaNFSe(q);
      EXPECT_TRUE(Pedidos().empty());
      return;
    }
    EXPECT_TRUE(q.Sucesso) << ErrosDaRespostaNFSe(q);
    ASSERT_FALSE(Pedidos().empty());
    const auto p = Pedidos().back();
    ConferirPedido(p, "ConsultarNfsePorFaixa", false);
    const std::string mensagem = p["partes"].back()["xml"];
    EXPECT_NE(mensagem.find("<NumeroNfseInicial>345</NumeroNfseInicial><NumeroNfseFinal>345</NumeroNfseFinal>"),
              std::string::npos)
        << mensagem;
  }
}

// Desenvolve offers neither the range nor the services queries nor the
// substitution, uses no client certificate and does not query after a
// cancellation; a range query is refused before anything is sent.
TEST_F(UmProvedorDeISSDesenvolveDigifred, DesenvolveSettingsAndOperationsWithoutRow) {
  PrepararCaso(kCasos[1]);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_FALSE(g.UseCertificateHTTP);
  EXPECT_FALSE(g.ConsultarNFSeAposCancelar);
  EXPECT_FALSE(g.ServicosDisponibilizados.ConsultarFaixaNfse);
  EXPECT_FALSE(g.ServicosDisponibilizados.ConsultarServicoPrestado);
  EXPECT_FALSE(g.ServicosDisponibilizados.ConsultarServicoTomado);
  EXPECT_FALSE(g.ServicosDisponibilizados.SubstituirNfse);
  EXPECT_FALSE(g.FaixaComNumeroFinal);
  EXPECT_TRUE(provedor->GetConfigAssinar().ConsultarLote);
  EXPECT_FALSE(provedor->GetConfigAssinar().SubstituirNFSe);
  auto ws = provedor->CriarServiceClient(conv::TMetodo::tmConsultarNFSePorFaixa);
  try {
    ws->ConsultarNFSePorFaixa("", "<ConsultarNfseFaixaEnvio/>");
    FAIL() << "sent";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("não implementado para este provedor"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(Pedidos().empty());
}

// The answers' faults through each system's clean-up: an empty answer, a
// SOAP fault and a proxy's page are the run's connection errors; an "L000"
// message is an alert beside the protocol.
TEST_P(ProvedoresDeISSDesenvolveDigifred, FaultyAnswersOfTheBatch) {
  const struct {
    const char* modo;
    bool sucesso;
    const char* trecho;  // of the first error
  } modos[] = {
      {"vazio", false, "WebService retornou um XML vazio."},
      {"alerta", true, ""},
      {"fault", false, "Servico indisponivel"},
      {"html", false, "Erro de Conexão"},
  };
  const TCasoProvedor& c = GetParam();
  for (const auto& m : modos) {
    SCOPED_TRACE(m.modo);
    PrepararCaso(c);
    Falhar(std::string(c.rota) == "desenvolve" ? "enviarLoteRpsEnvio" : "RecepcionarLoteRps", m.modo);
    Notas({"701"});
    nfse.NotasFiscais().Items(0).NFSe().Servico.CodigoCnae = "6201501";
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    // The component keeps the last run's answer.
    e.Protocolo.clear();
    e.ModoEnvio = TmodoEnvio::meLoteAssincrono;
    e.Lote = "13";
    provedor->Emite();
    EXPECT_EQ(e.Sucesso, m.sucesso) << ErrosDaRespostaNFSe(e);
    if (m.sucesso) {
      EXPECT_EQ(e.Protocolo, "202612290202");
      ASSERT_GE(e.Alertas().Count(), 1);
      EXPECT_NE(e.Alertas()[0]->Codigo.find("L000"), std::string::npos);
    } else {
      ASSERT_GE(e.Erros().Count(), 1);
      EXPECT_EQ(e.Erros()[0]->Codigo, "X999");
      EXPECT_NE(e.Erros()[0]->Descricao.find(m.trecho), std::string::npos) << e.Erros()[0]->Descricao;
      EXPECT_TRUE(e.Protocolo.empty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sistemas, ProvedoresDeISSDesenvolveDigifred, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCasoProvedor>& i) { return std::string(i.param.provedor); });

}  // namespace
}  // namespace vero::documents::nfse::testes
