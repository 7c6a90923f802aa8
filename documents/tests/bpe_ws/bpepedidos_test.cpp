// The status and consultation requests as the calls send them, judged by
// xmllint against the published schemas, and a reception that gets no
// answer from the authority.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "documents/bpe/webservices/VozuBPeWebServices.h"
#include "documents/core/dfe/VozuDFe.h"
#include "foundation/runtime/SysUtils.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::bpe {
namespace {

using DedoVAdConversao::LayOutBPeToServico;
using DedoVAdConversao::ModeloBPeToNome;
using DedoVAdConversao::VersaoBPeToDbl;

// The trailing slash matters, because Xmllint appends the bare schema file name to this path.
const std::string kXsd = std::string(VERO_TESTDATA_DIR) + "/xsd-bpe/nfephp-org+sped-bpe/schemes/PL_BPe_100b/";

// A minimal component for running the services without the full one: it is the document base and
// the services' interface at once, so DFe() can return the object itself.
class TComponenteBPe : public TVozuDFe, public IComponenteBPeWS {
 public:
  TVozuDFe& DFe() override { return *this; }
  // The cast is valid only because CreateConfiguracoes below builds a TConfiguracoesBPe; change
  // the two together.
  TConfiguracoesBPe& ConfiguracoesBPe() override { return static_cast<TConfiguracoesBPe&>(Configuracoes()); }
  std::string ObterNomeModeloDFe() override { return ModeloBPeToNome(ConfiguracoesBPe().Geral().ModeloDF()); }
  std::string ObterNameSpaceURI() override { return "http://www.portalfiscal.inf.br/bpe"; }
  // Both results go out through the reference parameters. The version is set from the
  // configuration before the lookup that uses it, and the address is cleared first so that none
  // from an earlier call remains. With the fixture's settings the lookup lands in [BPe_SP_H].
  void ObterServicoLayout(TLayOutBPe ALayout, double& AVersao, std::string& AURL) override {
    auto& conf = ConfiguracoesBPe();
    AVersao = VersaoBPeToDbl(conf.Geral().VersaoDF());
    AURL.clear();
    ObterParamsServico(ObterNomeModeloDFe(), conf.WebServices().UF(),
                       conf.WebServices().Ambiente() == TVozuTipoAmbiente::taHomologacao, LayOutBPeToServico(ALayout),
                       AVersao, AURL);
  }
  std::string ObterVersaoLayout(TLayOutBPe) override { return "1.00"; }
  void SetStatus(uint8_t) override {}

 protected:
  std::unique_ptr<TConfiguracoes> CreateConfiguracoes() override { return std::make_unique<TConfiguracoesBPe>(this); }
};

// Reports zero tickets, so a reception runs with an empty batch; asking for a ticket anyway throws
// instead of returning something invalid.
class TBilhetesVazios : public IBilhetesBPeWS {
 public:
  int Count() override { return 0; }
  IBilheteBPeWS& Bilhete(int) override { throw std::out_of_range("sem bilhetes"); }
};

class PedidosBPe : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    auto& conf = bpe.ConfiguracoesBPe();
    conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
    conf.Certificados().SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
    conf.Certificados().SetSenha(vero::testsupport::cSenhaClienteSefaz);
    conf.WebServices().SetUF("SP");
    conf.WebServices().SetAmbiente(TVozuTipoAmbiente::taHomologacao);
    conf.WebServices().SetSalvar(false);
    conf.Geral().SetSalvar(false);
    conf.Arquivos().SetSalvar(false);
    const std::string base = "https://127.0.0.1:" + std::to_string(servidor.Porta()) + "/ws/";
    conf.Arquivos().SetIniServicos(pasta.Write(
        "enderecos.ini", "[BPe_SP_H]\nBPeStatusServico_1.00=" + base + "BPeStatusServico.asmx\nBPeRecepcao_1.00=" +
                             base + "BPeRecepcao.asmx\nBPeConsultaProtocolo_1.00=" + base + "BPeConsulta.asmx\n"));
    bpe.SSL().SetArquivoCA(servidor.ArquivoAC());
  }

  // xmllint's verdict and its message on a request body.
  std::pair<bool, std::string> Xmllint(const std::string& AEsquema, const std::string& AXml) const {
    // The final dash makes xmllint read the XML from standard input, and --nonet keeps it from
    // fetching anything over the network. Standard error is merged into the output so that a
    // failed check can print the reason.
    const auto r = pasta.Run("xmllint --nonet --noout --schema '" + kXsd + AEsquema + "' - 2>&1", AXml);
    return {r.exitCode == 0, r.output};
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-bpe-pedidos"};
  TComponenteBPe bpe;
  TBilhetesVazios bilhetes;
  TEventoBPe eventos;
  // Declared last because it is built from the three members above, and members are constructed in
  // declaration order and destroyed in reverse. It also exists before SetUp fills in the
  // configuration.
  TWebServices ws{bpe, bilhetes, eventos};
};

TEST_F(PedidosBPe, StatusAndConsultationRequestsPassTheirSchemas) {
  ASSERT_TRUE(ws.StatusServico->Executar()) << ws.StatusServico->Msg;
  const std::string status = ws.StatusServico->DadosMsg;
  // Searching backwards from position 0 can match only at the start, so this also proves that
  // nothing, such as an XML declaration, precedes the root element.
  EXPECT_EQ(status.rfind("<consStatServBPe xmlns=\"http://www.portalfiscal.inf.br/bpe\" versao=\"1.00\">", 0), 0u)
      << status;
  EXPECT_NE(status.find("<tpAmb>2</tpAmb><xServ>STATUS</xServ>"), std::string::npos) << status;
  const auto [statusOk, statusErro] = Xmllint("consStatServBPe_v1.00.xsd", status);
  EXPECT_TRUE(statusOk) << statusErro << status;

  // A key the authority never saw: refused, the request still sound.
  const std::string chave = "35260712345678000195630010000000011123456780";
  ws.Consulta->SetBPeChave(chave);
  // False here means a refusal that was received and read, not a failed call: the status code is
  // filled in and the request stays available in DadosMsg.
  EXPECT_FALSE(ws.Consulta->Executar());
  EXPECT_EQ(ws.Consulta->cStat, 217);
  const std::string consulta = ws.Consulta->DadosMsg;
  EXPECT_NE(consulta.find("<chBPe>" + chave + "</chBPe>"), std::string::npos) << consulta;
  EXPECT_NE(consulta.find("<xServ>CONSULTAR</xServ>"), std::string::npos) << consulta;
  const auto [consultaOk, consultaErro] = Xmllint("consSitBPe_v1.00.xsd", consulta);
  EXPECT_TRUE(consultaOk) << consultaErro << consulta;

  // The judge itself refuses a damaged request.
  std::string errado = consulta;
  // The tag is 7 characters long, so the replacement starts at the key's first digit. The leading
  // 35 becomes X, leaving 43 characters, one of them a letter, where there were 44 digits.
  errado.replace(errado.find("<chBPe>") + 7, 2, "X");
  // Without this, a check that accepted everything would let the two assertions above pass
  // unnoticed.
  EXPECT_FALSE(Xmllint("consSitBPe_v1.00.xsd", errado).first);
}

// An empty body tells nothing: the reception fails with the base's text
// instead of answering a zero status.
TEST_F(PedidosBPe, AReceptionWithoutAnAnswerFails) {
  servidor.DefinirFalhas({{"bperecepcao", {{"modo", "vazio"}}}});
  ws.Enviar->Lote = "1";
  try {
    ws.Enviar->Executar();
    // Reached only if nothing was thrown. It records the failure without leaving the test, so the
    // checks below still run.
    ADD_FAILURE() << "sem erro; cStat " << ws.Enviar->cStat;
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Erro ao obter resposta do webservice.");
  }
  EXPECT_EQ(ws.Enviar->Protocolo, "");
  // A refusal still answers with the authority's reason.
  servidor.Reiniciar();
  // The same service object is used again after the exception, with the batch number still set.
  // With the fault cleared, the empty batch gets a real answer: Executar returns false instead of
  // throwing, and the code and reason are kept.
  EXPECT_FALSE(ws.Enviar->Executar());
  EXPECT_EQ(ws.Enviar->cStat, 225);
  EXPECT_EQ(ws.Enviar->xMotivo, "Rejeicao: Falha no Schema XML do BP-e");
}

}  // namespace
}  // namespace vero::documents::bpe
