// A stand-in for the maker's memory-export library: each entry point
// appends a line naming itself and its arguments to $FAKE_CONVECF_LOG,
// writes its output file (unless $FAKE_CONVECF_SEMARQUIVO is set; a bare
// file name goes to $FAKE_CONVECF_DIR) and returns $FAKE_CONVECF_RET_<entry>,
// else 1. The port opening tries the port named in $FAKE_CONVECF_PORTA and
// logs whether it was free.

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

void Anota(const std::string& linha) {
  if (const char* log = std::getenv("FAKE_CONVECF_LOG")) std::ofstream(log, std::ios::app) << linha << "\n";
}

int Retorno(const char* nome) {
  const char* v = std::getenv((std::string("FAKE_CONVECF_RET_") + nome).c_str());
  return v ? std::atoi(v) : 1;
}

void Gera(std::string arquivo, const char* nome) {
  if (std::getenv("FAKE_CONVECF_SEMARQUIVO")) return;
  if (arquivo.find('/') == std::string::npos)
    if (const char* d = std::getenv("FAKE_CONVECF_DIR")) arquivo = std::string(d) + "/" + arquivo;
  std::ofstream(arquivo) << "FAKE " << nome << "\n";
}

int gPorta = -1;

}  // namespace

extern "C" {

int ECF_AbrePortaSerial() {
  std::string estado = "sem porta";
  if (const char* p = std::getenv("FAKE_CONVECF_PORTA")) {
    gPorta = ::open(p, O_RDWR | O_NOCTTY | O_NONBLOCK);
    estado = gPorta >= 0 ? "livre" : "ocupada";
  }
  Anota("ECF_AbrePortaSerial|" + estado);
  return Retorno("ECF_AbrePortaSerial");
}

int ECF_FechaPortaSerial() {
  if (gPorta >= 0) ::close(gPorta);
  gPorta = -1;
  Anota("ECF_FechaPortaSerial");
  return 1;
}

int ECF_DownloadMFD(const char* arquivo, const char* tipo, const char* ini, const char* fim, const char* usuario) {
  Anota(std::string("ECF_DownloadMFD|") + arquivo + "|" + tipo + "|" + ini + "|" + fim + "|" + usuario);
  const int r = Retorno("ECF_DownloadMFD");
  if (r == 1) Gera(arquivo, "ECF_DownloadMFD");
  return r;
}

int ECF_ReproduzirMemoriaFiscalMFD(const char* tipo, const char* ini, const char* fim, const char* arquivo,
                                   const char* mf) {
  Anota(std::string("ECF_ReproduzirMemoriaFiscalMFD|") + tipo + "|" + ini + "|" + fim + "|" + arquivo + "|" + mf);
  const int r = Retorno("ECF_ReproduzirMemoriaFiscalMFD");
  if (r == 1) Gera(arquivo, "ECF_ReproduzirMemoriaFiscalMFD");
  return r;
}

int ECF_DownloadMF(const char* arquivo) {
  Anota(std::string("ECF_DownloadMF|") + arquivo);
  const int r = Retorno("ECF_DownloadMF");
  if (r == 1) Gera(arquivo, "ECF_DownloadMF");
  return r;
}

}  // extern "C"
