// The Sweda MFD mirror and the fiscal-memory files, written by the maker's
// library while it holds the serial port.

#include <filesystem>

#include "fiscal_printer/drivers/VozuECFSweda.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
namespace fs = std::filesystem;
using vero::foundation::IntToStrZero;

namespace {

constexpr const char* kDLL = "CONVECF.DLL";

using FSemArgs = int (*)();
using FDownloadMFD = int (*)(const char*, const char*, const char*, const char*, const char*);
using FReproduzir = int (*)(const char*, const char*, const char*, const char*, const char*);
using FDownloadMF = int (*)(const char*);

template <class F>
F Como(void* p) {
  return reinterpret_cast<F>(p);
}

std::string DataDLL(TDateTime d) { return FormatDateTime("dd/mm/yy", d); }

void ExigeArquivo(const std::string& AArquivo, const char* AFuncao) {
  if (!fs::exists(AArquivo))
    throw EVozuECFErro(std::string("Erro na execução de ") + AFuncao + ".\r\nArquivo: \"" + AArquivo +
                       "\" não gerado");
}

void ExigeUm(int AResultado, const std::string& AMensagem) {
  if (AResultado != 1) throw EVozuECFErro(AMensagem + "\r\nCod.: " + IntToStr(AResultado));
}

}  // namespace

void TVozuECFSweda::CarregaFuncoesDLL() {
  const std::string pasta = PathDLL.empty() ? "" : GetPathDLL();
  const std::string pastaReal = pasta.empty() ? vero::foundation::ApplicationPath() : pasta;
  bool auxiliar = false;
  for (const auto& nome : vero::foundation::NomesBibliotecaDLL(pastaReal + "Swmfd.dll"))
    if (fs::exists(nome)) auxiliar = true;
  if (!auxiliar) throw EVozuECFErro("Não foi encontrada a dll auxiliar Swmfd.dll.");
  std::error_code ec;
  fs::remove(pastaReal + "SWC.INI", ec);
  const std::pair<const char*, void**> entradas[] = {
      {"ECF_AbrePortaSerial", &fAbrePortaSerial},
      {"ECF_DownloadMFD", &fDownloadMFD},
      {"ECF_ReproduzirMemoriaFiscalMFD", &fReproduzirMemoriaFiscalMFD},
      {"ECF_FechaPortaSerial", &fFechaPortaSerial},
      {"ECF_DownloadMF", &fDownloadMF},
  };
  for (const auto& [nome, ponteiro] : entradas) {
    if (*ponteiro) continue;
    if (!vero::foundation::CarregarFuncaoDLL(pasta + kDLL, nome, *ponteiro)) {
      *ponteiro = nullptr;
      throw EVozuECFErro(std::string("Erro ao carregar a função:") + nome + " de: " + kDLL);
    }
  }
}

void TVozuECFSweda::ComPortaNaDLL(const std::function<void()>& AChamadas, bool AIgnoraErroAoReativar) {
  const bool ativo = Ativo();
  SetAtivo(false);
  struct Devolve {
    TVozuECFSweda& d;
    bool ativo, ignora;
    bool aberta = false;
    ~Devolve() noexcept(false) {
      if (aberta) Como<FSemArgs>(d.fFechaPortaSerial)();
      try {
        d.SetAtivo(ativo);
      } catch (...) {
        if (!ignora && !std::uncaught_exceptions()) throw;
      }
    }
  } devolve{*this, ativo, AIgnoraErroAoReativar};
  const int r = Como<FSemArgs>(fAbrePortaSerial)();
  if (r != 1)
    throw EVozuECFErro("Erro: " + IntToStr(r) + " ao abrir a Porta com:\r\nECF_AbrePortaSerial");
  devolve.aberta = true;
  AChamadas();
}

void TVozuECFSweda::EspelhoMFD_DLL(TDateTime DataInicial, TDateTime DataFinal, const std::string& NomeArquivo,
                                   TVozuECFTipoDocumentoSet) {
  CarregaFuncoesDLL();
  ComPortaNaDLL([&] {
    ExigeUm(Como<FDownloadMFD>(fDownloadMFD)(NomeArquivo.c_str(), "1", DataDLL(DataInicial).c_str(),
                                              DataDLL(DataFinal).c_str(), "0"),
            "Erro ao executar ECF_DownloadMFD.");
  });
  ExigeArquivo(NomeArquivo, "ECF_DownloadMFD");
}

void TVozuECFSweda::EspelhoMFD_DLL(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                                   TVozuECFTipoDocumentoSet) {
  CarregaFuncoesDLL();
  ComPortaNaDLL([&] {
    ExigeUm(Como<FDownloadMFD>(fDownloadMFD)(NomeArquivo.c_str(), "2", IntToStrZero(COOInicial, 6).c_str(),
                                              IntToStrZero(COOFinal, 6).c_str(), "0"),
            "Erro ao executar ECF_DownloadMFD.");
  });
  ExigeArquivo(NomeArquivo, "ECF_DownloadMFD");
}

void TVozuECFSweda::DownloadMFParaReproducao(const std::string& NomeArquivo, const std::string& ATipo,
                                             const std::string& AIni, const std::string& AFim,
                                             const char* AErroReproducao) {
  const fs::path pasta = fs::path(NomeArquivo).parent_path();
  const std::string mf = (pasta / "MF.BIN").string();
  std::error_code ec;
  fs::remove(mf, ec);
  ExigeUm(Como<FDownloadMF>(fDownloadMF)(mf.c_str()), "Erro ao executar xECFDownloadMF");
  ExigeUm(Como<FReproduzir>(fReproduzirMemoriaFiscalMFD)(ATipo.c_str(), AIni.c_str(), AFim.c_str(),
                                                         NomeArquivo.c_str(), mf.c_str()),
          AErroReproducao);
}

void TVozuECFSweda::ArquivoMFD_DLL(TDateTime DataInicial, TDateTime DataFinal, const std::string& NomeArquivo,
                                   TVozuECFTipoDocumentoSet, TVozuECFFinalizaArqMFD) {
  CarregaFuncoesDLL();
  ComPortaNaDLL([&] {
    DownloadMFParaReproducao(NomeArquivo, "2", DataDLL(DataInicial), DataDLL(DataFinal),
                             "Erro ao executar ECF_DownloadMFD.");
  });
  ExigeArquivo(NomeArquivo, "ECF_DownloadMFD");
}

void TVozuECFSweda::ArquivoMFD_DLL(int32_t ContInicial, int32_t ContFinal, const std::string& NomeArquivo,
                                   TVozuECFTipoDocumentoSet, TVozuECFFinalizaArqMFD, int32_t TipoContador) {
  CarregaFuncoesDLL();
  ComPortaNaDLL([&] {
    int tam = 0;
    if (TipoContador == 0) tam = 7;
    else if (TipoContador == 1) tam = 4;
    else throw EVozuECFErro("Tipo de contador desconhecido, tipos válidos: CRZ, COO");
    DownloadMFParaReproducao(NomeArquivo, "2", IntToStrZero(ContInicial, tam), IntToStrZero(ContFinal, tam),
                             "Erro ao executar xECF_ReproduzirMemoriaFiscalMFD.");
  });
  ExigeArquivo(NomeArquivo, "ECF_DownloadMFD");
}

void TVozuECFSweda::ArquivoMF_Binario_DLL(const std::string& NomeArquivo) {
  CarregaFuncoesDLL();
  ComPortaNaDLL(
      [&] {
        GravaLog("   xECF_DownloadMF");
        ExigeUm(Como<FDownloadMF>(fDownloadMF)(fs::path(NomeArquivo).filename().string().c_str()),
                "Erro ao executar ECF_DownloadMF.");
      },
      true);
  ExigeArquivo(NomeArquivo, "ECF_DownloadMF");
}

}  // namespace vero::fiscal_printer
