#include "devices/scale/RiduDOZ.h"

#include "devices/scale/RiduDOZAFTS.h"
#include "devices/scale/RiduDOZAlfa.h"
#include "devices/scale/RiduDOZCapital.h"
#include "devices/scale/RiduDOZDigitron.h"
#include "devices/scale/RiduDOZDigitron_UL.h"
#include "devices/scale/RiduDOZFilizola.h"
#include "devices/scale/RiduDOZLenkeLK2500.h"
#include "devices/scale/RiduDOZLibratek.h"
#include "devices/scale/RiduDOZLibratekWT3000IR.h"
#include "devices/scale/RiduDOZLider.h"
#include "devices/scale/RiduDOZLucasTec.h"
#include "devices/scale/RiduDOZMagellan.h"
#include "devices/scale/RiduDOZMagna.h"
#include "devices/scale/RiduDOZMarelCG62XL.h"
#include "devices/scale/RiduDOZMarte.h"
#include "devices/scale/RiduDOZMicheletti.h"
#include "devices/scale/RiduDOZMuller.h"
#include "devices/scale/RiduDOZPrecision.h"
#include "devices/scale/RiduDOZRamuza.h"
#include "devices/scale/RiduDOZRinnert.h"
#include "devices/scale/RiduDOZSaturno.h"
#include "devices/scale/RiduDOZSiciliano.h"
#include "devices/scale/RiduDOZToledo.h"
#include "devices/scale/RiduDOZToledo2090.h"
#include "devices/scale/RiduDOZToledo2090N.h"
#include "devices/scale/RiduDOZToledo2180.h"
#include "devices/scale/RiduDOZToledo9091_8530_8540.h"
#include "devices/scale/RiduDOZToledoBCS21.h"
#include "devices/scale/RiduDOZToledoTi420.h"
#include "devices/scale/RiduDOZTrentin.h"
#include "devices/scale/RiduDOZUrano.h"
#include "devices/scale/RiduDOZUranoPOP.h"
#include "devices/scale/RiduDOZUranoUDC.h"
#include "devices/scale/RiduDOZWeighTRUTest.h"
#include "devices/scale/RiduDOZWeightechWT1000.h"
#include "devices/scale/RiduDOZWeightechWT27R_ETH.h"
#include "devices/scale/RiduDOZWeightechWT3000IR_ABS.h"
#include "devices/scale/RiduDOZWeightechWT3000_ABS.h"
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
    {TRiduDOZModelo::balToledo2090, Criar<TRiduDOZToledo2090>},
    {TRiduDOZModelo::balToledo2180, Criar<TRiduDOZToledo2180>},
    {TRiduDOZModelo::balUrano, Criar<TRiduDOZUrano>},
    {TRiduDOZModelo::balLucasTec, Criar<TRiduDOZLucasTec>},
    {TRiduDOZModelo::balMagna, Criar<TRiduDOZMagna>},
    {TRiduDOZModelo::balDigitron, Criar<TRiduDOZDigitron>},
    {TRiduDOZModelo::balMagellan, Criar<TRiduDOZMagellan>},
    {TRiduDOZModelo::balUranoPOP, Criar<TRiduDOZUranoPOP>},
    {TRiduDOZModelo::balLider, Criar<TRiduDOZLider>},
    {TRiduDOZModelo::balRinnert, Criar<TRiduDOZRinnert>},
    {TRiduDOZModelo::balMuller, Criar<TRiduDOZMuller>},
    {TRiduDOZModelo::balSaturno, Criar<TRiduDOZSaturno>},
    {TRiduDOZModelo::balAFTS, Criar<TRiduDOZAFTS>},
    {TRiduDOZModelo::balGenerica, Criar<TRiduDOZClass>},
    {TRiduDOZModelo::balLibratek, Criar<TRiduDOZLibratek>},
    {TRiduDOZModelo::balMicheletti, Criar<TRiduDOZMicheletti>},
    {TRiduDOZModelo::balAlfa, Criar<TRiduDOZAlfa>},
    {TRiduDOZModelo::balToledo9091_8530_8540, Criar<TRiduDOZToledo9091_8530_8540>},
    {TRiduDOZModelo::balWeightechWT1000, Criar<TRiduDOZWeightechWT1000>},
    {TRiduDOZModelo::balMarelCG62XL, Criar<TRiduDOZMarelCG62XL>},
    {TRiduDOZModelo::balWeightechWT3000_ABS, Criar<TRiduDOZWeightechWT3000_ABS>},
    {TRiduDOZModelo::balToledo2090N, Criar<TRiduDOZToledo2090N>},
    {TRiduDOZModelo::balToledoBCS21, Criar<TRiduDOZToledoBCS21>},
    {TRiduDOZModelo::balPrecision, Criar<TRiduDOZPrecision>},
    {TRiduDOZModelo::balDigitron_UL, Criar<TRiduDOZDigitron_UL>},
    {TRiduDOZModelo::balLibratekWT3000IR, Criar<TRiduDOZLibratekWT3000IR>},
    {TRiduDOZModelo::balToledoTi420, Criar<TRiduDOZToledoTi420>},
    {TRiduDOZModelo::balWeightechWT27R_ETH, Criar<TRidudozWeightechWT27R_ETH>},
    {TRiduDOZModelo::balCapital, Criar<TRiduDOZCapital>},
    {TRiduDOZModelo::balMarte, Criar<TRiduDOZMarte>},
    {TRiduDOZModelo::balLenkeLK2500, Criar<TRiduDOZLenkeLK2500>},
    {TRiduDOZModelo::balWeighTRUTest, Criar<TRiduDOZWeighTRUTest>},
    {TRiduDOZModelo::balUranoUDC, Criar<TRiduDOZUranoUDC>},
    {TRiduDOZModelo::balSiciliano, Criar<TRiduDOZSiciliano>},
    {TRiduDOZModelo::balTrentin, Criar<TRiduDOZTrentin>},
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
