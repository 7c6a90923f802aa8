// The Intertec provider through the factory: Giap's messages and headers
// against the stand-in's "giap" REST row, and its one rule of its own, a
// status 401 always an error, beside Giap's reading of the same replies.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/nfse/providers/Giap/GiapProvider.h"
#include "documents/nfse/providers/Intertec/IntertecProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

std::vector<std::string> Descricoes(TNFSeWebserviceResponse& r) {
  std::vector<std::string> d;
  for (int i = 0; i < r.Erros().Count(); ++i) d.push_back(r.Erros()[i]->Codigo + ":" + r.Erros()[i]->Descricao);
  return d;
}

class ProvedorIntertec : public TRotaWsdlTeste {
 protected:
  void PrepararCidade(const std::string& AProvedor, const std::string& AVersao = "1.00") {
    const std::string base =
        "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/rest/giap/";
    Preparar({.Provedor = AProvedor,
              .Versao = AVersao,
              .LinhasCidade = "ProConsultarNFSeRps=" + base + "consultar\nProCancelarNFSe=" + base + "cancelar\n",
              .Endereco = base + "enviar"});
    for (const char* arq : {"nfse_rest.jsonl", "nfse_rest_falhas.json"}) std::filesystem::remove(servidor.Pasta() / arq);
    nfse.Configuracoes().Geral().Emitente().InscMun = "77.88";
  }
  void TearDown() override { std::filesystem::remove(servidor.Pasta() / "nfse_rest_falhas.json"); }
  std::vector<nlohmann::json> PedidosRest() const {
    return vero::testsupport::LerPedidosGravados(servidor.Pasta() / "nfse_rest.jsonl");
  }
  void Responder(const std::string& AOperacao, const std::string& AArquivo) {
    std::ofstream(servidor.Pasta() / "nfse_rest_falhas.json")
        << nlohmann::json{{AOperacao, {{"modo", "resposta"}, {"arquivo", AArquivo}}}}.dump();
  }
  TNFSeEmiteResponse& Emitir() {
    nfse.NotasFiscais().Clear();
    TNotaFiscal& nota = nfse.NotasFiscais().New();
    EXPECT_TRUE(nota.LerArqIni(std::string(VERO_TESTDATA_DIR) + "/nfse-layouts/giap-siappa-rps.ini"));
    nota.NFSe().IdentificacaoRps.Numero = "701";
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.ModoEnvio = TmodoEnvio::meAutomatico;
    e.Lote = "12";
    provedor->Emite();
    return e;
  }
};

// Whatever the version, the factory makes it; it sends what Giap sends,
// under the same headers, and reads the note back the same.
TEST_F(ProvedorIntertec, QualquerVersaoEAsMensagensDoGiap) {
  for (const char* versao : {"1.00", "2.03"}) {
    SCOPED_TRACE(versao);
    PrepararCidade("Intertec", versao);
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderIntertec*>(provedor), nullptr);
  }
  TNFSeEmiteResponse& e = Emitir();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  const auto p = PedidosRest().back();
  EXPECT_EQ(p["recusa"], "");
  EXPECT_EQ(p["cabecalhos"]["Authorization"], "77.88-AutorizQ7\"&<");
  EXPECT_EQ(std::string(p["corpo"]).rfind("<nfe><notaFiscal", 0), 0u);
  EXPECT_EQ(e.NumeroNota, "901");
  EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().Numero, "901");
  EXPECT_EQ(provedor->IssRetidoToStr(TnfseIssRetido::stRetencao), "1");

  TNFSeCancelaNFSeResponse& c = nfse.WebService().CancelaNFSe;
  c.InfCancelamento().CodCancelamento = "2";
  c.InfCancelamento().NumeroNFSe = "901";
  provedor->CancelaNFSe();
  EXPECT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  EXPECT_EQ(c.Lote, "77");
}

// The same replies read by Giap and by Intertec: 401 with a message twice,
// 401 without one an error of no text; 403 without one and 200 with one
// no error for either.
TEST_F(ProvedorIntertec, Status401SempreErro) {
  const struct {
    const char* arquivo;
    std::vector<std::string> giap, intertec;
  } casos[] = {
      {"Erro401", {"401:Chave de acesso invalida"}, {"401:Chave de acesso invalida", "401:Chave de acesso invalida"}},
      {"Erro401SemMensagem", {}, {"401:"}},
      {"Erro403SemMensagem", {}, {}},
      {"Status200ComMensagem", {}, {}},
  };
  for (const char* sistema : {"Giap", "Intertec"}) {
    SCOPED_TRACE(sistema);
    PrepararCidade(sistema);
    for (const auto& c : casos) {
      SCOPED_TRACE(c.arquivo);
      const std::vector<std::string>& esperados = std::string(sistema) == "Giap" ? c.giap : c.intertec;
      Responder("RecepcionarLoteRps", c.arquivo);
      TNFSeEmiteResponse& e = Emitir();
      EXPECT_EQ(Descricoes(e), esperados);
      EXPECT_EQ(e.Sucesso, esperados.empty());
      // The query reads its errors the same way.
      Responder("ConsultarNfsePorRps", c.arquivo);
      TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
      r.CodVerificacao = "GP-901";
      provedor->ConsultaNFSeporRps();
      EXPECT_EQ(Descricoes(r), esperados);
    }
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
