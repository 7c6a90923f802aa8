#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A GeisWeb city over TCP in homologation: the program validates each
// message with the published GEISWEB schemas (the batch's signature schema,
// which it imports from the system's site, mapped by a catalog to the copy
// here) and the stand-in's "geisweb" row judges them again.
class NFSeGeisWeb : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=PR\r\nProvedor=GeisWeb\r\nVersao=1.00\r\n"
                   "Params=AliasCidade:cidadeteste\r\nProRecepcionar=" + servidor.URLNFSe("wsdl/geiswebprod") +
                   "\r\nHomRecepcionar=" + servidor.URLNFSe("wsdl/geisweb/hom") + "\r\n");
    for (const char* e : {"envio_lote_rps.xsd", "consulta_lote_rps.xsd", "consulta_nfse.xsd", "cancela_nfse.xsd"})
      CopiarEsquema("GEISWEB", "GeisWeb/1.00", e, e);
  }
  std::unique_ptr<Cliente> Iniciar() {
    Programa().Ambiente("XML_CATALOG_FILES", std::string(VERO_TESTDATA_DIR) + "/nfse-wsdl/geisweb/catalogo.xml");
    return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("PR", 2));
  }
};

TEST_F(NFSeGeisWeb, SendsQueriesAndCancelsThroughTheSystemsOperations) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // 2: the synchronous batch; the taker's "&" reaches the stand-in as
  // text (checked below).
  std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(10) + ",12,2)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_NE(r.find("NumeroNota=802"), std::string::npos) << r;

  r = Pedir(*c, "NFSE.ConsultarLote(,12)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;

  r = Pedir(*c, "NFSE.ConsultarNFSeporNumero(801)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;

  r = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=801\r\nMotCancelamento=Erro na nota\")");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;

  for (const char* op : {"EnviaLoteRps", "ConsultaLoteRpsRequest", "ConsultaNfseRequest", "CancelaNfseRequest"}) {
    SCOPED_TRACE(op);
    const auto p = Pedido(op);
    ASSERT_FALSE(p.is_null()) << Operacoes();
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    ASSERT_EQ(p["partes"].size(), 1u);
    EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
  }
  // The stand-in decoded the parameter once and parsed the batch.
  EXPECT_EQ(TextoLido(Pedido("EnviaLoteRps")["partes"][0]["xml"], "RazaoSocial"), "Tomadora & Filhos");
}

// A page, a text or a fault instead of the answer: the command's error,
// and the monitor serves on.
TEST_F(NFSeGeisWeb, ABadAnswerIsTheCommandsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 300;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"EnviaLoteRps", "CancelaNfseRequest"}, modo);
    ConferirErro(Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",13,2)"),
                 "[Erro1]\r\nCodigo=X999\r\n");
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
    ConferirErro(Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=801\r\nMotCancelamento=M\")"),
                 "[Erro1]\r\nCodigo=X999\r\n");
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
