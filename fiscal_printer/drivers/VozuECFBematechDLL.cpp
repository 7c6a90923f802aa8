// The Bematech driver's exports of the fiscal and detail memories through
// the maker's library, which takes the serial port over for one export.

#include <chrono>
#include <filesystem>
#include <thread>

#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/drivers/VozuECFBematech.h"
#include "fiscal_printer/drivers/VozuECFBematechInterno.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace bematech;

namespace {

// The bare file name; NomeDLL puts the configured folder in front when there is one.
constexpr const char* kDLL = "Bemafi64.dll";
constexpr const char* kVersaoMinima = "6.1.1.6";

// The entry points, in the order of fDLL.
enum Funcao {
  // The values index both kNomes and fDLL, so the three lists must keep the same order and length.
  // fVersaoDll has to stay at 0, because CarregaFuncoesDLL loads that slot by itself and the rest
  // from 1 on.
  fVersaoDll, fReloadINIFile, fAbrePortaSerial, fFechaPortaSerial, fEspelhoMFD, fArquivoMFDPath, fDownloadMFD,
  fDownloadMF, fGeraRegistrosCAT52MFD, fRelatorioSintegraMFD, fGeraRegistrosSpedCompleto
};
constexpr const char* kNomes[11] = {
    "Bematech_FI_VersaoDll",         "Bematech_FI_ReloadINIFile",       "Bematech_FI_AbrePortaSerial",
    "Bematech_FI_FechaPortaSerial",  "Bematech_FI_EspelhoMFD",          "Bematech_FI_ArquivoMFDPath",
    "Bematech_FI_DownloadMFD",       "Bematech_FI_DownloadMF",          "Bematech_FI_GeraRegistrosCAT52MFD",
    "Bematech_FI_RelatorioSintegraMFD", "Bematech_FI_GeraRegistrosSpedCompleto"};

using FVersao = int (*)(char*);
using FSemArgs = int (*)();
using FEspelho = int (*)(const char*, const char*, const char*, const char*, const char*, const char*, const char*);
using FArquivoPath = int (*)(const char*, const char*, const char*, const char*, const char*, const char*, int,
                             const char*, const char*, int);
using FDownloadMFD = int (*)(const char*, const char*, const char*, const char*, const char*);
using FDownloadMF = int (*)(const char*);
using FCat52 = int (*)(const char*, const char*);
using FSintegra = int (*)(int, const char*, const char*, const char*, const char*, const char*, const char*,
                          const char*, const char*, const char*, const char*, const char*, const char*, const char*);
using FSped = int (*)(int, const char*, const char*, const char*, const char*, const char*, const char*,
                      const char*, const char*, const char*, const char*);

// The compiler cannot check this cast. F must match the exported function's real parameters, or
// the call has undefined behaviour.
template <class F>
F Como(void* p) {
  return reinterpret_cast<F>(p);
}

// The library takes dates as text with the day first, such as 05/03/2024.
std::string DataDLL(TDateTime d) { return FormatDateTime("dd/mm/yyyy", d); }

// Purposes without a case of their own are sent as type 2. Two callers use this mapping, one by
// date and one by counter.
int FinalidadeParaTipoDLL(TVozuECFFinalizaArqMFD f) {
  switch (f) {
    case TVozuECFFinalizaArqMFD::finMF: return 0;
    case TVozuECFFinalizaArqMFD::finMFD: return 1;
    case TVozuECFFinalizaArqMFD::finRZ: return 3;
    case TVozuECFFinalizaArqMFD::finRFD: return 4;
    default: return 2;
  }
}

void Pausa(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace

std::string TVozuECFBematech::AnalisarRetornoDll(int32_t ACodigo) {
  // Code 1 is absent because the callers treat it as success. A code without an entry gives just
  // its number, while -6 gives "Cod.: -6 - Impressora Desligada ou Desconectada".
  static const std::pair<int, const char*> kTextos[] = {
      {0, "Erro de Comunicação !"},
      {-1, "Erro de Execução na Função. Verifique!"},
      {-2, "Parâmetro Inválido !"},
      {-3, "Alíquota não programada !"},
      {-4, "Arquivo BemaFI32.INI não encontrado. Verifique!"},
      {-5, "Erro ao Abrir a Porta de Comunicação"},
      {-6, "Impressora Desligada ou Desconectada"},
      {-7, "Banco Não Cadastrado no Arquivo BemaFI32.ini"},
      {-8, "Erro ao Criar ou Gravar no Arquivo Retorno.txt ou Status.txt"},
      {-18, "Não foi possível abrir arquivo INTPOS.001 !"},
      {-19, "Parâmetro diferentes !"},
      {-20, "Transação cancelada pelo Operador !"},
      {-21, "A Transação não foi aprovada !"},
      {-22, "Não foi possível terminal a Impressão !"},
      {-23, "Não foi possível terminal a Operação !"},
      {-24, "Forma de pagamento não programada."},
      {-25, "Totalizador não fiscal não programado."},
      {-26, "Transação já Efetuada !"},
      {-28, "Não há Informações para serem Impressas !"},
  };
  std::string r = "Cod.: " + IntToStr(ACodigo);
  for (const auto& [c, t] : kTextos)
    if (c == ACodigo) r += std::string(" - ") + t;
  return r;
}

// Without a configured folder the bare name is returned, which leaves finding the library to the
// system's own search.
std::string TVozuECFBematech::NomeDLL() const { return (PathDLL.empty() ? "" : GetPathDLL()) + kDLL; }

// Falls back to the application's folder. The file name is appended directly, so the folder text
// has to end with a separator.
std::string TVozuECFBematech::ArquivoIniDLL() const {
  const std::string pasta = PathDLL.empty() ? vero::foundation::ApplicationPath() : GetPathDLL();
  return pasta + "BemaFi64.INI";
}

void TVozuECFBematech::CarregaFuncaoDLL(const char* ANome, void*& APonteiro) {
  // A slot already filled is kept, and the library is not asked for that name again.
  if (APonteiro) return;
  if (!vero::foundation::CarregarFuncaoDLL(NomeDLL(), ANome, APonteiro)) {
    // Makes sure a failed load leaves no stray value that a later call would take for a loaded
    // function.
    APonteiro = nullptr;
    throw EVozuECFErro(std::string("Erro ao carregar a função:") + ANome + " de: " + kDLL);
  }
}

void TVozuECFBematech::CarregaFuncoesDLL() {
  // The version function is loaded and checked before the others, so a library that is too old is
  // reported as such instead of as a missing function.
  CarregaFuncaoDLL(kNomes[fVersaoDll], fDLL[fVersaoDll]);
  std::string buffer(10, ' ');
  buffer.push_back('\0');
  // The minimum is compared only when the call returns 1; with another result, loading goes on
  // without the comparison.
  if (Como<FVersao>(fDLL[fVersaoDll])(buffer.data()) == 1) {
    const std::string versao = StringReplace(Trim(std::string(buffer.c_str())), ",", ".", rfReplaceAll);
    if (vero::foundation::CompararVersoes(versao, kVersaoMinima) < 0)
      throw EVozuECFErro("A versão de Bemafi64.dll é: " + versao + "\r\nVocê deve atualizar para no mímimo: " +
                         kVersaoMinima);
  }
  for (int i = 1; i < 11; ++i) CarregaFuncaoDLL(kNomes[i], fDLL[i]);
}

void TVozuECFBematech::DescarregaFuncoesDLL() {
  vero::foundation::DescarregarDLL(NomeDLL());
  // Without this the slots would still point into the unloaded library, and CarregaFuncaoDLL would
  // skip them as already loaded.
  for (auto& p : fDLL) p = nullptr;
}

void TVozuECFBematech::ConfiguraIniDLL(const std::string& APorta, const std::string& APasta) {
  const std::string arquivo = ArquivoIniDLL();
  GravaLog("   Verificando arquivo: " + arquivo + ", Porta:" + APorta + ", Path:" + APasta);
  // The changes stay in memory until UpdateFile writes them at the end.
  TMemIniFile ini(arquivo);
  ini.WriteString("Sistema", "Porta", APorta);
  ini.WriteString("Sistema", "ControlePorta", "1");
  // An empty folder leaves whatever path the file already has.
  if (!APasta.empty()) ini.WriteString("Sistema", "Path", APasta);
  const EcfOwner* dono = ECFDoDriver(this);
  // The owner may not be found, in which case the setting is written as false, the same as for any
  // model other than ecfEscECF.
  ini.WriteBool("Sistema", "ProtocoloUnico", dono && dono->Modelo() == TVozuECFModelo::ecfEscECF);
  ini.UpdateFile();
}

void TVozuECFBematech::AbrePortaSerialDLL(const std::string& APasta) {
  const std::string porta = Device() ? Device()->Porta() : "";
  GravaLog("   Desativando VozuECF");
  // A serial port serves one user at a time, so the driver lets go of it before the library opens
  // it. The short pause gives the system time to release it.
  Desativar();
  Pausa(300);
  // An existing settings file is updated before the first attempt. A missing one is not created
  // here; the library then reports -4 and the branch below writes it.
  if (std::filesystem::exists(ArquivoIniDLL())) ConfiguraIniDLL(porta, APasta);
  CarregaFuncoesDLL();
  // Makes the library read the settings again, since the port or folder may just have been
  // rewritten.
  Como<FSemArgs>(fDLL[fReloadINIFile])();
  GravaLog("   xBematech_FI_AbrePortaSerial");
  int r = Como<FSemArgs>(fDLL[fAbrePortaSerial])();
  // Code -4 means the settings file was not found. It is written and the port opened a second
  // time; there is no third attempt.
  if (r == -4) {
    GravaLog("      Erro = -4");
    ConfiguraIniDLL(porta, APasta);
    GravaLog("   xBematech_FI_AbrePortaSerial");
    r = Como<FSemArgs>(fDLL[fAbrePortaSerial])();
  }
  if (r != 1) throw EVozuECFErro("Erro em Bematech_FI_AbrePortaSerial\r\n" + AnalisarRetornoDll(r));
}

void TVozuECFBematech::FechaPortaSerialDLL(bool AReativar) {
  GravaLog("   xBematech_FI_FechaPortaSerial");
  // The slot is null when loading stopped before reaching this function, so closing must cope with
  // a library that is only partly loaded.
  if (fDLL[fFechaPortaSerial]) Como<FSemArgs>(fDLL[fFechaPortaSerial])();
  DescarregaFuncoesDLL();
  GravaLog(std::string("   Ativar Vozu: ") + (AReativar ? "SIM" : "NAO"));
  // Comes last, once the library has closed the port and been unloaded. An exception from Ativar
  // passes on to the caller.
  if (AReativar) Ativar();
}

void TVozuECFBematech::ComPortaDLL(const std::string& APasta, const std::function<void()>& AFuncao) {
  // Must be read before AbrePortaSerialDLL, which deactivates the driver; read afterwards, it
  // would no longer tell whether to reactivate.
  const bool estavaAtivo = Ativo();
  try {
    AbrePortaSerialDLL(APasta);
    AFuncao();
  } catch (...) {
    // While cleaning up after a failure, a second error is dropped so that the caller sees the
    // first one.
    try {
      FechaPortaSerialDLL(estavaAtivo);
    } catch (...) {
    }
    throw;
  }
  // Kept outside the try block: if closing or reactivating raises after a good export, the error
  // reaches the caller and the closing is not run twice.
  FechaPortaSerialDLL(estavaAtivo);
}

void TVozuECFBematech::VerificaArquivo(const std::string& AFuncao, const std::string& AArquivo) {
  // A return code of 1 does not prove that a file was written, so its presence is tested too. This
  // works because the exports delete any older file of that name first.
  if (!std::filesystem::exists(AArquivo))
    throw EVozuECFErro("Erro na execução de " + AFuncao + ".\r\nArquivo: \"" + AArquivo + "\" não gerado");
}

namespace {
// The result has no trailing separator. A bare file name gives an empty folder, and then the path
// in the settings file is left alone.
std::string PastaDe(const std::string& AArquivo) {
  return std::filesystem::path(AArquivo).parent_path().string();
}
// The error code variant does not raise, so a file that does not exist is no problem.
void Apaga(const std::string& AArquivo) {
  std::error_code ec;
  std::filesystem::remove(AArquivo, ec);
}
}  // namespace

// ---------------------------------------------------------------- mirror

void TVozuECFBematech::EspelhoMFD_DLL(TDateTime DataInicial, TDateTime DataFinal, const std::string& NomeArquivo,
                                      TVozuECFTipoDocumentoSet) {
  // Without this an old file of the same name would satisfy VerificaArquivo even if the library
  // wrote nothing.
  Apaga(NomeArquivo);
  ComPortaDLL(PastaDe(NomeArquivo), [&] {
    // The texts built inside the argument list live until the call returns. Storing their c_str()
    // pointers in variables first would leave them dangling. "D" says the limits are dates.
    const int r = Como<FEspelho>(fDLL[fEspelhoMFD])(NomeArquivo.c_str(), DataDLL(DataInicial).c_str(),
                                                   DataDLL(DataFinal).c_str(), "D", GetProp().c_str(),
                                                   ChaveDLL1.c_str(), ChaveDLL2.c_str());
    if (r != 1) throw EVozuECFErro("Erro ao executar Bematech_FI_EspelhoMFD.\r\n" + AnalisarRetornoDll(r));
    VerificaArquivo("Bematech_FI_EspelhoMFD", NomeArquivo);
  });
}

void TVozuECFBematech::EspelhoMFD_DLL(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                                      TVozuECFTipoDocumentoSet) {
  Apaga(NomeArquivo);
  ComPortaDLL(PastaDe(NomeArquivo), [&] {
    // "C" says the limits are document numbers, padded to six digits: 123 is sent as "000123".
    const int r = Como<FEspelho>(fDLL[fEspelhoMFD])(
        NomeArquivo.c_str(), vero::foundation::IntToStrZero(COOInicial, 6).c_str(),
        vero::foundation::IntToStrZero(COOFinal, 6).c_str(), "C", GetProp().c_str(), ChaveDLL1.c_str(),
        ChaveDLL2.c_str());
    if (r != 1) throw EVozuECFErro("Erro ao executar Bematech_FI_EspelhoMFD.\r\n" + AnalisarRetornoDll(r));
    VerificaArquivo("Bematech_FI_EspelhoMFD", NomeArquivo);
  });
}

// ---------------------------------------------------------------- files

void TVozuECFBematech::ArquivoMFD_DLL(TDateTime DataInicial, TDateTime DataFinal, const std::string& NomeArquivo,
                                      TVozuECFTipoDocumentoSet, TVozuECFFinalizaArqMFD Finalidade) {
  using F = TVozuECFFinalizaArqMFD;
  // The library has nothing for the other purposes: refused, not a success without a file.
  if (Finalidade == F::finNFP || Finalidade == F::finNFPTDM)
    ErroNaoImplementado("ArquivoMFD_DLL (finalidade " + IntToStr(static_cast<int>(Finalidade)) + ")");
  // The library call for this purpose receives a month and a year taken from DataInicial, so a
  // range from 31/01 to 01/02 cannot be expressed. Checking here leaves the old file and the port
  // untouched when the request is refused.
  if (Finalidade == F::finSintegra && FormatDateTime("mmyyyy", DataInicial) != FormatDateTime("mmyyyy", DataFinal))
    throw EVozuECFErro("Permitido somente o período de um mês.");
  Apaga(NomeArquivo);
  ComPortaDLL(PastaDe(NomeArquivo), [&] {
    std::string funcao;
    int r;
    // Each purpose picks its own entry point and records its name in funcao, so that the checks
    // after the branches can report the right one.
    if (Finalidade == F::finSintegra) {
      funcao = "xBematech_FI_RelatorioSintegraMFD";
      r = Como<FSintegra>(fDLL[fRelatorioSintegraMFD])(
          63, NomeArquivo.c_str(), FormatDateTime("mm", DataInicial).c_str(),
          FormatDateTime("yyyy", DataInicial).c_str(), "RAZAOSOCIAL", "ENDERECO", "12345", "COMP", "BAIRRO",
          "CIDADE", "12345678", "12345678", "12345678", "CONTATO");
    } else if (Finalidade == F::finSPED) {
      funcao = "xBematech_FI_GeraRegistrosSpedCompleto";
      r = Como<FSped>(fDLL[fGeraRegistrosSpedCompleto])(0, NomeArquivo.c_str(), DataDLL(DataInicial).c_str(),
                                                        DataDLL(DataFinal).c_str(), "T", "5102", " ", "00,00",
                                                        "00,00", "TESTE", "1234567");
    } else {
      funcao = "xBematech_FI_ArquivoMFDPath";
      // The general export: unlike the two branches above, it passes the user number, the mapped
      // purpose and both key texts.
      r = Como<FArquivoPath>(fDLL[fArquivoMFDPath])("", NomeArquivo.c_str(), DataDLL(DataInicial).c_str(),
                                                   DataDLL(DataFinal).c_str(), "D", GetProp().c_str(),
                                                   FinalidadeParaTipoDLL(Finalidade), ChaveDLL1.c_str(),
                                                   ChaveDLL2.c_str(), 1);
    }
    if (r != 1) throw EVozuECFErro("Erro ao executar " + funcao + ".\r\n" + AnalisarRetornoDll(r));
    VerificaArquivo(funcao, NomeArquivo);
  });
}

void TVozuECFBematech::ArquivoMFD_DLL(int32_t ContInicial, int32_t ContFinal, const std::string& NomeArquivo,
                                      TVozuECFTipoDocumentoSet, TVozuECFFinalizaArqMFD Finalidade,
                                      int32_t TipoContador) {
  Apaga(NomeArquivo);
  ComPortaDLL(PastaDe(NomeArquivo), [&] {
    // The counter type sets both the letter and the width: 12 becomes "0012" with "Z" for
    // reductions and "000012" with "C" for document numbers.
    const bool crz = TipoContador == 1;
    const int n = crz ? 4 : 6;
    const int r = Como<FArquivoPath>(fDLL[fArquivoMFDPath])(
        "", NomeArquivo.c_str(), vero::foundation::IntToStrZero(ContInicial, n).c_str(),
        vero::foundation::IntToStrZero(ContFinal, n).c_str(), crz ? "Z" : "C", GetProp().c_str(),
        FinalidadeParaTipoDLL(Finalidade), ChaveDLL1.c_str(), ChaveDLL2.c_str(), 1);
    if (r != 1) throw EVozuECFErro("Erro ao executar xBematech_FI_ArquivoMFDPath.\r\n" + AnalisarRetornoDll(r));
    VerificaArquivo("xBematech_FI_ArquivoMFDPath", NomeArquivo);
  });
}

void TVozuECFBematech::ArquivoMFD_Binario_DLL(int32_t TipoDownload, const std::string& NomeArquivo,
                                              const std::string& StrInicial, const std::string& StrFinal) {
  Apaga(NomeArquivo);
  ComPortaDLL(PastaDe(NomeArquivo), [&] {
    GravaLog("   xBematech_FI_DownloadMFD");
    // Any type other than 1 or 2 is sent as "0".
    const std::string tipo = TipoDownload == 1 ? "1" : TipoDownload == 2 ? "2" : "0";
    const int r = Como<FDownloadMFD>(fDLL[fDownloadMFD])(NomeArquivo.c_str(), tipo.c_str(), StrInicial.c_str(),
                                                        StrFinal.c_str(), GetProp().c_str());
    // Success rests on the return code alone; the file's presence is not tested here.
    if (r != 1) throw EVozuECFErro("Erro ao executar xBematech_FI_ArquivoMFD.\r\n" + AnalisarRetornoDll(r));
  });
}

void TVozuECFBematech::ArquivoMF_Binario_DLL(const std::string& NomeArquivo) {
  Apaga(NomeArquivo);
  ComPortaDLL(PastaDe(NomeArquivo), [&] {
    GravaLog("   xBematech_FI_DownloadMF");
    // Takes just the file name: there is no range, user or key to choose.
    const int r = Como<FDownloadMF>(fDLL[fDownloadMF])(NomeArquivo.c_str());
    if (r != 1) throw EVozuECFErro("Erro ao executar xBematech_FI_ArquivoMF.\r\n" + AnalisarRetornoDll(r));
  });
}

void TVozuECFBematech::PafMf_GerarCat52(TDateTime DataInicial, TDateTime DataFinal, const std::string& DirArquivos,
                                        const std::string&) {
  // The closing separator allows the download name to be joined directly, and the same text goes
  // into the settings file as the path.
  const std::string pasta = vero::foundation::PathWithDelim(DirArquivos);
  ComPortaDLL(pasta, [&] {
    const std::string download = pasta + "download.mfd";
    // The whole range is downloaded once, and each day's records are then produced from that file,
    // which stays in the folder afterwards.
    int r = Como<FDownloadMFD>(fDLL[fDownloadMFD])(download.c_str(), "1", DataDLL(DataInicial).c_str(),
                                                  DataDLL(DataFinal).c_str(), GetProp().c_str());
    if (r != 1) throw EVozuECFErro("Erro ao executar xBematech_FI_DownloadMFD.\r\n" + AnalisarRetornoDll(r));
    // Dropping the time makes the loop count whole days. From 01/03 18:00 to 03/03 08:00 it runs
    // three times; with the times kept, the third step would fall after the end and the last day
    // would be lost.
    TDateTime dia = DateOf(DataInicial);
    // The test comes after the body, so the first day is processed even when DataFinal is earlier.
    do {
      const std::string data = DataDLL(dia);
      r = Como<FCat52>(fDLL[fGeraRegistrosCAT52MFD])(download.c_str(), data.c_str());
      // Stops at the first day that fails and names it in the message; what was produced for
      // earlier days is not removed.
      if (r != 1)
        throw EVozuECFErro("Erro ao executar xBematech_FI_GeraRegistrosCAT52MFD.\r\n" + AnalisarRetornoDll(r) +
                           "\r\nPara a data de: \"" + data + "\"");
      dia = IncDay(dia, 1);
    } while (dia <= DateOf(DataFinal));
  });
}

}  // namespace vero::fiscal_printer
