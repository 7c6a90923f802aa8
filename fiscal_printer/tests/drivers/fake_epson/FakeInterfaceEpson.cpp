// A stand-in for the Epson maker's library. Every entry point appends a
// line naming itself and its arguments to $FAKE_EPSON_LOG and returns
// $FAKE_EPSON_RET_<entry>, else 0. Commands are handed to the relay a test
// installs with FakeEpson_Liga (the simulated printer answers them); the
// reading entry points write their files unless $FAKE_EPSON_SEMARQUIVO is set.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

using TRelay = int32_t (*)(void* ctx, const char* cmd, char* status, char* dados);
// The relay and its context are kept as a pair: FakeEpson_Liga stores both and
// EPSON_Send_From_FileEXX passes the context back unchanged as the first argument. They hold plain
// pointers, so whatever the test installs must outlive the last command sent.
void* gCtx = nullptr;
TRelay gRelay = nullptr;

void Anota(const std::string& linha) {
  if (const char* log = std::getenv("FAKE_EPSON_LOG")) std::ofstream(log, std::ios::app) << linha << "\n";
}

// Here 0 is success, so an unset variable means the call worked. Text that is not a number also
// becomes 0 through atoi.
int32_t Retorno(const char* nome) {
  const char* v = std::getenv((std::string("FAKE_EPSON_RET_") + nome).c_str());
  return v ? std::atoi(v) : 0;
}

void Gera(const std::string& arquivo, const std::string& conteudo) {
  if (std::getenv("FAKE_EPSON_SEMARQUIVO")) return;
  std::ofstream(arquivo, std::ios::binary) << conteudo;
}

}  // namespace

extern "C" {

// Calling it again replaces the earlier relay, and a null relay puts the library back in its
// unconnected state, where sending a command returns 2.
void FakeEpson_Liga(void* ctx, TRelay relay) {
  gCtx = ctx;
  gRelay = relay;
}

int32_t EPSON_Serial_Abrir_Porta(int32_t baud, int32_t porta) {
  Anota("EPSON_Serial_Abrir_Porta|" + std::to_string(baud) + "|" + std::to_string(porta));
  return Retorno("EPSON_Serial_Abrir_Porta");
}

int32_t EPSON_Serial_Fechar_Porta() {
  Anota("EPSON_Serial_Fechar_Porta");
  return Retorno("EPSON_Serial_Fechar_Porta");
}

#ifndef FAKE_INCOMPLETA
// Left out when FAKE_INCOMPLETA is defined, so a driver that looks this symbol up in that build
// does not find it.
int32_t EPSON_Config_Habilita_EAD(bool habilita) {
  Anota(std::string("EPSON_Config_Habilita_EAD|") + (habilita ? "1" : "0"));
  return Retorno("EPSON_Config_Habilita_EAD");
}
#endif

int32_t EPSON_Send_From_FileEXX(const char* cmd, char* status, char* dados) {
  Anota(std::string("EPSON_Send_From_FileEXX|") + cmd);
  const int32_t r = Retorno("EPSON_Send_From_FileEXX");
  // A forced code is handled before the relay, so the simulated printer does not see the command.
  // The status text is filled in, while dados stays as the caller left it.
  if (r != 0) {
    std::strcpy(status, "00000001000000000000");
    return r;
  }
  // With no relay installed the call fails with its own code and status, which differ from those
  // of a forced failure.
  if (!gRelay) {
    std::strcpy(status, "00000002000000000000");
    return 2;
  }
  return gRelay(gCtx, cmd, status, dados);
}

int32_t EPSON_Obter_Dados_MF_MFD(const char* ini, const char* fim, int32_t faixa, int32_t docs, int32_t tipo,
                                 int32_t finalidade, const char* prefixo) {
  const std::string linha = std::string("EPSON_Obter_Dados_MF_MFD|") + ini + "|" + fim + "|" + std::to_string(faixa) +
                            "|" + std::to_string(docs) + "|" + std::to_string(tipo) + "|" +
                            std::to_string(finalidade) + "|" + prefixo;
  Anota(linha);
  const int32_t r = Retorno("EPSON_Obter_Dados_MF_MFD");
  // The caller gives a prefix and the suffix depends on tipo: "x" becomes "x_ESP.txt" for 0 and
  // "x_CTP.txt" for other values. The content repeats the logged call, so a test can read the
  // arguments back from the file.
  if (r == 0) Gera(std::string(prefixo) + (tipo == 0 ? "_ESP.txt" : "_CTP.txt"), linha + "\r\nFIM\r\n");
  return r;
}

int32_t EPSON_Obter_Arquivos_Binarios(const char* ini, const char* fim, int32_t faixa, const char* mf,
                                      const char* mfd) {
  Anota(std::string("EPSON_Obter_Arquivos_Binarios|") + ini + "|" + fim + "|" + std::to_string(faixa) + "|" + mf +
        "|" + mfd);
  const int32_t r = Retorno("EPSON_Obter_Arquivos_Binarios");
  if (r == 0) {
    // The explicit length 4 keeps the zero byte and the byte after it. Built from the bare
    // literal, the string would stop at "MF".
    Gera(mf, std::string("MF\0\x01", 4));
    Gera(mfd, std::string("MFD\0\x02", 5));
  }
  return r;
}

int32_t EPSON_Obter_Arquivo_Binario_MF(const char* arq) {
  Anota(std::string("EPSON_Obter_Arquivo_Binario_MF|") + arq);
  const int32_t r = Retorno("EPSON_Obter_Arquivo_Binario_MF");
  if (r == 0) Gera(arq, std::string("MF\0\x01", 4));
  return r;
}

int32_t EPSON_Obter_Arquivo_Binario_MFD(const char* arq) {
  Anota(std::string("EPSON_Obter_Arquivo_Binario_MFD|") + arq);
  const int32_t r = Retorno("EPSON_Obter_Arquivo_Binario_MFD");
  if (r == 0) Gera(arq, std::string("MFD\0\x02", 5));
  return r;
}

}  // extern "C"
