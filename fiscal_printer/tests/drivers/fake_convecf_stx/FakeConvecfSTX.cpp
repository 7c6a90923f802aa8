// A stand-in for the maker's library of the STX printers: each entry point
// appends a line naming itself and its arguments to $FAKE_SWEDASTX_LOG and
// returns $FAKE_SWEDASTX_RET_<entry>, else 1. The connection copies the
// SWC.INI it finds in its folder into the log, so a test sees what the
// driver configured. The downloads write their output file (a bare name
// goes to the connection's folder) unless $FAKE_SWEDASTX_SEMARQUIVO is set,
// and the MF and MFD downloads leave their binaries under
// SWEDA/<$FAKE_SWEDASTX_SERIE>/ as the real library does.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string gPasta;

void Anota(const std::string& linha) {
  if (const char* log = std::getenv("FAKE_SWEDASTX_LOG")) std::ofstream(log, std::ios::app) << linha << "\n";
}

int Retorno(const char* nome) {
  const char* v = std::getenv((std::string("FAKE_SWEDASTX_RET_") + nome).c_str());
  return v ? std::atoi(v) : 1;
}

std::string Caminho(const std::string& arquivo) {
  return arquivo.find('/') == std::string::npos ? gPasta + arquivo : arquivo;
}

void Gera(const std::string& arquivo, const std::string& conteudo) {
  if (std::getenv("FAKE_SWEDASTX_SEMARQUIVO")) return;
  std::ofstream(Caminho(arquivo)) << conteudo << "\n";
}

void Binario(const std::string& extensao, const char* envSerie) {
  const char* serie = std::getenv(envSerie);
  if (!serie || std::getenv("FAKE_SWEDASTX_SEMARQUIVO")) return;
  const std::string pasta = gPasta + "SWEDA/" + std::getenv("FAKE_SWEDASTX_SERIE") + "/";
  std::filesystem::create_directories(pasta);
  std::ofstream(pasta + serie + extensao) << "BINARIO " << extensao << "\n";
}

}  // namespace

extern "C" {

int ECF_AbreConnectC(int porta, const char* pasta) {
  gPasta = pasta ? pasta : "";
  std::ifstream ini(gPasta + "SWC.INI");
  std::stringstream s;
  s << ini.rdbuf();
  std::string texto = s.str();
  for (char& c : texto)
    if (c == '\r' || c == '\n') c = ';';
  Anota("ECF_AbreConnectC|" + std::to_string(porta) + "|" + gPasta + "|" + texto);
  return Retorno("ECF_AbreConnectC");
}

int ECF_FechaPortaSerial() {
  Anota("ECF_FechaPortaSerial");
  return 1;
}

int ECF_DownloadMFD(const char* arquivo, const char* tipo, const char* ini, const char* fim, const char* usuario) {
  Anota(std::string("ECF_DownloadMFD|") + arquivo + "|" + tipo + "|" + ini + "|" + fim + "|" + usuario);
  const int r = Retorno("ECF_DownloadMFD");
  if (r == 1) {
    Gera(arquivo, std::string("ESPELHO MFD ") + tipo + " " + ini + " " + fim);
    Binario(".MFD", "FAKE_SWEDASTX_SERIEMFD");
  }
  return r;
}

int ECF_DownloadMF(const char* arquivo) {
  Anota(std::string("ECF_DownloadMF|") + arquivo);
  const int r = Retorno("ECF_DownloadMF");
  if (r == 1) {
    Gera(arquivo, "IMAGEM MF");
    Binario(".MF", "FAKE_SWEDASTX_SERIE");
  }
  return r;
}

int ECF_ReproduzirMemoriaFiscalMFD(const char* tipo, const char* ini, const char* fim, const char* arquivo,
                                   const char* mf) {
  Anota(std::string("ECF_ReproduzirMemoriaFiscalMFD|") + tipo + "|" + ini + "|" + fim + "|" + arquivo + "|" + mf);
  const int r = Retorno("ECF_ReproduzirMemoriaFiscalMFD");
  if (r == 1) Gera(arquivo, std::string("ARQUIVO ") + tipo + " " + ini + " " + fim);
  return r;
}

int ECF_GeraRegistrosCAT52MFD(const char* mf, const char* data) {
  Anota(std::string("ECF_GeraRegistrosCAT52MFD|") + mf + "|" + data);
  return Retorno("ECF_GeraRegistrosCAT52MFD");
}

}  // extern "C"
