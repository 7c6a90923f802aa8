/*
 * Turns the network settings into document text and back. Three tables pair each enumeration value
 * with its text, and the converter functions work from them. TRede itself holds no XML code: each
 * call builds a short-lived TRedeW or TRedeR bound to the object, which does the work.
 */
#include "documents/sat/vknRede.h"

#include "documents/core/ConversaoEnumerado.h"
#include "documents/sat/vknRedeR.h"
#include "documents/sat/vknRedeW.h"

namespace vero::documents::sat {

namespace {

using vero::documents::TEnumCodigo;

constexpr TEnumCodigo<TTipoInterface> cTipoInterface[] = {
    {TTipoInterface::infETHE, "ETHE"},
    {TTipoInterface::infWIFI, "WIFI"},
};

// The hyphenated spelling comes first: writing takes the last entry of a
// value, so only reading knows it.
constexpr TEnumCodigo<TSegSemFio> cSegSemFio[] = {
    {TSegSemFio::segNONE, ""},
    {TSegSemFio::segWEP, "WEP"},
    {TSegSemFio::segWPA, "WPA"},
    {TSegSemFio::segWPA2, "WPA2"},
    {TSegSemFio::segWPA_PERSONAL, "WPAPERSONAL"},
    {TSegSemFio::segWPA_ENTERPRISE, "WPA-ENTERPRISE"},
    {TSegSemFio::segWPA_ENTERPRISE, "WPAENTERPRISE"},
};

constexpr TEnumCodigo<TTipoLan> cTipoLan[] = {
    {TTipoLan::lanDHCP, "DHCP"},
    {TTipoLan::lanPPPoE, "PPPoE"},
    {TTipoLan::lanIPFIX, "IPFIX"},
};

}  // namespace

VERO_CONVERSORES_LISTA(TTipoInterface, TipoInterface, cTipoInterface)
VERO_CONVERSORES_LISTA(TSegSemFio, SegSemFio, cSegSemFio)
VERO_CONVERSORES_LISTA(TTipoLan, TipoLan, cTipoLan)

std::string TRede::GetXMLString() const {
  TRedeW escritor(*this);
  // Set before GerarXml, which reads this option to decide whether a line break follows the XML
  // declaration.
  escritor.Opcoes().IdentarXML = true;
  escritor.Opcoes().TamanhoIdentacao = 3;
  escritor.GerarXml();
  return escritor.Gerador().ArquivoFormatoXML();
}

void TRede::SetXMLString(const std::string& AValor) {
  TRedeR leitor(*this);
  // The reader clears the settings first, so fields set earlier do not survive a text that omits
  // them.
  leitor.Leitor().SetArquivo(AValor);
  leitor.LerXml();
}

}  // namespace vero::documents::sat
