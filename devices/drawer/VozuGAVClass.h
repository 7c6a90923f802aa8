#pragma once
// The base of every cash-drawer driver: activation of the device, the
// minimum interval between openings and what an early request does.

#include <chrono>
#include <cstdint>
#include <string>

#include "devices/transport/VozuDevice.h"

namespace vero::devices {

class TVozuGAV;
class TVozuECFGaveta;

class TVozuGAVClass {
 public:
  using Relogio = std::chrono::steady_clock;

  // The owner must be the drawer component; its device's serial settings
  // are reset.
  explicit TVozuGAVClass(TVozuGAV* AOwner);
  virtual ~TVozuGAVClass() = default;
  TVozuGAVClass(const TVozuGAVClass&) = delete;
  TVozuGAVClass& operator=(const TVozuGAVClass&) = delete;

  virtual bool GetGavetaAberta();
  virtual void RegistraAbertura();
  virtual void Ativar();
  virtual void Desativar();
  virtual void AbreGaveta();

  bool Ativo() const { return fAtivo; }
  const std::string& ModeloStr() const { return fModeloStr; }
  TVozuECFGaveta* ECF() const { return fpECF; }
  void SetECF(TVozuECFGaveta* AValue) { fpECF = AValue; }

  std::string StrComando;
  int32_t AberturaIntervalo = 300;
  TVozuGAVAberturaAntecipada AberturaAntecipada = TVozuGAVAberturaAntecipada::aaAguardar;

 protected:
  TVozuDevice& Device() const { return *fpDevice; }
  // Waits on the calling thread, serving the main loop when the device lets it.
  void Aguardar(int32_t AMillisec) const;

  std::string fModeloStr = "Não Definida";
  bool fAtivo = false;

 private:
  TVozuDevice* fpDevice;
  TVozuECFGaveta* fpECF;
  // Monotonic, so a clock change does not lock or free the drawer early.
  Relogio::time_point fProximaAbertura{};
};

}  // namespace vero::devices
