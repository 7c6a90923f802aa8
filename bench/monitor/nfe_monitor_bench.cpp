// NFE.CriarEnviarNFe of an INI note of 1 and of 100 items through the
// monitor's TCP channel, authorised synchronously by the stand-in of the
// authorities, beside the same INI note loaded and sent by the NF-e
// component in this process: the difference is the monitor's own share
// (channel, parser, command object, answer records, saved files). And
// beside a plain C program doing the same work with libxml2, libxmlsec1 and
// libcurl (referencia/EnviarNFe.c), resident like the monitor.

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <poll.h>

#include <cstdio>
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

// The unsigned note the monitor makes of that INI text.
std::string NotaXmlDoIni(const std::string& ini) {
  TVozuNFe leitor;
  leitor.NotasFiscais().LoadFromIni(ini);
  return leitor.NotasFiscais().Items(0).GerarXML();
}

// The note's fields in the C program's line form, read with libxml2.
void Escapar(std::string& saida, const char* texto) {
  for (const char* p = texto; *p; ++p) {
    if (*p == '\\')
      saida += "\\\\";
    else if (*p == '\n')
      saida += "\\n";
    else
      saida += *p;
  }
  saida += '\n';
}
void Achatar(xmlNodePtr no, std::string& saida) {
  saida += '<';
  saida += reinterpret_cast<const char*>(no->name);
  saida += '\n';
  if (no->nsDef != nullptr) {
    saida += "@xmlns ";
    Escapar(saida, reinterpret_cast<const char*>(no->nsDef->href));
  }
  for (xmlAttrPtr a = no->properties; a != nullptr; a = a->next) {
    xmlChar* v = xmlNodeListGetString(no->doc, a->children, 1);
    saida += '@';
    saida += reinterpret_cast<const char*>(a->name);
    saida += ' ';
    Escapar(saida, v != nullptr ? reinterpret_cast<const char*>(v) : "");
    xmlFree(v);
  }
  for (xmlNodePtr f = no->children; f != nullptr; f = f->next) {
    if (f->type == XML_ELEMENT_NODE) {
      Achatar(f, saida);
    } else if (f->type == XML_TEXT_NODE) {
      saida += '=';
      Escapar(saida, reinterpret_cast<const char*>(f->content));
    }
  }
  saida += ">\n";
}
std::string Campos(const std::string& xml) {
  xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "nfe.xml", nullptr, XML_PARSE_NONET);
  std::string saida;
  if (doc != nullptr) Achatar(xmlDocGetRootElement(doc), saida);
  xmlFreeDoc(doc);
  return saida;
}

// The C program, started once and set up for the stand-in; lines in and
// out through pipes.
class TReferenciaC {
 public:
  static TReferenciaC& Instancia() {
    static TReferenciaC r;
    return r;
  }
  bool Pronta() const { return pronta_; }
  std::string Pedir(const std::string& linha) {
    const std::string l = linha + "\n";
    if (::write(entrada_, l.data(), l.size()) != static_cast<ssize_t>(l.size())) return "<sem resposta>";
    return LerLinha();
  }
  const std::filesystem::path& Pasta() const { return pasta_.Dir(); }

 private:
  TReferenciaC() : pasta_("vero-bench-nfe-c") {
    TServidorSefaz& servidor = TServidorSefaz::Instancia();
    const std::vector<std::string> args{VERO_REFERENCIA_NFE_EXE, vero::testsupport::CertificadoClienteSefaz(),
                                        vero::testsupport::cSenhaClienteSefaz, servidor.ArquivoAC(),
                                        servidor.URL("NFeAutorizacao4"),
                                        vero::testsupport::PastaSchemasNFe() + "nfe_v4.00.xsd"};
    int para[2], de[2];
    if (::pipe(para) != 0 || ::pipe(de) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(para[0], 0);
      ::dup2(de[1], 1);
      ::close(para[1]);
      ::close(de[0]);
      std::vector<char*> argv;
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(para[0]);
    ::close(de[1]);
    entrada_ = para[1];
    saida_ = de[0];
    pronta_ = LerLinha() == "PRONTO";
  }
  ~TReferenciaC() {
    if (entrada_ >= 0) ::close(entrada_);
    if (saida_ >= 0) ::close(saida_);
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  // A line, or what came before the program stopped or a minute passed.
  std::string LerLinha() {
    for (;;) {
      const size_t fim = lido_.find('\n');
      if (fim != std::string::npos) {
        std::string linha = lido_.substr(0, fim);
        lido_.erase(0, fim + 1);
        return linha;
      }
      pollfd p{saida_, POLLIN, 0};
      char bloco[4096];
      const ssize_t n = ::poll(&p, 1, 60000) == 1 ? ::read(saida_, bloco, sizeof bloco) : 0;
      if (n <= 0) return std::exchange(lido_, std::string());
      lido_.append(bloco, static_cast<size_t>(n));
    }
  }
  vero::testsupport::TToolSandbox pasta_;
  pid_t pid_ = -1;
  int entrada_ = -1, saida_ = -1;
  bool pronta_ = false;
  std::string lido_;
};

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

// The reference: the same note, from the same INI data, through the plain C
// program (its fields written out before the clock runs, as the monitor's
// INI file is).
void BM_CriarEnviarNFeReferenciaC(benchmark::State& state) {
  nota::FusoDoEstado fuso;
  TReferenciaC& referencia = TReferenciaC::Instancia();
  if (!referencia.Pronta()) {
    state.SkipWithError("the C reference did not start");
    return;
  }
  const std::string arquivo = (referencia.Pasta() / "nota.campos").string();
  for (auto _ : state) {
    state.PauseTiming();
    std::ofstream(arquivo, std::ios::binary) << Campos(NotaXmlDoIni(NotaIni(static_cast<int>(state.range(0)))));
    state.ResumeTiming();
    const std::string r = referencia.Pedir(arquivo);
    if (r.rfind("100 Autorizado o uso da NF-e", 0) != 0) {
      state.SkipWithError(("not authorised: " + r.substr(0, 300)).c_str());
      break;
    }
  }
}
BENCHMARK(BM_CriarEnviarNFeReferenciaC)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

}  // namespace
