// A stand-in for the maker's memory-export library: each entry point writes
// one line naming itself and its arguments to $FAKE_BEMAFI_LOG, writes its
// output file (unless $FAKE_BEMAFI_SEMARQUIVO is set) and returns the code in
// $FAKE_BEMAFI_RET_<entry> (a comma list is used one code per call), else 1.
// Built a second time without Bematech_FI_DownloadMF for the missing-entry case.

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::map<std::string, int>& Chamadas() {
  static std::map<std::string, int> c;
  return c;
}

void Anota(const std::string& linha) {
  if (const char* log = std::getenv("FAKE_BEMAFI_LOG")) std::ofstream(log, std::ios::app) << linha << "\n";
}

int Retorno(const std::string& nome) {
  const int n = Chamadas()[nome]++;
  const char* v = std::getenv(("FAKE_BEMAFI_RET_" + nome).c_str());
  if (!v) return 1;
  std::vector<int> codigos;
  std::stringstream s(v);
  for (std::string item; std::getline(s, item, ',');) codigos.push_back(std::stoi(item));
  return codigos.empty() ? 1 : codigos[std::min<size_t>(static_cast<size_t>(n), codigos.size() - 1)];
}

void Gera(const char* arquivo, const std::string& nome) {
  if (std::getenv("FAKE_BEMAFI_SEMARQUIVO")) return;
  std::ofstream(arquivo) << "FAKE " << nome << "\n";
}

std::string J(std::initializer_list<std::string> partes) {
  std::string r;
  for (const auto& p : partes) r += "|" + p;
  return r;
}

}  // namespace

extern "C" {

int Bematech_FI_VersaoDll(char* buffer) {
  const char* v = std::getenv("FAKE_BEMAFI_VERSAO");
  const std::string versao = v ? v : "6,1,1,6";
  Anota("VersaoDll");
  versao.copy(buffer, 10);
  if (versao.size() < 10) buffer[versao.size()] = '\0';
  return 1;
}

int Bematech_FI_ReloadINIFile() {
  Anota("ReloadINIFile");
  return 1;
}

int Bematech_FI_AbrePortaSerial() {
  std::string porta;
  if (const char* ini = std::getenv("FAKE_BEMAFI_INI")) {
    std::ifstream f(ini);
    for (std::string l; std::getline(f, l);)
      if (l.rfind("Porta=", 0) == 0) porta = l.substr(6, l.find_last_not_of("\r") - 5);
  }
  Anota("AbrePortaSerial|" + porta);
  return Retorno("AbrePortaSerial");
}

int Bematech_FI_FechaPortaSerial() {
  Anota("FechaPortaSerial");
  return 1;
}

int Bematech_FI_EspelhoMFD(const char* arq, const char* ini, const char* fim, const char* tipo, const char* user,
                           const char* k1, const char* k2) {
  Anota("EspelhoMFD" + J({arq, ini, fim, tipo, user, std::to_string(std::string(k1).size()),
                          std::to_string(std::string(k2).size())}));
  const int r = Retorno("EspelhoMFD");
  if (r == 1) Gera(arq, "EspelhoMFD");
  return r;
}

int Bematech_FI_ArquivoMFDPath(const char* origem, const char* arq, const char* ini, const char* fim,
                               const char* tipo, const char* user, int geracao, const char*, const char*, int um) {
  Anota("ArquivoMFDPath" + J({origem, arq, ini, fim, tipo, user, std::to_string(geracao), std::to_string(um)}));
  const int r = Retorno("ArquivoMFDPath");
  if (r == 1) Gera(arq, "ArquivoMFDPath");
  return r;
}

int Bematech_FI_DownloadMFD(const char* arq, const char* tipo, const char* ini, const char* fim, const char* user) {
  Anota("DownloadMFD" + J({arq, tipo, ini, fim, user}));
  const int r = Retorno("DownloadMFD");
  if (r == 1) Gera(arq, "DownloadMFD");
  return r;
}

#ifndef FAKE_INCOMPLETA
int Bematech_FI_DownloadMF(const char* arq) {
  Anota("DownloadMF" + J({arq}));
  const int r = Retorno("DownloadMF");
  if (r == 1) Gera(arq, "DownloadMF");
  return r;
}
#endif

int Bematech_FI_GeraRegistrosCAT52MFD(const char* arq, const char* data) {
  Anota("GeraRegistrosCAT52MFD" + J({arq, data}));
  return Retorno("GeraRegistrosCAT52MFD");
}

int Bematech_FI_RelatorioSintegraMFD(int n, const char* arq, const char* mes, const char* ano, const char* a,
                                     const char* b, const char* c, const char* d, const char* e, const char* f,
                                     const char* g, const char* h, const char* i, const char* j) {
  Anota("RelatorioSintegraMFD" + J({std::to_string(n), arq, mes, ano, a, b, c, d, e, f, g, h, i, j}));
  const int r = Retorno("RelatorioSintegraMFD");
  if (r == 1) Gera(arq, "RelatorioSintegraMFD");
  return r;
}

int Bematech_FI_GeraRegistrosSpedCompleto(int n, const char* arq, const char* ini, const char* fim, const char* a,
                                          const char* b, const char* c, const char* d, const char* e, const char* f,
                                          const char* g) {
  Anota("GeraRegistrosSpedCompleto" + J({std::to_string(n), arq, ini, fim, a, b, c, d, e, f, g}));
  const int r = Retorno("GeraRegistrosSpedCompleto");
  if (r == 1) Gera(arq, "GeraRegistrosSpedCompleto");
  return r;
}

}  // extern "C"
