#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// An eGoverneISS city over TCP, on the stand-in's echo route of the port
// that asks for no client certificate; the access key from the monitor's
// settings.
class NFSeeGoverneISS : public NFSeProvedorCaixaPreta {
 protected:
  std::unique_ptr<Cliente> Iniciar() {
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=SP\r\nProvedor=eGoverneISS\r\nVersao=1.00\r\nProRecepcionar=" +
                   URLSemCertificado("eco-egoverneiss") + "\r\nHomRecepcionar=" +
                   URLSemCertificado("eco-egoverneiss/hom") + "\r\n");
    TCidadeNFSe cidade("SP");
    cidade.nfse = "ChaveAcesso=Chave&<1\r\n";
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
  static std::string Resposta(const std::string& AOperacao, const std::string& AResultado) {
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" + AOperacao +
           "Response xmlns=\"http://tempuri.org/\"><" + AOperacao + "Result>" + AResultado + "</" + AOperacao +
           "Result></" + AOperacao + "Response></s:Body></s:Envelope>";
  }
  // The body of the last request the echo took.
  std::string UltimoCorpo() const {
    std::string corpo;
    for (const auto& p : servidor.Pedidos())
      if (p.value("servico", "") == "nfse") corpo = p["corpo"];
    return corpo;
  }
};

// The batch's answer gives the batch code; the batch query that follows
// sends it, not the batch number it was asked for, and only once.
TEST_F(NFSeeGoverneISS, TheBatchCodeGoesToTheNextBatchQuery) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  servidor.DefinirRespostaNFSe(200, Resposta("RTC_EmitirNFELote",
                                             "<Erro>false</Erro><Mensagem>Lote recebido. Codigo 5500012345</Mensagem>"));
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(91) + ",44,0)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(UltimoCorpo().find("<eis1:ChaveAutenticacao>Chave&amp;&lt;1</eis1:ChaveAutenticacao>"), std::string::npos)
      << UltimoCorpo().substr(0, 800);

  servidor.DefinirRespostaNFSe(200, Resposta("RTC_ConsultarLote", "<Erro>false</Erro>"));
  const std::string consulta = Pedir(*c, "NFSE.ConsultarLote(,44)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;
  EXPECT_NE(UltimoCorpo().find("<eis:CodigoLote>5500012345</eis:CodigoLote>"), std::string::npos) << UltimoCorpo();
  Pedir(*c, "NFSE.ConsultarLote(,44)");
  EXPECT_NE(UltimoCorpo().find("<eis:CodigoLote>44</eis:CodigoLote>"), std::string::npos) << UltimoCorpo();
}

// A refusal, a page and a broken answer: the record carries the error,
// the monitor serves on.
TEST_F(NFSeeGoverneISS, BadAnswersAreTheRecordsError) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  servidor.DefinirRespostaNFSe(200, Resposta("Cancelar", "<Erro>true</Erro>"));
  const std::string cancela = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=78\")");
  ConferirErro(cancela);
  EXPECT_NE(cancela.find("Ocorreu um erro, sem retorno do provedor"), std::string::npos) << cancela;
  for (const auto& [codigo, corpo] : {std::pair{503, std::string("<html><body>fora</body></html>")},
                                      {200, std::string("<s:Envelope><s:Body>")}}) {
    servidor.DefinirRespostaNFSe(codigo, corpo);
    ConferirErro(Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=78\")"), "[Erro1]\r\nCodigo=X");
  }
  EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
