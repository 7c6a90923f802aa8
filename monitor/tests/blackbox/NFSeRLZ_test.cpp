#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// An RLZ city on the system's own layout over TCP: the RPS alone escaped in
// "params" of its RPC operations (the stand-in's row on Jales's
// description), the emission answered with the note and the query by the
// month of a date answered with the notes of that month.
class NFSeRLZ : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=SP\r\nProvedor=RLZ\r\nVersao=1.00\r\nProRecepcionar=" +
                   servidor.URLNFSe("wsdl/rlz") + "\r\nHomRecepcionar=" + servidor.URLNFSe("wsdl/rlz/hom") + "\r\n");
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade("SP");
    cidade.nfse = "ChaveAcesso=Chave&<77\r\n";
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
  static std::string Consulta() {
    return "NFSE.ConsultarNFSeGenerico(\"[ConsultarNFSe]\r\ntpConsulta=1\r\nNumeroIniNFSe=881\r\n"
           "DataInicial=09/03/2026\")";
  }
};

TEST_F(NFSeRLZ, EmitsOneRpsAndQueriesTheMonth) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(101) + ",1,3)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("NumeroNota=881\r\n"), std::string::npos) << emissao;
  EXPECT_EQ(emissao.find("[Erro1]"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, Consulta());
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;
  EXPECT_NE(consulta.find("<numero>881</numero>"), std::string::npos) << consulta;

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 2u) << Operacoes();
  EXPECT_EQ(pedidos[0]["operacao"], "gravaNotaXML");
  EXPECT_EQ(pedidos[1]["operacao"], "listarNotasXML");
  for (const auto& p : pedidos) {
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    EXPECT_EQ(p["soapaction"], "urn:server.issqn#" + p["operacao"].get<std::string>());
    ASSERT_EQ(p["partes"].size(), 1u);
  }
  const std::string rps = pedidos[0]["partes"][0]["xml"];
  EXPECT_EQ(rps.rfind("<nota>", 0), 0u) << rps;
  EXPECT_NE(rps.find("<chave>Chave&amp;&lt;77</chave>"), std::string::npos) << rps;
  EXPECT_EQ(pedidos[1]["partes"][0]["xml"],
            "<notas><ano>2026</ano><mes>3</mes><cpfcnpj>11222333000181</cpfcnpj><inscricao>12345</inscricao>"
            "<chave>Chave&amp;&lt;77</chave></notas>");
}

// A proxy's page, a plain-text error and a SOAP fault instead of the
// reply: each command's record carries the error, the monitor serves on.
TEST_F(NFSeRLZ, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 200;
  for (const char* modo : {"html", "texto", "fault", "vazio"}) {
    SCOPED_TRACE(modo);
    Falhar({"gravaNotaXML", "listarNotasXML"}, modo);
    for (const std::string& comando : {"NFSE.CriarEnviarRPS(" + Rps(++rps) + ",1,3)", Consulta()}) {
      SCOPED_TRACE(comando);
      const std::string r = Pedir(*c, comando);
      ConferirErro(r, "[Erro1]\r\nCodigo=X");
      EXPECT_EQ(r.find("<numero>881</numero>"), std::string::npos) << r.substr(0, 800);
    }
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
  Sanar();
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",1,3)");
  EXPECT_NE(emissao.find("NumeroNota=881\r\n"), std::string::npos) << emissao;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
