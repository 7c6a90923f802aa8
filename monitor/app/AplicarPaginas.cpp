// The pages' values into the components: the store → pages → components
// path of every load. The families' rows read ValoresPaginas(), which
// during a load is the store with the pages' values written over it, so a
// key shown on a page reaches its component as the page holds it and a key
// no page shows comes straight from the store.

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "devices/barcode_reader/VozuLCB.h"
#include "devices/cheque/ReviRIV.h"
#include "devices/display/DaruDAR.h"
#include "devices/drawer/VozuGAV.h"
#include "devices/drawer/VozuGAVSerial.h"
#include "devices/label/VozuETQ.h"
#include "devices/scale/RiduDOZ.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "monitor/app/ConfiguracaoSAT.h"
#include "monitor/app/DANFeMonitor.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/GravarConfiguracao.h"
#include "monitor/app/MapaChaves.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

namespace {

template <class T>
bool AtivoDe(const TFrmVeroRevaruz& janela, std::string_view familia) {
  const T* c = janela.Componente<T>(familia);
  return c != nullptr && c->Ativo();
}

// Switched on again only when it was on before the load.
template <class T>
void DeVolta(TFrmVeroRevaruz& janela, std::string_view familia, bool ativo) {
  T* c = janela.Componente<T>(familia);
  if (c != nullptr && ativo && !c->Ativo()) c->Ativar();
}

vero::devices::TVozuDevice* ImpressoraNFe(const TFrmVeroRevaruz& janela) {
  auto* nfe = janela.Componente<vero::documents::nfe::TVozuNFe>("NFE");
  return nfe ? &static_cast<TNFeDoMonitor*>(nfe)->VozuPosPrinter1.Device() : nullptr;
}

vero::devices::TVozuDevice* ImpressoraSAT(const TFrmVeroRevaruz& janela) {
  auto* sat = janela.Componente<vero::documents::sat::TVozuSAT>("SAT");
  return sat ? &static_cast<TSATDoMonitor*>(sat)->PosPrinter.Device() : nullptr;
}

}  // namespace

const TMonitorConfig& TFrmVeroRevaruz::ValoresPaginas() const {
  return fAplicandoPaginas && fValoresPaginas ? *fValoresPaginas : *FConfig;
}

TFrmVeroRevaruz::TAtivosCarga TFrmVeroRevaruz::LembrarAtivos() const {
  TAtivosCarga a;
  a.ECF = AtivoDe<vero::fiscal_printer::TVozuECF>(*this, "ECF");
  a.CHQ = AtivoDe<vero::devices::TReviRIV>(*this, "CHQ");
  a.GAV = AtivoDe<vero::devices::TVozuGAV>(*this, "GAV");
  a.DIS = AtivoDe<vero::devices::TDaruDAR>(*this, "DIS");
  a.BAL = AtivoDe<vero::devices::TRiduDOZ>(*this, "BAL");
  a.ETQ = AtivoDe<vero::devices::TVozuETQ>(*this, "ETQ");
  const vero::devices::TVozuDevice* nfe = ImpressoraNFe(*this);
  const vero::devices::TVozuDevice* sat = ImpressoraSAT(*this);
  a.PosNFe = nfe != nullptr && nfe->Ativo();
  a.PosSAT = sat != nullptr && sat->Ativo();
  return a;
}

void TFrmVeroRevaruz::DesligarImpressorasRecibo() {
  if (auto* d = ImpressoraNFe(*this)) d->Desativar();
  if (auto* d = ImpressoraSAT(*this)) d->Desativar();
}

void TFrmVeroRevaruz::ReligarImpressorasRecibo(const TAtivosCarga& ativos) {
  if (auto* d = ImpressoraNFe(*this); d && ativos.PosNFe) d->Ativar();
  if (auto* d = ImpressoraSAT(*this); d && ativos.PosSAT) d->Ativar();
}

void TFrmVeroRevaruz::AplicarPaginas(const TAtivosCarga& ativos) {
  // A copy of the store (every key, the secrets through the same cipher),
  // then the pages over it as a save would write them.
  auto valores = std::make_unique<TMonitorConfig>(FConfig->NomeArquivo());
  valores->SetChaveCifra(FConfig->ChaveCifra());
  valores->DefinirValoresPadrao();
  FConfig->CopiarPeloTexto(*valores);
  *valores->FonteLinhaItem = *FConfig->FonteLinhaItem;
  PaginasParaConfig(*valores);
  // Texts that are no numbers read otherwise here than at a save, which
  // stores 0 for a boleto margin and 10 for the label margin.
  auto texto = [this](std::string_view nome) {
    const auto* edit = dynamic_cast<const TEdit*>(fControles.Encontrar(nome));
    return edit ? std::optional<std::string>(edit->Text()) : std::nullopt;
  };
  const std::pair<std::string_view, double*> margens[] = {
      {"edtBolMargemInferior", &valores->BOLETO.MargemInferior},
      {"edtBolMargemSuperior", &valores->BOLETO.MargemSuperior},
      {"edtBolMargemEsquerda", &valores->BOLETO.MargemEsquerda},
      {"edtBolMargemDireita", &valores->BOLETO.MargemDireita},
  };
  for (const auto& [nome, margem] : margens)
    if (const auto t = texto(nome)) *margem = vero::rtl::StrToFloatDef(*t, 0.5);
  if (const auto t = texto("eMargemEsquerda")) valores->ETQ.MargemEsquerda = vero::rtl::StrToIntDef(*t, 0);
  // A model the box has no item for reaches the printer as stored, which
  // refuses it by name instead of taking no model in silence.
  const int itemECF = FConfig->ECF.Modelo + 1;
  if (itemECF < 1 || itemECF >= fControles.Obter<TComboBox>("cbECFModelo").Items().Count())
    valores->ECF.Modelo = FConfig->ECF.Modelo;

  fValoresPaginas = std::move(valores);
  fAplicandoPaginas = true;
  try {
    ConfigurarComponentes();
  } catch (...) {
    fAplicandoPaginas = false;
    throw;
  }
  fAplicandoPaginas = false;

  // A new model gives the scale a new line; its parameters after it.
  if (auto* bal = Componente<vero::devices::TRiduDOZ>("BAL")) Parametros(bal->Device(), FConfig->BAL.Device);

  // The model handlers of the load switched the devices off before their
  // rows ran, so the rows saw them off.
  DeVolta<vero::fiscal_printer::TVozuECF>(*this, "ECF", ativos.ECF);
  DeVolta<vero::devices::TReviRIV>(*this, "CHQ", ativos.CHQ);
  DeVolta<vero::devices::TVozuGAV>(*this, "GAV", ativos.GAV);
  DeVolta<vero::devices::TDaruDAR>(*this, "DIS", ativos.DIS);
  DeVolta<vero::devices::TRiduDOZ>(*this, "BAL", ativos.BAL);
  DeVolta<vero::devices::TVozuETQ>(*this, "ETQ", ativos.ETQ);
  LigarPorConfiguracao();
}

void TFrmVeroRevaruz::LigarPorConfiguracao() {
  // A port that cannot be opened is logged as the rows' refusals are: the
  // rest of the load still runs.
  auto ligar = [this](std::string_view familia, const std::function<void()>& ativar) {
    try {
      ativar();
    } catch (const std::exception& e) {
      GravarLog(std::string(familia) + ": " + e.what());
    }
  };
  // A drawer of a serial model needs nobody to switch it on.
  auto* gav = Componente<vero::devices::TVozuGAV>("GAV");
  if (gav != nullptr && !gav->Ativo() && dynamic_cast<vero::devices::TVozuGAVSerial*>(&gav->GAV()) != nullptr)
    ligar("GAV", [gav] { gav->Ativar(); });
  // The reader keeps no state of its own: a port is enough.
  auto* lcb = Componente<vero::devices::TVozuLCB>("LCB");
  const std::string porta = vero::rtl::Trim(fControles.Obter<TComboBox>("cbLCBPorta").Text());
  if (lcb != nullptr && !lcb->Ativo() && !porta.empty() && porta != "Sem Leitor") ligar("LCB", [lcb] { lcb->Ativar(); });
}

}  // namespace vero::monitor
