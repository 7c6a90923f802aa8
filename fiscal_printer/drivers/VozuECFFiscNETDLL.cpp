// The FiscNET strip-journal mirror, the COTEPE 17/04 files and the raw
// memory images, written by the maker's library chosen by the brand while
// the library holds the serial port.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/base/EcfOwner.h"
#include "fiscal_printer/drivers/VozuECFFiscNET.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
namespace fs = std::filesystem;
using vero::foundation::IntToStrZero;

namespace {

// The library family, chosen by brand in MarcaDLL. It decides which functions are loaded, how
// arguments are written and which result means success: 1 for kElgin, 0 for the other two.
enum { kDataRegis = 0, kElgin = 1, kOutras = 2 };

using FSemArgs = int32_t (*)();
using FDownloadMFD = int32_t (*)(const char*, const char*, const char*, const char*, const char*);
using FFormatoDadosMFD = int32_t (*)(const char*, const char*, const char*, const char*, const char*, const char*,
                                     const char*);
using FLeMemoriasBinario = int32_t (*)(const char*, const char*, bool);
using FGeraATO17Binario = int32_t (*)(const char*, const char*, const char*, const char*, char, const char*,
                                      const char*);
using FReadLeMemorias = int32_t (*)(const char*, const char*, const char*, char);
using FATO17GeraArquivo = int32_t (*)(const char*, const char*, const char*, const char*, char, const char*,
                                      const char*);
using FGera = int32_t (*)(const char*, const char*, const char*, const char*, const char*);

// The pointers are stored as void*, so the compiler can't check this cast. The type named at each
// call must match the parameters of the library function, or the call itself is undefined.
template <class F>
F Como(void* p) {
  return reinterpret_cast<F>(p);
}

// An empty text travels as a null pointer.
const char* P(const std::string& s) { return s.empty() ? nullptr : s.c_str(); }

// Callers append file names directly to this result, so it must keep its trailing delimiter. A
// name without a folder gives an empty prefix and therefore the current directory.
std::string Pasta(const std::string& ANomeArquivo) { return ExtractFilePath(ANomeArquivo); }

std::string Cod(int32_t r) { return "\r\nCod.: " + IntToStr(r); }
// Adds the text from the COTEPE table to the number, as in "Cod.: -4 - Comando Inexistente." The
// Elgin calls use Cod alone, because that table isn't applied to their results.
std::string CodTexto(int32_t r) { return Cod(r) + " - " + TVozuECFFiscNET::GetErroAtoCotepe1704(r); }

// Covers the case where a library reports success but its file isn't on disk. Without this check
// the caller would take the missing file as written.
[[noreturn]] void NaoGerado(const std::string& AFuncao, const std::string& ARotulo, const std::string& AArquivo) {
  throw EVozuECFErro("Erro na execução de " + AFuncao + ".\r\n" + ARotulo + "\"" + AArquivo + "\" não gerado");
}

// The error_code form keeps a file that doesn't exist, or can't be removed, from raising an
// exception. Callers clear old output first so that a file left by an earlier run isn't taken for
// a new one.
void Apaga(const std::string& AArquivo) {
  std::error_code ec;
  fs::remove(AArquivo, ec);
}

// finNFPTDM maps to "TDM" only for date ranges. The same purpose asked by receipt numbers gives
// "MFD", as does any purpose not named here.
std::string Tipo(TVozuECFFinalizaArqMFD f, bool APorData) {
  if (f == TVozuECFFinalizaArqMFD::finMF) return "MF";
  if (f == TVozuECFFinalizaArqMFD::finTDM || (APorData && f == TVozuECFFinalizaArqMFD::finNFPTDM)) return "TDM";
  return "MFD";
}

std::string DataBarra(TDateTime d) {
  // The separator comes from the process-wide format settings, so changing those settings also
  // changes the date text handed to the library.
  const char s = DefaultFormatSettings().DateSeparator;
  return FormatDateTime(std::string("dd") + s + "mm" + s + "yyyy", d);
}

}  // namespace

std::string TVozuECFFiscNET::GetErroAtoCotepe1704(int32_t ACodigo) {
  static const char* const kTextos[] = {
      "Erro ao executar comando EmiteLeituraX.",
      "Erro ao executar comando EmiteLeituraMF.",
      "Erro ao executar comando EmiteLeituraFitaDetalhe.",
      "Comando Inexistente.",
      "Erro ao obter dados de impressão.",
      "Erro ao acessar o arquivo.",
      "Erro ao executar comando.Data inválida.",
      "Não existe redução executada na data informada.",
      "Modelo não permitido.",
      "Comando inválido.",
      "Biblioteca não foi encontrada.",
      "Sem Sinal de CTS.",
      "Nome do arquivo inválido",
      "Intervalo de data não permitido",
      "Caminho de origem não permitido.",
      "Caminho de destino não permitido.",
      "Erro Desconhecido.",
  };
  // Codes run from -1 to -17 and map to entries 0 to 16, so -4 reads entry 3, "Comando
  // Inexistente." Zero, positive and lower codes return an empty text. Adding an entry means
  // widening this range as well.
  if (ACodigo >= -17 && ACodigo <= -1) return kTextos[-ACodigo - 1];
  return "";
}

int TVozuECFFiscNET::MarcaDLL() const {
  // The empty brand is excluded first because find matches an empty string at position 0, which
  // would put a printer without a brand in this family instead of kOutras.
  if (!Marca.empty() && std::string("dataregis|termoprinter").find(Marca) != std::string::npos) return kDataRegis;
  if (Marca == "elgin") return kElgin;
  return kOutras;
}

// Loads only the functions of the current brand's family. The pointers of the other families are
// left alone, so a call must go through the same MarcaDLL choice before using one.
void TVozuECFFiscNET::CarregaFuncoesDLL() {
  struct Entrada {
    const char* biblioteca;
    const char* nome;
    void** ponteiro;
  };
  std::vector<Entrada> entradas;
  switch (MarcaDLL()) {
    case kDataRegis:
      entradas = {{"DLLG2_Gerador.dll", "Gera_AtoCotepe1704_Periodo_MFD", &xGera_AtoCotepe1704_Periodo_MFD},
                  {"DLLG2_Gerador.dll", "Gera_AtoCotepe1704_Periodo_MF", &xGera_AtoCotepe1704_Periodo_MF},
                  {"DLLG2_Gerador.dll", "Gera_PAF", &xGera_PAF}};
      break;
    case kElgin:
      entradas = {{"Elgin.dll", "Elgin_AbrePortaSerial", &xElgin_AbrePortaSerial},
                  {"Elgin.dll", "Elgin_FechaPortaSerial", &xElgin_FechaPortaSerial},
                  {"Elgin.dll", "Elgin_DownloadMFD", &xElgin_DownloadMFD},
                  {"Elgin.dll", "Elgin_FormatoDadosMFD", &xElgin_FormatoDadosMFD},
                  {"Elgin.dll", "Elgin_LeMemoriasBinario", &xElgin_LeMemoriasBinario},
                  {"Elgin.dll", "Elgin_GeraArquivoATO17Binario", &xElgin_GeraArquivoATO17Binario}};
      break;
    default:
      entradas = {{"Leitura.dll", "DLLReadLeMemorias", &xDLLReadLeMemorias},
                  {"ATO17.dll", "DLLATO17GeraArquivo", &xDLLATO17GeraArquivo}};
  }
  // With no folder configured the bare library name is used, leaving the system's own search order
  // to find it.
  const std::string pasta = PathDLL.empty() ? "" : GetPathDLL();
  for (const auto& e : entradas) {
    // A function already loaded is kept, so this can run before each operation at little cost.
    if (*e.ponteiro) continue;
    const std::string arquivo = pasta + e.biblioteca;
    if (!vero::foundation::CarregarFuncaoDLL(arquivo, e.nome, *e.ponteiro)) {
      *e.ponteiro = nullptr;
      // The first missing function stops the loading. Those loaded before it stay, and the failed
      // one was reset to null above, so a later call tries it again.
      throw EVozuECFErro(std::string("Erro ao carregar a função:") + e.nome + " de: " + arquivo);
    }
  }
}

// Lends the serial port to the library: the driver is deactivated, the calls run, and its earlier
// state is put back. Anything asked of the printer, such as the serial number or current user,
// must be read before entering, as the callers do.
void TVozuECFFiscNET::ComPortaNaDLL(const std::function<void()>& AChamadas) {
  // Loaded before the driver lets go of the port, so a missing library or function raises its
  // error with the connection untouched.
  CarregaFuncoesDLL();
  const bool ativo = Ativo();
  SetAtivo(false);
  try {
    AChamadas();
  } catch (...) {
    try {
      // Restores the state found on entry rather than simply activating, so a driver that was
      // inactive stays that way.
      SetAtivo(ativo);
    } catch (...) {
      // the library's failure is the one to report
    }
    throw;
  }
  SetAtivo(ativo);
}

// Opens the port inside the Elgin library; for other brands it returns without doing anything. The
// result 1 means open, and any other final result is thrown.
void TVozuECFFiscNET::AbrePortaSerialDLL(const std::string& Porta, const std::string& Path) {
  if (MarcaDLL() != kElgin) return;
  int32_t r = Como<FSemArgs>(xElgin_AbrePortaSerial)();
  // Only -4 and -5 lead to writing the configuration and one more attempt. Other failures go
  // directly to the check at the end.
  if (r == -4 || r == -5) {
    // The library reads its port from its own file: write it and try again.
    const std::string ini = vero::foundation::ApplicationPath() + "ELGIN.ini";
    // Written under a temporary name and then renamed, so that the library finds either the
    // previous file or the complete new one, never a half-written one.
    const std::string tmp = ini + ".tmp";
    {
      TMemIniFile arq(tmp);
      arq.WriteString("Sistema", "Porta", Porta);
      arq.WriteString("Sistema", "Path", Path);
      arq.WriteString("Sistema", "PathRFD", Path);
      arq.WriteString("Sistema", "Gera_RFD_REDZ", "1");
      arq.UpdateFile();
    }
    std::error_code ec;
    fs::rename(tmp, ini, ec);
    // The second attempt depends on the new settings, so a failed rename is reported here instead
    // of showing up as another opening error.
    if (ec) throw EVozuECFErro("Erro ao gravar " + ini + ": " + ec.message());
    r = Como<FSemArgs>(xElgin_AbrePortaSerial)();
  }
  if (r != 1) throw EVozuECFErro("Erro: " + IntToStr(r) + " ao abrir a Porta com:\r\nElgin_AbrePortaSerial()");
}

namespace {

// Closes the library's port when it was opened, also after a failure, so
// that the driver can take the port back.
struct PortaDaDLL {
  void* fecha;
  bool aberta = false;
  // Runs when the calling block ends, normally or by exception, and so before ComPortaNaDLL
  // reactivates the driver. The result of the close is ignored, as a destructor has no good way to
  // report it.
  ~PortaDaDLL() {
    if (aberta && fecha) Como<FSemArgs>(fecha)();
  }
};

}  // namespace

void TVozuECFFiscNET::EspelhoMFD_DLL(TDateTime DataInicial, TDateTime DataFinal, const std::string& NomeArquivo,
                                     TVozuECFTipoDocumentoSet Documentos) {
  // Only the Elgin family produces this mirror through its library. Other brands read the journal
  // over the driver's own connection and save the lines, so the port isn't handed over.
  if (MarcaDLL() != kElgin) {
    TStringList linhas;
    LeituraMFDSerial(DataInicial, DataFinal, linhas, Documentos);
    linhas.SaveToFile(NomeArquivo);
    return;
  }
  const std::string ini = FormatDateTime("ddmmyy", DataInicial), fim = FormatDateTime("ddmmyy", DataFinal);
  // The port name is read while the driver still holds the device, then captured for use once it
  // has been deactivated.
  const std::string porta = Device()->Porta();
  ComPortaNaDLL([&] {
    const std::string pasta = Pasta(NomeArquivo);
    AbrePortaSerialDLL(porta, pasta);
    // Created only after the opening succeeded, since AbrePortaSerialDLL throws otherwise. That
    // way a port that never opened isn't closed.
    PortaDaDLL dll{xElgin_FechaPortaSerial, true};
    const std::string temp = pasta + ".mfd";
    Apaga(temp);
    // Step one downloads the journal to a working file; step two turns that file into the readable
    // mirror. The "1" goes with dates, while the receipt-number overload passes "2" and a user as
    // well.
    int32_t r = Como<FDownloadMFD>(xElgin_DownloadMFD)(temp.c_str(), "1", ini.c_str(), fim.c_str(), nullptr);
    if (r != 1) throw EVozuECFErro("Erro ao executar Elgin_DownloadMFD." + Cod(r));
    if (!fs::exists(temp)) NaoGerado("Elgin_DownloadMFD", "Arquivo: ", temp);
    r = Como<FFormatoDadosMFD>(xElgin_FormatoDadosMFD)(temp.c_str(), NomeArquivo.c_str(), "0", "1", ini.c_str(),
                                                       fim.c_str(), nullptr);
    if (r != 1) throw EVozuECFErro("Erro ao executar Elgin_FormatoDadosMFD." + Cod(r));
    if (!fs::exists(NomeArquivo)) NaoGerado("Elgin_FormatoDadosMFD", "Arquivo: ", NomeArquivo);
    // Reached only when both steps succeeded. After a failure the working file stays in the
    // folder, and the next run deletes it before downloading.
    Apaga(temp);
  });
}

void TVozuECFFiscNET::EspelhoMFD_DLL(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                                     TVozuECFTipoDocumentoSet Documentos) {
  if (MarcaDLL() != kElgin) {
    TStringList linhas;
    LeituraMFDSerial(COOInicial, COOFinal, linhas, Documentos);
    linhas.SaveToFile(NomeArquivo);
    return;
  }
  // Receipt numbers are passed as text padded with zeros to six digits: 123 becomes "000123".
  const std::string ini = IntToStrZero(COOInicial, 6), fim = IntToStrZero(COOFinal, 6);
  int u = 1;
  // The user goes through an integer to drop leading zeros, so "01" is sent as "1". A value that
  // isn't a number falls back to user 1.
  if (!TryStrToInt(GetUsuarioAtual(), u)) u = 1;
  const std::string usuario = IntToStr(u);
  const std::string porta = Device()->Porta();
  ComPortaNaDLL([&] {
    const std::string pasta = Pasta(NomeArquivo);
    AbrePortaSerialDLL(porta, pasta);
    PortaDaDLL dll{xElgin_FechaPortaSerial, true};
    const std::string temp = pasta + ".mfd";
    Apaga(temp);
    // The same range is given to the download and to the formatting below; both calls must agree
    // on the "2" and on the user, or the second step would look for something the first didn't
    // fetch.
    int32_t r =
        Como<FDownloadMFD>(xElgin_DownloadMFD)(temp.c_str(), "2", ini.c_str(), fim.c_str(), usuario.c_str());
    if (r != 1) throw EVozuECFErro("Erro ao executar Elgin_DownloadMFD." + Cod(r));
    if (!fs::exists(temp)) NaoGerado("Elgin_DownloadMFD", "Arquivo: ", temp);
    r = Como<FFormatoDadosMFD>(xElgin_FormatoDadosMFD)(temp.c_str(), NomeArquivo.c_str(), "0", "2", ini.c_str(),
                                                       fim.c_str(), usuario.c_str());
    if (r != 1) throw EVozuECFErro("Erro ao executar Elgin_FormatoDadosMFD." + Cod(r));
    if (!fs::exists(NomeArquivo)) NaoGerado("Elgin_FormatoDadosMFD", "Arquivo: ", NomeArquivo);
    Apaga(temp);
  });
}

// The ATO 17 file through the Elgin library: its binary memory image first,
// then the file from it. AIntervalo: 'D' dates, 'C' receipt numbers.
void TVozuECFFiscNET::GeraATO17Elgin(const std::string& APorta, const std::string& APasta, const std::string& ASerie,
                                     const std::string& AArquivo, const std::string& AIni, const std::string& AFim,
                                     char AIntervalo, const std::string& AUsuario, const std::string& ATipo) {
  // Must run inside ComPortaNaDLL, which has loaded the functions and released the port. The guard
  // on the next line closes the library's port on each way out.
  AbrePortaSerialDLL(APorta, APasta);
  PortaDaDLL dll{xElgin_FechaPortaSerial, true};
  const std::string mem = APasta + "Memoria.tdm";
  int32_t r = Como<FLeMemoriasBinario>(xElgin_LeMemoriasBinario)(mem.c_str(), ASerie.c_str(), true);
  if (r != 1) throw EVozuECFErro("Erro ao executar Elgin_LeMemoriasBinario." + Cod(r));
  if (!vero::foundation::FilesExists(mem))
    throw EVozuECFErro("Erro na execução de Elgin_LeMemoriasBinario.\r\nArquivo binário não gerado!");
  // Works from the image on disk, which is why its existence is checked first. The range and
  // interval letter are used only here; the image is read without them.
  r = Como<FGeraATO17Binario>(xElgin_GeraArquivoATO17Binario)(mem.c_str(), AArquivo.c_str(), AIni.c_str(), AFim.c_str(),
                                                              AIntervalo, AUsuario.c_str(), ATipo.c_str());
  if (r != 1) throw EVozuECFErro("Erro ao executar Elgin_GeraArquivoATO17Binario." + Cod(r));
}

// The same through the reading library and its ATO 17 companion.
// AIntervalo: 'M' dates, 'C' receipt numbers.
void TVozuECFFiscNET::GeraATO17Leitura(const std::string& APorta, const std::string& APasta, const std::string& ASerie,
                                       const std::string& AArquivo, const std::string& AIni, const std::string& AFim,
                                       char AIntervalo, const std::string& ATipo) {
  const std::string mem = APasta + "Vozu.TDM";
  Apaga(AArquivo);
  // This library takes the port name as an argument, so there is no separate open and close as
  // with Elgin. Success is 0 here, not 1.
  int32_t r = Como<FReadLeMemorias>(xDLLReadLeMemorias)(APorta.c_str(), mem.c_str(), ASerie.c_str(), '1');
  if (r != 0) throw EVozuECFErro("Erro ao executar DLLReadLeMemorias." + CodTexto(r));
  r = Como<FATO17GeraArquivo>(xDLLATO17GeraArquivo)(mem.c_str(), AArquivo.c_str(), AIni.c_str(), AFim.c_str(),
                                                    AIntervalo, "1", ATipo.c_str());
  if (r != 0) throw EVozuECFErro("Erro ao executar DLLATO17GeraArquivo." + CodTexto(r));
}

void TVozuECFFiscNET::ArquivoMFD_DLL(TDateTime DataInicial, TDateTime DataFinal, const std::string& NomeArquivo,
                                     TVozuECFTipoDocumentoSet, TVozuECFFinalizaArqMFD Finalidade) {
  const std::string serie = GetNumSerie();
  int u = 1;
  // The user is asked of the printer only for Elgin, the one family here whose call takes it. The
  // short-circuit spares the others that query and leaves them at 1.
  if (MarcaDLL() == kElgin && !TryStrToInt(GetUsuarioAtual(), u)) u = 1;
  const std::string usuario = IntToStr(u);
  std::string arquivo = NomeArquivo;
  // For this purpose the caller may give no name or just a folder; a path equal to its delimited
  // form already ends in the delimiter. The owner then builds the file name from the RFD
  // identifier, serial number and start date, and it is appended to the folder.
  if (Finalidade == TVozuECFFinalizaArqMFD::finNFPTDM &&
      (Trim(arquivo).empty() || vero::foundation::PathWithDelim(arquivo) == arquivo)) {
    EcfOwner& dono = DonoObrigatorio();
    arquivo += dono.NomeArqCAT52(RFDID, serie, DataInicial);
  }
  // Taken from the completed name, so it must come after the name is filled in. The working files
  // of the libraries go to this same folder.
  const std::string pasta = Pasta(arquivo), tipo = Tipo(Finalidade, true);
  const std::string porta = Device()->Porta();
  ComPortaNaDLL([&] {
    switch (MarcaDLL()) {
      case kDataRegis: {
        // Fiscal memory and strip journal have separate functions in this library with the same
        // parameters, so one call serves both once the pointer is chosen.
        void* f = Finalidade == TVozuECFFinalizaArqMFD::finMF ? xGera_AtoCotepe1704_Periodo_MF
                                                               : xGera_AtoCotepe1704_Periodo_MFD;
        // The date texts are temporaries, but they live until the end of the whole call
        // expression, so their c_str pointers are valid while the library runs.
        const int32_t r = Como<FGera>(f)(porta.c_str(), P(Modelo), arquivo.c_str(), DataBarra(DataInicial).c_str(),
                                         DataBarra(DataFinal).c_str());
        if (r != 0) throw EVozuECFErro("Erro ao executar Gera_AtoCotepe1704_Periodo_MFD." + CodTexto(r));
        if (!fs::exists(arquivo)) NaoGerado("Gera_AtoCotepe1704_Periodo_MFD", "Arquivo: ", arquivo);
        break;
      }
      case kElgin:
        // Elgin marks a date range with 'D' where the reading library below expects 'M'. The dates
        // themselves are written as yyyymmdd for both.
        GeraATO17Elgin(porta, pasta, serie, arquivo, FormatDateTime("yyyymmdd", DataInicial),
                       FormatDateTime("yyyymmdd", DataFinal), 'D', usuario, tipo);
        break;
      default:
        GeraATO17Leitura(porta, pasta, serie, arquivo, FormatDateTime("yyyymmdd", DataInicial),
                         FormatDateTime("yyyymmdd", DataFinal), 'M', tipo);
    }
  });
}

void TVozuECFFiscNET::ArquivoMFD_DLL(int32_t ContInicial, int32_t ContFinal, const std::string& NomeArquivo,
                                     TVozuECFTipoDocumentoSet, TVozuECFFinalizaArqMFD Finalidade,
                                     int32_t TipoContador) {
  // The libraries take receipt numbers only: a range of reductions read as
  // receipt numbers would give another file under the asked name.
  if (TipoContador != 0)
    throw EVozuECFCMDInvalido("Tipo de contador não suportado por " + ModeloStr + ", tipo válido: COO");
  const std::string serie = GetNumSerie();
  int u = 1;
  if (MarcaDLL() == kElgin && !TryStrToInt(GetUsuarioAtual(), u)) u = 1;
  const std::string usuario = IntToStr(u);
  // Six digits with leading zeros, as in the mirror by receipt numbers: 45 becomes "000045". All
  // three families receive this same text.
  const std::string ini = IntToStrZero(ContInicial, 6), fim = IntToStrZero(ContFinal, 6);
  const std::string pasta = Pasta(NomeArquivo), tipo = Tipo(Finalidade, false);
  const std::string porta = Device()->Porta();
  ComPortaNaDLL([&] {
    switch (MarcaDLL()) {
      case kDataRegis: {
        // This family uses Gera_PAF for receipt ranges, whatever the purpose, while its date
        // ranges go through the two Periodo functions.
        const int32_t r =
            Como<FGera>(xGera_PAF)(porta.c_str(), P(Modelo), NomeArquivo.c_str(), ini.c_str(), fim.c_str());
        if (r != 0) throw EVozuECFErro("Erro ao executar Gera_PAF." + CodTexto(r));
        if (!fs::exists(NomeArquivo)) NaoGerado("Gera_PAF", ": ", NomeArquivo);
        break;
      }
      case kElgin:
        GeraATO17Elgin(porta, pasta, serie, NomeArquivo, ini, fim, 'C', usuario, tipo);
        break;
      default:
        GeraATO17Leitura(porta, pasta, serie, NomeArquivo, ini, fim, 'C', tipo);
    }
  });
}

namespace {

// The raw image goes to a temporary file beside the output and is copied
// to the output name at the end.
void CopiaImagem(const std::string& ATemp, const std::string& AArquivo) {
  // Does nothing when the output is the working file itself, compared without regard to case, or
  // when no image exists. This lets it be called after a failure as well as after a success.
  if (!SameText(ATemp, AArquivo) && fs::exists(ATemp)) vero::foundation::CopiarArquivo(ATemp, AArquivo, false);
}

}  // namespace

void TVozuECFFiscNET::ArquivoMF_Binario_DLL(const std::string& NomeArquivo) {
  // The widest six-digit range, so the whole memory is asked for. Only the kDataRegis branch
  // passes the range on; the other libraries read the image without one.
  ImagemMemoria(true, NomeArquivo, "000001", "999999");
}

void TVozuECFFiscNET::ArquivoMFD_Binario_DLL(int32_t, const std::string& NomeArquivo, const std::string& StrInicial,
                                             const std::string& StrFinal) {
  ImagemMemoria(false, NomeArquivo, StrInicial, StrFinal);
}

void TVozuECFFiscNET::ImagemMemoria(bool mf, const std::string& NomeArquivo, const std::string& StrInicial,
                                    const std::string& StrFinal) {
  const std::string pasta = Pasta(NomeArquivo);
  const std::string temp = pasta + (mf ? "VozuMF.MF" : "VozuMFD.MFD");
  // Both names are cleared before the read, so that the copy at the end can't pass off an image
  // from an earlier run as the result of this one.
  Apaga(temp);
  Apaga(NomeArquivo);
  // Gera_PAF takes no serial number, so that family is spared the query. For the others it has to
  // be read now, while the driver still has the port.
  const std::string serie = MarcaDLL() == kDataRegis ? std::string() : GetNumSerie();
  const std::string porta = Device()->Porta();
  try {
    ComPortaNaDLL([&] {
      switch (MarcaDLL()) {
        case kDataRegis: {
          const int32_t r = Como<FGera>(xGera_PAF)(porta.c_str(), P(Modelo), temp.c_str(), StrInicial.c_str(),
                                                   StrFinal.c_str());
          if (r != 0) throw EVozuECFErro("Erro ao executar Gera_PAF." + CodTexto(r));
          if (!fs::exists(temp)) NaoGerado("Gera_PAF", ": ", temp);
          break;
        }
        case kElgin: {
          AbrePortaSerialDLL(porta, pasta);
          // Declared after the opening and inside the case block, so the library's port is closed
          // on leaving the case, before the driver is reactivated and before the image is copied.
          PortaDaDLL dll{xElgin_FechaPortaSerial, true};
          const int32_t r = Como<FLeMemoriasBinario>(xElgin_LeMemoriasBinario)(temp.c_str(), serie.c_str(), true);
          if (r != 1) throw EVozuECFErro("Erro ao executar Elgin_LeMemoriasBinario." + Cod(r));
          if (!vero::foundation::FilesExists(temp))
            throw EVozuECFErro("Erro na execução de Elgin_LeMemoriasBinario.\r\nArquivo binário não gerado!");
          break;
        }
        default: {
          const int32_t r =
              Como<FReadLeMemorias>(xDLLReadLeMemorias)(porta.c_str(), temp.c_str(), serie.c_str(), '1');
          if (r != 0) throw EVozuECFErro("Erro ao executar DLLReadLeMemorias." + CodTexto(r));
        }
      }
    });
  } catch (...) {
    // Whatever the library managed to write is still copied to the requested name, and then the
    // original error goes on. The presence of the output file therefore doesn't prove that the
    // read succeeded.
    CopiaImagem(temp, NomeArquivo);
    throw;
  }
  CopiaImagem(temp, NomeArquivo);
}

}  // namespace vero::fiscal_printer
