#include "devices/display/DaruDARSerial.h"

#include "devices/transport/VozuDevice.h"

namespace vero::devices {

namespace {
// Column and line go as one byte each: their low 8 bits.
char Byte(int32_t v) { return char(uint8_t(v & 0xFF)); }
}  // namespace

TDaruDARGertecSerial::TDaruDARGertecSerial(vero::rtl::TComponent* AOwner) : TDaruDARClass(AOwner) {
  ModeloStr = "Gertec Serial";
  LinhasCount = 2;
  Colunas = 20;
}

void TDaruDARGertecSerial::LimparDisplay() { Device().EnviaString("\x0C"); }

void TDaruDARGertecSerial::PosicionarCursor(int32_t Linha, int32_t Coluna) {
  Device().EnviaString(std::string{'\x09', Byte(Coluna), Byte(Linha)});
}

void TDaruDARGertecSerial::Escrever(const std::string& Texto) { Device().EnviaString(Texto); }

TDaruDARSmakSerial::TDaruDARSmakSerial(vero::rtl::TComponent* AOwner) : TDaruDARClass(AOwner) {
  ModeloStr = "Smak Serial";
  LinhasCount = 2;
  Colunas = 40;
}

void TDaruDARSmakSerial::LimparDisplay() { Device().EnviaString("\x0C"); }

void TDaruDARSmakSerial::LimparLinha(int32_t Linha) { Device().EnviaString(Linha == 1 ? "\x1F" : "\x1E"); }

void TDaruDARSmakSerial::PosicionarCursor(int32_t Linha, int32_t Coluna) {
  Device().EnviaString(std::string{'\x12', Byte(Coluna), Byte(Linha)});
}

void TDaruDARSmakSerial::Escrever(const std::string& Texto) { Device().EnviaString("\x02" + Texto + "\x03"); }

}  // namespace vero::devices
