#pragma once
// The cash-drawer component: owns the device and one driver chosen by
// Modelo; opens the drawer and tells whether it is open, on a serial port of
// its own, through a fiscal printer or through an ordinary printer.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "devices/drawer/VozuGAVClass.h"
#include "devices/transport/VozuDevice.h"
#include "foundation/runtime/Component.h"

namespace vero::devices {

class TVozuECFGaveta;

enum class TVozuGAVModelo : uint8_t { gavNenhuma, gavSerialMenno, gavSerialGerbo, gavImpressoraECF, gavImpressoraComum };
inline constexpr int kVozuGAVModelos = 5;

// Value names by ordinal.
extern const std::array<std::string_view, kVozuGAVModelos> kVozuGAVModeloNomes;
extern const std::array<std::string_view, 3> kVozuGAVAberturaAntecipadaNomes;

class TVozuGAV : public vero::rtl::TComponent {
 public:
  explicit TVozuGAV(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuGAV() override;

  void Ativar();
  void Desativar();
  bool Ativo() const { return fAtivo; }
  void SetAtivo(bool AValue) { AValue ? Ativar() : Desativar(); }

  // Both leave the component active or inactive as they found it.
  void AbreGaveta();
  bool GavetaAberta();

  TVozuGAVModelo Modelo() const { return fModelo; }
  void SetModelo(TVozuGAVModelo AValue);
  std::string Porta() const { return fDevice->Porta(); }
  void SetPorta(const std::string& AValue);
  TVozuECFGaveta* ECF() const { return fpECF; }
  void SetECF(TVozuECFGaveta* AValue);

  const std::string& StrComando() const { return fGAV->StrComando; }
  void SetStrComando(const std::string& AValue);
  int32_t AberturaIntervalo() const { return fGAV->AberturaIntervalo; }
  void SetAberturaIntervalo(int32_t AValue) { fGAV->AberturaIntervalo = AValue; }
  TVozuGAVAberturaAntecipada AberturaAntecipada() const { return fGAV->AberturaAntecipada; }
  void SetAberturaAntecipada(TVozuGAVAberturaAntecipada AValue) { fGAV->AberturaAntecipada = AValue; }

  const std::string& ModeloStr() const { return fGAV->ModeloStr(); }
  TVozuDevice& Device() const { return *fDevice; }
  TVozuGAVClass& GAV() const { return *fGAV; }

 protected:
  void Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation AOperation) override;

 private:
  void EntregarComandoAoECF();

  std::unique_ptr<TVozuDevice> fDevice;
  std::unique_ptr<TVozuGAVClass> fGAV;
  TVozuECFGaveta* fpECF = nullptr;
  TVozuGAVModelo fModelo = TVozuGAVModelo::gavNenhuma;
  bool fAtivo = false;
};

}  // namespace vero::devices
