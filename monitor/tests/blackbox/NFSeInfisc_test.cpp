#include <cstdlib>
#include <filesystem>
#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// An Infisc city on the system's own layout 1.00 over TCP: the lot and the
// lot query that follows it, the query by access key and the cancellation,
// each message judged as sent by the stand-in's infisc row (the published
// schema of the layout).
class NFSeInfisc : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=RS\r\nProvedor=Infisc\r\nVersao=1.00\r\nProRecepcionar=" +
                   servidor.URLNFSe("wsdl/infisc") + "\r\nHomRecepcionar=" + servidor.URLNFSe("wsdl/infisc/hom") +
                   "\r\n");
    // The program's own check of the messages' roots.
    const std::string pasta = Home() + "esquemas/NFSe/Infisc/1.00/";
    std::filesystem::create_directories(pasta);
    std::filesystem::copy_file(std::string(VERO_TESTDATA_DIR) + "/nfse-wsdl/infisc/esquemas/nfse.xsd",
                               pasta + "nfse.xsd");
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("RS")); }
  // The layout tests' Infisc note (two service items), with its number.
  std::string RpsInfisc(int numero) {
    std::string ini = LerArquivo(std::string(VERO_TESTDATA_DIR) + "/nfse-layouts/infisc-nfse.ini");
    const std::string de = "[IdentificacaoRps]\nNumero=7";
    ini.replace(ini.find(de), de.size(), "[IdentificacaoRps]\nNumero=" + std::to_string(numero));
    const std::string caminho = Home() + "rps-infisc.ini";
    GravarArquivo(caminho, ini);
    return caminho;
  }
};

constexpr const char* kChave = "351122233300018155001000000010000000043";

TEST_F(NFSeInfisc, SendsALotQueriesByKeyAndCancels) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsInfisc(301) + ",17)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("Lote=17\r\n"), std::string::npos) << emissao;
  EXPECT_EQ(emissao.find("[Erro1]"), std::string::npos) << emissao;

  // The system gives no protocol: the lot is asked for by its number.
  const std::string lote = Pedir(*c, "NFSE.ConsultarLote(,17)");
  ASSERT_TRUE(lote.starts_with("OK: ")) << lote;
  EXPECT_EQ(lote.find("[Erro1]"), std::string::npos) << lote;
  EXPECT_NE(lote.find("[Alerta1]"), std::string::npos) << lote;

  const std::string consulta = Pedir(*c, std::string("NFSE.ConsultarNFSePorChave(") + kChave + ")");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;
  EXPECT_NE(consulta.find("<nNFS-e>10</nNFS-e>"), std::string::npos) << consulta;

  const std::string cancela = Pedir(*c, std::string("NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nChaveNFSe=") + kChave +
                                            "\r\nNumeroNFSe=10\r\nCodCancelamento=2\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;
  EXPECT_NE(cancela.find("<nProt>998877</nProt>"), std::string::npos) << cancela;

  const char* operacoes[] = {"enviarLoteNotas", "obterCriticaLote", "obterNotaFiscal", "cancelarNotaFiscal"};
  for (const char* op : operacoes) {
    SCOPED_TRACE(op);
    const auto p = Pedido(op);
    ASSERT_FALSE(p.is_null()) << Operacoes();
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    for (const auto& parte : p["partes"]) EXPECT_EQ(parte["valido"], true) << parte["erro_xsd"];
  }
  EXPECT_NE(Pedido("obterCriticaLote")["partes"][0]["xml"].get<std::string>().find("<cLote>17</cLote>"),
            std::string::npos);
  const std::string cancelamento = Pedido("cancelarNotaFiscal")["partes"][0]["xml"];
  EXPECT_NE(cancelamento.find(std::string("<chvAcessoNFS-e>") + kChave + "</chvAcessoNFS-e><motivo>2</motivo>"),
            std::string::npos)
      << cancelamento;
}

// A proxy's page, a plain-text error, a SOAP fault and an empty answer in
// place of the reply: each command's record carries the error, the
// monitor serves on; a city without the address is refused with its text.
TEST_F(NFSeInfisc, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 400;
  for (const char* modo : {"html", "texto", "fault", "vazio"}) {
    SCOPED_TRACE(modo);
    Falhar({"enviarLoteNotas", "obterNotaFiscal", "cancelarNotaFiscal"}, modo);
    const std::string comandos[] = {
        "NFSE.CriarEnviarRPS(" + RpsInfisc(++rps) + ",18)", std::string("NFSE.ConsultarNFSePorChave(") + kChave + ")",
        std::string("NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nChaveNFSe=") + kChave + "\r\nCodCancelamento=2\")"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      ConferirErro(Pedir(*c, comando), "[Erro1]\r\nCodigo=X");
    }
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
  Sanar();
  EXPECT_NE(Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsInfisc(++rps) + ",19)").find("Sucesso=1\r\n"), std::string::npos);
}

TEST_F(NFSeInfisc, ACityWithoutTheAddressIsRefusedWithItsText) {
  GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=RS\r\nProvedor=Infisc\r\nVersao=1.00\r\n");
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string r = Pedir(*c, std::string("NFSE.ConsultarNFSePorChave(") + kChave + ")");
  EXPECT_TRUE(r.starts_with("ERRO: ")) << r;
  EXPECT_NE(r.find("Não informado a URL de Homologação, favor entrar em contato com a Prefeitura ou Provedor."),
            std::string::npos)
      << r;
  EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
}

// An Infisc city on ABRASF 2.01 over TCP: header and message as XML in the
// operation element, the synchronous lot, the query by RPS and the
// cancellation, each part judged by the stand-in's infisc201 row (the
// ABRASF 2.01 schema, xmlsec1).
class NFSeInfisc201 : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=RS\r\nProvedor=Infisc\r\nVersao=2.01\r\nProRecepcionar=" +
                   servidor.URLNFSe("wsdl/infisc201") + "\r\nHomRecepcionar=" +
                   servidor.URLNFSe("wsdl/infisc201/hom") + "\r\n");
    const std::string pasta = Home() + "esquemas/NFSe/Infisc/2.01/";
    std::filesystem::create_directories(pasta);
    std::filesystem::copy_file(std::string(VERO_TESTDATA_DIR) + "/nfse-wsdl/infisc201/esquemas/nfse.xsd",
                               pasta + "nfse.xsd");
  }
};

TEST_F(NFSeInfisc201, SendsTheLotQueriesByRpsAndCancels) {
  auto c = Iniciar(TCidadeNFSe("RS"));
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(101) + ",12)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_EQ(emissao.find("[Erro1]"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(101,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=345"), std::string::npos) << consulta;

  const std::string cancela =
      Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  for (const char* op : {"RecepcionarLoteRpsSincrono", "ConsultarNfsePorRps", "CancelarNfse"}) {
    SCOPED_TRACE(op);
    const auto p = Pedido(op);
    ASSERT_FALSE(p.is_null()) << Operacoes();
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find("<nfseCabecMsg><cabecalho versao=\"2.01\"><versaoDados>2.01</versaoDados></cabecalho>"
                         "</nfseCabecMsg><nfseDadosMsg><"),
              std::string::npos)
        << corpo.substr(0, 600);
    bool assinado = false;
    for (const auto& parte : p["partes"]) {
      EXPECT_NE(parte["valido"], false) << parte["erro_xsd"];
      EXPECT_NE(parte["assinado"], false) << parte["erro_assinatura"];
      assinado = assinado || parte["assinado"] == true;
    }
    EXPECT_TRUE(assinado);
  }
}

// An Infisc city on its own API over TCP: the DANFSe asked for by key at
// the system's own path, the PDF saved as it came.
class NFSeInfiscAPI : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=RS\r\nProvedor=Infisc\r\nVersao=1.00\r\n"
                   "Params=APIPropria:\r\nProRecepcionar=" + servidor.URLNFSe("eco-infisc-api") +
                   "\r\nHomRecepcionar=" + servidor.URLNFSe("eco-infisc-api/hom") + "\r\n");
  }
};

TEST_F(NFSeInfiscAPI, TheDanfseComesFromTheSystemsPdfPath) {
  auto c = Iniciar(TCidadeNFSe("RS"));
  ASSERT_TRUE(c);
  const std::string pdf = LerArquivo(std::string(VERO_TESTDATA_DIR) +
                                     "/pdf-examples/nfse-nacional+nfse-php/references/"
                                     "15054862244827692000111000000000001625125368470067.pdf");
  ASSERT_FALSE(pdf.empty());
  servidor.DefinirRespostaNFSe(200, pdf, "application/pdf");
  const std::string chave = "43000001200000000000000000000000000000000000001";
  const std::string r = Pedir(*c, "NFSE.ObterDANFSE(" + chave + ")");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  const auto pedidos = servidor.Pedidos();
  ASSERT_FALSE(pedidos.empty());
  EXPECT_EQ(pedidos.back()["metodo"], "GET");
  EXPECT_EQ(pedidos.back()["caminho"], "/nfse/eco-infisc-api/hom/nfse/pdf/" + chave);
  std::string salvo;
  for (const auto& e : std::filesystem::recursive_directory_iterator(Home() + "notas"))
    if (e.path().filename() == chave + "-nfse.pdf") salvo = e.path().string();
  ASSERT_FALSE(salvo.empty());
  EXPECT_EQ(std::system(("qpdf --check '" + salvo + "' > /dev/null 2>&1").c_str()), 0);

  // A key that would leave the path is refused before anything is sent.
  const size_t antes = servidor.Pedidos().size();
  ConferirErro(Pedir(*c, "NFSE.ObterDANFSE(../x)"), "[Erro1]\r\nCodigo=X118");
  EXPECT_EQ(servidor.Pedidos().size(), antes);
}

}  // namespace
}  // namespace vero::monitor::caixapreta
