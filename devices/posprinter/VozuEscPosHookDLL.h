#pragma once
// Printers reached through their maker's library: the base that loads the
// library and keeps the port state, and the Elgin and Epson libraries. The
// component routes the device's host hooks to one of these objects.

#include <cstdint>
#include <memory>
#include <string>

#include "devices/posprinter/VozuPosPrinterHook.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::devices {

class EVozuPosPrinterHook : public vero::rtl::Exception {
  using Exception::Exception;
};

class TVozuPosPrinterHookDLL : public TVozuPosPrinterHook {
 public:
  TVozuPosPrinterHookDLL() = default;
  ~TVozuPosPrinterHookDLL() override;

  virtual bool Inicializada() const { return fInicializada; }
  virtual bool Conectada() const { return fConectada; }
  virtual void VerificarInicializada() const;
  virtual void VerificarConectada() const;
  virtual void LoadDLLFunctions() {}
  virtual void UnLoadDLLFunctions();
  void Inicializar() override;
  virtual void Finalizar();
  virtual void Conectar(const std::string& APorta);
  virtual void Desconectar();
  virtual void WriteData(const std::string& ACmd);
  virtual std::string ReadData(int32_t NumBytes, int32_t ATimeOut);
  virtual std::string ClassName() const { return "TVozuPosPrinterHook"; }

  // The device's hooks.
  std::string Marca() const override { return "NONE"; }
  TVozuPosPrinterModelo Modelo() const override { return fModelo; }
  void Abrir(const std::string& APort, const std::string&) override { Conectar(APort); }
  void Fechar() override { Desconectar(); }
  void Escrever(const std::string& cmd) override { WriteData(cmd); }
  std::string Ler(int NumBytes, int ATimeOut) override { return ReadData(NumBytes, ATimeOut); }

  std::string NomeImpressora = "NONE";
  // The library's file name, looked for in the program's folder unless it
  // carries a folder of its own.
  std::string NomeBiblioteca;
  std::string Porta;

  // The library file that would be loaded, empty when there is none.
  static std::string ArquivoBiblioteca(const std::string& ANome);

 protected:
  // Loads one function of the library; raises when it is missing.
  void CarregarFuncaoHook(const std::string& ANome, void*& AFuncao);
  template <typename F>
  void CarregarFuncaoHook(const std::string& ANome, F*& AFuncao) {
    void* p = nullptr;
    try {
      CarregarFuncaoHook(ANome, p);
    } catch (...) {
      AFuncao = nullptr;
      throw;
    }
    AFuncao = reinterpret_cast<F*>(p);
  }

  bool fInicializada = false;
  bool fConectada = false;
  TVozuPosPrinterModelo fModelo = TVozuPosPrinterModelo::ppEscPosEpson;

 private:
  std::string fCarregada;  // the file loaded, to unload it
};

class TElginUSBPrinter : public TVozuPosPrinterHookDLL {
 public:
  TElginUSBPrinter();
  ~TElginUSBPrinter() override;

  bool Inicializada() const override { return fHandle != nullptr; }
  void LoadDLLFunctions() override;
  void UnLoadDLLFunctions() override;
  void Inicializar() override;
  void Finalizar() override;
  void Conectar(const std::string& APorta) override;
  void Desconectar() override;
  void WriteData(const std::string& ACmd) override;
  std::string ReadData(int32_t NumBytes, int32_t ATimeOut) override;
  std::string ClassName() const override { return "TElginUSBPrinter"; }
  std::string Marca() const override { return Brand(); }

  static bool BibliotecaDisponivel();
  static std::string Brand() { return "ELGIN"; }
  static std::unique_ptr<TVozuPosPrinterHook> Criar() { return std::make_unique<TElginUSBPrinter>(); }

 private:
  void* fHandle = nullptr;
  int (*PrtPrinterCreatorW)(void** handle, const wchar_t* modelo) = nullptr;
  int (*PrtPortOpenW)(void* handle, const wchar_t* porta) = nullptr;
  int (*PrtPortClose)(void* handle) = nullptr;
  int (*PrtDirectIO)(void* handle, const uint8_t* escrita, uint32_t nEscrita, uint8_t* leitura, uint32_t nLeitura,
                     uint32_t* lidos) = nullptr;
};

class TEpsonUSBPrinter : public TVozuPosPrinterHookDLL {
 public:
  TEpsonUSBPrinter();
  ~TEpsonUSBPrinter() override;

  void LoadDLLFunctions() override;
  void UnLoadDLLFunctions() override;
  void Inicializar() override;
  void Conectar(const std::string& APorta) override;
  void Desconectar() override;
  void WriteData(const std::string& ACmd) override;
  std::string ReadData(int32_t NumBytes, int32_t ATimeOut) override;
  std::string ClassName() const override { return "TEpsonUSBPrinter"; }
  std::string Marca() const override { return Brand(); }

  static bool BibliotecaDisponivel();
  static std::string Brand() { return "EPSON"; }
  static std::unique_ptr<TVozuPosPrinterHook> Criar() { return std::make_unique<TEpsonUSBPrinter>(); }

 private:
  // The model the library reports, read once.
  std::string LeModeloCache();

  int (*IniciaPorta)(const char* porta) = nullptr;
  int (*FechaPorta)() = nullptr;
  int (*ComandoTX)(const char* dados, int tamanho) = nullptr;
  int (*Le_Status)() = nullptr;
  int (*Le_Status_Slip)(char* buffer) = nullptr;
  int (*Le_Status_Gaveta)() = nullptr;
  int (*LeModelo)(char* buffer) = nullptr;
  int (*LeNumeroSerie)(char* buffer) = nullptr;
  int (*LeMICR)(char* buffer) = nullptr;

  // The real-time request the next read answers: status 0 or an
  // identification blank means none.
  int32_t fStatusPendente = 0;
  char fInfoPendente = ' ';
  std::string fModeloCache;
};

}  // namespace vero::devices
