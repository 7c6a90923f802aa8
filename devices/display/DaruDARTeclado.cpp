#include "devices/display/DaruDARTeclado.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace vero::devices {

namespace {
uint8_t Byte(int32_t v) { return uint8_t(v & 0xFF); }
// The Smak controller needs a moment after a clear.
void PausaSmak() { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }
}  // namespace

TDaruDARGertecTeclado::TDaruDARGertecTeclado(vero::rtl::TComponent* AOwner) : TDaruDARTeclado(AOwner) {
  ModeloStr = "Gertec Teclado";
  LinhasCount = 2;
  Colunas = 40;
}

void TDaruDARGertecTeclado::LimparDisplay() { EnviaByteTeclado(0xD4); }

void TDaruDARGertecTeclado::LimparLinha(int32_t Linha) { EnviaByteTeclado(Linha == 1 ? 0xDB : 0xDD); }

void TDaruDARGertecTeclado::PosicionarCursor(int32_t Linha, int32_t Coluna) {
  EnviaByteTeclado(0xD6);
  EnviaByteTeclado(Byte(Coluna));
  EnviaByteTeclado(Byte(Linha));
}

void TDaruDARGertecTeclado::Escrever(const std::string& Texto) {
  EnviaByteTeclado(0xE7);
  EnviaBytesTeclado(Texto);
  EnviaByteTeclado(0xE8);
}

TDaruDARKeytecTeclado::TDaruDARKeytecTeclado(vero::rtl::TComponent* AOwner) : TDaruDARTeclado(AOwner) {
  ModeloStr = "Keytec Teclado";
  LinhasCount = 2;
  Colunas = 40;
}

void TDaruDARKeytecTeclado::LimparDisplay() {
  EnviaByteTeclado(0xA0);
  EnviaByteTeclado(0x01);
}

void TDaruDARKeytecTeclado::PosicionarCursor(int32_t Linha, int32_t Coluna) {
  EnviaByteTeclado(0xA0);
  EnviaByteTeclado(Byte((Linha == 1 ? 0x80 : 0xC0) + Coluna - 1));
}

void TDaruDARKeytecTeclado::Escrever(const std::string& Texto) {
  EnviaByteTeclado(0x08);
  EnviaBytesTeclado(Texto);
  EnviaByteTeclado(0x09);
}

TDaruDARSmakTeclado::TDaruDARSmakTeclado(vero::rtl::TComponent* AOwner) : TDaruDARTeclado(AOwner) {
  ModeloStr = "Smak Teclado";
  LinhasCount = 2;
  Colunas = 40;
}

void TDaruDARSmakTeclado::LimparDisplay() {
  EnviaByteTeclado(0x97);
  EnviaByteTeclado(0x01);
  PausaSmak();
}

void TDaruDARSmakTeclado::LimparLinha(int32_t Linha) {
  EnviaByteTeclado(Linha == 1 ? 0x8E : 0x8F);
  PausaSmak();
}

void TDaruDARSmakTeclado::PosicionarCursor(int32_t Linha, int32_t Coluna) {
  EnviaByteTeclado(0x96);
  EnviaByteTeclado(Byte(std::min(Coluna, Colunas)));
  EnviaByteTeclado(Byte(std::min(Linha, LinhasCount)));
}

void TDaruDARSmakTeclado::Escrever(const std::string& Texto) {
  EnviaByteTeclado(0x9A);
  EnviaBytesTeclado(Texto);
  EnviaByteTeclado(0x00);
}

}  // namespace vero::devices
