// The ISSLegal and ISSPortoVelho providers through the factory against the
// stand-in's rows on the ABRASF 2.02 description (the standard wrapper
// judged by its WSDL, the messages by the ABRASF 2.02 schema, signatures
// by xmlsec1): ISSLegal's Authorization header and 2.03 header message,
// ISSPortoVelho's signed messages and its regime table.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/nfse/providers/ISSPortoVelho/ISSPortoVelhoProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

using R = TnfseRegimeEspecialTributacao;


// Takes two providers through one script of calls. Cidade must come first, because it sets up the
// route and the provider. RodarServicos then sends six requests in a fixed order, and the tests
// pick them out of Pedidos by position, so adding or moving a call there shifts the indexes they
// use.
class ProvedoresLegalPortoVelho : public TRotaWsdlTeste {
 protected:
  // The city, and the ABRASF 2.02 schema as the provider's "nfse.xsd".
  void Cidade(const std::string& provedorIni, const std::string& versao, const std::string& rota) {
    // The schema stays at 2.02 even though the providers are created as 2.03 and 2.00. The version
    // given here is the provider's own, and it shows up in the header message.
    Preparar({.Provedor = provedorIni, .Versao = versao, .Rota = rota, .EsquemaABRASF = "nfse_v2_02.xsd"});
  }
  // Emission (batch, synchronous batch, unit), queries and cancellation;
  // each reaches its operation and passes the route's judges.
  void RodarServicos() {
    // The requests are recorded as 0 to 2 for the emissions (batch, synchronous batch, unit), 3
    // for the batch query, 4 for the query by RPS and 5 for the cancellation.
    TWebServices& ws = nfse.WebService();
    for (TmodoEnvio modo : {TmodoEnvio::meLoteAssincrono, TmodoEnvio::meLoteSincrono, TmodoEnvio::meUnitario}) {
      SCOPED_TRACE(static_cast<int>(modo));
      // A unit emission goes out with a single note, the batches with two.
      if (modo == TmodoEnvio::meUnitario)
        Notas({"17"});
      else
        Notas({"17", "18"});
      nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
      // Set on every note of the list. Both providers must write this value as code 2, which is
      // searched for in the message below.
      for (int i = 0; i < nfse.NotasFiscais().Count(); ++i)
        nfse.NotasFiscais().Items(i).NFSe().RegimeEspecialTributacao = R::retEstimativa;
      ws.Emite.ModoEnvio = modo;
      ws.Emite.Lote = "12";
      provedor->Emite();
      // A fatal assertion leaves this method but not the test that called it. The callers' check
      // for six requests is what stops them when the script ended early.
      ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
      const auto p = Pedidos().back();
      EXPECT_EQ(p["recusa"], "") << p["recusa"];
      // Part 0 is the header message and part 1 the data message.
      const std::string msg = p["partes"][1]["xml"];
      EXPECT_NE(msg.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos);
      EXPECT_NE(msg.find("<RegimeEspecialTributacao>2</RegimeEspecialTributacao>"), std::string::npos);
    }
    // Read after the loop, so this is the number left by the last mode, the unit emission.
    EXPECT_EQ(ws.Emite.NumeroNota, "345");
    // A fixed protocol, so the query does not depend on what the last emission left in its
    // response.
    ws.ConsultaLoteRps.Protocolo = "202612290202";
    provedor->ConsultaLoteRps();
    ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
    ws.ConsultaNFSeporRps.NumRPS = "17";
    ws.ConsultaNFSeporRps.Serie = "A";
    provedor->ConsultaNFSeporRps();
    ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
    ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
    ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
    provedor->CancelaNFSe();
    ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
    EXPECT_TRUE(ws.CancelaNFSe.SucessoCanc);
    // Goes over the whole log again, because the queries and the cancellation were not checked for
    // a refusal when they were made.
    for (const auto& p : Pedidos()) EXPECT_EQ(p["recusa"], "") << p["operacao"] << ": " << p["recusa"];
  }
};

TEST_F(ProvedoresLegalPortoVelho, ISSLegalLevaAChaveDeAutorizacao) {
  Cidade("ISSLegal", "2.03", "isslegal");
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderISSLegal203*>(provedor), nullptr);
  EXPECT_TRUE(provedor->GetConfigGeral().Autenticacao.RequerChaveAutorizacao);
  RodarServicos();
  const auto pedidos = Pedidos();
  // Stops here unless all six requests were recorded, since the code below indexes into the list.
  ASSERT_EQ(pedidos.size(), 6u);
  for (const auto& p : pedidos) {
    // The key as it stands, without a scheme word.
    EXPECT_EQ(p["autorizacao"], kChaveAutorizTeste) << p["operacao"];
    const std::string cabecalho = p["partes"][0]["xml"];
    EXPECT_NE(cabecalho.find("versao=\"2.03\""), std::string::npos) << cabecalho;
    EXPECT_NE(cabecalho.find("<versaoDados>2.03</versaoDados>"), std::string::npos) << cabecalho;
  }
  // Nothing signed.
  EXPECT_EQ(pedidos[0]["partes"][1]["assinado"], nullptr);
  ConferirSegredosMascarados();
}

TEST_F(ProvedoresLegalPortoVelho, ISSLegalComChaveVaziaAindaMandaOCabecalho) {
  Cidade("ISSLegal", "2.03", "isslegal");
  // Cleared after Cidade has created the provider, so the key must be taken from the configuration
  // when the request is sent.
  nfse.Configuracoes().Geral().Emitente().WSChaveAutoriz.clear();
  nfse.WebService().ConsultaNFSeporRps.NumRPS = "17";
  nfse.WebService().ConsultaNFSeporRps.Serie = "A";
  provedor->ConsultaNFSeporRps();
  // Guards the call to back() below. The success of the query is not asserted, only that a request
  // went out.
  ASSERT_FALSE(Pedidos().empty()) << ErrosDaRespostaNFSe(nfse.WebService().ConsultaNFSeporRps);
  EXPECT_EQ(Pedidos().back()["autorizacao"], "");
}

TEST_F(ProvedoresLegalPortoVelho, ISSPortoVelhoAssinaOsRpsOLoteEOCancelamento) {
  Cidade("ISSPortoVelho", "2.00", "issportovelho");
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderISSPortoVelho200*>(provedor), nullptr);
  RodarServicos();
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 6u);
  // The two batches, the unit RPS and the cancellation carry signatures
  // that verify; the queries none. No Authorization header.
  for (size_t i : {0u, 1u, 2u, 5u}) EXPECT_EQ(pedidos[i]["partes"][1]["assinado"], true) << pedidos[i]["operacao"];
  // A null means there was no signature to judge, which is not the same as false, a signature that
  // failed.
  for (size_t i : {3u, 4u}) EXPECT_EQ(pedidos[i]["partes"][1]["assinado"], nullptr) << pedidos[i]["operacao"];
  // Null stands for a header that was not sent. ISSLegal with its key cleared records an empty
  // string instead, because there the header is still sent.
  for (const auto& p : pedidos) EXPECT_EQ(p["autorizacao"], nullptr);
  const std::string cabecalho = pedidos[0]["partes"][0]["xml"];
  EXPECT_NE(cabecalho.find("<versaoDados>2.00</versaoDados>"), std::string::npos) << cabecalho;
}

TEST_F(ProvedoresLegalPortoVelho, ISSPortoVelhoTabelaDoRegime) {
  Cidade("ISSPortoVelho", "2.00", "issportovelho");
  // Each row is checked from value to code and from value to description, and the rows with a code
  // are also read back.
  const struct {
    R valor;
    const char *codigo, *descricao;
  } casos[] = {
      {R::retNenhum, "", ""},
      {R::retMovimentoMensal, "1", "1 - Movimento Mensal"},
      {R::retEstimativa, "2", "2 - Estimativa"},
      {R::retSociedadeProfissionais, "3", "3 - Sociedade de profissionais"},
      {R::retCooperativa, "4", "4 - Cooperativa"},
      // Not in the order of the values.
      {R::retMicroempresarioEmpresaPP, "6", "6 - Microempresário e Empresa de Pequeno Porte (ME EPP)"},
      {R::retMicroempresarioIndividual, "7", "7 - Microempresário Individual (MEI)"},
      {R::retISSQNAutonomos, "8", "8 - ISSQN Profissionais Autônomos"},
      {R::retISSQNSociedade, "9", "9 - ISSQN de Sociedade de Profissionais PJ"},
      // Outside the table: neither code nor description.
      {R::retMicroempresaMunicipal, "", ""},
      {R::retSimplesNacional, "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    EXPECT_EQ(provedor->RegimeEspecialTributacaoToStr(c.valor), c.codigo);
    EXPECT_EQ(provedor->RegimeEspecialTributacaoDescricao(c.valor), c.descricao);
    // Three rows share the empty code, so it cannot lead back to one value and the reverse reading
    // is skipped for them.
    if (*c.codigo != '\0') {
      // Starts as false, so the conversion has to set it. The loop below starts it as true for the
      // opposite reason.
      bool ok = false;
      EXPECT_EQ(provedor->StrToRegimeEspecialTributacao(ok, c.codigo), c.valor);
      EXPECT_TRUE(ok);
    }
  }
  // Codes without a row: 5 is the gap between 4 and 6, and 0 and 10 lie just outside the table.
  // The result is then retNenhum with ok cleared, so a caller must look at ok and not just at the
  // value.
  for (const char* semLinha : {"5", "0", "10"}) {
    bool ok = true;
    EXPECT_EQ(provedor->StrToRegimeEspecialTributacao(ok, semLinha), R::retNenhum) << semLinha;
    EXPECT_FALSE(ok) << semLinha;
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
