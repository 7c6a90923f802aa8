/*
 * Checks how the alias set in the services file shapes what the monitor sends, and how broken
 * answers reach the client. SetUp writes that row first, then a test obtains its client from
 * Iniciar and issues emission, batch query and cancellation in turn. Replies are judged as they
 * arrive; the recorded requests are fetched by operation name afterwards, so their number and
 * order are left open.
 */
#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A SiapSistemas city over TCP, its alias "CidadeTeste" in the services
// file: header and message unescaped in ".Execute" elements of the alias's
// namespace, the actions the alias's, judged by the stand-in's
// "siapsistemas" row.
class NFSeSiapSistemas : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    // AliasCidade is the source of names expected later: CidadeTeste becomes the namespace
    // CidadeTesteRPS and the action prefix CidadeTesteRPSaction/.
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=SP\r\nProvedor=SiapSistemas\r\nVersao=2.03\r\n"
                   "Params=AliasCidade:CidadeTeste\r\nProRecepcionar=" + servidor.URLNFSe("wsdl/siapsistemas") +
                   "\r\nHomRecepcionar=" + servidor.URLNFSe("wsdl/siapsistemas/hom") + "\r\n");
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("SP")); }
};

TEST_F(NFSeSiapSistemas, EmitsQueriesTheBatchAndCancelsThroughTheAlias) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // 1: the asynchronous batch.
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(101) + ",12,1)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Protocolo=202612290202"), std::string::npos) << emissao;
  EXPECT_EQ(emissao.find("[Erro1]"), std::string::npos) << emissao;

  const std::string lote = Pedir(*c, "NFSE.ConsultarLote(202612290202,12)");
  ASSERT_TRUE(lote.starts_with("OK: ")) << lote;
  EXPECT_EQ(lote.find("[Erro1]"), std::string::npos) << lote;

  const std::string cancela =
      Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  // The component queries the batch after sending it, too.
  const struct {
    const char* operacao;
    const char* acao;
  } esperados[] = {{"RecepcionarLoteRps", "ARECEPCIONARLOTERPS.Execute"},
                   {"ConsultarLoteRps", "ACONSULTARLOTERPS.Execute"},
                   {"CancelarNfse", "ACANCELARNFSE.Execute"}};
  for (const auto& e : esperados) {
    SCOPED_TRACE(e.operacao);
    const auto p = Pedido(e.operacao);
    // Stop here when the operation was not recorded: indexing a const null JSON value by key would
    // fail inside the library instead of showing the list of operations.
    ASSERT_FALSE(p.is_null()) << Operacoes();
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    EXPECT_EQ(p["soapaction"], std::string("CidadeTesteRPSaction/") + e.acao);
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find("xmlns:nfse=\"CidadeTesteRPS\""), std::string::npos) << corpo;
    // The literal "<" makes this fail for an escaped header. Its version is 1.0 while the batch
    // below carries 2.00, both apart from the 2.03 of the services file.
    EXPECT_NE(corpo.find("<nfse:Cabecalho xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><Versao>1.0</Versao>"),
              std::string::npos)
        << corpo;
    // Unlike a comparison with true, this lets a part pass whose validity is null; an explicit
    // false fails.
    for (const auto& parte : p["partes"]) EXPECT_NE(parte["valido"], false) << parte["erro_xsd"];
  }
  // The batch's own form.
  const std::string lote0 = Pedido("RecepcionarLoteRps")["corpo"];
  EXPECT_NE(lote0.find("<Cnpj><Cnpj>11222333000181</Cnpj></Cnpj>"), std::string::npos) << lote0;
  // Batch 12 of the command turns into Lote_12, and Id and Versao are elements closing LoteRps,
  // not attributes.
  EXPECT_NE(lote0.find("<Id>Lote_12</Id><Versao>2.00</Versao></LoteRps>"), std::string::npos) << lote0;
}

// Three bad answers times three commands: all nine replies must carry X999. The RPS numbers run
// from 201 to 203, a new one for each mode.
TEST_F(NFSeSiapSistemas, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 200;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"RecepcionarLoteRps", "ConsultarLoteRps", "CancelarNfse"}, modo);
    const std::string comandos[] = {"NFSE.CriarEnviarRPS(" + Rps(++rps) + ",12,1)",
                                    "NFSE.ConsultarLote(202612290202,12)",
                                    "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      const std::string r = Pedir(*c, comando);
      ConferirErro(r, "[Erro1]\r\nCodigo=X999\r\n");
    }
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
