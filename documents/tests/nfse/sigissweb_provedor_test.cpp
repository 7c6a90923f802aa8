// The SigISSWeb provider through the factory: against the stand-in's REST
// "sigissweb" row for what travels (the login, then the token in
// "Authorization"; the GET paths of the values), and on the echo route for
// the answers the service may give.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "documents/nfse/providers/SigISSWeb/SigISSWebProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

std::vector<std::string> Codigos(TNFSeWebserviceResponse& r) {
  std::vector<std::string> c;
  for (int i = 0; i < r.Erros().Count(); ++i) c.push_back(r.Erros()[i]->Codigo);
  return c;
}

class ProvedorSigISSWeb : public TRotaWsdlTeste {
 protected:
  std::string Porta() const { return "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()); }
  void PrepararRota() {
    std::filesystem::remove(servidor.Pasta() / "nfse_rest.jsonl");
    std::filesystem::remove(servidor.Pasta() / "nfse_rest_falhas.json");
    Preparar({.Provedor = "SigISSWeb", .Endereco = Porta() + "/nfse/rest/sigissweb/"});
    nfse.Configuracoes().Geral().Emitente().WSUser = "123.456.789-09";
  }
  void PrepararEco() {
    Preparar({.Provedor = "SigISSWeb", .Endereco = Porta() + "/nfse/eco-sigissweb/"});
    nfse.Configuracoes().Geral().Emitente().WSUser = "123.456.789-09";
  }
  std::vector<nlohmann::json> PedidosRest() const {
    return vero::testsupport::LerPedidosGravados(servidor.Pasta() / "nfse_rest.jsonl");
  }
  TNFSeEmiteResponse& Emitir(std::initializer_list<const char*> rps = {"17"}) {
    Notas(rps);
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.ModoEnvio = TmodoEnvio::meAutomatico;
    provedor->Emite();
    return e;
  }
  TNFSeConsultaNFSeporRpsResponse& Consultar(const std::string& ANumero, const std::string& ASerie) {
    TNFSeConsultaNFSeporRpsResponse& c = nfse.WebService().ConsultaNFSeporRps;
    c.Clear();
    c.NumeroRps = ANumero;
    c.SerieRps = ASerie;
    provedor->ConsultaNFSeporRps();
    return c;
  }
  TNFSeCancelaNFSeResponse& Cancelar(const std::string& ANumero, const std::string& ASerie,
                                     const std::string& AMotivo) {
    TNFSeCancelaNFSeResponse& c = nfse.WebService().CancelaNFSe;
    c.Clear();
    c.InfCancelamento().NumeroNFSe = ANumero;
    c.InfCancelamento().SerieNFSe = ASerie;
    c.InfCancelamento().MotCancelamento = AMotivo;
    provedor->CancelaNFSe();
    return c;
  }
};

TEST_F(ProvedorSigISSWeb, FabricaConfiguracaoETributacao) {
  PrepararEco();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderSigISSWeb*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.QuebradeLinha, "|");
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meUnitario);
  EXPECT_FALSE(g.UseCertificateHTTP || g.ConsultarLoteAposEnvio || g.ConsultarNFSeAposCancelar);
  EXPECT_TRUE(g.CancelamentoComMotivo);
  EXPECT_TRUE(g.Autenticacao.RequerLoginSenha);
  EXPECT_FALSE(g.Autenticacao.RequerCertificado);
  const auto& s = g.ServicosDisponibilizados;
  EXPECT_TRUE(s.EnviarUnitario && s.ConsultarRps && s.CancelarNfse && s.GerarToken);
  EXPECT_FALSE(s.EnviarLoteAssincrono || s.ConsultarNfse || s.SubstituirNfse);
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
  // The taxation kinds as the system's digits, both ways.
  const struct {
    TTributacao valor;
    const char* codigo;
  } casos[] = {{TTributacao::ttIsentaISS, "1"},        {TTributacao::ttNaoIncidencianoMunic, "5"},
               {TTributacao::ttImune, "2"},            {TTributacao::ttExigibilidadeSusp, "3"},
               {TTributacao::ttNaoTributavel, "8"},    {TTributacao::ttTributavel, "4"},
               {TTributacao::ttTributavelFixo, "7"},   {TTributacao::ttTributavelSN, "6"},
               {TTributacao::ttMEI, "9"}};
  for (const auto& k : casos) {
    EXPECT_EQ(provedor->TributacaoToStr(k.valor), k.codigo);
    bool ok = false;
    EXPECT_EQ(provedor->StrToTributacao(ok, k.codigo), k.valor);
    EXPECT_TRUE(ok);
  }
  bool ok = true;
  EXPECT_EQ(provedor->StrToTributacao(ok, "T"), TTributacao::ttIsentaISS);
  EXPECT_FALSE(ok);
}

// The login: its JSON with the login's digits and the password as text, no
// "Authorization"; the token as it came, carried by every later call;
// the RPS as XML; the query and cancellation as paths of their values.
TEST_F(ProvedorSigISSWeb, TokenLevadoAsChamadasSeguintes) {
  PrepararRota();
  provedor->GerarToken();
  TNFSeGerarTokenResponse& t = nfse.WebService().GerarToken;
  ASSERT_TRUE(t.Sucesso) << ErrosDaRespostaNFSe(t);
  EXPECT_EQ(t.Token, "Bearer eyJ.sig-77&q");
  auto p = PedidosRest();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0]["recusa"], "");
  EXPECT_TRUE(p[0]["cabecalhos"]["Authorization"].is_null()) << p[0]["cabecalhos"];
  EXPECT_EQ(nlohmann::json::parse(p[0]["corpo"].get<std::string>()),
            (nlohmann::json{{"login", "12345678909"}, {"senha", kSenhaTeste}}));
  EXPECT_EQ(p[0]["corpo"].get<std::string>().rfind("{\"login\":", 0), 0u);

  TNFSeEmiteResponse& e = Emitir();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.CodigoVerificacao, "AB12CD");
  EXPECT_EQ(e.NumeroNota, "4412");
  EXPECT_EQ(e.SerieNota, "U");
  EXPECT_EQ(e.NumeroRps, "17");
  EXPECT_EQ(e.SerieRps, "A1");
  EXPECT_DOUBLE_EQ(e.Data, vero::rtl::EncodeDate(2026, 3, 9));
  EXPECT_EQ(e.XmlEnvio().rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><", 0), 0u) << e.XmlEnvio().substr(0, 99);
  EXPECT_EQ(e.XmlEnvio().find('\n'), std::string::npos);
  ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_FALSE(nfse.NotasFiscais().Items(0).XmlNfse.empty());

  TNFSeConsultaNFSeporRpsResponse& c = Consultar("17", "A1");
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  EXPECT_DOUBLE_EQ(c.Cancelamento().DataHora, vero::rtl::EncodeDate(2026, 3, 10));
  EXPECT_EQ(c.Cancelamento().Motivo, "Erro de digitação");
  EXPECT_EQ(c.CodigoVerificacao, "AB12CD");

  TNFSeCancelaNFSeResponse& x = Cancelar("4412", "U", "Valor errado/dobrado");
  ASSERT_TRUE(x.Sucesso) << ErrosDaRespostaNFSe(x);
  EXPECT_EQ(x.Protocolo, "PRT-88");
  EXPECT_EQ(x.Situacao, "100");

  p = PedidosRest();
  ASSERT_EQ(p.size(), 4u);
  const char* operacoes[] = {"Login", "Emitir", "ConsultarRps", "Cancelar"};
  for (size_t i = 0; i < p.size(); ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(p[i]["operacao"], operacoes[i]);
    EXPECT_EQ(p[i]["recusa"], "");
    if (i > 0) { EXPECT_EQ(p[i]["cabecalhos"]["Authorization"], "Bearer eyJ.sig-77&q"); }
  }
  EXPECT_EQ(p[1]["tipo"], "text/xml");
  EXPECT_EQ(p[3]["metodo"], "GET");
  ConferirSegredosMascarados();
}

// What is refused before anything is sent.
TEST_F(ProvedorSigISSWeb, RecusasAntesDoEnvio) {
  PrepararEco();
  TNFSeEmiteResponse& e = Emitir({"17", "18"});
  ASSERT_EQ(Codigos(e), std::vector<std::string>{"X003"});
  EXPECT_EQ(e.Erros()[0]->Descricao, "Conjunto de RPS transmitidos (máximo de 1 RPS) excedido. Quantidade atual: 2");
  EXPECT_EQ(Codigos(Emitir({})), std::vector<std::string>{"X002"});
  EXPECT_EQ(Codigos(Consultar("", "A1")), std::vector<std::string>{"X102"});
  EXPECT_EQ(Codigos(Consultar("17", "")), std::vector<std::string>{"X103"});
  EXPECT_EQ(Codigos(Cancelar("", "U", "m")), std::vector<std::string>{"X108"});
  EXPECT_EQ(Codigos(Cancelar("1", "", "m")), std::vector<std::string>{"X112"});
  EXPECT_EQ(Codigos(Cancelar("1", "U", "")), std::vector<std::string>{"X110"});
  auto& em = nfse.Configuracoes().Geral().Emitente();
  em.WSSenha.clear();
  provedor->GerarToken();
  EXPECT_EQ(Codigos(nfse.WebService().GerarToken), std::vector<std::string>{"X120"});
  em.WSUser.clear();
  provedor->GerarToken();
  EXPECT_EQ(Codigos(nfse.WebService().GerarToken), std::vector<std::string>{"X119"});
  EXPECT_TRUE(servidor.Pedidos().empty());
}

// The answers: the message that tells of success is none, a text answer
// is one error (but a token), an answer in ISO-8859-1 reads as written.
TEST_F(ProvedorSigISSWeb, Respostas) {
  PrepararEco();
  // The service writes ISO-8859-1.
  const std::string sucesso = "<erros><erro><codigo>0</codigo><descricao>Opera\xe7\xe3o conclu\xed" "da com sucesso"
                              "</descricao></erro></erros>";
  const struct {
    const char* nome;
    std::string corpo;
    std::string tipo;
    std::vector<std::string> erros;
    const char* descricao;
  } casos[] = {
      {"sucesso", "<retorno><rps>17</rps>" + sucesso + "</retorno>", "application/xml", {}, ""},
      {"recusa", "<retorno><erros><erro><codigo>E7</codigo><descricao>RPS j&amp;a emitido</descricao></erro>"
                 "</erros></retorno>",
       "application/xml", {"E7"}, "RPS j&a emitido"},
      {"texto", "Servico em manutencao & parado", "text/plain", {""}, "Servico em manutencao & parado"},
      {"latin1", std::string("<retorno><erros><erro><codigo>9</codigo><descricao>S\xe9rie inv\xe1lida</descricao>"
                             "</erro></erros></retorno>"),
       "application/xml; charset=ISO-8859-1", {"9"}, "Série inválida"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    servidor.DefinirRespostaNFSe(200, k.corpo, k.tipo);
    TNFSeConsultaNFSeporRpsResponse& c = Consultar("17", "A1");
    ASSERT_EQ(Codigos(c), k.erros) << ErrosDaRespostaNFSe(c);
    EXPECT_EQ(c.Sucesso, k.erros.empty());
    if (!k.erros.empty()) { EXPECT_EQ(c.Erros()[0]->Descricao, k.descricao); }
  }
  // A page in place of the answer: a connection error, no note loaded.
  nfse.NotasFiscais().Clear();
  servidor.DefinirRespostaNFSe(200, "<html><body><h1>Manutencao</h1></body></html>", "text/html");
  TNFSeConsultaNFSeporRpsResponse& pagina = Consultar("17", "A1");
  EXPECT_EQ(Codigos(pagina), std::vector<std::string>{"X999"}) << ErrosDaRespostaNFSe(pagina);
  EXPECT_EQ(nfse.NotasFiscais().Count(), 0);
  // Not cancelled: nothing of a cancellation.
  servidor.DefinirRespostaNFSe(200, "<retorno><rps>17</rps><cancelada>N</cancelada><data_canc>01/01/2026</data_canc>" +
                                        sucesso + "</retorno>");
  EXPECT_DOUBLE_EQ(Consultar("17", "A1").Cancelamento().DataHora, 0);
  // A token answer is no error, whatever its text holds.
  servidor.DefinirRespostaNFSe(200, "Bearer abc&amp;def", "text/plain");
  provedor->GerarToken();
  TNFSeGerarTokenResponse& t = nfse.WebService().GerarToken;
  EXPECT_TRUE(t.Sucesso) << ErrosDaRespostaNFSe(t);
  EXPECT_EQ(t.Token, "Bearer abc&def");
  servidor.DefinirRespostaNFSe(200, "Usuario bloqueado", "text/plain");
  provedor->GerarToken();
  EXPECT_EQ(Codigos(t), std::vector<std::string>{""});
  EXPECT_EQ(t.Token, "");
  // The cancellation's path: blanks as "%20", a "/" inside one segment.
  servidor.DefinirRespostaNFSe(200, "<retorno>" + sucesso + "</retorno>");
  Cancelar("4412", "U", "Valor errado/dobrado");
  EXPECT_TRUE(servidor.Pedidos().back()["caminho"].get<std::string>().ends_with(
      "/nfse/eco-sigissweb/rest/nfes/cancela/4412/serie/U/motivo/Valor%20errado%2Fdobrado"))
      << servidor.Pedidos().back()["caminho"];
}

}  // namespace
}  // namespace vero::documents::nfse::testes
