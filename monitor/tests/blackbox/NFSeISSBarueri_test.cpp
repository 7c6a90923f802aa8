#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A city of Barueri's own system over TCP: the remittance file sent, the
// protocol turned into the return file's name by the status query, the
// file downloaded by the batch query, the cancellation file; the stand-in
// reads each file as the city does.
class NFSeISSBarueri : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[ISSBarueri]\r\nVersao=1.00\r\n[3000001]\r\nNome=Cidade Teste\r\nUF=SP\r\nProvedor=ISSBarueri\r\n"
                   "ProRecepcionar=" + servidor.URLNFSe("barueri") + "\r\nHomRecepcionar=" +
                   servidor.URLNFSe("barueri/hom") + "\r\nProNameSpace=http://www.barueri.sp.gov.br/nfe\r\n"
                   "HomNameSpace=http://www.barueri.sp.gov.br/nfe\r\nProLinkURL=" +
                   servidor.URLNFSe("barueri/nfe/xmlNFe.ashx") + "\r\nHomLinkURL=" +
                   servidor.URLNFSe("barueri/nfe/xmlNFe.ashx") + "\r\n");
    Sanar("nfse_barueri");
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("SP")); }
  static std::string Valor(const std::string& r, const std::string& chave) {
    const size_t p = r.find("\r\n" + chave + "=");
    if (p == std::string::npos) return {};
    const size_t ini = p + chave.size() + 3;
    return r.substr(ini, r.find("\r\n", ini) - ini);
  }
};

TEST_F(NFSeISSBarueri, RemittanceStatusReturnFileAndCancellation) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // 1: the asynchronous batch.
  std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(310) + ",12,1)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
  const std::string protocolo = Valor(r, "Protocolo");
  ASSERT_FALSE(protocolo.empty()) << r;
  auto p = Pedido("NFeLoteEnviarArquivo", "nfse_barueri");
  ASSERT_FALSE(p.is_null()) << Operacoes("nfse_barueri");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["nome_arquivo"], "Rps-0310.txt");
  const std::string arquivo = p["arquivo"];
  EXPECT_EQ(arquivo.substr(0, 25), "112345  PMB00200000000310");
  EXPECT_NE(arquivo.find("\r\n2RPS  "), std::string::npos) << arquivo.substr(0, 200);
  EXPECT_NE(arquivo.find("\r\n90000003"), std::string::npos) << arquivo.substr(arquivo.size() - 60);

  r = Pedir(*c, "NFSE.ConsultarSituacaoLote(" + protocolo + ",12)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_EQ(Valor(r, "Protocolo"), "RET" + protocolo + ".txt") << r;
  EXPECT_EQ(Valor(r, "Situacao"), "1") << r;

  r = Pedir(*c, "NFSE.ConsultarLote(RET" + protocolo + ".txt,12)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  // The authenticity code the stand-in gives ("AUT" + the note's number in
  // six digits + "X") names the note to cancel.
  const std::string codigo = Valor(r, "Protocolo");
  ASSERT_EQ(codigo.size(), 10u) << r;
  const std::string nota = std::to_string(std::stoi(codigo.substr(3, 6)));
  EXPECT_EQ(Pedidos("nfse_barueri").back()["operacao"], "xmlNFe") << Operacoes("nfse_barueri");

  r = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=" + nota +
                    "\r\nCodCancelamento=02\r\nMotCancelamento=Erro & <digitacao>\")");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  p = Pedidos("nfse_barueri").back();
  EXPECT_EQ(p["operacao"], "NFeLoteEnviarArquivo");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["nome_arquivo"], "Rps-Canc-" + nota + ".txt");
  EXPECT_NE(p["arquivo"].get<std::string>().find("Erro & <digitacao>"), std::string::npos);
}

// A page, a broken reply or the city's refusal: the command's record
// carries the error and the monitor serves on.
TEST_F(NFSeISSBarueri, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 400;
  for (const char* modo : {"http500", "lixo", "erro"}) {
    SCOPED_TRACE(modo);
    Falhar({"NFeLoteEnviarArquivo", "NFeLoteStatusArquivo", "NFeLoteBaixarArquivo"}, modo, "nfse_barueri");
    for (const std::string& comando : {"NFSE.CriarEnviarRPS(" + Rps(++rps) + ",12,1)",
                                       std::string("NFSE.ConsultarSituacaoLote(701,12)"),
                                       std::string("NFSE.ConsultarLote(RET701.txt,12)")}) {
      SCOPED_TRACE(comando);
      ConferirErro(Pedir(*c, comando));
    }
  }
  Sanar("nfse_barueri");
  const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",12,1)");
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
