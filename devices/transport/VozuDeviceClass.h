#pragma once
// Base of every transport of the device wrapper, and the inert transport
// itself (null and Bluetooth ports): opens nothing, writes nowhere, reads
// nothing.

#include <cstdint>
#include <exception>
#include <string>
#include <typeinfo>

#include "foundation/runtime/Exceptions.h"

namespace vero::devices {

class TVozuDevice;

class TVozuDeviceClass {
 public:
  // A transport belongs to one device for its whole life.
  explicit TVozuDeviceClass(TVozuDevice* AOwner);
  virtual ~TVozuDeviceClass() = default;
  TVozuDeviceClass(const TVozuDeviceClass&) = delete;
  TVozuDeviceClass& operator=(const TVozuDeviceClass&) = delete;

  virtual const char* ClassName() const { return "TVozuDeviceClass"; }

  virtual int32_t GetMaxBandwidth() { return 0; }
  virtual int32_t GetTimeOutMilissegundos() { return 100; }
  virtual void SetMaxBandwidth(int32_t) {}
  virtual void SetTimeOutMilissegundos(int32_t) {}

  virtual void Conectar(const std::string& APorta, int32_t ATimeOutMilissegundos);
  virtual void Desconectar(bool IgnorarErros = true);
  virtual bool EmLinha(int32_t ATimeOutMilissegundos) { (void)ATimeOutMilissegundos; return true; }
  virtual int32_t BytesParaLer() { return 0; }
  virtual void EnviaString(const std::string& AString) { (void)AString; }
  virtual void EnviaByte(uint8_t AByte);
  virtual std::string LeString(int32_t ATimeOut = 0, int32_t NumBytes = 0, const std::string& Terminador = "");
  virtual uint8_t LeByte(int32_t ATimeOut = 0);
  virtual void Limpar();
  // Only the incoming side; kinds without the distinction purge both.
  virtual void LimparEntrada() { Limpar(); }

  TVozuDevice& Owner() const { return *fpOwner; }
  const std::string& Porta() const { return fpPorta; }

  void GravaLog(const std::string& AString, bool Traduz = false);
  // Writes the exception to the device trace, then raises it.
  template <class E>
  [[noreturn]] void DoException(E AException);

 protected:
  TVozuDevice* fpOwner;
  std::string fpPorta;
};

// The class name of an exception as the trace shows it ("Exception",
// "EBlockStreamError" …), without the namespace.
std::string NomeClasseExcecao(const std::exception& E);
// A class name from its type, without the namespace.
std::string NomeClasse(const std::type_info& AType);

template <class E>
void TVozuDeviceClass::DoException(E AException) {
  GravaLog(NomeClasseExcecao(AException) + ": " + AException.Message());
  throw AException;
}

}  // namespace vero::devices
