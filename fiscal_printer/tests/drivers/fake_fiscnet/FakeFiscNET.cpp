// A stand-in for the FiscNET makers' libraries, built once per library name
// (FAKE_BIBLIOTECA). Each entry point appends "library:entry|arg|arg..." to
// $FAKE_FISCNET_LOG (a null text is written "(null)"), writes its output
// file unless $FAKE_FISCNET_SEMARQUIVO names the entry, and returns the
// next code of the comma list $FAKE_FISCNET_RET_<entry> (the last one
// repeats), else its success code. The port opening tries the port named in
// $FAKE_FISCNET_PORTA; it and the entries that take the port log whether
// the driver had let the port go.

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string T(const char* s) { return s ? s : "(null)"; }

void Anota(const std::string& linha) {
  if (const char* log = std::getenv("FAKE_FISCNET_LOG"))
    std::ofstream(log, std::ios::app) << FAKE_BIBLIOTECA << ":" << linha << "\n";
}

// How many times the entry was called before, from the log (so each test,
// with a log of its own, starts over).
size_t Anteriores(const char* nome) {
  const char* log = std::getenv("FAKE_FISCNET_LOG");
  if (!log) return 0;
  std::ifstream in(log);
  size_t n = 0;
  const std::string chave = std::string(":") + nome + "|";
  const std::string sozinho = std::string(":") + nome;
  for (std::string l; std::getline(in, l);) {
    const size_t p = l.find(':');
    if (p == std::string::npos) continue;
    const std::string resto = l.substr(p);
    if (resto.rfind(chave, 0) == 0 || resto == sozinho) ++n;
  }
  return n > 0 ? n - 1 : 0;  // this call is logged already
}

int Retorno(const char* nome, int sucesso) {
  const char* v = std::getenv((std::string("FAKE_FISCNET_RET_") + nome).c_str());
  if (!v) return sucesso;
  std::vector<int> codigos;
  std::stringstream ss(v);
  for (std::string c; std::getline(ss, c, ',');) codigos.push_back(std::atoi(c.c_str()));
  if (codigos.empty()) return sucesso;
  const size_t n = Anteriores(nome);
  return codigos[n < codigos.size() ? n : codigos.size() - 1];
}

void Gera(const char* arquivo, const char* nome, const std::string& conteudo) {
  const char* sem = std::getenv("FAKE_FISCNET_SEMARQUIVO");
  if (!arquivo || (sem && std::string(sem) == nome)) return;
  std::ofstream(arquivo, std::ios::binary) << conteudo;
}

int gPorta = -1;

// Whether the process still holds the port named in $FAKE_FISCNET_PORTA:
// the driver must have closed it before the library takes it.
std::string EstadoPorta() {
  const char* p = std::getenv("FAKE_FISCNET_PORTA");
  if (!p) return "sem porta";
  const std::string alvo = p;
  for (int fd = 0; fd < 1024; ++fd) {
    if (fd == gPorta) continue;
    char ligacao[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), ligacao, sizeof ligacao - 1);
    if (n <= 0) continue;
    ligacao[n] = '\0';
    if (alvo == ligacao) return "ocupada";
  }
  return "livre";
}

}  // namespace

extern "C" {

int Elgin_AbrePortaSerial() {
  const std::string estado = EstadoPorta();
  if (const char* p = std::getenv("FAKE_FISCNET_PORTA"))
    if (gPorta < 0) gPorta = ::open(p, O_RDWR | O_NOCTTY | O_NONBLOCK);
  Anota("Elgin_AbrePortaSerial|" + estado);
  return Retorno("Elgin_AbrePortaSerial", 1);
}

int Elgin_FechaPortaSerial() {
  if (gPorta >= 0) ::close(gPorta);
  gPorta = -1;
  Anota("Elgin_FechaPortaSerial");
  return 1;
}

int Elgin_DownloadMFD(const char* arq, const char* tipo, const char* ini, const char* fim, const char* usuario) {
  Anota("Elgin_DownloadMFD|" + T(arq) + "|" + T(tipo) + "|" + T(ini) + "|" + T(fim) + "|" + T(usuario));
  const int r = Retorno("Elgin_DownloadMFD", 1);
  if (r == 1) Gera(arq, "Elgin_DownloadMFD", "MFD BINARIO " + T(ini) + "-" + T(fim) + "\n");
  return r;
}

int Elgin_FormatoDadosMFD(const char* origem, const char* destino, const char* formato, const char* tipo,
                          const char* ini, const char* fim, const char* usuario) {
  Anota("Elgin_FormatoDadosMFD|" + T(origem) + "|" + T(destino) + "|" + T(formato) + "|" + T(tipo) + "|" + T(ini) +
        "|" + T(fim) + "|" + T(usuario));
  const int r = Retorno("Elgin_FormatoDadosMFD", 1);
  std::ifstream in(origem ? origem : "");
  std::stringstream conteudo;
  conteudo << "ESPELHO\n" << in.rdbuf();
  if (r == 1) Gera(destino, "Elgin_FormatoDadosMFD", conteudo.str());
  return r;
}

int Elgin_LeMemoriasBinario(const char* arq, const char* serie, bool flag) {
  Anota("Elgin_LeMemoriasBinario|" + T(arq) + "|" + T(serie) + "|" + (flag ? "true" : "false"));
  const int r = Retorno("Elgin_LeMemoriasBinario", 1);
  if (r == 1) Gera(arq, "Elgin_LeMemoriasBinario", std::string("MEMORIA\x00\x01\x02", 10) + T(serie));
  return r;
}

int Elgin_GeraArquivoATO17Binario(const char* mem, const char* arq, const char* ini, const char* fim, char faixa,
                                  const char* usuario, const char* tipo) {
  Anota("Elgin_GeraArquivoATO17Binario|" + T(mem) + "|" + T(arq) + "|" + T(ini) + "|" + T(fim) + "|" +
        std::string(1, faixa) + "|" + T(usuario) + "|" + T(tipo));
  const int r = Retorno("Elgin_GeraArquivoATO17Binario", 1);
  if (r == 1) Gera(arq, "Elgin_GeraArquivoATO17Binario", "E01" + T(tipo) + "\n");
  return r;
}

int DLLReadLeMemorias(const char* porta, const char* arq, const char* serie, char c) {
  Anota("DLLReadLeMemorias|" + T(porta) + "|" + T(arq) + "|" + T(serie) + "|" + std::string(1, c) + "|" +
        EstadoPorta());
  const int r = Retorno("DLLReadLeMemorias", 0);
  if (r == 0) Gera(arq, "DLLReadLeMemorias", "MEMORIA " + T(serie));
  return r;
}

int DLLATO17GeraArquivo(const char* mem, const char* arq, const char* ini, const char* fim, char faixa,
                        const char* um, const char* tipo) {
  Anota("DLLATO17GeraArquivo|" + T(mem) + "|" + T(arq) + "|" + T(ini) + "|" + T(fim) + "|" + std::string(1, faixa) +
        "|" + T(um) + "|" + T(tipo));
  const int r = Retorno("DLLATO17GeraArquivo", 0);
  if (r == 0) Gera(arq, "DLLATO17GeraArquivo", "E01" + T(tipo) + "\n");
  return r;
}

#define FAKE_GERA(NOME)                                                                                      \
  int NOME(const char* porta, const char* modelo, const char* arq, const char* ini, const char* fim) {       \
    Anota(std::string(#NOME "|") + T(porta) + "|" + T(modelo) + "|" + T(arq) + "|" + T(ini) + "|" + T(fim) + \
          "|" + EstadoPorta());                                                                             \
    const int r = Retorno(#NOME, 0);                                                                         \
    if (r == 0) Gera(arq, #NOME, "E01 " #NOME "\n");                                                         \
    return r;                                                                                                \
  }
FAKE_GERA(Gera_AtoCotepe1704_Periodo_MF)
FAKE_GERA(Gera_AtoCotepe1704_Periodo_MFD)
FAKE_GERA(Gera_PAF)

}  // extern "C"
