#include "documents/sat/vknRedeW.h"

#include <string_view>

#include "documents/core/xml/Variant.h"
#include "documents/sat/vknRede.h"

namespace vero::documents::sat {

namespace {

using vero::documents::TFormatoCampo;
using vero::documents::TVariant;

// One element of the document, in the order it is written.
struct TCampoRede {
  std::string_view Tag;
  std::string_view ID;
  TFormatoCampo Formato;
  int16_t Min;
  int16_t Max;
  // 1 required, 0 optional (left out when empty or zero).
  int16_t Ocorrencias;
  bool (*Escrito)(const TRede&);
  TVariant (*Valor)(const TRede&);
  std::string_view Descricao;
};

bool Sempre(const TRede&) { return true; }
bool SemFio(const TRede& r) { return r.tipoInter == TTipoInterface::infWIFI; }
bool PPPoE(const TRede& r) { return r.tipoLan == TTipoLan::lanPPPoE; }
bool IPFixo(const TRede& r) { return r.tipoLan == TTipoLan::lanIPFIX; }
bool ComProxy(const TRede& r) { return r.proxy > 0; }

#define VERO_VALOR_REDE(expr) [](const TRede& r) -> TVariant { return expr; }

constexpr auto T = TFormatoCampo::fcTexto;
constexpr auto I = TFormatoCampo::fcInteiro;

// The PPPoE elements are written before the fixed-address ones.
const TCampoRede cCampos[] = {
    {"tipoInter", "C01", T, 1, 4, 1, Sempre, VERO_VALOR_REDE(TipoInterfaceToStr(r.tipoInter)),
     "Tipo de interface de rede utilizada pelo Equipamento"},
    {"SSID", "C02", T, 1, 32, 0, SemFio, VERO_VALOR_REDE(r.SSID), "Nome da rede sem fio do estabelecimento"},
    {"seg", "C03", T, 1, 25, 0, SemFio, VERO_VALOR_REDE(SegSemFioToStr(r.seg)),
     "Se a rede sem fio possui algum tipo de segurança"},
    {"codigo", "C04", T, 1, 64, 0, SemFio, VERO_VALOR_REDE(r.codigo), "Frase ou chave de acesso à rede sem fio"},
    {"tipoLan", "C05", T, 1, 8, 1, Sempre, VERO_VALOR_REDE(TipoLanToStr(r.tipoLan)), "Tipo de Rede LAN utilizada"},
    {"usuario", "C11", T, 1, 64, 0, PPPoE, VERO_VALOR_REDE(r.usuario),
     "Se a rede necessitar de usuário para obtenção do endereço IP"},
    {"senha", "C12", T, 1, 64, 0, PPPoE, VERO_VALOR_REDE(r.senha),
     "Se a rede necessitar de senha para obtenção do endereço IP"},
    {"lanIP", "C06", T, 1, 15, 0, IPFixo, VERO_VALOR_REDE(r.lanIP), "Endereço IP"},
    {"lanMask", "C07", T, 1, 15, 0, IPFixo, VERO_VALOR_REDE(r.lanMask), "Máscara de sub-rede"},
    {"lanGW", "C08", T, 1, 15, 0, IPFixo, VERO_VALOR_REDE(r.lanGW), "Gateway Padrão"},
    {"lanDNS1", "C09", T, 1, 15, 0, IPFixo, VERO_VALOR_REDE(r.lanDNS1), "DNS preferencial"},
    {"lanDNS2", "C10", T, 1, 15, 0, IPFixo, VERO_VALOR_REDE(r.lanDNS2), "DNS alternativo"},
    {"proxy", "C13", I, 1, 1, 1, Sempre, VERO_VALOR_REDE(r.proxy),
     "0= Não usa proxy, 1= Proxy com configuração, 2= Proxy transparente"},
    {"proxy_ip", "C14", T, 1, 15, 0, ComProxy, VERO_VALOR_REDE(r.proxy_ip), "Endereço IP do Servidor Proxy"},
    {"proxy_porta", "C15", I, 1, 5, 0, ComProxy, VERO_VALOR_REDE(r.proxy_porta), "Porta TCP do Servidor Proxy"},
    {"proxy_user", "C16", T, 1, 64, 0, ComProxy, VERO_VALOR_REDE(r.proxy_user),
     "Se o proxy necessitar de usuário para navegação"},
    {"proxy_senha", "C17", T, 1, 64, 0, ComProxy, VERO_VALOR_REDE(r.proxy_senha),
     "Se o proxy necessitar de senha para navegação"},
};

#undef VERO_VALOR_REDE

}  // namespace

bool TRedeW::GerarXml() {
  fGerador.LayoutArquivoTXT().Clear();
  fGerador.SetArquivoFormatoXML(std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") +
                                (fGerador.Opcoes().IdentarXML ? "\r\n" : ""));
  fGerador.SetArquivoFormatoTXT("");
  fGerador.GerarGrupo("config");
  for (const TCampoRede& c : cCampos)
    if (c.Escrito(*fRede))
      fGerador.GerarCampo(c.Formato, c.ID, c.Tag, c.Min, c.Max, c.Ocorrencias, c.Valor(*fRede), c.Descricao);
  fGerador.GerarGrupo("/config");
  return fGerador.ListaDeAlertas().Count() == 0;
}

}  // namespace vero::documents::sat
