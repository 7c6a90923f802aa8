// The SoftPlan provider through the factory against the stand-in's REST
// row "softplan" (testsupport/sefaz/nfse_rest.py): the password grant with
// its credentials percent-encoded in the query and the client's in Basic,
// the token carried by every later call, the XML documents as bodies and
// their signatures checked, the query by number chaining the fetch of the
// note's XML; the answers' shapes and faults; no secret in a saved file or
// an error text.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/nfse/providers/SoftPlan/SoftPlanProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuBase64.h"

namespace vero::documents::nfse::testes {
namespace {

// A password the query must carry percent-encoded: a blank, a quote, "&"
// and "<".
const char* const kSenhaSoftPlan = "Senha Q9\"&<";

class ProvedorSoftPlan : public TRotaWsdlTeste {
 protected:
  void SetUp() override {
    std::filesystem::remove(servidor.Pasta() / "nfse_rest.jsonl");
    std::filesystem::remove(servidor.Pasta() / "nfse_rest_falhas.json");
    Preparar({.Provedor = "SoftPlan", .Versao = "1.00", .Endereco = servidor.URLNFSe("rest/softplan")});
    auto& e = nfse.Configuracoes().Geral().Emitente();
    e.WSSenha = kSenhaSoftPlan;
    e.InscMun = "123456";
  }
  std::vector<nlohmann::json> PedidosRest() const {
    return vero::testsupport::LerPedidosGravados(servidor.Pasta() / "nfse_rest.jsonl");
  }
  nlohmann::json UltimoRest() const {
    const auto v = PedidosRest();
    if (v.empty()) {
      ADD_FAILURE() << "nenhum pedido";
      return nlohmann::json::object();
    }
    return v.back();
  }
  // The stand-in answers the operation with this fixture (or fault) from
  // now on.
  void ResponderCom(const std::string& AOperacao, const std::string& AArquivo, int AHttp = 200) {
    std::ofstream(servidor.Pasta() / "nfse_rest_falhas.json")
        << nlohmann::json{{AOperacao, {{"modo", "resposta"}, {"arquivo", AArquivo}, {"http", AHttp}}}}.dump();
  }
  void FalharRest(const std::string& AOperacao, const std::string& AModo) {
    std::ofstream(servidor.Pasta() / "nfse_rest_falhas.json") << nlohmann::json{{AOperacao, {{"modo", AModo}}}}.dump();
  }
  void Sanar() { std::filesystem::remove(servidor.Pasta() / "nfse_rest_falhas.json"); }
  void Token() {
    provedor->GerarToken();
    ASSERT_TRUE(nfse.WebService().GerarToken.Sucesso) << ErrosDaRespostaNFSe(nfse.WebService().GerarToken)
                                                      << UltimoRest().dump();
  }
  static std::vector<std::string> Codigos(TNFSeWebserviceResponse& r) {
    std::vector<std::string> c;
    for (int i = 0; i < r.Erros().Count(); ++i) c.push_back(r.Erros()[i]->Codigo);
    return c;
  }
  // No secret in a saved file: the stems of the four.
  void SemSegredosSalvos() const {
    const std::string salvos = Salvos();
    for (const char* s : {"Senha Q9", "Senha%20Q9", "Senha+Q9", "AcessoQ8", "AutorizQ7", "FraseQ6", "TokenSoftPlan7"})
      EXPECT_EQ(salvos.find(s), std::string::npos) << s << "\n" << salvos.substr(0, 3000);
  }
};

TEST_F(ProvedorSoftPlan, FabricaEConfiguracao) {
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderSoftPlan*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meUnitario);
  EXPECT_EQ(g.NomeAtributoId, "");
  EXPECT_FALSE(g.ConsultarNFSeAposCancelar);
  const auto& s = g.ServicosDisponibilizados;
  EXPECT_TRUE(s.EnviarUnitario && s.ConsultarNfse && s.CancelarNfse && s.SubstituirNfse && s.GerarToken &&
              s.ConsultarDFe);
  EXPECT_FALSE(s.EnviarLoteAssincrono || s.EnviarLoteSincrono || s.ConsultarRps);
  EXPECT_TRUE(g.Autenticacao.RequerLoginSenha && g.Autenticacao.RequerChaveAcesso &&
              g.Autenticacao.RequerChaveAutorizacao && g.Autenticacao.RequerFraseSecreta);
  const TConfigAssinar& a = provedor->GetConfigAssinar();
  EXPECT_TRUE(a.RpsGerarNFSe && a.CancelarNFSe);
  EXPECT_FALSE(a.Rps || a.LoteRps);
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
  EXPECT_EQ(provedor->GetConfigMsgDados().SubstituirNFSe.ElementoInf, "xmlProcessamentoNfpseSubstituta");
}

// Before any token run the calls carry an empty bearer; the token request
// sends the grant in its query (four parameters after grant_type, the
// password's blank, quote, "&" and "<" encoded) and Basic of the client's
// identifier and secret, nothing more; the token it gives is what every
// later call carries.
TEST_F(ProvedorSoftPlan, TokenNaConsultaEDepoisEmCadaChamada) {
  TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
  c.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  c.InfConsultaNFSe().NumeroIniNFSe = "3021";
  provedor->ConsultaNFSe();
  ASSERT_FALSE(PedidosRest().empty());
  auto p = PedidosRest().front();
  EXPECT_EQ(p["operacao"], "ConsultarNfse");
  EXPECT_EQ(p["cabecalhos"]["Authorization"], "Bearer ");
  EXPECT_EQ(p["recusa"], "Credenciais invalidas");
  // The refusal names none of the answer's members: no success.
  EXPECT_FALSE(c.Sucesso);
  std::filesystem::remove(servidor.Pasta() / "nfse_rest.jsonl");

  Token();
  p = UltimoRest();
  EXPECT_EQ(p["operacao"], "GerarToken");
  EXPECT_EQ(p["recusa"], "") << p.dump();
  const std::string caminho = p["caminho"];
  const std::string consulta = caminho.substr(caminho.find('?') + 1);
  EXPECT_EQ(consulta.rfind("grant_type=password&username=usuario&password=Senha", 0), 0u) << consulta;
  EXPECT_EQ(std::count(consulta.begin(), consulta.end(), '&'), 4) << consulta;
  EXPECT_EQ(p["cabecalhos"]["Authorization"],
            "Basic " + vero::foundation::EncodeBase64(std::string(kChaveAcessoTeste) + ":" + kFraseTeste));
  EXPECT_TRUE(p["cabecalhos"]["Connection"].is_null());
  EXPECT_EQ(p["corpo"], "");
  EXPECT_EQ(nfse.WebService().GerarToken.Token, "TokenSoftPlan7");
  EXPECT_EQ(nfse.WebService().GerarToken.DataExpiracao, 0);

  provedor->ConsultaNFSe();
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  const auto pedidos = PedidosRest();
  ASSERT_GE(pedidos.size(), 2u);
  const auto& q = pedidos[pedidos.size() - 2];
  EXPECT_EQ(q["operacao"], "ConsultarNfse");
  EXPECT_EQ(q["cabecalhos"]["Authorization"], "Bearer TokenSoftPlan7");
  EXPECT_EQ(q["cabecalhos"]["Connection"], "keep-alive");
  EXPECT_EQ(q["cabecalhos"]["Accept"], "*/*");
  EXPECT_EQ(pedidos.back()["operacao"], "ConsultarDFe");
  EXPECT_EQ(pedidos.back()["caminho"], "/nfse/rest/softplan/consultas/notas/xml/77/123456");
  EXPECT_EQ(c.NumeroNota, "3021");
  EXPECT_EQ(c.CodigoVerificacao, "A1B2C3D4");
  EXPECT_EQ(c.Data, vero::rtl::EncodeDateTime(2024, 5, 6, 10, 15, 0, 0));
  // The chained fetch's XML in place of the JSON answer, loaded as a note.
  EXPECT_NE(c.XmlRetorno().find("<xmlNfpse>"), std::string::npos) << c.XmlRetorno().substr(0, 200);
  ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().CodigoVerificacao, "A1B2C3D4");
  SemSegredosSalvos();
}

// The token answers: both members, the error alone, not JSON, broken
// JSON. A failed token request shows its address without the secrets.
TEST_F(ProvedorSoftPlan, RespostasDoToken) {
  TNFSeGerarTokenResponse& t = nfse.WebService().GerarToken;
  ResponderCom("GerarToken", "TokenRecusado", 400);
  provedor->GerarToken();
  ASSERT_EQ(Codigos(t), std::vector<std::string>{"X999"});
  EXPECT_EQ(t.Erros()[0]->Descricao, "invalid_grant");
  EXPECT_EQ(t.Erros()[0]->Correcao, "Bad credentials & \"more\"");
  EXPECT_EQ(t.Token, "");

  FalharRest("GerarToken", "html");
  provedor->GerarToken();
  ASSERT_EQ(Codigos(t), std::vector<std::string>{"X212"});
  EXPECT_NE(t.Erros()[0]->Correcao.find("<html"), std::string::npos) << t.Erros()[0]->Correcao;
  EXPECT_FALSE(t.Sucesso);

  FalharRest("GerarToken", "vazio");
  provedor->GerarToken();
  ASSERT_FALSE(t.Erros().Count() == 0);
  for (int i = 0; i < t.Erros().Count(); ++i)
    for (const char* s : {"Senha", "AcessoQ8", "FraseQ6"})
      EXPECT_EQ((t.Erros()[i]->Descricao + t.Erros()[i]->Correcao).find(s), std::string::npos)
          << s << ": " << t.Erros()[i]->Descricao;
  SemSegredosSalvos();
}

// The emission: the signed RPS document as the body under the token; the
// answer's fields and the note loaded; the cancellation's document with
// the caller's reason as text, signed; the answers as a "message" or a
// JSON error.
TEST_F(ProvedorSoftPlan, EmiteCancelaEAsRespostasDeErro) {
  Token();
  Notas({"17"});
  nfse.NotasFiscais().Items(0).NFSe().Tomador.RazaoSocial = "Cliente \"um\" & <dois>";
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.ModoEnvio = TmodoEnvio::meAutomatico;
  provedor->Emite();
  auto p = UltimoRest();
  EXPECT_EQ(p["operacao"], "GerarNfse");
  EXPECT_EQ(p["recusa"], "") << p.dump().substr(0, 2000);
  EXPECT_EQ(p["assinado"], true) << p["erro_assinatura"];
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(std::string(p["mensagem"]).rfind("<?xml", 0), 0u);
  EXPECT_EQ(e.NumeroNota, "5588");
  EXPECT_EQ(e.CodigoVerificacao, "A1B2C3D4");
  EXPECT_EQ(e.Data, vero::rtl::EncodeDate(2024, 5, 6));
  EXPECT_EQ(e.DataCanc, vero::rtl::EncodeDate(2024, 5, 9));
  EXPECT_EQ(e.DescSituacao, "Duplicada");
  // No note of RPS 5588: the answer is a new note.
  EXPECT_EQ(nfse.NotasFiscais().Count(), 2);

  TNFSeCancelaNFSeResponse& k = nfse.WebService().CancelaNFSe;
  k.InfCancelamento().NumeroNFSe = "5588";
  k.InfCancelamento().CodVerificacao = "A1B2C3D4";
  k.InfCancelamento().MotCancelamento = "Erro \"grave\" & <tipo>";
  provedor->CancelaNFSe();
  p = UltimoRest();
  EXPECT_EQ(p["operacao"], "CancelarNfse");
  EXPECT_EQ(p["recusa"], "") << p.dump().substr(0, 2000);
  EXPECT_EQ(p["assinado"], true) << p["erro_assinatura"];
  ASSERT_TRUE(k.Sucesso) << ErrosDaRespostaNFSe(k);
  const std::string m = p["mensagem"];
  EXPECT_EQ(m.rfind("<xmlCancelamentoNfpse><motivoCancelamento>Erro \"grave\" &amp; &lt;tipo&gt;</motivoCancelamento>"
                    "<nuAedf>AutorizQ7\"&amp;&lt;</nuAedf><nuNotaFiscal>5588</nuNotaFiscal>",
                    0),
            0u)
      << m;
  // Found by the RPS number in "identificacao".
  EXPECT_EQ(k.NumeroNota, "17");
  EXPECT_EQ(nfse.NotasFiscais().Count(), 2);

  Notas({"17"});
  ResponderCom("GerarNfse", "MensagemXml");
  provedor->Emite();
  ASSERT_EQ(Codigos(e), std::vector<std::string>{""});
  EXPECT_EQ(e.Erros()[0]->Descricao, "Nota ja emitida & cancelada");
  ResponderCom("GerarNfse", "ErroJson", 401);
  provedor->Emite();
  ASSERT_EQ(Codigos(e), std::vector<std::string>{""});
  EXPECT_EQ(e.Erros()[0]->Descricao, "Token expirado");
  EXPECT_FALSE(e.Sucesso);
  SemSegredosSalvos();
}

// The substitution sends the substituting RPS alone, signed, and prepares
// no cancellation of its own; the cancellation signing is there for the
// next cancellation all the same.
TEST_F(ProvedorSoftPlan, SubstituiSoComORpsEACancelamentoSegueAssinado) {
  Token();
  Notas({"17"});
  // The RPS that substitutes note 5588.
  nfse.NotasFiscais().Items(0).NFSe().NfseSubstituida = "5588";
  TNFSeSubstituiNFSeResponse& s = nfse.WebService().SubstituiNFSe;
  s.InfCancelamento().NumeroNFSe = "5588";
  provedor->SubstituiNFSe();
  auto p = UltimoRest();
  EXPECT_EQ(p["operacao"], "SubstituirNfse");
  EXPECT_EQ(p["recusa"], "") << p.dump().substr(0, 2000);
  EXPECT_EQ(p["assinado"], true) << p["erro_assinatura"];
  ASSERT_TRUE(s.Sucesso) << ErrosDaRespostaNFSe(s);
  EXPECT_EQ(std::string(p["mensagem"]).find("xmlCancelamentoNfpse"), std::string::npos);
  EXPECT_NE(std::string(p["mensagem"]).find("<xmlProcessamentoNfpseSubstituta>"), std::string::npos);
  EXPECT_EQ(s.PedCanc, "");
  EXPECT_TRUE(provedor->GetConfigAssinar().CancelarNFSe);

  TNFSeCancelaNFSeResponse& k = nfse.WebService().CancelaNFSe;
  k.InfCancelamento().NumeroNFSe = "5588";
  k.InfCancelamento().CodVerificacao = "A1B2C3D4";
  k.InfCancelamento().MotCancelamento = "Substituida";
  provedor->CancelaNFSe();
  EXPECT_EQ(UltimoRest()["assinado"], true);

  Notas({"17", "18"});
  provedor->SubstituiNFSe();
  ASSERT_EQ(Codigos(s), std::vector<std::string>{"X003"});
  EXPECT_EQ(s.Erros()[0]->Descricao, "Conjunto de RPS transmitidos (máximo de 1 RPS) excedido. Quantidade atual: 2");
}

// What is refused before anything is sent, in the order the steps check.
TEST_F(ProvedorSoftPlan, RecusasAntesDoEnvio) {
  TNFSeCancelaNFSeResponse& k = nfse.WebService().CancelaNFSe;
  auto& emitente = nfse.Configuracoes().Geral().Emitente();
  const struct {
    const char* motivo;
    const char* autorizacao;
    const char* numero;
    const char* codigo;
    const char* erro;
  } casos[] = {
      {"", "A", "1", "C", "X110"}, {"M", "", "1", "C", "X125"}, {"M", "A", "", "C", "X108"}, {"M", "A", "1", "", "X117"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.erro);
    k.InfCancelamento().MotCancelamento = c.motivo;
    emitente.WSChaveAutoriz = c.autorizacao;
    k.InfCancelamento().NumeroNFSe = c.numero;
    k.InfCancelamento().CodVerificacao = c.codigo;
    provedor->CancelaNFSe();
    EXPECT_EQ(Codigos(k), std::vector<std::string>{c.erro});
  }
  TNFSeConsultaNFSeResponse& q = nfse.WebService().ConsultaNFSe;
  q.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  provedor->ConsultaNFSe();
  EXPECT_EQ(Codigos(q), std::vector<std::string>{"X108"});
  nfse.ConsultarDFe(int64_t{-1});
  EXPECT_EQ(Codigos(nfse.WebService().ConsultarDFe), std::vector<std::string>{"X128"});
  Notas({});
  provedor->Emite();
  EXPECT_EQ(Codigos(nfse.WebService().Emite), std::vector<std::string>{"X002"});
  EXPECT_TRUE(PedidosRest().empty());
}

// The query by number's answers: not JSON, an empty list (the fields of
// the object itself), and a fetch that fails (the query keeps its JSON).
TEST_F(ProvedorSoftPlan, RespostasDaConsultaPorNumero) {
  Token();
  TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
  c.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  c.InfConsultaNFSe().NumeroIniNFSe = "3021";
  ResponderCom("ConsultarNfse", "MensagemXml");
  provedor->ConsultaNFSe();
  EXPECT_EQ(Codigos(c), std::vector<std::string>{"X212"});

  ResponderCom("ConsultarNfse", "ListaVazia");
  provedor->ConsultaNFSe();
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  EXPECT_EQ(c.NumeroNota, "3022");
  EXPECT_EQ(c.CodigoVerificacao, "Z9");
  EXPECT_EQ(UltimoRest()["caminho"], "/nfse/rest/softplan/consultas/notas/xml/77/123456");

  ResponderCom("ConsultarDFe", "ErroJson");
  provedor->ConsultaNFSe();
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  EXPECT_EQ(c.XmlRetorno().rfind("{\"notas\"", 0), 0u) << c.XmlRetorno();
  EXPECT_EQ(Codigos(nfse.WebService().ConsultarDFe), std::vector<std::string>{"X203"});
}

}  // namespace
}  // namespace vero::documents::nfse::testes
