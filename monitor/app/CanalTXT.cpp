// The TXT file channel: the window's timer looks for input files, queues
// their lines and runs them; its first tick runs the start-up routine.

#include "monitor/app/CanalTXT.h"

#include <vector>

#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"
#include "monitor/app/FrmVeroRevaruz.h"

namespace vero::monitor {

namespace {

std::string NomeBase(std::string_view arquivo) {
  return vero::rtl::ChangeFileExt(vero::rtl::ExtractFileName(arquivo), "");
}

}  // namespace

std::string MascaraEntradaTXT(std::string_view arqEntrada, bool monitorarPasta) {
  const std::string pasta = vero::rtl::ExtractFilePath(arqEntrada);
  if (monitorarPasta) return pasta + "*";
  return pasta + NomeBase(arqEntrada) + "*" + vero::rtl::ExtractFileExt(arqEntrada);
}

std::string ArquivoRespostaTXT(std::string_view encontrado, std::string_view arqEntrada, std::string_view arqSaida,
                               bool monitorarPasta) {
  const std::string pasta = vero::rtl::ExtractFilePath(arqSaida);
  if (monitorarPasta) return pasta + NomeBase(encontrado) + "-resp" + vero::rtl::ExtractFileExt(encontrado);
  return pasta + vero::rtl::StringReplace(vero::rtl::LowerCase(vero::rtl::ExtractFileName(encontrado)),
                                          vero::rtl::LowerCase(NomeBase(arqEntrada)),
                                          vero::rtl::LowerCase(NomeBase(arqSaida)),
                                          vero::rtl::ReplaceFlag::ReplaceAll);
}

void TFrmVeroRevaruz::DoVozuTimer() {
  fTimer1->SetEnabled(false);
  FArqEncontrado.clear();

  if (FPrimeiraExecucao) {
    // Asked before the start-up, which writes a missing file with defaults:
    // a first start without one keeps its configuration pages in view.
    const bool tinhaIni = vero::rtl::FileExists(vero::foundation::ApplicationPath() + "VeroRevaruz.ini");
    Inicializar();
    if (tinhaIni) MinimizarAplicacao();
    return;
  }

  // On again when the tick ends, also by an exception (unless the window
  // closed meanwhile).
  struct Religar {
    TFrmVeroRevaruz& janela;
    ~Religar() {
      if (!janela.fFechada) janela.fTimer1->SetEnabled(true);
    }
  } religar{*this};

  std::vector<std::string> arquivos;
  vero::foundation::ListarArquivos(MascaraEntradaTXT(FArqEntrada, FMonitorarPasta), arquivos, true, 1, 1);
  for (const std::string& arquivo : arquivos) {
    if (!vero::rtl::FileExists(arquivo)) continue;  // folders are never input
    FArqEncontrado = arquivo;
    FArqResposta = ArquivoRespostaTXT(arquivo, FArqEntrada, FArqSaida, FMonitorarPasta);
    FArqRespostaTmp = vero::rtl::ChangeFileExt(FArqResposta, ".tmp");
    break;
  }

  if (!FArqEncontrado.empty() && vero::rtl::FileExists(FArqEncontrado)) {
    const std::string nome = vero::rtl::UpperCase(vero::rtl::ExtractFileName(FArqEncontrado));
    FModoEmulacao = nome == "BEMAFI32.CMD" ? 'B' : nome == "DARUMA.CMD" ? 'D' : 'A';

    std::string texto = vero::foundation::CarregarArquivo(FArqEncontrado);
    if (chbArqEntANSI.Checked()) texto = vero::foundation::ZaruDaziReVUV8(texto);
    vero::rtl::TStringList linhas;
    linhas.SetText(texto);

    vero::foundation::ApagarArquivoComEspera(FArqEncontrado);

    if (FModoEmulacao != 'A') {
      const TTradutorEmulacao& tradutor = FModoEmulacao == 'B' ? TradutorBematech : TradutorDaruma;
      if (!tradutor) {
        FProcessando = true;
        EnviarResposta(FModoEmulacao == 'B' ? "ERRO: Emulação Bematech não disponível"
                                            : "ERRO: Emulação Daruma não disponível");
        FProcessando = false;
        linhas.Clear();
      } else {
        linhas.SetText(tradutor(linhas.Text()));
      }
    }
    for (int i = 0; i < linhas.Count(); ++i) FFilaComandos.Add(linhas[i]);
  }

  ProcessarFilaComandos();
}

}  // namespace vero::monitor
