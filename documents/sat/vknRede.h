#pragma once
// The network settings of a SAT device, with the converters of its three
// coded fields. The component sends its XML text when it configures the
// device's network interface and fills some fields from the status.

#include <cstdint>
#include <string>
#include <string_view>

namespace vero::documents::sat {

enum class TTipoInterface : uint8_t { infETHE, infWIFI };
enum class TSegSemFio : uint8_t { segNONE, segWEP, segWPA, segWPA2, segWPA_PERSONAL, segWPA_ENTERPRISE };
enum class TTipoLan : uint8_t { lanDHCP, lanPPPoE, lanIPFIX };

std::string TipoInterfaceToStr(TTipoInterface AValor);
TTipoInterface StrToTipoInterface(bool& ok, std::string_view ATexto);
std::string SegSemFioToStr(TSegSemFio AValor);
// Also reads "WPA-ENTERPRISE", the spelling devices and their tools use.
TSegSemFio StrToSegSemFio(bool& ok, std::string_view ATexto);
std::string TipoLanToStr(TTipoLan AValor);
TTipoLan StrToTipoLan(bool& ok, std::string_view ATexto);

class TRede {
 public:
  // All texts empty, numbers 0, the first value of each enumeration.
  void Clear() { *this = TRede(); }

  // The document as indented XML; alerts of bad values are dropped.
  std::string GetXMLString() const;
  void SetXMLString(const std::string& AValor);

  TTipoInterface tipoInter = TTipoInterface::infETHE;
  std::string SSID;
  TSegSemFio seg = TSegSemFio::segNONE;
  std::string codigo;
  TTipoLan tipoLan = TTipoLan::lanDHCP;
  std::string lanIP;
  std::string lanMask;
  std::string lanGW;
  std::string lanDNS1;
  std::string lanDNS2;
  std::string usuario;
  std::string senha;
  // 0 no proxy, 1 proxy with settings, 2 transparent proxy.
  int32_t proxy = 0;
  std::string proxy_ip;
  int32_t proxy_porta = 0;
  std::string proxy_user;
  std::string proxy_senha;
};

}  // namespace vero::documents::sat
