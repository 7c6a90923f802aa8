// The Sigep provider through the factory against the stand-in's "sigep"
// row: the issuer's credentials first in every message's root, the query
// by RPS without the series, the cancellation in the system's own form,
// the escaped message inside a copy of its root, no action; its own RPS
// type and status codes.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "documents/nfse/providers/Sigep/SigepProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kRaizABRASF = " xmlns=\"http://www.abrasf.org.br/nfse.xsd\">";

class ProvedorSigep : public TRotaWsdlTeste {
 protected:
  void Preparar() {
    TRotaWsdlTeste::Preparar({.Provedor = "Sigep", .Versao = "2.00", .Rota = "sigep"});
    // No Sigep schema at hand for the program's own check (the route
    // judges the messages).
    provedor->GetConfigSchemas().Validar = false;
  }
  // The last request the route took (none: a failure, not a crash).
  nlohmann::json Ultimo() const {
    const auto p = Pedidos();
    EXPECT_FALSE(p.empty());
    return p.empty() ? nlohmann::json::object() : p.back();
  }
  // The message the route unwrapped.
  std::string Mensagem(const nlohmann::json& p) {
    EXPECT_EQ(p["partes"].size(), 1u) << p.dump();
    return p["partes"].empty() ? std::string() : std::string(p["partes"][0]["xml"]);
  }
};

// The synchronous batch: its root with the ABRASF namespace, then the
// credentials (the secrets as text), inside a plain copy of its root under
// the operation; the RPS type written "R1".
TEST_F(ProvedorSigep, LoteSincronoComCredenciaisPrimeiro) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderSigep200*>(provedor), nullptr);
  Notas({"17"});
  nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
  TWebServices& ws = nfse.WebService();
  ws.Emite.ModoEnvio = TmodoEnvio::meLoteSincrono;
  ws.Emite.Lote = "15";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "SIGEP2026");
  const auto p = Ultimo();
  ConferirPedido(p, "enviarLoteRpsSincrono", false);
  EXPECT_EQ(p["soapaction"], "\"\"") << p["soapaction"];
  const std::string corpo = p["corpo"];
  EXPECT_NE(corpo.find("<ws:enviarLoteRpsSincrono><EnviarLoteRpsSincronoEnvio>&lt;EnviarLoteRpsSincronoEnvio"),
            std::string::npos)
      << corpo.substr(0, 1200);
  EXPECT_EQ(corpo.find("cabecalho"), std::string::npos);
  const std::string msg = Mensagem(p);
  EXPECT_EQ(msg.rfind("<EnviarLoteRpsSincronoEnvio" + kRaizABRASF +
                          "<credenciais><usuario>usuario</usuario><senha>SenhaQ9&quot;&amp;&lt;</senha>"
                          "<chavePrivada>AcessoQ8&quot;&amp;&lt;</chavePrivada></credenciais><LoteRps",
                      0),
            0u)
      << msg.substr(0, 600);
  EXPECT_NE(msg.find("<Tipo>R1</Tipo>"), std::string::npos) << msg;
  EXPECT_NE(msg.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos) << msg;
  EXPECT_NE(msg.find("versao=\"1.01\""), std::string::npos) << msg;
  EXPECT_EQ(msg.find(" Id=\""), std::string::npos) << msg;
  // Signed all the same, without an Id to refer to.
  EXPECT_NE(msg.find("<Signature"), std::string::npos) << msg;
  ConferirSegredosMascarados();
}

// The query by RPS 10, series 1, type 1: number and type only.
TEST_F(ProvedorSigep, ConsultaPorRpsSemASerie) {
  Preparar();
  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  r.NumRPS = "10";
  r.Serie = "1";
  r.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  ASSERT_EQ(r.Resumos().Count(), 1);
  EXPECT_EQ(r.Resumos()[0]->NumeroNota, "345");
  const auto p = Ultimo();
  ConferirPedido(p, "consultarNfseRps", false);
  const std::string msg = Mensagem(p);
  EXPECT_NE(msg.find("<IdentificacaoRps><Numero>10</Numero><Tipo>1</Tipo></IdentificacaoRps>"), std::string::npos)
      << msg;
  EXPECT_EQ(msg.find("<Serie>"), std::string::npos) << msg;
  EXPECT_NE(msg.find("<ConsultarNfseRpsEnvio" + kRaizABRASF + "<credenciais>"), std::string::npos) << msg;
}

// The cancellation with a reason and a verification code: the reason as
// "DescricaoCancelamento" (its quote, "&" and "<" as text), no
// municipality; an empty private key goes as an empty element.
TEST_F(ProvedorSigep, CancelamentoNaFormaDoSistema) {
  Preparar();
  nfse.Configuracoes().Geral().Emitente().WSChaveAcesso = "";
  TNFSeCancelaNFSeResponse& canc = nfse.WebService().CancelaNFSe;
  canc.InfCancelamento().NumeroNFSe = "345";
  canc.InfCancelamento().CodCancelamento = "1";
  canc.InfCancelamento().MotCancelamento = "Erro \"de\" valor & <total>";
  canc.InfCancelamento().CodVerificacao = "AB12CD34";
  provedor->CancelaNFSe();
  ASSERT_TRUE(canc.Sucesso) << ErrosDaRespostaNFSe(canc);
  const auto p = Ultimo();
  ConferirPedido(p, "cancelarNfse", false);
  const std::string msg = Mensagem(p);
  EXPECT_NE(msg.find("<chavePrivada></chavePrivada>"), std::string::npos) << msg;
  EXPECT_NE(msg.find("<DescricaoCancelamento>Erro \"de\" valor &amp; &lt;total&gt;</DescricaoCancelamento>"),
            std::string::npos)
      << msg;
  EXPECT_EQ(msg.find("MotivoCancelamento"), std::string::npos) << msg;
  EXPECT_EQ(msg.find("CodigoMunicipio"), std::string::npos) << msg;
  EXPECT_NE(msg.find("<CodigoVerificacao>AB12CD34</CodigoVerificacao>"), std::string::npos) << msg;
  ConferirSegredosMascarados();
}

// Without the user or the password nothing reaches the service; the
// services it does not offer answer "X001".
TEST_F(ProvedorSigep, SemCredenciaisOuServicoFechadoNadaEnviado) {
  Preparar();
  const struct {
    const char* usuario;
    const char* senha;
    const char* codigo;
  } casos[] = {{"", "s", "X119"}, {"u", "", "X120"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    nfse.Configuracoes().Geral().Emitente().WSUser = c.usuario;
    nfse.Configuracoes().Geral().Emitente().WSSenha = c.senha;
    TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
    r.NumRPS = "10";
    r.Serie = "1";
    r.Tipo = "1";
    provedor->ConsultaNFSeporRps();
    EXPECT_FALSE(r.Sucesso);
    ASSERT_EQ(r.Erros().Count(), 1) << ErrosDaRespostaNFSe(r);
    EXPECT_EQ(r.Erros()[0]->Codigo, c.codigo);
  }
  nfse.Configuracoes().Geral().Emitente().WSUser = "u";
  nfse.Configuracoes().Geral().Emitente().WSSenha = "s";
  provedor->GetConfigSchemas().Validar = true;
  TNFSeConsultaNFSeResponse& faixa = nfse.WebService().ConsultaNFSe;
  faixa.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  faixa.InfConsultaNFSe().NumeroIniNFSe = "1";
  faixa.InfConsultaNFSe().NumeroFinNFSe = "2";
  faixa.InfConsultaNFSe().Pagina = 1;
  provedor->ConsultaNFSe();
  EXPECT_FALSE(faixa.Sucesso);
  ASSERT_GE(faixa.Erros().Count(), 1);
  EXPECT_EQ(faixa.Erros()[0]->Codigo, "X001") << ErrosDaRespostaNFSe(faixa);
  EXPECT_TRUE(Pedidos().empty());
}

// Its RPS types and statuses, both ways; a code outside them is refused
// through the flag.
TEST_F(ProvedorSigep, CodigosDeTipoESituacao) {
  Preparar();
  const struct {
    TTipoRPS tipo;
    const char* codigo;
  } tipos[] = {{TTipoRPS::trRPS, "R1"}, {TTipoRPS::trNFConjugada, "R2"}, {TTipoRPS::trCupom, "R3"},
               {TTipoRPS::trNenhum, ""}};
  for (const auto& t : tipos) {
    SCOPED_TRACE(t.codigo);
    EXPECT_EQ(provedor->TipoRPSToStr(t.tipo), t.codigo);
    bool ok = false;
    EXPECT_EQ(provedor->StrToTipoRPS(ok, t.codigo), t.tipo);
    EXPECT_TRUE(ok);
  }
  EXPECT_EQ(provedor->StatusRPSToStr(TStatusRPS::srNormal), "CO");
  EXPECT_EQ(provedor->StatusRPSToStr(TStatusRPS::srCancelado), "CA");
  bool ok = false;
  EXPECT_EQ(provedor->StrToStatusRPS(ok, "CO"), TStatusRPS::srNormal);
  EXPECT_TRUE(ok);
  EXPECT_EQ(provedor->StrToStatusRPS(ok, "CA"), TStatusRPS::srCancelado);
  EXPECT_TRUE(ok);
  for (const char* fora : {"1", "X"}) {
    provedor->StrToTipoRPS(ok, fora);
    EXPECT_FALSE(ok) << fora;
  }
  provedor->StrToStatusRPS(ok, "1");
  EXPECT_FALSE(ok);
}

// A proxy's page, a plain-text error, a fault or nothing instead of the
// answer: an error, never a success.
TEST_F(ProvedorSigep, RespostasRuinsSaoErro) {
  Preparar();
  for (const char* modo : {"fault", "vazio", "html", "texto"}) {
    SCOPED_TRACE(modo);
    Falhar("cancelarNfse", modo);
    TNFSeCancelaNFSeResponse& canc = nfse.WebService().CancelaNFSe;
    canc.InfCancelamento().NumeroNFSe = "345";
    canc.InfCancelamento().CodCancelamento = "1";
    canc.InfCancelamento().MotCancelamento = "Erro";
    canc.InfCancelamento().CodVerificacao = "AB12CD34";
    provedor->CancelaNFSe();
    EXPECT_FALSE(canc.Sucesso);
    ASSERT_GE(canc.Erros().Count(), 1);
    EXPECT_EQ(canc.Erros()[0]->Codigo, "X999") << ErrosDaRespostaNFSe(canc);
  }
}

TEST_F(ProvedorSigep, Configuracao) {
  Preparar();
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.NomeAtributoId, "");
  EXPECT_TRUE(g.CancelamentoComMotivo);
  EXPECT_TRUE(g.CancelamentoComCodVerificacao);
  EXPECT_TRUE(g.Autenticacao.RequerLoginSenha);
  EXPECT_TRUE(g.Autenticacao.RequerChaveAcesso);
  const TVozuNFSeXServicosDispobilizados& s = g.ServicosDisponibilizados;
  EXPECT_TRUE(s.EnviarLoteSincrono && s.EnviarUnitario && s.ConsultarLote && s.ConsultarRps && s.CancelarNfse);
  EXPECT_FALSE(s.EnviarLoteAssincrono || s.ConsultarFaixaNfse || s.ConsultarServicoPrestado ||
               s.ConsultarServicoTomado || s.SubstituirNfse);
  const TConfigAssinar& a = provedor->GetConfigAssinar();
  EXPECT_TRUE(a.Rps && a.LoteRps && a.CancelarNFSe && a.RpsGerarNFSe);
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, "1.01");
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoAtributo, "1.01");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
