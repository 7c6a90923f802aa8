/*
 * Forwards nearly everything to the current driver: settings such as the log file and positions
 * live in the driver object, the port in the device. Control goes from the component to the
 * driver, which talks to the device through a plain pointer taken from Device(). The device must
 * therefore exist before a driver is built and outlive it.
 */
#pragma once
// The scale component: owns the device, one driver chosen by Modelo and the
// monitoring timer. A weight is read on demand (LePeso) or, while
// monitoring, whenever the scale sent something by itself.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "devices/scale/RiduDOZClass.h"
#include "devices/transport/VozuDevice.h"
#include "foundation/runtime/Component.h"
#include "foundation/runtime/EventLoop.h"

namespace vero::devices {

// The ordinal is also the position in kRiduDOZModeloNomes, so a new model needs its name at the
// same place there and a higher kRiduDOZModelos.
enum class TRiduDOZModelo : uint8_t {
  balNenhum, balFilizola, balToledo, balToledo2090, balToledo2180, balUrano, balLucasTec, balMagna, balDigitron,
  balMagellan, balUranoPOP, balLider, balRinnert, balMuller, balSaturno, balAFTS, balGenerica, balLibratek,
  balMicheletti, balAlfa, balToledo9091_8530_8540, balWeightechWT1000, balMarelCG62XL, balWeightechWT3000_ABS,
  balToledo2090N, balToledoBCS21, balPrecision, balDigitron_UL, balLibratekWT3000IR, balToledoTi420,
  balWeightechWT27R_ETH, balCapital, balMarte, balLenkeLK2500, balWeighTRUTest, balUranoUDC, balSiciliano,
  balTrentin, balWeightechWT3000IR_ABS, balRamuza
};
// Ordinals run from 0 (balNenhum) to 39 (balRamuza).
inline constexpr int kRiduDOZModelos = 40;

// The identifiers of the models, by ordinal ("balNenhum" …).
extern const std::array<std::string_view, kRiduDOZModelos> kRiduDOZModeloNomes;

using TRiduDOZLePeso = std::function<void(double Peso, const std::string& Resposta)>;

class TRiduDOZ : public vero::rtl::TComponent {
 public:
  explicit TRiduDOZ(vero::rtl::TComponent* AOwner = nullptr,
                    vero::rtl::EventLoop& ALoop = vero::rtl::EventLoop::Main());
  ~TRiduDOZ() override;

  void Ativar();
  void Desativar();
  // The component's own flag; the driver keeps a separate one that guards its Ativar and
  // Desativar.
  bool Ativo() const { return fAtivo; }
  void SetAtivo(bool AValue) { AValue ? Ativar() : Desativar(); }

  double LePeso(int32_t MillisecTimeOut = 3000);
  // Parses a text already at hand. A parser may raise on a text it cannot read, as Libratek's
  // does, and nothing here catches it.
  double InterpretarRepostaPeso(const std::string& aResposta) { return fBAL->InterpretarRepostaPeso(aResposta); }

  TRiduDOZModelo Modelo() const { return fModelo; }
  void SetModelo(TRiduDOZModelo AValue);
  std::string Porta() const { return fDevice->Porta(); }
  void SetPorta(const std::string& AValue) { fDevice->SetPorta(AValue); }
  int32_t Intervalo() const { return fIntervalo; }
  void SetIntervalo(int32_t AValue);
  bool MonitorarBalanca() const { return fMonitorarBalanca; }
  void SetMonitorarBalanca(bool AValue);

  // The reference points into the driver and dies with it when another one takes its place.
  const std::string& ArqLOG() const { return fBAL->ArqLOG; }
  void SetArqLOG(const std::string& AValue) { fBAL->ArqLOG = AValue; }
  const TVozuGravarLog& OnGravarLog() const { return fBAL->OnGravarLog; }
  void SetOnGravarLog(TVozuGravarLog AValue) { fBAL->OnGravarLog = std::move(AValue); }
  int32_t PosIni() const { return fBAL->PosIni; }
  void SetPosIni(int32_t AValue) { fBAL->PosIni = AValue; }
  // The generic parser uses this as a number of characters counted from PosIni, not as an end
  // position.
  int32_t PosFim() const { return fBAL->PosFim; }
  void SetPosFim(int32_t AValue) { fBAL->PosFim = AValue; }

  const std::string& ModeloStr() const { return fBAL->ModeloStr(); }
  // May be a negative state such as -1 (unstable) or -9 (failed reading), so test the sign before
  // using it as kilograms.
  double UltimoPesoLido() const { return fBAL->UltimoPesoLido(); }
  const std::string& UltimaResposta() const { return fBAL->UltimaResposta(); }

  TVozuDevice& Device() const { return *fDevice; }
  TRiduDOZClass& BAL() const { return *fBAL; }
  TRiduDOZLePeso OnLePeso;

 protected:
  // The monitoring reading: only what the scale sent by itself.
  virtual void TimerLeitura();

 private:
  void DoLePeso();
  void RearmarTimer();

  // Declared before fBAL because members are destroyed in reverse order: the driver goes first,
  // while its device still exists.
  std::unique_ptr<TVozuDevice> fDevice;
  std::unique_ptr<vero::rtl::TTimer> fTimer;
  std::unique_ptr<TRiduDOZClass> fBAL;
  TRiduDOZModelo fModelo = TRiduDOZModelo::balNenhum;
  bool fAtivo = false;
  bool fMonitorarBalanca = false;
  int32_t fIntervalo = 200;
};

}  // namespace vero::devices
