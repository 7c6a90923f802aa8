// The Sweda STX files written by the maker's library: the driver frees its
// port, configures the library through SWC.INI, lets it talk to the
// printer, then closes the library's connection and takes the port back.

#include <filesystem>
#include <thread>

#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/drivers/VozuECFSwedaSTX.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
namespace fs = std::filesystem;

namespace {

constexpr const char* kDLL = "CONVECF.DLL";

using FAbreConnectC = int (*)(int, const char*);
using FDownloadMFD = int (*)(const char*, const char*, const char*, const char*, const char*);
using FDownloadMF = int (*)(const char*);
using FReproduzir = int (*)(const char*, const char*, const char*, const char*, const char*);
using FCAT52 = int (*)(const char*, const char*);
using FFecha = int (*)();

template <class F>
F Como(void* p) {
  return reinterpret_cast<F>(p);
}

std::string DataDLL(TDateTime d) { return FormatDateTime("dd\"/\"mm\"/\"yy", d); }

void ExigeArquivo(const std::string& AArquivo, const char* AFuncao) {
  if (!fs::exists(AArquivo))
    throw EVozuECFErro(std::string("Erro na execução de ") + AFuncao + ".\r\nArquivo: \"" + AArquivo +
                       "\" não gerado");
}

void ExigeUm(int AResultado, const std::string& AMensagem) {
  if (AResultado != 1) throw EVozuECFErro(AMensagem + "\r\n" + TVozuECFSwedaSTX::DescricaoErroDLL(AResultado));
}

}  // namespace

std::string TVozuECFSwedaSTX::DescricaoErroDLL(int32_t NErro) {
  struct TErroDLL {
    int32_t Codigo;
    const char* Texto;
  };
  constexpr TErroDLL kErrosDLL[] = {
      {-30, "Não implementado no modelo conectado."},
      {-27, "Status do ECF diferente de 6,0,0,0 (Ack,St1,St2,St3)."},
      {-3, "Não existe movimento"},
      {-2, "Parâmetro inválido na função."},
      {-1, "Falta movimento em um dos arquivos binários."},
      {0, "Erro de comunicação."},
  };
  std::string r = "Cod.: " + IntToStr(NErro);
  for (const auto& e : kErrosDLL)
    if (e.Codigo == NErro) r += std::string(" - ") + e.Texto;
  return r;
}

void TVozuECFSwedaSTX::CarregaFuncoesDLL() {
  const std::string nome = GetPathDLL() + kDLL;
  const std::pair<const char*, void**> entradas[] = {
      {"ECF_AbreConnectC", &xECF_AbreConnectC},
      {"ECF_DownloadMFD", &xECF_DownloadMFD},
      {"ECF_GeraRegistrosCAT52MFD", &xECF_GeraRegistrosCAT52MFD},
      {"ECF_DownloadMF", &xECF_DownloadMF},
      {"ECF_ReproduzirMemoriaFiscalMFD", &xECF_ReproduzirMemoriaFiscalMFD},
      {"ECF_FechaPortaSerial", &xECF_FechaPortaSerial},
  };
  for (const auto& [entrada, ponteiro] : entradas) {
    if (*ponteiro) continue;
    if (!vero::foundation::CarregarFuncaoDLL(nome, entrada, *ponteiro)) {
      *ponteiro = nullptr;
      throw EVozuECFErro(std::string("Erro ao carregar a função:") + entrada + " de: " + kDLL);
    }
  }
}

void TVozuECFSwedaSTX::AbrePortaSerialDLL() {
  const std::string digitos = vero::foundation::OnlyNumber(Device() ? Device()->Porta() : "");
  const int32_t porta = digitos.empty() ? 0 : StrToIntDef(digitos, 0);
  const int32_t baud = Device() ? Device()->Baud() : 0;
  SetAtivo(false);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  {
    TIniFile ini(DiretorioDLL + "SWC.INI");
    ini.WriteInteger("COMUNICAÇÃO", "PORTA", porta);
    ini.WriteInteger("COMUNICAÇÃO", "VELOCIDADE", baud);
    ini.WriteString("COMUNICAÇÃO", "LOG", DiretorioDLL + "LogDLLSweda.txt");
    ini.WriteString("SWEDA", "DIRETORIO", DiretorioDLL);
    ini.UpdateFile();
  }
  const int r = Como<FAbreConnectC>(xECF_AbreConnectC)(0, DiretorioDLL.c_str());
  if (r != 1) throw EVozuECFErro("Erro: " + IntToStr(r) + " ao abrir a Porta com:\r\nECF_AbrePortaSerial");
}

void TVozuECFSwedaSTX::ComPortaNaDLL(const std::function<void()>& AOperacao) {
  CarregaFuncoesDLL();
  if (DiretorioDLL.empty()) DiretorioDLL = vero::foundation::ApplicationPath();
  const bool ativo = Ativo();
  try {
    AbrePortaSerialDLL();
    AOperacao();
  } catch (...) {
    try {
      Como<FFecha>(xECF_FechaPortaSerial)();
      SetAtivo(ativo);
    } catch (...) {
    }
    throw;
  }
  Como<FFecha>(xECF_FechaPortaSerial)();
  SetAtivo(ativo);
}

void TVozuECFSwedaSTX::EspelhoMFD_DLL(TDateTime DataInicial, TDateTime DataFinal, const std::string& NomeArquivo,
                                      TVozuECFTipoDocumentoSet) {
  ComPortaNaDLL([&] {
    ExigeUm(Como<FDownloadMFD>(xECF_DownloadMFD)(NomeArquivo.c_str(), "1", DataDLL(DataInicial).c_str(),
                                                  DataDLL(DataFinal).c_str(), "0"),
            "Erro ao executar ECF_DownloadMFD.");
  });
  ExigeArquivo(NomeArquivo, "ECF_DownloadMFD");
}

void TVozuECFSwedaSTX::EspelhoMFD_DLL(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                                      TVozuECFTipoDocumentoSet) {
  const std::string ini = DigitosFixos(COOInicial, 6), fim = DigitosFixos(COOFinal, 6);
  ComPortaNaDLL([&] {
    ExigeUm(Como<FDownloadMFD>(xECF_DownloadMFD)(NomeArquivo.c_str(), "2", ini.c_str(), fim.c_str(), "0"),
            "Erro ao executar ECF_DownloadMFD.");
  });
  ExigeArquivo(NomeArquivo, "ECF_DownloadMFD");
}

namespace {

// The fiscal-memory image beside the requested file, for the MF purpose;
// empty otherwise.
std::string ImagemMF(void* ADownloadMF, const std::string& NomeArquivo, TVozuECFFinalizaArqMFD Finalidade) {
  if (Finalidade != TVozuECFFinalizaArqMFD::finMF) return "";
  const std::string imagem = (fs::path(NomeArquivo).parent_path() / "MF.BIN").string();
  std::error_code ec;
  fs::remove(imagem, ec);
  const int r = Como<FDownloadMF>(ADownloadMF)(imagem.c_str());
  if (r != 1) throw EVozuECFErro("Erro ao executar xECFDownloadMF\r\nCod.: " + IntToStr(r));
  return imagem;
}

}  // namespace

void TVozuECFSwedaSTX::ArquivoMFD_DLL(int32_t ContInicial, int32_t ContFinal, const std::string& NomeArquivo,
                                      TVozuECFTipoDocumentoSet, TVozuECFFinalizaArqMFD Finalidade,
                                      int32_t TipoContador) {
  const int tam = TipoContador == 1 ? 4 : 7;
  const std::string tipo = Finalidade == TVozuECFFinalizaArqMFD::finTDM ? "3" : "2";
  const std::string ini = DigitosFixos(ContInicial, tam), fim = DigitosFixos(ContFinal, tam);
  ComPortaNaDLL([&] {
    const std::string imagem = ImagemMF(xECF_DownloadMF, NomeArquivo, Finalidade);
    ExigeUm(Como<FReproduzir>(xECF_ReproduzirMemoriaFiscalMFD)(tipo.c_str(), ini.c_str(), fim.c_str(),
                                                                NomeArquivo.c_str(), imagem.c_str()),
            "Erro ao executar xECF_ReproduzirMemoriaFiscalMFD.");
  });
  ExigeArquivo(NomeArquivo, "ECF_DownloadMFD");
}

void TVozuECFSwedaSTX::ArquivoMFD_DLL(TDateTime DataInicial, TDateTime DataFinal, const std::string& NomeArquivo,
                                      TVozuECFTipoDocumentoSet, TVozuECFFinalizaArqMFD Finalidade) {
  const std::string ini = DataDLL(DataInicial), fim = DataDLL(DataFinal);
  ComPortaNaDLL([&] {
    std::string tipo = "2", imagem;
    if (Finalidade == TVozuECFFinalizaArqMFD::finTDM) {
      ExigeUm(Como<FDownloadMF>(xECF_DownloadMF)("Vozu.MF"), "Erro ao executar ECF_DownloadMF.");
      tipo = "3";
      imagem = "TMP.MF";
    } else {
      imagem = ImagemMF(xECF_DownloadMF, NomeArquivo, Finalidade);
    }
    ExigeUm(Como<FReproduzir>(xECF_ReproduzirMemoriaFiscalMFD)(tipo.c_str(), ini.c_str(), fim.c_str(),
                                                                NomeArquivo.c_str(), imagem.c_str()),
            "Erro ao executar ECF_ReproduzirMemoriaFiscalMFD.");
  });
  ExigeArquivo(NomeArquivo, "ECF_DownloadMFD");
}

void TVozuECFSwedaSTX::ArquivoMF_Binario_DLL(const std::string& NomeArquivo) {
  const std::string serie = GetNumSerie();
  const std::string binario = DiretorioDLL + "SWEDA/" + serie + "/" + serie + ".MF";
  GravaLog("  Arquivo Binario deve estar em: " + binario);
  ComPortaNaDLL([&] {
    GravaLog("   xECF_DownloadMF");
    ExigeUm(Como<FDownloadMF>(xECF_DownloadMF)(fs::path(NomeArquivo).filename().string().c_str()),
            "Erro ao executar ECF_DownloadMF.");
    if (fs::exists(binario)) vero::foundation::CopiarArquivo(binario, NomeArquivo, false);
  });
  ExigeArquivo(NomeArquivo, "ECF_DownloadMF");
}

void TVozuECFSwedaSTX::ArquivoMFD_Binario_DLL(int32_t TipoDownload, const std::string& NomeArquivo,
                                              const std::string& StrInicial, const std::string& StrFinal) {
  const std::string digito = TipoDownload >= 0 && TipoDownload <= 2 ? IntToStr(TipoDownload) : "0";
  const std::string serie = GetNumSerie(), serieMFD = GetNumSerieMFD();
  const std::string binario = DiretorioDLL + "SWEDA/" + serie + "/" + serieMFD + ".MFD";
  GravaLog("  Arquivo Binario deve estar em: " + binario);
  ComPortaNaDLL([&] {
    GravaLog("   xECF_DownloadMFD");
    ExigeUm(Como<FDownloadMFD>(xECF_DownloadMFD)(fs::path(NomeArquivo).filename().string().c_str(), digito.c_str(),
                                                  StrInicial.c_str(), StrFinal.c_str(), "0"),
            "Erro ao executar ECF_DownloadMFD.");
    if (fs::exists(binario)) vero::foundation::CopiarArquivo(binario, NomeArquivo, false);
  });
  ExigeArquivo(NomeArquivo, "ECF_DownloadMFD");
}

void TVozuECFSwedaSTX::PafMf_GerarCat52(TDateTime DataInicial, TDateTime DataFinal, const std::string&,
                                        const std::string&) {
  ComPortaNaDLL([&] {
    GravaLog("   xECF_DownloadMF");
    ExigeUm(Como<FDownloadMF>(xECF_DownloadMF)("Vozu.MF"), "Erro ao executar ECF_DownloadMF.");
    TDateTime dia = DateOf(DataInicial);
    do {
      const std::string data = FormatDateTime("dd/mm/yyyy", dia);
      const int r = Como<FCAT52>(xECF_GeraRegistrosCAT52MFD)("Vozu.MF", data.c_str());
      if (r != 1)
        throw EVozuECFErro("Erro ao executar ECF_DownloadMF.\r\n" + DescricaoErroDLL(r) +
                           "\r\nPara a data de: \"" + data + "\"");
      dia = IncDay(dia, 1);
    } while (dia <= DateOf(DataFinal));
  });
}

}  // namespace vero::fiscal_printer
