#include "documents/nfse/providers/SimplISS/SimplISSAPIPropriaProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlTexto.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalInterno.h"
#include "documents/nfse/providers/RespostasAPIPropria.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

using leitura::Elemento;
using leitura::ElementoXml;

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using SC = TConfigSchemas;
using E = TtpEvento;

constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// Its event answer brings no event document: its messages and date.
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::EnviarEvento, "dataHoraProcessamento|Erros|erros"},
};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoSimplISSAPIPropria{
    .Schemas = kSchemas,
    .Escritor = "TNFSeW_SimplISSAPIPropria",
    .Leitor = "TNFSeR_SimplISSAPIPropria",
    .Retornos = kRetornos,
};

std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderSimplISSAPIPropria::CriarServiceClient(TMetodo AMetodo) {
  const std::string url = GetWebServiceURL(AMetodo);
  if (url.empty()) return TVozuNFSeXProvider::CriarServiceClient(AMetodo);  // raises the missing-URL error
  return std::make_unique<TVozuNFSeXWebserviceSimplISSAPIPropria>(
      &Componente(), AMetodo, url + Path, Method.empty() ? "POST" : Method, "application/json");
}

void TVozuNFSeProviderSimplISSAPIPropria::PrepararEnviarEvento(TNFSeEnviarEventoResponse& r) {
  TpedRegEvento& ped = r.InfEvento().pedRegEvento();
  // The key goes into the event's path: one that would leave it is none.
  if (ped.chNFSe.empty() || !padraonacional_interno::TextoSeguroEmCaminho(ped.chNFSe))
    AdicionarErro(r, "X004", "Nenhum Evento adicionado ao componente");
  if (r.Erros().Count() != 0) return;

  TConfiguracoesNFSe& conf = Componente().Configuracoes();
  const std::string doc = fnd::OnlyAlphaNum(conf.Geral().Emitente().CNPJ);
  const std::string autor = padraonacional_interno::AutorEvento(doc);
  const std::string codigo = tpEventoToStr(ped.tpEvento);
  ped.ID = padraonacional_interno::IdPedidoEvento(ped);
  ped.nPedRegEvento = 1;
  const std::string motivo = padraonacional_interno::MotivoEvento(ped);

  const std::string& uf = conf.WebServices().UF();
  fnd::ConfigTimeZone().Assign(conf.WebServices().TimeZoneConf());
  std::string xml = "<pedRegEvento xmlns=\"" + GetConfigMsgDados().EnviarEvento.NameSpace + "\" versao=\"" +
                    GetConfigWebServices().VersaoAtributo + "\">" + "<infPedReg Id=\"PRE" +
                    fnd::EscaparTextoXml(ped.ID) + "\">" + ElementoXml("tpAmb", std::to_string(ped.tpAmb)) +
                    Elemento("verAplic", ped.verAplic) +
                    ElementoXml("dhEvento", vero::rtl::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", ped.dhEvento) +
                                             fnd::GetUTC(uf, ped.dhEvento)) +
                    autor + Elemento("chNFSe", ped.chNFSe) + "<" + codigo + ">" +
                    Elemento("xDesc", tpEventoToDesc(ped.tpEvento)) + motivo + "</" + codigo +
                    ">" + "</infPedReg></pedRegEvento>";
  xml = fnd::NativeStringToUTF8(xml);
  std::erase(xml, '\r');
  std::erase(xml, '\n');
  r.SetXmlEnvio(xml);
  ChaveNFSeEvento = ped.chNFSe;
  r.ArquivoSalvo = SalvarXmlEvento(fnd::OnlyAlphaNum(ped.ID) + "-pedRegEvento", xml);
  Method = "POST";
}

void TVozuNFSeProviderSimplISSAPIPropria::TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& r) {
  if (std::unique_ptr<fnd::TVozuJSONObject> o = RetornoJson(r)) LerEventoCancelamentoJson(*this, *o, r);
}

std::string TratarRetornoSimplISSAPIPropria(const std::string& ACorpo) {
  if (ACorpo.find("%PDF-") != std::string::npos) return ACorpo;
  std::string t = LimparTextoRetorno(ACorpo);
  t = fnd::ParseText(t, true, true);
  t = RemoverEspacosEntreTags(t);
  t = fnd::RemoverDeclaracaoXML(t);
  t = RemoverPrefixosDesnecessarios(t);
  // The error quotes the page, not all of it, as the national client's.
  if (!fnd::TextoPareceJSON(t) && !fnd::TextoPareceXML(t)) return RespostaNaoJSONPadraoNacional(fnd::TrechoResposta(t));
  return t;
}

std::string TVozuNFSeXWebserviceSimplISSAPIPropria::TratarXmlRetornado(const std::string& aXML) {
  return TratarRetornoSimplISSAPIPropria(ExtrairBody(aXML));
}

}  // namespace vero::documents::nfse
