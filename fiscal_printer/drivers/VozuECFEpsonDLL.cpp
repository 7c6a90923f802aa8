// The Epson maker's library: the printer reached through it (a "DLL" port)
// and the memory files it writes while it holds the port.

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/base/VozuECFErro.h"
#include "fiscal_printer/drivers/VozuECFEpsonDriver.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
namespace fs = std::filesystem;

namespace {

constexpr const char* kDLL = "InterfaceEpson.dll";

using FAbrePorta = int32_t (*)(int32_t, int32_t);
using FSemArgs = int32_t (*)();
using FEnvia = int32_t (*)(const char*, char*, char*);
using FHabilitaEAD = int32_t (*)(bool);
using FDadosMFMFD = int32_t (*)(const char*, const char*, int32_t, int32_t, int32_t, int32_t, const char*);
using FBinarios = int32_t (*)(const char*, const char*, int32_t, const char*, const char*);
using FBinario = int32_t (*)(const char*);

// Turns an untyped library address into a callable function. The compiler cannot check the match,
// so the type named in the call has to agree with the library's real parameters, in number and
// order.
template <class F>
F Como(void* p) {
  return reinterpret_cast<F>(p);
}

// A buffer up to its first zero byte, without trailing blanks and control characters.
std::string Buffer(const char* ABuf, size_t ATamanho) {
  // strnlen stops at the size of the buffer, so an answer that fills it without a zero byte is not
  // read past its end.
  std::string s(ABuf, strnlen(ABuf, ATamanho));
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.pop_back();
  return s;
}

int32_t HexOuZero(const std::string& s) {
  // Anything that is not pure hexadecimal counts as zero: "001A" gives 26, while "00G1" and an
  // empty text give 0. The one caller passes at most four digits, which keeps the result far from
  // overflow.
  if (s.empty()) return 0;
  int32_t v = 0;
  for (char c : s) {
    const int d = std::isdigit(static_cast<unsigned char>(c))          ? c - '0'
                  : (c >= 'A' && c <= 'F')                               ? c - 'A' + 10
                  : (c >= 'a' && c <= 'f')                               ? c - 'a' + 10
                                                                         : -1;
    if (d < 0) return 0;
    v = v * 16 + d;
  }
  return v;
}

int32_t MascaraDocumentos(TVozuECFTipoDocumentoSet ADocs) {
  // No selection at all means the same as all documents.
  if (ADocs == 0 || ADocs == DocSet(TVozuECFTipoDocumento::docTodos)) return 65535;
  const std::pair<TVozuECFTipoDocumento, int32_t> bits[] = {
      {TVozuECFTipoDocumento::docCF, 1},   {TVozuECFTipoDocumento::docRZ, 2},
      {TVozuECFTipoDocumento::docLMF, 4},  {TVozuECFTipoDocumento::docLX, 8},
      {TVozuECFTipoDocumento::docRG, 16},  {TVozuECFTipoDocumento::docCCD, 32},
      {TVozuECFTipoDocumento::docCNF, 64}, {TVozuECFTipoDocumento::docCNFCancelamento, 128}};
  int32_t r = 0;
  // Adds one bit for each selected type: receipts and Z readings give 1 + 2 = 3. A type without a
  // row in the table adds nothing.
  for (const auto& [d, b] : bits)
    if (ADocs & DocSet(d)) r += b;
  return r;
}

int32_t TipoArquivo(TVozuECFFinalizaArqMFD f) {
  switch (f) {
    case TVozuECFFinalizaArqMFD::finMF: return 1;
    case TVozuECFFinalizaArqMFD::finMFD: case TVozuECFFinalizaArqMFD::finNFP: return 2;
    case TVozuECFFinalizaArqMFD::finNFPTDM: return 11;
    // Purposes without a case of their own share type 3 and are told apart by CodigoFinalidade:
    // SPED goes out as type 3 with purpose 256, Sintegra as type 3 with 127.
    default: return 3;
  }
}

int32_t CodigoFinalidade(TVozuECFFinalizaArqMFD f) {
  if (f == TVozuECFFinalizaArqMFD::finSintegra) return 127;
  if (f == TVozuECFFinalizaArqMFD::finSPED) return 256;
  return 0;
}

std::string Pasta(const std::string& ANomeArquivo) {
  const std::string p = fs::path(ANomeArquivo).parent_path().string();
  // A bare file name has no folder and gives an empty text, not a lone delimiter, so names built
  // from it stay relative to the current folder.
  return p.empty() ? p : vero::foundation::PathWithDelim(p);
}

void Espera(int32_t AMs) { std::this_thread::sleep_for(std::chrono::milliseconds(AMs)); }

}  // namespace

void TVozuECFEpson::CarregaFuncoesDLL() {
  const std::pair<const char*, void**> entradas[] = {
      {"EPSON_Obter_Dados_MF_MFD", &xEPSON_Obter_Dados_MF_MFD},
      {"EPSON_Serial_Abrir_Porta", &xEPSON_Serial_Abrir_Porta},
      {"EPSON_Serial_Fechar_Porta", &xEPSON_Serial_Fechar_Porta},
      {"EPSON_Send_From_FileEXX", &xEPSON_Send_From_FileEXX},
      {"EPSON_Obter_Arquivos_Binarios", &xEPSON_Obter_Arquivos_Binarios},
      {"EPSON_Obter_Arquivo_Binario_MF", &xEPSON_Obter_Arquivo_Binario_MF},
      {"EPSON_Obter_Arquivo_Binario_MFD", &xEPSON_Obter_Arquivo_Binario_MFD},
      {"EPSON_Config_Habilita_EAD", &xEPSON_Config_Habilita_EAD},
  };
  // Without a configured path the bare name is used, which leaves the search to the system.
  const std::string arquivo = (PathDLL.empty() ? "" : GetPathDLL()) + kDLL;
  for (const auto& [nome, ponteiro] : entradas) {
    // Functions already found are kept, so calling this before each library operation costs
    // little. After a failure the next call goes on with those still missing.
    if (*ponteiro) continue;
    if (!vero::foundation::CarregarFuncaoDLL(arquivo, nome, *ponteiro)) {
      *ponteiro = nullptr;
      throw EVozuECFErro(std::string("Erro ao carregar a função:") + nome + " de: " + kDLL);
    }
  }
}

void TVozuECFEpson::AbrePortaDLL() {
  // A printer that works through the library already has its port open. Otherwise the functions
  // must have been loaded by CarregaFuncoesDLL, since the pointers are called below without a
  // test.
  if (UsaDLL && Ativo()) return;
  const std::string digitos = vero::foundation::OnlyNumber(Device() ? Device()->Porta() : "");
  // Port "COM3" gives 3, and a name without digits gives 0. Nine digits always fit in 32 bits, so
  // stoi cannot overflow.
  const int32_t porta = digitos.empty() ? 0 : std::stoi(digitos.substr(0, 9));
  const int32_t baud = Device() ? Device()->Baud() : 0;
  GravaLog("   Desativando VozuECF");
  // The driver's own connection has to let go of the port before the library can open it.
  if (!UsaDLL) SetAtivo(false);
  GravaLog("   xEPSON_Serial_Abrir_Porta");
  // Speed comes first and port second; both are plain integers, so the compiler would not notice a
  // swap.
  int32_t st = Como<FAbrePorta>(xEPSON_Serial_Abrir_Porta)(baud, porta);
  if (st != 0)
    throw EVozuECFErro("Erro: " + std::to_string(st) + " ao abrir a Porta com:\r\nEPSON_Serial_Abrir_Porta(" +
                       std::to_string(baud) + ", " + std::to_string(porta) + ")");
  st = Como<FHabilitaEAD>(xEPSON_Config_Habilita_EAD)(false);
  if (st != 0) throw EVozuECFErro("Erro ao executar xEPSON_Config_Habilita_EAD.\r\nCod.: " + std::to_string(st));
}

void TVozuECFEpson::FechaPortaDLL(bool AReativar) {
  // AReativar is the caller's note of whether the driver was active before AbrePortaDLL. True
  // hands the printer back to the driver's own connection, false leaves it closed.
  if (UsaDLL && AReativar) return;  // a printer that lives on the library keeps its port
  GravaLog("   xEPSON_Serial_Fechar_Porta");
  const int32_t st = Como<FSemArgs>(xEPSON_Serial_Fechar_Porta)();
  if (st != 0)
    throw EVozuECFErro("Erro: " + std::to_string(st) + " ao Fechar a Porta com:\r\nEPSON_Serial_Fechar_Porta");
  GravaLog(std::string("   Ativar Vozu: ") + (AReativar ? "SIM" : "NAO"));
  if (!AReativar) return;
  Espera(1000);
  // The pause grows with each failure, 1 + 2 + 3 + 4 + 5 = 15 seconds in all on top of the first
  // second. A success ends the loop at once.
  for (int tentativa = 1; tentativa <= 5 && !Ativo(); ++tentativa) {
    GravaLog("   - Tentativa: " + std::to_string(tentativa));
    try {
      Ativar();
    } catch (const std::exception&) {
      GravaLog("     Falha... Aguardando " + std::to_string(tentativa) + " segundo(s)");
      Espera(tentativa * 1000);
    }
  }
  // The last attempt has no handler, so the reason it failed reaches the caller.
  if (!Ativo()) Ativar();
}

void TVozuECFEpson::EnviaComandoDLL() {
  const std::string cmd = EpsonComando.FrameEnvioDLL();
  char status[21];
  // Static to keep 4 KB off the stack, and one per thread so that two threads do not write into
  // the same answer.
  static thread_local char dados[4097];
  // Emptied first because the library may return without writing, and the previous answer would
  // still be in the static buffer.
  status[0] = 0;
  dados[0] = 0;
  GravaLog("   xEPSON_Send_From_FileEXX -> " + cmd, true);
  const int32_t ret = Como<FEnvia>(xEPSON_Send_From_FileEXX)(cmd.c_str(), status, dados);
  GravaLog("      Ret = " + std::to_string(ret));
  ComandoEnviado = cmd;
  const std::string st = Buffer(status, sizeof status);
  // Status and data are joined by a mark so that SetResposta receives them as one text. It is
  // stored before the error test, so it can still be looked at after an exception.
  RespostaComando = st + "|:|" + Buffer(dados, sizeof dados);
  if (ret != 0) {
    // A failing return value is not enough to throw: characters 5 to 8 of the status must also
    // hold a code other than zero. "0000001A" gives 26 and throws; a shorter status gives 0 and
    // goes on to the normal analysis of the answer.
    const int32_t erro = HexOuZero(st.size() >= 8 ? st.substr(4, 4) : "");
    if (erro != 0) throw EVozuECFSemResposta("Erro ao enviar comandos para a Impressora " + GetModeloStr() + " ");
  }
  EpsonResposta.SetResposta(RespostaComando);
}

// ---------------------------------------------------------------- library readings

void TVozuECFEpson::ObtemDadosDLL(const std::string& AInicio, const std::string& AFim, int32_t ATipoFaixa,
                                  int32_t ADocumentos, int32_t ATipoArquivo, int32_t AFinalidade,
                                  const std::string& ANomeArquivo, const std::string& AFinal, bool AComAspas) {
  // Common path of the mirror and file readings: remove old results, borrow the port, let the
  // library write, give the port back, and only then judge the outcome and copy the file to its
  // requested name.
  CarregaFuncoesDLL();
  // The library is given only this beginning of the name and adds the ending itself.
  const std::string prefixo = Pasta(ANomeArquivo) + "Vozu";
  std::error_code ec;
  const fs::path pasta = fs::path(prefixo).parent_path().empty() ? fs::path(".") : fs::path(prefixo).parent_path();
  const std::string base = fs::path(prefixo).filename().string() + "_";
  // Old results must go, because the test for the file further down would take one of them for the
  // result of this call. With the error code given, a folder that cannot be opened yields no
  // entries instead of an exception.
  for (const auto& e : fs::directory_iterator(pasta, ec)) {
    const std::string n = e.path().filename().string();
    // Seven is three characters plus ".txt": "Vozu_ESP.txt" has 5 + 7 = 12 characters and is
    // removed, while a longer name such as "Vozu_copia.txt" stays.
    if (n.size() == base.size() + 7 && n.rfind(base, 0) == 0 && n.compare(n.size() - 4, 4, ".txt") == 0)
      fs::remove(e.path(), ec);
  }
  // Noted before AbrePortaDLL, which deactivates the driver.
  const bool ativo = Ativo();
  AbrePortaDLL();
  int32_t st = 0;
  try {
    GravaLog("   xEPSON_Obter_Dados_MF_MFD");
    // The adjusted path is a temporary that lives until this statement ends, long enough for the
    // library call but not for keeping its pointer.
    st = Como<FDadosMFMFD>(xEPSON_Obter_Dados_MF_MFD)(AInicio.c_str(), AFim.c_str(), ATipoFaixa, ADocumentos,
                                                      ATipoArquivo, AFinalidade, AjustarPathParaDLL(prefixo).c_str());
  } catch (...) {
    FechaPortaDLL(ativo);
    throw;
  }
  // The port goes back before the status is examined, so a failed reading still leaves the printer
  // connected.
  FechaPortaDLL(ativo);
  if (st != 0) throw EVozuECFErro("Erro ao executar EPSON_Obter_Dados_MF_MFD.\r\nCod.: " + std::to_string(st));
  // File type 0 is the printed mirror and ends in _ESP; every other type ends in _CTP.
  const std::string gerado = prefixo + (ATipoArquivo == 0 ? "_ESP.txt" : "_CTP.txt");
  if (!fs::exists(gerado))
    throw EVozuECFErro(std::string("Erro na execução de EPSON_Obter_Dados_MF_MFD.\r\nArquivo: ") +
                       (AComAspas ? "\"" : "") + prefixo + AFinal);
  // When the caller asked for the very name the library wrote, there is nothing to copy, and
  // copying a file onto itself would be an error. Otherwise both files remain.
  if (fs::absolute(gerado, ec) != fs::absolute(ANomeArquivo, ec)) {
    fs::copy_file(gerado, ANomeArquivo, fs::copy_options::overwrite_existing, ec);
    if (ec) throw EVozuECFErro("Erro ao copiar: \r\n" + gerado + "\r\npara\r\n" + ANomeArquivo);
  }
}

void TVozuECFEpson::EspelhoMFD_DLL(TDateTime DataInicial, TDateTime DataFinal, const std::string& NomeArquivo,
                                   TVozuECFTipoDocumentoSet Documentos) {
  // The third argument tells the library how to read the limits: 0 for dates written as ddmmyyyy,
  // 1 for four-digit counters, 2 for six-digit document numbers.
  ObtemDadosDLL(FormatDateTime("ddmmyyyy", DataInicial), FormatDateTime("ddmmyyyy", DataFinal), 0,
                MascaraDocumentos(Documentos), 0, 0, NomeArquivo, "_ESP.txt não gerado", false);
}

void TVozuECFEpson::EspelhoMFD_DLL(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                                   TVozuECFTipoDocumentoSet Documentos) {
  // Document numbers are padded with zeros, so 1234 becomes "001234".
  ObtemDadosDLL(vero::foundation::IntToStrZero(COOInicial, 6), vero::foundation::IntToStrZero(COOFinal, 6), 2,
                MascaraDocumentos(Documentos), 0, 0, NomeArquivo, "_ESP.txt\" não gerado", true);
}

void TVozuECFEpson::ArquivoMFD_DLL(TDateTime DataInicial, TDateTime DataFinal, const std::string& NomeArquivo,
                                   TVozuECFTipoDocumentoSet, TVozuECFFinalizaArqMFD Finalidade) {
  // The document filter plays no part in these files: its parameter has no name and zero is sent
  // in its place.
  ObtemDadosDLL(FormatDateTime("ddmmyyyy", DataInicial), FormatDateTime("ddmmyyyy", DataFinal), 0, 0,
                TipoArquivo(Finalidade), CodigoFinalidade(Finalidade), NomeArquivo, "_CTP.txt não gerado", false);
}

void TVozuECFEpson::ArquivoMFD_DLL(int32_t ContInicial, int32_t ContFinal, const std::string& NomeArquivo,
                                   TVozuECFTipoDocumentoSet, TVozuECFFinalizaArqMFD Finalidade, int32_t TipoContador) {
  // Only counter type 1 can be used as a range here; another one is refused before the port is
  // touched.
  if (TipoContador != 1) throw EVozuECFErro("Função não suportada pelo modelo de ECF utilizado");
  ObtemDadosDLL(vero::foundation::IntToStrZero(ContInicial, 4), vero::foundation::IntToStrZero(ContFinal, 4), 1, 0,
                TipoArquivo(Finalidade), CodigoFinalidade(Finalidade), NomeArquivo, "_CTP.txt\" não gerado", true);
}

void TVozuECFEpson::ArquivoMF_Binario_DLL(const std::string& NomeArquivo) {
  CarregaFuncoesDLL();
  std::error_code ec;
  // With the old file gone, finding one at the end proves that this call wrote it.
  fs::remove(NomeArquivo, ec);
  const bool ativo = Ativo();
  AbrePortaDLL();
  int32_t st = 0;
  try {
    GravaLog("   xEPSON_Obter_Arquivo_Binario_MF");
    st = Como<FBinario>(xEPSON_Obter_Arquivo_Binario_MF)(AjustarPathParaDLL(NomeArquivo).c_str());
  } catch (...) {
    FechaPortaDLL(ativo);
    throw;
  }
  // Same order as in ObtemDadosDLL: return the port first, report errors afterwards.
  FechaPortaDLL(ativo);
  if (st != 0) throw EVozuECFErro("Erro ao executar EPSON_Obter_Arquivo_Binario_MF.\r\nCod.: " + std::to_string(st));
  if (!fs::exists(NomeArquivo))
    throw EVozuECFErro("Erro na execução de EPSON_Obter_Arquivo_Binario_MF.\r\nArquivo: \"" + NomeArquivo +
                       "\" não gerado");
}

void TVozuECFEpson::ArquivoMFD_Binario_DLL(int32_t TipoDownload, const std::string& NomeArquivo,
                                           const std::string& StrInicial, const std::string& StrFinal) {
  CarregaFuncoesDLL();
  std::error_code ec;
  fs::remove(NomeArquivo, ec);
  const bool ativo = Ativo();
  AbrePortaDLL();
  int32_t st = 0;
  std::string funcao;
  try {
    // Type 0 fetches the whole memory and ignores both limits. The others use the ranged function,
    // where type 1 becomes range kind 0 and any other type becomes 2.
    if (TipoDownload == 0) {
      funcao = "EPSON_Obter_Arquivo_Binario_MFD";
      GravaLog("   x" + funcao);
      st = Como<FBinario>(xEPSON_Obter_Arquivo_Binario_MFD)(AjustarPathParaDLL(NomeArquivo).c_str());
    } else {
      funcao = "EPSON_Obter_Arquivos_Binarios";
      GravaLog("   x" + funcao);
      // This function writes two files, so MF.bin appears in the same folder besides the file that
      // was asked for.
      st = Como<FBinarios>(xEPSON_Obter_Arquivos_Binarios)(
          StrInicial.c_str(), StrFinal.c_str(), TipoDownload == 1 ? 0 : 2,
          AjustarPathParaDLL(Pasta(NomeArquivo) + "MF.bin").c_str(), AjustarPathParaDLL(NomeArquivo).c_str());
    }
  } catch (...) {
    FechaPortaDLL(ativo);
    throw;
  }
  FechaPortaDLL(ativo);
  if (st != 0) throw EVozuECFErro("Erro ao executar " + funcao + ".\r\nCod.: " + std::to_string(st));
  if (!fs::exists(NomeArquivo))
    throw EVozuECFErro("Erro na execução de EPSON_Obter_Arquivo_Binario_MFD.\r\nArquivo: \"" + NomeArquivo +
                       "\" não gerado");
}

}  // namespace vero::fiscal_printer
