/*
 * Sends events to EL's API as JSON calls over the national provider, whose other operations it
 * inherits. PrepararEnviarEvento builds the XML of the event and leaves Method and ChaveNFSeEvento
 * on the provider. CriarServiceClient reads Method and Path to make the client, so it has to run
 * after the preparation. The client's TratarXmlRetornado turns the raw reply into text that
 * TratarRetornoEnviarEvento can parse. Errors gather in the response's Erros list, and one found
 * during preparation keeps the request from being built.
 */
#include "documents/nfse/providers/EL/ELAPIPropriaProvider.h"

#include <algorithm>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlTexto.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalInterno.h"
#include "documents/nfse/providers/RespostasAPIPropria.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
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
using G = TConfigGeral;
using A = TVozuNFSeXAutenticacao;
using MD = TConfigMsgDados;
using SC = TConfigSchemas;
using E = TtpEvento;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAcesso>(), "1"),
};
// These names must match the elements that PrepararEnviarEvento writes: "evento" is the outer
// document and "infEvento" the part inside it that carries the "EVT" Id.
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::EnviarEvento, &TDocElement::ElementoInf>(), "infEvento"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::EnviarEvento, &TDocElement::ElementoDoc>(), "evento"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// The event reply is read for its messages and time alone.
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::EnviarEvento, "dataHoraProcessamento|eventoXmlGZipB64"},
};

// Expanded twice by CriarServiceClient, once with the real key and once with the masked one, so
// both addresses keep the same shape.
constexpr std::string_view kToken = "?token={ChaveAcesso}";

}  // namespace

extern const TDefinicaoProvedor kDefinicaoELAPIPropria{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Schemas = kSchemas,
    .Escritor = "TNFSeW_ELAPIPropria",
    .Leitor = "TNFSeR_ELAPIPropria",
    .Retornos = kRetornos,
};

std::string TVozuNFSeXWebserviceELAPIPropria::TratarXmlRetornado(const std::string& aXML) {
  std::string r = TVozuNFSeXWebserviceRest::TratarXmlRetornado(aXML);
  // A PDF leaves before the text steps, which would alter its bytes.
  if (r.find("%PDF-") != std::string::npos) return r;
  r = LimparTextoRetorno(r);
  // Unescaping comes before the tag steps: spaces between tags, the declaration and prefixes can
  // be found only once the markup is no longer escaped.
  r = fnd::ParseText(r, true, true);
  r = RemoverEspacosEntreTags(r);
  r = fnd::RemoverDeclaracaoXML(r);
  r = RemoverPrefixosDesnecessarios(r);
  // The trim serves the JSON test alone; the text goes back untrimmed. Plain text, such as a
  // gateway's error sentence, is wrapped as a JSON error so that the reader still has an object to
  // parse.
  if (fnd::TextoPareceJSON(vero::rtl::Trim(r)) || fnd::TextoPareceXML(r)) return r;
  return RespostaNaoJSONPadraoNacional(r);
}

std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderELAPIPropria::CriarServiceClient(TMetodo AMetodo) {
  const std::string url = GetWebServiceURL(AMetodo);
  if (url.empty()) return TVozuNFSeXProvider::CriarServiceClient(AMetodo);  // raises the missing-URL error
  // URL escaping keeps a key with a character such as "&" from being cut into a second query
  // parameter.
  const std::string token =
      ExpandirModelo(kToken, [this](std::string_view nome) { return ValorDoModelo(nome); }, TEscapeModelo::URL);
  const std::string mascarado = ExpandirModelo(
      kToken, [this](std::string_view nome) { return ValorDoComponente(&Componente(), nome, true); },
      TEscapeModelo::URL);
  // The real key goes into the address that is called; the masked copy is set apart in
  // URLMascarada just below. An empty Method means POST.
  auto ws = std::make_unique<TVozuNFSeXWebserviceELAPIPropria>(&Componente(), AMetodo, url + Path + token,
                                                                Method.empty() ? "POST" : Method, "application/json");
  ws->URLMascarada = url + Path + mascarado;
  return ws;
}

void TVozuNFSeProviderELAPIPropria::PrepararEnviarEvento(TNFSeEnviarEventoResponse& r) {
  // The last event's outcome is not this one's.
  r.SucessoCanc = false;
  r.DescSituacao.clear();
  TpedRegEvento& ped = r.InfEvento().pedRegEvento();
  if (ped.chNFSe.empty()) AdicionarErro(r, "X004", "Nenhum Evento adicionado ao componente");
  // Stops on errors already in the response too, not just X004, leaving the envelope unset.
  if (r.Erros().Count() > 0) return;
  TConfiguracoesNFSe& conf = Componente().Configuracoes();
  // Letters are kept, not just digits, so an alphanumeric CNPJ reaches the author element whole.
  const std::string doc = fnd::OnlyAlphaNum(conf.Geral().Emitente().CNPJ);
  const std::string autor = padraonacional_interno::AutorEvento(doc);
  const std::string codigo = tpEventoToStr(ped.tpEvento);
  // The ID has to be set before idPre and idEvt, which are built from it. For an ID "X" they
  // become "PREX001" and "EVTX001"; the "001" agrees with the nPedRegEvento of 1 and the "001"
  // written in the XML.
  ped.ID = padraonacional_interno::IdPedidoEvento(ped);
  ped.nPedRegEvento = 1;
  const std::string idPre = "PRE" + ped.ID + "001";
  const std::string idEvt = "EVT" + ped.ID + "001";
  const std::string motivo = padraonacional_interno::MotivoEvento(ped);

  const std::string& uf = conf.WebServices().UF();
  // The configured time zone goes in before GetUTC works out the offset that ends the date text.
  fnd::ConfigTimeZone().Assign(conf.WebServices().TimeZoneConf());
  // In this format "nn" is the minutes, "mm" being the month.
  const std::string data =
      vero::rtl::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", ped.dhEvento) + fnd::GetUTC(uf, ped.dhEvento);
  const std::string verAplic = Elemento("verAplic", ped.verAplic);
  const std::string atributos = " xmlns=\"" + GetConfigMsgDados().EnviarEvento.NameSpace + "\" versao=\"" +
                                GetConfigWebServices().VersaoAtributo + "\"";
  // The event's code is itself the name of the element around xDesc and the reason, so each event
  // type gives a different structure.
  const std::string pedido =
      "<pedRegEvento" + atributos + "><infPedReg Id=\"" + fnd::EscaparTextoXml(idPre) + "\">" +
      ElementoXml("tpAmb", std::to_string(ped.tpAmb)) + verAplic + ElementoXml("dhEvento", data) + autor +
      Elemento("chNFSe", ped.chNFSe) + ElementoXml("nPedRegEvento", "001") + "<" + codigo + ">" +
      Elemento("xDesc", tpEventoToDesc(ped.tpEvento)) + motivo + "</" + codigo + ">" +
      "</infPedReg></pedRegEvento>";
  // The request sits whole inside infEvento, after its own fields; dhProc repeats the event's own
  // time, not the time of sending.
  std::string xml = "<evento" + atributos + "><infEvento Id=\"" + fnd::EscaparTextoXml(idEvt) + "\">" + verAplic +
                    ElementoXml("ambGer", "1") + ElementoXml("nSeqEvento", "001") + ElementoXml("dhProc", data) +
                    ElementoXml("nDFe", "1") + pedido + "</infEvento></evento>";
  xml = fnd::ChangeLineBreak(fnd::ConverteXMLtoUTF8(xml), "");
  r.SetXmlEnvio(xml);
  ChaveNFSeEvento = ped.chNFSe;
  // The ID becomes part of a file name only if the name check accepts it; otherwise nothing is
  // saved here and ArquivoSalvo is empty.
  r.ArquivoSalvo = NomeDeArquivoSeguro(ped.ID) ? SalvarXmlEvento(ped.ID + "-pedRegEvento", xml) : std::string();
  Method = "POST";
}

void TVozuNFSeProviderELAPIPropria::TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& r) {
  if (r.XmlRetorno().empty()) {
    AdicionarErro(r, "X201", "WebService retornou um XML vazio.");
    return;
  }
  // Malformed JSON and a failure while reading the fields both end as X999 on the response, so
  // neither exception reaches the caller.
  try {
    std::unique_ptr<fnd::TVozuJSONObject> o = fnd::TVozuJSONObject::Parse(r.XmlRetorno());
    LerEventoCancelamentoJson(*this, *o, r);
  } catch (const std::exception& e) {
    AdicionarErro(r, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

}  // namespace vero::documents::nfse
