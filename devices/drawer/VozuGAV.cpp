#include "devices/drawer/VozuGAV.h"

#include "devices/drawer/VozuECFGaveta.h"
#include "devices/drawer/VozuGAVImpressoraComum.h"
#include "devices/drawer/VozuGAVImpressoraECF.h"
#include "devices/drawer/VozuGAVSerial.h"
#include "devices/transport/SerialPort.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::devices {

const std::array<std::string_view, kVozuGAVModelos> kVozuGAVModeloNomes = {
    "gavNenhuma", "gavSerialMenno", "gavSerialGerbo", "gavImpressoraECF", "gavImpressoraComum"};
const std::array<std::string_view, 3> kVozuGAVAberturaAntecipadaNomes = {"aaIgnorar", "aaException", "aaAguardar"};

namespace {

using TCriarDriver = std::unique_ptr<TVozuGAVClass> (*)(TVozuGAV*);

template <class T>
std::unique_ptr<TVozuGAVClass> Criar(TVozuGAV* AOwner) {
  return std::make_unique<T>(AOwner);
}

// By model ordinal.
constexpr TCriarDriver kDrivers[kVozuGAVModelos] = {
    Criar<TVozuGAVClass>,          Criar<TVozuGAVSerialMenno>,     Criar<TVozuGAVSerialGerbo>,
    Criar<TVozuGAVImpressoraECF>,  Criar<TVozuGAVImpressoraComum>,
};

}  // namespace

TVozuGAV::TVozuGAV(vero::rtl::TComponent* AOwner) : vero::rtl::TComponent(AOwner) {
  fDevice = std::make_unique<TVozuDevice>();
  fDevice->SetName("VozuDevice");
  fDevice->SetPorta("COM1");
  fDevice->Serial().DeadlockTimeout = 1000;
  fGAV = std::make_unique<TVozuGAVClass>(this);
}

TVozuGAV::~TVozuGAV() {
  try {
    Desativar();
  } catch (...) {
    // A port that went away must not stop the clean-up.
  }
  SetECF(nullptr);
  fGAV.reset();
  fDevice.reset();
}

void TVozuGAV::Ativar() {
  if (fAtivo) return;
  if (fModelo == TVozuGAVModelo::gavNenhuma) throw vero::rtl::Exception("Modelo não definido");
  fGAV->Ativar();
  EntregarComandoAoECF();
  fAtivo = true;
}

void TVozuGAV::Desativar() {
  if (!fAtivo) return;
  fGAV->Desativar();
  fAtivo = false;
}

void TVozuGAV::AbreGaveta() {
  const bool estava = fAtivo;
  try {
    Ativar();
    fGAV->AbreGaveta();
  } catch (...) {
    if (!estava) Desativar();
    throw;
  }
  if (!estava) Desativar();
}

bool TVozuGAV::GavetaAberta() {
  const bool estava = fAtivo;
  bool aberta = false;
  try {
    Ativar();
    aberta = fGAV->GetGavetaAberta();
  } catch (...) {
    if (!estava) Desativar();
    throw;
  }
  if (!estava) Desativar();
  return aberta;
}

void TVozuGAV::SetModelo(TVozuGAVModelo AValue) {
  if (AValue == fModelo) return;
  if (fAtivo) throw vero::rtl::Exception("Não é possível mudar o Modelo com VozuGAV Ativo");
  if (int(AValue) >= kVozuGAVModelos) throw vero::rtl::Exception("Modelo não definido");
  const std::string comando = fGAV->StrComando;
  const TVozuGAVAberturaAntecipada antecipada = fGAV->AberturaAntecipada;
  fGAV.reset();
  fGAV = kDrivers[int(AValue)](this);
  fGAV->StrComando = comando;
  fGAV->AberturaAntecipada = antecipada;
  fModelo = AValue;
  if (fModelo != TVozuGAVModelo::gavImpressoraECF) SetECF(nullptr);
  if (fModelo == TVozuGAVModelo::gavImpressoraECF) SetPorta("");
  if (fModelo != TVozuGAVModelo::gavImpressoraComum) fGAV->StrComando.clear();
  EntregarComandoAoECF();
}

void TVozuGAV::SetPorta(const std::string& AValue) {
  fDevice->SetPorta(fModelo == TVozuGAVModelo::gavImpressoraECF ? std::string() : AValue);
}

void TVozuGAV::SetECF(TVozuECFGaveta* AValue) {
  if (AValue == fpECF) return;
  if (fpECF) fpECF->RemoveFreeNotification(this);
  fpECF = AValue;
  fGAV->SetECF(AValue);
  if (AValue) {
    AValue->FreeNotification(this);
    SetModelo(TVozuGAVModelo::gavImpressoraECF);
  }
}

void TVozuGAV::SetStrComando(const std::string& AValue) {
  if (fAtivo) throw vero::rtl::Exception("Não é possível mudar StrComando com VozuGAV Ativo");
  fGAV->StrComando = AValue;
  EntregarComandoAoECF();
}

void TVozuGAV::EntregarComandoAoECF() {
  if (fpECF && fpECF->DriverNaoFiscal()) fpECF->SetComandoAbreGavetaNaoFiscal(fGAV->StrComando);
}

void TVozuGAV::Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation AOperation) {
  vero::rtl::TComponent::Notification(AComponent, AOperation);
  if (AOperation == vero::rtl::TOperation::opRemove && fpECF &&
      AComponent == static_cast<vero::rtl::TComponent*>(fpECF)) {
    fpECF = nullptr;
    if (fGAV) fGAV->SetECF(nullptr);
  }
}

}  // namespace vero::devices
