/*
 * Writes the settings as one config group, in slices of the field table that the reader also uses.
 * Interface, LAN type and proxy number decide which slices appear, so values that do not apply
 * stay out of the text.
 */
#include "documents/sat/vknRedeW.h"

#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/sat/CFeCampos.h"
#include "documents/sat/vknRede.h"

namespace vero::documents::sat {

namespace {

using vero::documents::GerarCampos;
using vero::documents::Trecho;
using campos::kRede;

}  // namespace

bool TRedeW::GerarXml() {
  fGerador.LayoutArquivoTXT().Clear();
  fGerador.SetArquivoFormatoXML(std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") +
                                (fGerador.Opcoes().IdentarXML ? "\r\n" : ""));
  fGerador.SetArquivoFormatoTXT("");
  fGerador.GerarGrupo("config");
  const TRede& r = *fRede;
  auto& g = fGerador;
  // The two names are the first and last field of a slice; the same name twice writes one field.
  GerarCampos(g, r, Trecho(kRede, "tipoInter", "tipoInter"));
  if (r.tipoInter == TTipoInterface::infWIFI) GerarCampos(g, r, Trecho(kRede, "SSID", "codigo"));
  GerarCampos(g, r, Trecho(kRede, "tipoLan", "tipoLan"));
  if (r.tipoLan == TTipoLan::lanPPPoE) GerarCampos(g, r, Trecho(kRede, "usuario", "senha"));
  if (r.tipoLan == TTipoLan::lanIPFIX) GerarCampos(g, r, Trecho(kRede, "lanIP", "lanDNS2"));
  GerarCampos(g, r, Trecho(kRede, "proxy", "proxy"));
  // Proxy 0 writes only the number itself; 1 and 2 both add address, port, user and password.
  if (r.proxy > 0) GerarCampos(g, r, Trecho(kRede, "proxy_ip", "proxy_senha"));
  fGerador.GerarGrupo("/config");
  return fGerador.ListaDeAlertas().Count() == 0;
}

}  // namespace vero::documents::sat
