// A stand-in for the maker's library of the Daruma printers: each entry
// point writes one line naming itself and its arguments to $FAKE_DARUMA_LOG,
// the report functions write their fixed-name file into the folder set by
// START\LocalArquivos (unless $FAKE_DARUMA_SEMARQUIVO is set), and each
// returns the code in $FAKE_DARUMA_RET_<entry>, else 1. Built a second time
// without rEfetuarDownloadMF_ECF_Daruma for the missing-entry case.

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace {

std::map<std::string, std::string>& Registro() {
  static std::map<std::string, std::string> r;
  return r;
}

int Anota(const std::string& nome, const std::string& args) {
  if (const char* log = std::getenv("FAKE_DARUMA_LOG")) std::ofstream(log, std::ios::app) << nome << args << "\n";
  const char* v = std::getenv(("FAKE_DARUMA_RET_" + nome).c_str());
  return v ? std::atoi(v) : 1;
}

std::string J(std::initializer_list<const char*> partes) {
  std::string r;
  for (const char* p : partes) r += std::string("|") + p;
  return r;
}

void Gera(const std::string& nome, const std::string& conteudo) {
  if (std::getenv("FAKE_DARUMA_SEMARQUIVO")) return;
  std::ofstream(Registro()["START\\LocalArquivos"] + nome) << conteudo << "\n";
}

}  // namespace

extern "C" {

int eCarregarBitmapPromocional_ECF_Daruma(const char* a, const char* b, const char* c) {
  return Anota("eCarregarBitmapPromocional_ECF_Daruma", J({a, b, c}));
}
int eDefinirModoRegistro_Daruma(const char* a) { return Anota("eDefinirModoRegistro_Daruma", J({a})); }
int eDefinirProduto(const char* a) { return Anota("eDefinirProduto", J({a})); }
int regAlterarValor_Daruma(const char* chave, const char* valor) {
  Registro()[chave] = valor;
  return Anota("regAlterarValor_Daruma", J({chave, valor}));
}
int rGerarEspelhoMFD_ECF_Daruma(const char* tipo, const char* ini, const char* fim) {
  const int r = Anota("rGerarEspelhoMFD_ECF_Daruma", J({tipo, ini, fim}));
  if (r == 1) Gera("Espelho_MFD.txt", std::string("ESPELHO ") + tipo + " " + ini + " " + fim);
  return r;
}
int rGerarRelatorio_ECF_Daruma(const char* fin, const char* tipo, const char* ini, const char* fim) {
  const int r = Anota("rGerarRelatorio_ECF_Daruma", J({fin, tipo, ini, fim}));
  const std::string t = tipo;
  if (r == 1) Gera("ATO_" + std::string(fin) + "_" + (t == "DATAM" ? "DATA" : t) + ".TXT", "ATO " + t);
  return r;
}
int rGerarRelatorioOffline_ECF_Daruma(const char* fin, const char* tipo, const char* ini, const char* fim,
                                      const char* mf, const char* mfd, const char* inf) {
  const int r = Anota("rGerarRelatorioOffline_ECF_Daruma", J({fin, tipo, ini, fim, mf, mfd, inf}));
  const std::string t = tipo;
  if (r == 1) Gera("ATO_" + std::string(fin) + "_" + (t == "DATAM" ? "DATA" : t) + ".TXT", "OFFLINE " + t);
  return r;
}
#ifndef FAKE_INCOMPLETA
int rEfetuarDownloadMF_ECF_Daruma(const char* a) { return Anota("rEfetuarDownloadMF_ECF_Daruma", J({a})); }
#endif
int rEfetuarDownloadMFD_ECF_Daruma(const char* a, const char* b, const char* c, const char* d) {
  return Anota("rEfetuarDownloadMFD_ECF_Daruma", J({a, b, c, d}));
}
}
