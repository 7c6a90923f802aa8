#include "documents/sat/vknRedeR.h"

#include "documents/sat/vknRede.h"

namespace vero::documents::sat {

using vero::documents::TFormatoCampo;

bool TRedeR::LerXml() {
  TRede& r = *fRede;
  r.Clear();
  if (fLeitor.LerGrupo(1, "config").empty()) return true;
  const auto texto = [this](const char* tag) { return fLeitor.LerCampo(TFormatoCampo::fcTexto, tag).AsString(); };
  const auto inteiro = [this](const char* tag) { return fLeitor.LerCampo(TFormatoCampo::fcInteiro, tag).AsInteger(); };
  bool ok = false;
  r.tipoInter = StrToTipoInterface(ok, texto("tipoInter"));
  r.SSID = texto("SSID");
  r.seg = StrToSegSemFio(ok, texto("seg"));
  r.codigo = texto("codigo");
  r.tipoLan = StrToTipoLan(ok, texto("tipoLan"));
  r.lanIP = texto("lanIP");
  r.lanMask = texto("lanMask");
  r.lanGW = texto("lanGW");
  r.lanDNS1 = texto("lanDNS1");
  r.lanDNS2 = texto("lanDNS2");
  r.usuario = texto("usuario");
  r.senha = texto("senha");
  r.proxy = inteiro("proxy");
  r.proxy_ip = texto("proxy_ip");
  r.proxy_porta = inteiro("proxy_porta");
  r.proxy_user = texto("proxy_user");
  r.proxy_senha = texto("proxy_senha");
  return true;
}

}  // namespace vero::documents::sat
