// Finding the printer: the port the current model answers on, or the model
// and the port, under the driver's wait window (key C cancels).

#include <chrono>
#include <thread>

#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;

namespace {
constexpr uint16_t kTeclaCancelar = 67;  // "C"
}

// Returns false at once when a search is already running or neither flag is set. A model search
// runs AcharPorta once per model until one answers.
bool TVozuECF::AcharECF(bool ProcuraModelo, bool ProcuraPorta, int32_t ATimeOut) {
  if (ProcurandoECF || (!ProcuraModelo && !ProcuraPorta)) return false;
  // "procurar" is the marker that makes ProcuraPorta scan the serial ports; with a real port name
  // it would test that port alone.
  if (ProcuraPorta) SetPorta("procurar");
  fECF->GravaLog(std::string("AcharECF: ") + (ProcuraModelo ? " ProcuraModelo" : "") +
                 (ProcuraPorta ? " ProcuraPorta" : ""));
  ProcurandoECF = true;
  bool achou = false;
  // Runs on both the normal and the exception path. The connection is closed even after a success,
  // and a model search that found nothing ends on ecfNenhum rather than on the last model tried.
  auto fim = [&] {
    ProcurandoECF = false;
    Desativar();
    if (ProcuraModelo && !achou) SetModelo(TVozuECFModelo::ecfNenhum);
  };
  try {
    if (!ProcuraModelo) {
      achou = AcharPorta(ATimeOut);
    } else {
      for (int m = static_cast<int>(TVozuECFModelo::ecfBematech); m <= static_cast<int>(TVozuECFModelo::ecfECFVirtual);
           ++m) {
        // AcharPorta clears ProcurandoECF when the user cancels, which ends the model loop here
        // instead of starting on the next model.
        if (!ProcurandoECF) break;
        // An exception from one model only rules out that model; the loop goes on.
        try {
          SetModelo(static_cast<TVozuECFModelo>(m));
          if (AcharPorta(ATimeOut)) {
            achou = true;
            break;
          }
        } catch (...) {
        }
      }
    }
  } catch (...) {
    fim();
    throw;
  }
  fim();
  return achou;
}

bool TVozuECF::AcharPorta(int32_t ATimeOut) {
  if (ProcurandoPorta) return false;
  fECF->GravaLog("AcharPorta( " + IntToStr(ATimeOut) + " )");
  if (fModelo == TVozuECFModelo::ecfNenhum) throw EVozuECFErro("Modelo não definido");
  if (fModelo == TVozuECFModelo::ecfNaoFiscal)
    throw EVozuECFErro(Format("Modelo: %s não consegue efetuar busca automática de Porta\r\nFavor definir a Porta "
                              "Ex: (COM1, LPT1, /dev/lp0, etc)",
                              {ModeloStr()}));
  // Saved because the search overwrites them. After a failure the port goes back too, so in a full
  // search "procurar" returns and the next model scans again.
  const std::string porta = Porta();
  const int32_t timeOut = TimeOut();
  const bool reTentar = fECF->ReTentar;
  ProcurandoPorta = true;
  fECF->ReTentar = false;
  // Zero keeps the current timeout.
  if (ATimeOut != 0) SetTimeOut(ATimeOut);
  fECF->UsaFormMsg = false;
  bool result = false;
  auto fim = [&] {
    fECF->UsaFormMsg = true;
    ProcurandoPorta = false;
    SetTimeOut(timeOut);
    fECF->ReTentar = reTentar;
    if (!result) {
      try {
        Desativar();
      } catch (...) {
      }
      SetPorta(porta);
    }
  };
  try {
    fECF->FormMsgDoProcedure([this] { ProcuraPorta(); }, kTeclaCancelar);
    // ProcuraPorta reports a cancel through the port name. Emptying it makes the result false, so
    // fim then restores the original port.
    if (SameText(Porta(), "abortado")) {
      SetPorta("");
      ProcurandoECF = false;
    }
    result = !Porta().empty();
  } catch (...) {
    fim();
    throw;
  }
  fim();
  return result;
}

// The outcome is left in Porta(): the port that answered, "abortado" after a cancel, or empty when
// nothing answered.
void TVozuECF::ProcuraPorta() {
  const std::string porta = Porta();
  if (!porta.empty() && !SameText(porta, "procurar")) {
    TestaPorta();
  } else {
    TStringList portas;
    fDevice->AcharPortasSeriais(portas, 64);
    for (int i = 0; i < portas.Count() && fECF->FormMsgEstado == 1 && !fAtivo; ++i) {
      if (fAtivo) Desativar();
      SetPorta(portas[i]);
      TestaPorta();
    }
  }
  if (fAtivo) return;
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  SetPorta(fECF->FormMsgEstado == 3 ? "abortado" : "");
}

// Reports through fAtivo, not by throwing: a failed Ativar just means no printer on this port.
void TVozuECF::TestaPorta() {
  Desativar();
  try {
    fDevice->Limpar();
  } catch (...) {
  }
  std::string msg = Format("Procurando por ECF: %s na porta: %s ", {ModeloStr(), Porta()});
  if (fECF->ExibeMensagem || fECF->BloqueiaMouseTeclado) msg += " Pressione <C> para cancelar";
  fECF->FormMsgPinta(msg);
  if (fECF->FormMsgEstado != 1) return;
  try {
    Ativar();
  } catch (...) {
    try {
      Desativar();
    } catch (...) {
    }
    // Set by hand because Desativar may itself have thrown, and ProcuraPorta takes fAtivo as proof
    // of an answer.
    fAtivo = false;
  }
}

}  // namespace vero::fiscal_printer
