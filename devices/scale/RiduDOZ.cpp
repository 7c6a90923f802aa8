#include "devices/scale/RiduDOZ.h"

#include "devices/scale/RiduDOZDigitron.h"
#include "devices/scale/RiduDOZFilizola.h"
#include "devices/scale/RiduDOZMagellan.h"
#include "devices/scale/RiduDOZMagna.h"
#include "devices/scale/RiduDOZMarte.h"
#include "devices/scale/RiduDOZRamuza.h"
#include "devices/scale/RiduDOZToledo.h"
#include "devices/scale/RiduDOZUrano.h"
#include "devices/scale/RiduDOZUranoUDC.h"
#include "devices/scale/RiduDOZWeighTRUTest.h"
#include "devices/scale/RiduDOZWeightechWT3000IR_ABS.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::devices {

const std::array<std::string_view, kRiduDOZModelos> kRiduDOZModeloNomes = {
    "balNenhum",         "balFilizola",          "balToledo",        "balToledo2090",
    "balToledo2180",     "balUrano",             "balLucasTec",      "balMagna",
    "balDigitron",       "balMagellan",          "balUranoPOP",      "balLider",
    "balRinnert",        "balMuller",            "balSaturno",       "balAFTS",
    "balGenerica",       "balLibratek",          "balMicheletti",    "balAlfa",
    "balToledo9091_8530_8540", "balWeightechWT1000", "balMarelCG62XL", "balWeightechWT3000_ABS",
    "balToledo2090N",    "balToledoBCS21",       "balPrecision",     "balDigitron_UL",
    "balLibratekWT3000IR", "balToledoTi420",     "balWeightechWT27R_ETH", "balCapital",
    "balMarte",          "balLenkeLK2500",       "balWeighTRUTest",  "balUranoUDC",
    "balSiciliano",      "balTrentin",           "balWeightechWT3000IR_ABS", "balRamuza"};

namespace {

using TCriarDriver = std::unique_ptr<TRiduDOZClass> (*)(TRiduDOZ*);

template <class T>
std::unique_ptr<TRiduDOZClass> Criar(TRiduDOZ* AOwner) {
  return std::make_unique<T>(AOwner);
}

struct TModeloDriver {
  TRiduDOZModelo Modelo;
  TCriarDriver CriarDriver;
};

// The models whose driver is built; a model missing here is refused rather
// than read with another model's protocol.
constexpr TModeloDriver kDrivers[] = {
    {TRiduDOZModelo::balNenhum, Criar<TRiduDOZClass>},
    {TRiduDOZModelo::balFilizola, Criar<TRiduDOZFilizola>},
    {TRiduDOZModelo::balToledo, Criar<TRiduDOZToledo>},
    {TRiduDOZModelo::balUrano, Criar<TRiduDOZUrano>},
    {TRiduDOZModelo::balMagna, Criar<TRiduDOZMagna>},
    {TRiduDOZModelo::balDigitron, Criar<TRiduDOZDigitron>},
    {TRiduDOZModelo::balMagellan, Criar<TRiduDOZMagellan>},
    {TRiduDOZModelo::balGenerica, Criar<TRiduDOZClass>},
    {TRiduDOZModelo::balMarte, Criar<TRiduDOZMarte>},
    {TRiduDOZModelo::balWeighTRUTest, Criar<TRiduDOZWeighTRUTest>},
    {TRiduDOZModelo::balUranoUDC, Criar<TRiduDOZUranoUDC>},
    {TRiduDOZModelo::balWeightechWT3000IR_ABS, Criar<TRiduDOZWeightechWT3000IR_ABS>},
    {TRiduDOZModelo::balRamuza, Criar<TRiduDOZRamuza>},
};

TCriarDriver DriverDoModelo(TRiduDOZModelo AModelo) {
  for (const TModeloDriver& d : kDrivers)
    if (d.Modelo == AModelo) return d.CriarDriver;
  if (int(AModelo) >= kRiduDOZModelos) return Criar<TRiduDOZClass>;
  return nullptr;
}

}  // namespace

TRiduDOZ::TRiduDOZ(vero::rtl::TComponent* AOwner, vero::rtl::EventLoop& ALoop) : vero::rtl::TComponent(AOwner) {
  fDevice = std::make_unique<TVozuDevice>();
  fDevice->SetName("VozuDevice");
  fDevice->SetPorta("COM1");
  fDevice->SetTimeOut(1);
  fTimer = std::make_unique<vero::rtl::TTimer>(nullptr, ALoop);
  fTimer->SetEnabled(false);
  fTimer->SetOnTimer([this](vero::rtl::TComponent*) { TimerLeitura(); });
  fTimer->SetInterval(unsigned(fIntervalo));
  fBAL = std::make_unique<TRiduDOZClass>(this);
}

TRiduDOZ::~TRiduDOZ() {
  try {
    Desativar();
  } catch (...) {
    // Closing a port that went away must not stop the clean-up.
  }
  fTimer->SetEnabled(false);
  fTimer.reset();
  fBAL.reset();
  fDevice.reset();
}

void TRiduDOZ::SetModelo(TRiduDOZModelo AValue) {
  if (AValue == fModelo) return;
  if (fAtivo) throw vero::rtl::Exception("Não é possível mudar o Modelo com RiduDOZ Ativo");
  TCriarDriver criar = DriverDoModelo(AValue);
  if (!criar)
    throw vero::rtl::Exception("Modelo " + std::string(kRiduDOZModeloNomes[std::size_t(AValue)]) +
                               " não disponível");
  const std::string arqLog = fBAL->ArqLOG;
  TVozuGravarLog onLog = fBAL->OnGravarLog;
  const int32_t posIni = fBAL->PosIni, posFim = fBAL->PosFim;
  fBAL.reset();
  fBAL = criar(this);
  fBAL->PosIni = posIni;
  fBAL->PosFim = posFim;
  fBAL->ArqLOG = arqLog;
  fBAL->OnGravarLog = std::move(onLog);
  fModelo = AValue;
}

void TRiduDOZ::Ativar() {
  if (fAtivo) return;
  fBAL->Ativar();
  fAtivo = true;
  SetIntervalo(fIntervalo);
}

void TRiduDOZ::Desativar() {
  if (!fAtivo) return;
  fTimer->SetEnabled(false);
  fBAL->Desativar();
  fAtivo = false;
}

void TRiduDOZ::SetIntervalo(int32_t AValue) {
  // The timer has no negative periods: below 0 it is stopped like 0.
  fTimer->SetInterval(AValue > 0 ? unsigned(AValue) : 0u);
  fIntervalo = AValue > 0 ? int32_t(fTimer->Interval()) : AValue;
  RearmarTimer();
}

void TRiduDOZ::SetMonitorarBalanca(bool AValue) {
  fMonitorarBalanca = AValue;
  SetIntervalo(fIntervalo);
}

void TRiduDOZ::DoLePeso() {
  if (OnLePeso) OnLePeso(fBAL->UltimoPesoLido(), fBAL->UltimaResposta());
}

double TRiduDOZ::LePeso(int32_t MillisecTimeOut) {
  const bool estavaAtivo = fAtivo;
  const bool monitorava = fMonitorarBalanca;
  double r;
  try {
    SetMonitorarBalanca(false);
    if (!fAtivo) Ativar();
    r = fBAL->LePeso(MillisecTimeOut);
    DoLePeso();
  } catch (...) {
    SetAtivo(estavaAtivo);
    SetMonitorarBalanca(monitorava);
    throw;
  }
  SetAtivo(estavaAtivo);
  SetMonitorarBalanca(monitorava);
  return r;
}

void TRiduDOZ::TimerLeitura() {
  fTimer->SetEnabled(false);
  try {
    if (fDevice->Ativo() && fDevice->BytesParaLer() > 0) {
      fBAL->LeSerial(500);
      DoLePeso();
    }
  } catch (...) {
    RearmarTimer();
    throw;
  }
  RearmarTimer();
}

// A handler may have switched monitoring off or deactivated the scale.
void TRiduDOZ::RearmarTimer() { fTimer->SetEnabled(fMonitorarBalanca && fAtivo && fIntervalo > 0); }

}  // namespace vero::devices
