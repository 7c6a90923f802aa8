#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A DSF own-layout city (Teresina) end to end over TCP: the stand-in's
// "issdsf" row takes each message from the CDATA of "mensagemXml", judges
// it by its DSF schema and checks the signature of its "Lote".
class NFSeISSDSF : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[2211001]\r\nNome=Teresina\r\nUF=PI\r\nProvedor=ISSDSF\r\nProRecepcionar=" +
                   servidor.URLNFSe("wsdl/issdsf") + "\r\nHomRecepcionar=" + servidor.URLNFSe("wsdl/issdsf/hom") +
                   "\r\nProNameSpace=http://proces.wsnfe2.dsfnet.com.br\r\n"
                   "HomNameSpace=http://proces.wsnfe2.dsfnet.com.br\r\n");
    for (const char* e : {"ReqEnvioLoteRPS.xsd", "ReqConsultaLote.xsd", "ReqConsultaNFSeRPS.xsd",
                          "ReqConsultaNotas.xsd", "ReqCancelamentoNFSe.xsd", "ConsultaSeqRps.xsd", "Tipos.xsd",
                          "xmldsig-core-schema_v1.01.xsd"})
      CopiarEsquema("DSF", "ISSDSF/1.00", e, e);
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade("PI");
    cidade.municipio = "2211001";
    auto c = NFSeProvedorCaixaPreta::Iniciar(cidade);
    // The schemas' registration has six to eleven digits.
    if (c) { EXPECT_EQ(Pedir(*c, "NFSE.SetEmitente(11222333000181,123456,\"Servicos & Cia\")"), "OK: \x03"); }
    return c;
  }
  // The layout's own RPS (its registration has six digits).
  std::string Rps(int numero) {
    std::string ini = LerArquivo(std::string(VERO_TESTDATA_DIR) + "/nfse-layouts/issdsf-rps.ini");
    ini.replace(ini.find("Numero=42"), 9, "Numero=" + std::to_string(numero));
    const std::string caminho = Home() + "rps.ini";
    GravarArquivo(caminho, ini);
    return caminho;
  }
};

TEST_F(NFSeISSDSF, BatchQueriesAndCancellationThroughTheLoteRpsService) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // 2: the synchronous batch.
  std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(17) + ",7,2)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
  EXPECT_NE(r.find("Protocolo=90017\r\n"), std::string::npos) << r;
  auto p = Pedido("enviarSincrono");
  ASSERT_FALSE(p.is_null()) << Operacoes();
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  ASSERT_EQ(p["partes"].size(), 1u);
  EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
  EXPECT_EQ(p["partes"][0]["assinado"], true) << p["partes"][0]["erro_assinatura"];
  const std::string m = p["partes"][0]["xml"];
  EXPECT_NE(m.find("<RazaoSocialRemetente>Servicos &amp; Cia</RazaoSocialRemetente>"), std::string::npos) << m;
  EXPECT_NE(m.find("<Lote Id=\"Lote_7\">"), std::string::npos) << m;

  r = Pedir(*c, "NFSE.ConsultarLote(90017,7)");
  EXPECT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_NE(r.find("NumeroNota=3021\r\n"), std::string::npos) << r;
  EXPECT_EQ(Pedido("consultarLote")["recusa"], "");

  r = Pedir(*c, "NFSE.ConsultarNFSeporRPS(15,99,1)");
  EXPECT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "consultarNFSeRps");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];

  r = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=3021\r\nCodVerificacao=AB12CD34\r\n"
                "MotCancelamento=Erro \"grave\" & <digitacao>\")");
  EXPECT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  p = Pedido("cancelar");
  ASSERT_FALSE(p.is_null()) << Operacoes();
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["partes"][0]["assinado"], true) << p["partes"][0]["erro_assinatura"];
  EXPECT_NE(std::string(p["partes"][0]["xml"]).find("<MotivoCancelamento>Erro \"grave\" &amp; &lt;digitacao&gt;"),
            std::string::npos);
}

// The query by RPS gives the summary of every note its answer holds, and
// the cancellation the success its answer's header states; the values
// expected are the stand-in's answer files, read by xmllint.
TEST_F(NFSeISSDSF, TheRpsQueryGivesItsNotesSummaryAndTheCancellationItsSuccess) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string respostas = std::string(VERO_TESTDATA_DIR) + "/nfse-wsdl/issdsf/";
  const std::string consulta = LerArquivo(respostas + "consultarNFSeRps.xml");
  // The query names the RPS by its number and the provision's series.
  std::string r = Pedir(*c, "NFSE.ConsultarNFSeporRPS(" + TextoLido(consulta, "NumeroRPS") + "," +
                                TextoLido(consulta, "SeriePrestacao") + ",1)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  const size_t arquivo = r.find("[Arquivo1]\r\n");
  ASSERT_NE(arquivo, std::string::npos) << r;
  const std::string resumo = r.substr(arquivo);
  // The summary's keys are the answer's element names.
  for (const char* campo : {"NumeroNota", "CodigoVerificacao", "NumeroRPS", "SerieRPS"}) {
    SCOPED_TRACE(campo);
    EXPECT_NE(resumo.find(std::string("\r\n") + campo + "=" + TextoLido(consulta, campo) + "\r\n"),
              std::string::npos)
        << resumo;
  }

  const std::string cancelamento = LerArquivo(respostas + "cancelar.xml");
  r = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=" + TextoLido(cancelamento, "NumeroNota") +
                    "\r\nCodVerificacao=" + TextoLido(cancelamento, "CodigoVerificacao") +
                    "\r\nMotCancelamento=Erro\")");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_NE(r.find("[RetCancelamento]"), std::string::npos) << r;
  EXPECT_NE(r.find("\r\nSucesso=" + TextoLido(cancelamento, "Sucesso") + "\r\n", r.find("[RetCancelamento]")),
            std::string::npos)
      << r;
}

// A page, a text or a fault instead of the answer: the command's error,
// and the monitor serves on.
TEST_F(NFSeISSDSF, ABadAnswerIsTheCommandsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 820;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"enviarSincrono", "cancelar"}, modo);
    ConferirErro(Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",13,2)"), "[Erro1]\r\nCodigo=X999\r\n");
    ConferirErro(Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=3021\r\nCodVerificacao=A\r\n"
                           "MotCancelamento=M\")"),
                 "[Erro1]\r\nCodigo=X999\r\n");
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
