#include "devices/display/DaruDARClass.h"

#include <chrono>
#include <thread>

#include "devices/display/DaruDAR.h"
#include "devices/transport/VozuDevice.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::devices {

namespace {
constexpr uint16_t cPortaStatus = 0x64;
constexpr uint16_t cPortaDados = 0x60;
}  // namespace

TDaruDARPortaTeclado& DaruDARPortaTeclado() {
  static TDaruDARPortaTeclado porta{[](uint16_t p) { return vero::foundation::LerPorta(p); },
                                    [](uint16_t p, uint8_t v) { vero::foundation::EscreverPorta(p, v); }};
  return porta;
}

TDaruDARClass::TDaruDARClass(vero::rtl::TComponent* AOwner) {
  auto* dono = dynamic_cast<TDaruDAR*>(AOwner);
  if (!dono) throw vero::rtl::Exception("Essa Classe deve ser instanciada por TDaruDAR");
  fpDevice = &dono->Device();
  fpDevice->DeviceSerial().SetDefaultValues();
}

TDaruDARClass::~TDaruDARClass() = default;

void TDaruDARClass::Ativar() {
  if (Ativo) return;
  if (!vero::rtl::Trim(fpDevice->Porta()).empty()) fpDevice->Ativar();
  Ativo = true;
}

void TDaruDARClass::Desativar() {
  if (!Ativo) return;
  if (!vero::rtl::Trim(fpDevice->Porta()).empty()) fpDevice->Desativar();
  Ativo = false;
}

void TDaruDARClass::LimparDisplay() {}

void TDaruDARClass::LimparLinha(int32_t Linha) {
  PosicionarCursor(Linha, 1);
  Escrever(std::string(std::size_t(std::max(Colunas, 0)), ' '));
}

void TDaruDARClass::PosicionarCursor(int32_t, int32_t) {}

void TDaruDARClass::Escrever(const std::string&) {}

void TDaruDARClass::AguardaPortaTeclado() {
  const bool semPausa = IntervaloEnvioBytes <= 0;
  const int32_t tentativas = semPausa ? 10000 : 1000 / IntervaloEnvioBytes;
  auto& porta = DaruDARPortaTeclado();
  for (int32_t i = 0; i < tentativas; ++i) {
    if ((porta.Ler(cPortaStatus) & 0x02) == 0) return;
    if (!semPausa) std::this_thread::sleep_for(std::chrono::milliseconds(IntervaloEnvioBytes));
  }
}

void TDaruDARClass::EnviaByteTeclado(uint8_t AByte) {
  AguardaPortaTeclado();
  DaruDARPortaTeclado().Escrever(cPortaDados, AByte);
}

void TDaruDARClass::EnviaBytesTeclado(const std::string& ABytes) {
  for (char c : ABytes) EnviaByteTeclado(uint8_t(c));
}

}  // namespace vero::devices
