// NFE.CriarEnviarNFe of an INI note of 1 and of 100 items through the
// monitor's TCP channel, authorised synchronously by the stand-in of the
// authorities, beside the same INI note loaded and sent by the NF-e
// component in this process: the difference is the monitor's own share
// (channel, parser, command object, answer records, saved files).

#include <benchmark/benchmark.h>

#include <string>

#include "bench/monitor/ProgramaMonitor.h"
#include "bench/nfe_ws/AmbienteSefaz.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeConfiguracoes.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/tests/nfe/EscritaTeste.h"
#include "documents/tests/nfe/NotaDeTeste.h"
#include "testsupport/ServidorSefaz.h"

namespace {

using namespace vero::bench;
using namespace vero::documents;
using namespace vero::documents::nfe;
using vero::testsupport::TServidorSefaz;
namespace nota = vero::documents::nfe::testes;

// The stand-in remembers every key it authorised: each note gets a number
// of its own.
std::string NotaIni(int itens) {
  static int numero = 70000;
  TVozuNFe gerador;
  NotaFiscal& nf = gerador.NotasFiscais().Add();
  nota::PreencherNotaComItens(nf.NFe(), itens);
  nf.NFe().ide.nNF = ++numero;
  nf.NFe().ide.cNF = 30000000 + numero;
  nf.NFe().ide.tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  nf.NFe().emit.CNPJCPF = vero::testsupport::cCNPJClienteSefaz;
  nf.NFe().dest.CNPJCPF = "11222333000181";
  nf.GerarXML();
  return gerador.NotasFiscais().GerarIni();
}

// The monitor set up for the stand-in, with its certificate loaded.
TProgramaMonitor& Monitor() {
  static TProgramaMonitor m(
      "[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\n"
      "HttpLib=3\r\nXmlSignLib=4\r\n[WebService]\r\nUF=SP\r\nAmbiente=1\r\n",
      {{"SSL_CERT_FILE", TServidorSefaz::Instancia().ArquivoAC()}},
      [](const std::filesystem::path& home) {
        std::ofstream(home / "servicos.ini", std::ios::binary) << TServidorSefaz::Instancia().TabelaServicos();
        std::filesystem::create_directories(home / "esquemas");
        std::filesystem::create_directory_symlink(vero::testsupport::PastaSchemasNFe(), home / "esquemas/NFe");
        return "[VozuNFeMonitor]\r\nArquivoWebServices=" + (home / "servicos.ini").string() +
               "\r\n[Arquivos]\r\nPathSchemasDFe=" + (home / "esquemas").string() + "\r\n";
      });
  return m;
}

class TConexao {
 public:
  explicit TConexao(int porta) : fd_(Conectar(porta)) {
    std::string saudacao;
    if (fd_ >= 0 && !LerResposta(fd_, saudacao)) Fechar();
  }
  ~TConexao() { Fechar(); }
  bool Aberta() const { return fd_ >= 0; }
  std::string Pedir(const std::string& comando) {
    const std::string bloco = comando + "\r\n.\r\n";
    std::string resposta;
    if (::send(fd_, bloco.data(), bloco.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bloco.size()) ||
        !LerResposta(fd_, resposta))
      return "<sem resposta>";
    return resposta;
  }

 private:
  void Fechar() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int fd_;
};

void BM_CriarEnviarNFePeloMonitor(benchmark::State& state) {
  nota::FusoDoEstado fuso;
  TProgramaMonitor& monitor = Monitor();
  TConexao c(monitor.Porta());
  const std::string certificado = c.Pedir("NFE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() +
                                          "\",\"" + vero::testsupport::cSenhaClienteSefaz + "\")");
  if (!c.Aberta() || certificado != "OK: \x03") {
    state.SkipWithError(("certificate: " + certificado).c_str());
    return;
  }
  const std::string arquivo = (monitor.Home() / "nota.ini").string();
  for (auto _ : state) {
    state.PauseTiming();
    std::ofstream(arquivo, std::ios::binary) << NotaIni(static_cast<int>(state.range(0)));
    state.ResumeTiming();
    const std::string r = c.Pedir("NFE.CriarEnviarNFe(" + arquivo + ",1,0,1)");
    if (r.find("Autorizado o uso da NF-e") == std::string::npos) {
      state.SkipWithError(("not authorised: " + r.substr(0, 300)).c_str());
      break;
    }
  }
}
BENCHMARK(BM_CriarEnviarNFePeloMonitor)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

// The reference: the component in this process, set up for the stand-in.
void BM_CriarEnviarNFeNoComponente(benchmark::State& state) {
  nota::FusoDoEstado fuso;
  TVozuNFe& nfe = TAmbienteSefaz::Instancia().nfe;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string ini = NotaIni(static_cast<int>(state.range(0)));
    state.ResumeTiming();
    nfe.NotasFiscais().Clear();
    nfe.NotasFiscais().LoadFromIni(ini);
    if (!nfe.Enviar("1", false, true) || nfe.NotasFiscais().Items(0).cStat() != 100) {
      state.SkipWithError(("not authorised: " + nfe.NotasFiscais().Items(0).Msg()).c_str());
      break;
    }
  }
}
BENCHMARK(BM_CriarEnviarNFeNoComponente)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

}  // namespace
