#include "devices/transport/VozuDeviceClass.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "devices/transport/VozuDevice.h"

namespace vero::devices {

std::string NomeClasseExcecao(const std::exception& E) { return NomeClasse(typeid(E)); }

std::string NomeClasse(const std::type_info& AType) {
  const char* mangled = AType.name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
  auto p = name.rfind("::");
  return p == std::string::npos ? name : name.substr(p + 2);
}

TVozuDeviceClass::TVozuDeviceClass(TVozuDevice* AOwner) : fpOwner(AOwner) {
  if (AOwner == nullptr) throw vero::rtl::Exception("Dono de TVozuDeviceClass deve ser TVozuDevice");
}

void TVozuDeviceClass::GravaLog(const std::string& AString, bool Traduz) { fpOwner->GravaLog(AString, Traduz); }

void TVozuDeviceClass::Conectar(const std::string& APorta, int32_t ATimeOutMilissegundos) {
  GravaLog(std::string("   ") + ClassName() + ".Conectar(" + APorta + ", " + std::to_string(ATimeOutMilissegundos) +
           ")");
  fpPorta = APorta;
}

void TVozuDeviceClass::Desconectar(bool IgnorarErros) {
  GravaLog(std::string("   ") + ClassName() + ".Desconectar(" + (IgnorarErros ? "True" : "False") + ")");
}

void TVozuDeviceClass::EnviaByte(uint8_t AByte) { EnviaString(std::string(1, static_cast<char>(AByte))); }

std::string TVozuDeviceClass::LeString(int32_t, int32_t, const std::string&) { return ""; }

uint8_t TVozuDeviceClass::LeByte(int32_t ATimeOut) {
  std::string s = LeString(ATimeOut, 1);
  return s.empty() ? 0 : static_cast<uint8_t>(s[0]);
}

void TVozuDeviceClass::Limpar() {
  while (!LeString(100).empty()) {
  }
}

}  // namespace vero::devices
