#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A Digifred city on its own API for the national model, over TCP: the
// unsigned DPS as character data in "param" of GerarNfse, the cancellation
// event to CancelarNfse, both served by the stand-in's "digifred_api" row;
// the answers' protocol, alert and national key reach the record.
class NFSeDigifredAPI : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=SP\r\nProvedor=Digifred\r\nVersao=1.01\r\n"
                   "Params=APIPropria:\r\nProRecepcionar=" +
                   servidor.URLNFSe("wsdl/digifred_api") + "\r\nHomRecepcionar=" +
                   servidor.URLNFSe("wsdl/digifred_api/hom") + "\r\n");
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("SP")); }
  std::string Dps(int numero) {
    std::string ini = LerArquivo(std::string(VERO_BLACKBOX_DADOS) + "/rps-nacional.ini");
    const std::string de = "Numero=555";
    ini.replace(ini.find(de), de.size(), "Numero=" + std::to_string(numero));
    const std::string caminho = Home() + "dps.ini";
    GravarArquivo(caminho, ini);
    return caminho;
  }
};

const std::string kChave = "35503082211222333000181000000000012626121234567890";

TEST_F(NFSeDigifredAPI, IssuesAndCancelsThroughTheSystemsSoapApi) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Dps(126) + ",1,3)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_EQ(emissao.find("[Erro1]"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("Protocolo=DIG202612290001"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("Nota emitida com aviso"), std::string::npos) << emissao;

  const std::string evento =
      Pedir(*c, "NFSE.EnviarEventoNFSe(\"[Evento]\r\ntpAmb=1\r\nverAplic=Vero\r\nchNFSe=" + kChave +
                    "\r\nnPedRegEvento=1\r\ntpEvento=e101101\r\ncMotivo=1\r\nxMotivo=Erro & \"valor\" <x>\")");
  ASSERT_TRUE(evento.starts_with("OK: ")) << evento;
  EXPECT_EQ(evento.find("[Erro1]"), std::string::npos) << evento;

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 2u) << Operacoes();
  EXPECT_EQ(pedidos[0]["operacao"], "GerarNfse");
  EXPECT_EQ(pedidos[1]["operacao"], "CancelarNfse");
  for (const auto& p : pedidos) {
    SCOPED_TRACE(p["operacao"].get<std::string>());
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    EXPECT_EQ(p["soapaction"], p["operacao"]);
    EXPECT_NE(p["corpo"].get<std::string>().find("<tns:param><![CDATA[<"), std::string::npos) << p["corpo"];
    EXPECT_EQ(p["corpo"].get<std::string>().find("Signature"), std::string::npos);
  }
  const std::string doc = pedidos[1]["partes"][0]["xml"];
  EXPECT_NE(doc.find("<nDFSe>126</nDFSe>"), std::string::npos) << doc;
  EXPECT_NE(doc.find("<xMotivo>Erro &amp; &quot;valor&quot; &lt;x&gt;</xMotivo>"), std::string::npos) << doc;
}

TEST_F(NFSeDigifredAPI, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int numero = 130;
  for (const char* modo : {"html", "fault", "vazio"}) {
    SCOPED_TRACE(modo);
    Falhar({"GerarNfse", "CancelarNfse"}, modo);
    const std::string comandos[] = {
        "NFSE.CriarEnviarRPS(" + Dps(++numero) + ",1,3)",
        "NFSE.EnviarEventoNFSe(\"[Evento]\r\ntpAmb=1\r\nchNFSe=" + kChave + "\r\ntpEvento=e101101\r\ncMotivo=1\")"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      const std::string r = Pedir(*c, comando);
      ConferirErro(r, "[Erro1]\r\nCodigo=X");
    }
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
