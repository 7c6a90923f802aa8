// The NF-e services' round trips against the local stand-in of the tax
// authorities: the status query through the component (message, envelope,
// TLS with the client certificate, answer read), beside the bare transport
// posting the same envelope, so the numbers read as the component's share.
// The stand-in validates every message with xmllint, which both pay alike.

#include <benchmark/benchmark.h>

#include <string>

#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeWebServices.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::nfe;
using vero::testsupport::TServidorSefaz;

class TAmbiente {
 public:
  static TAmbiente& Instancia() {
    static TAmbiente a;
    return a;
  }
  TVozuNFe nfe;

 private:
  TAmbiente() {
    TServidorSefaz& servidor = TServidorSefaz::Instancia();
    auto& conf = nfe.Configuracoes();
    conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
    conf.Certificados().SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
    conf.Certificados().SetSenha(vero::testsupport::cSenhaClienteSefaz);
    conf.WebServices().SetUF("SP");
    conf.WebServices().SetAmbiente(VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
    conf.WebServices().SetTimeOut(60000);
    conf.Geral().SetSalvar(false);
    conf.Arquivos().SetIniServicos(pasta.Write("servicos.ini", servidor.TabelaServicos()));
    conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
    conf.Arquivos().SetPathSchemas(vero::testsupport::PastaSchemasNFe());
    nfe.SSL().SetArquivoCA(servidor.ArquivoAC());
  }
  vero::testsupport::TToolSandbox pasta{"vero-bench-nfe-ws"};
};

void BM_StatusServicoIdaEVolta(benchmark::State& state) {
  TVozuNFe& nfe = TAmbiente::Instancia().nfe;
  for (auto _ : state) {
    if (!nfe.WebServices().StatusServico().Executar()) state.SkipWithError("status not in operation");
  }
}
BENCHMARK(BM_StatusServicoIdaEVolta)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

// The same envelope through the security facade alone.
void BM_TransporteMesmoEnvelope(benchmark::State& state) {
  TVozuNFe& nfe = TAmbiente::Instancia().nfe;
  TNFeStatusServico& status = nfe.WebServices().StatusServico();
  if (!status.Executar()) state.SkipWithError("status not in operation");
  const std::string envelope = status.EnvelopeSoap, url = status.URL, acao = status.SoapAction;
  for (auto _ : state) {
    std::string corpo = envelope;
    benchmark::DoNotOptimize(nfe.SSL().Enviar(corpo, url, acao, "application/soap+xml; charset=utf-8"));
  }
}
BENCHMARK(BM_TransporteMesmoEnvelope)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

}  // namespace
