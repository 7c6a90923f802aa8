#include "documents/nfse/providers/HM2/HM2Provider.h"

#include <exception>
#include <memory>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalInterno.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
namespace pn = padraonacional_interno;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using AS = TConfigAssinar;
using SC = TConfigSchemas;
using S = TVozuNFSeXServicosDispobilizados;
using conv::TMetodo;
using vero::foundation::EscaparTextoJSON;
using vero::foundation::TVozuJSONArray;
using vero::foundation::TVozuJSONObject;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "1"),  // meLoteAssincrono
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRetorno>(), "1"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRetornoSoap>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteAssincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarRps>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.03"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.03"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::NomeAtributoVersao>(), "versao"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "1"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// Every operation posts its JSON body to its address with "?sys=TRB".
constexpr TOperacaoRest kOperacoesRest[] = {
    {.Metodo = TMetodo::tmRecepcionar, .Path = "?sys=TRB"},
    {.Metodo = TMetodo::tmConsultarNFSePorRps, .Path = "?sys=TRB"},
    {.Metodo = TMetodo::tmConsultarNFSeServicoPrestado, .Path = "?sys=TRB"},
    {.Metodo = TMetodo::tmConsultarNFSeServicoTomado, .Path = "?sys=TRB"},
    {.Metodo = TMetodo::tmCancelarNFSe, .Path = "?sys=TRB"},
};
// A JSON reply is UTF-8 already: taken as ANSI it would be encoded twice,
// and the accented member names would match nothing.
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::TextoParaErroJSON, "E9999"},
};
constexpr TDefinicaoClienteSoap kCliente{
    .Limpeza = kLimpeza,
    .OperacoesRest = kOperacoesRest,
};
// The signed batch on one line as the "xml" member of the body.
constexpr TAjusteMensagem kAjustes[] = {
    {TMetodo::tmRecepcionar, TPassoAjuste::RemoverQuebras},
    {TMetodo::tmRecepcionar, TPassoAjuste::MembroJSON, "xml"},
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve203};

// Its answers are JSON: what every one of them carries.
#define VERO_HM2_RETORNO "dataHoraProcessamento|chaveAcesso|idDPS|idDps|nfseXmlGZipB64"
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir, VERO_HM2_RETORNO},
    {TServicoNFSe::ConsultaNFSeporRps, VERO_HM2_RETORNO},
    {TServicoNFSe::ConsultaNFSe, VERO_HM2_RETORNO},
    {TServicoNFSe::CancelaNFSe, VERO_HM2_RETORNO},
};
#undef VERO_HM2_RETORNO

// One message object: "código"/"descrição", else the unaccented members
// of a synthetic answer.
void LerMensagem(TVozuJSONObject& o, TNFSeEventoCollection& lista) {
  std::string codigo = o.GetAsString("código");
  std::string descricao = o.GetAsString("descrição");
  if (codigo.empty() && descricao.empty()) {
    codigo = o.GetAsString("codigo");
    if (codigo.empty()) return;
    descricao = o.GetAsString("descricao");
  }
  TNFSeEventoCollectionItem& item = *lista.New();
  item.Codigo = codigo;
  item.Descricao = descricao;
  item.Correcao = o.GetAsString("complemento");
}

void LerLista(TVozuJSONObject& o, const std::string& nome, TNFSeEventoCollection& lista) {
  if (o.IsJSONArray(nome)) {
    TVozuJSONArray* a = o.GetAsJSONArray(nome);
    for (int i = 0; i < a->Count(); ++i)
      if (TVozuJSONObject* item = a->ItemAsJSONObject(i)) LerMensagem(*item, lista);
  } else if (o.IsJSONObject(nome)) {
    LerMensagem(*o.GetAsJSONObject(nome), lista);
  }
}

std::string Campo(std::string_view nome, const std::string& valor) {
  return "\"" + std::string(nome) + "\": \"" + EscaparTextoJSON(valor) + "\"";
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoHM2203{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .Assinar = kAssinar,
    .Schemas = kSchemas,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceABRASFv2,
    .Schema = "nfse.xsd",
    .Versoes = kVersoes,
    .Cliente = TTipoClienteNFSe::Rest,
    .MimeType = "application/json",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_HM2203",
    .Leitor = "TNFSeR_ABRASFv2",
    .CabecalhoPadrao = true,
    .Ajustes = kAjustes,
    .Retornos = kRetornos,
};

void TVozuNFSeProviderHM2203::ProcessarMensagemErros(TVozuJSONObject& AResposta, TNFSeWebserviceResponse& AResp,
                                                     const std::string& AListaErros) {
  for (const std::string& nome : {AListaErros, std::string("erros"), std::string("erro")})
    LerLista(AResposta, nome, AResp.Erros());
  for (const char* nome : {"Alertas", "alertas"}) LerLista(AResposta, nome, AResp.Alertas());
}

void TVozuNFSeProviderHM2203::LerRespostaJson(TNFSeWebserviceResponse& r) {
  if (r.XmlRetorno().empty()) {
    AdicionarErro(r, "X201", "WebService retornou um XML vazio.");
    return;
  }
  try {
    // An array or a text that is no JSON object is no answer either.
    std::unique_ptr<TVozuJSONObject> o = TVozuJSONObject::Parse(r.XmlRetorno());
    ProcessarMensagemErros(*o, r, "Erros");
    r.Sucesso = r.Erros().Count() == 0;
    r.Data = o->GetAsISODateTime("dataHoraProcessamento");
    r.IdNota = o->GetAsString("idDPS");
    if (r.IdNota.empty()) r.IdNota = o->GetAsString("idDps");
    r.Link = o->GetAsString("chaveAcesso");
    const std::string b64 = o->GetAsString("nfseXmlGZipB64");
    if (b64.empty()) return;
    // The note as the national system returns it.
    const std::string xml = DesempacotarDocumentoNacional(b64);
    TVozuXmlDocument doc;
    doc.LoadFromXml(ProtegerMarcacaoEscapada(xml));
    TVozuXmlNode* inf = pn::Descendente(doc.Root(), "infNFSe");
    if (inf == nullptr) {
      AdicionarErro(r, "X203", "Não foi retornado nenhuma NFSe.");
      r.Sucesso = false;
      return;
    }
    r.NumeroNota = pn::Texto(inf, {"nNFSe"});
    if (TNotaFiscal* nota = pn::NotaPorRps(Componente().NotasFiscais(), pn::Texto(inf, {"DPS", "infDPS", "nDPS"})))
      nota->XmlNfse = xml;
  } catch (const std::exception& e) {
    AdicionarErro(r, "X999", std::string("Erro de Conexão: ") + e.what());
    r.Sucesso = false;
  }
}

void TVozuNFSeProviderHM2203::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) { LerRespostaJson(AResposta); }
void TVozuNFSeProviderHM2203::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  LerRespostaJson(AResposta);
}
void TVozuNFSeProviderHM2203::TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) {
  LerRespostaJson(AResposta);
}
void TVozuNFSeProviderHM2203::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  LerRespostaJson(AResposta);
}

void TVozuNFSeProviderHM2203::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  if (AResposta.NumRPS.empty()) {
    AdicionarErro(AResposta, "X102", "Número do RPS/DPS não informado.");
    return;
  }
  AResposta.SetXmlEnvio("{" + Campo("numeroRPS", AResposta.NumRPS) + "}");
}

void TVozuNFSeProviderHM2203::PrepararConsultaServicos(TNFSeConsultaNFSeResponse& AResposta) {
  const TInfConsultaNFSe& inf = AResposta.InfConsultaNFSe();
  if (inf.CodServ.empty()) {
    AdicionarErro(AResposta, "X123", "Código do Serviço não informado.");
    return;
  }
  AResposta.SetXmlEnvio("{" + Campo("itemlistaservico", inf.CodServ) + ", " +
                        Campo("datainicial", vero::rtl::FormatDateTime("yyyy-mm-dd", inf.DataInicial)) + ", " +
                        Campo("datafinal", vero::rtl::FormatDateTime("yyyy-mm-dd", inf.DataFinal)) + "}");
}
void TVozuNFSeProviderHM2203::PrepararConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& AResposta) {
  PrepararConsultaServicos(AResposta);
}
void TVozuNFSeProviderHM2203::PrepararConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& AResposta) {
  PrepararConsultaServicos(AResposta);
}

void TVozuNFSeProviderHM2203::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  if (inf.NumeroNFSe.empty()) {
    AdicionarErro(AResposta, "X108", "Número da NFSe não informado.");
    return;
  }
  if (inf.MotCancelamento.empty()) {
    AdicionarErro(AResposta, "X110", "Motivo do Cancelamento não informado.");
    return;
  }
  if (inf.CodCancelamento.empty()) {
    AdicionarErro(AResposta, "X109", "Código de Cancelamento não informado.");
    return;
  }
  AResposta.SetXmlEnvio("{" + Campo("numeronotacancelamento", inf.NumeroNFSe) + ", " +
                        Campo("motivocancelamento", inf.MotCancelamento) + ", " +
                        Campo("descricaocancelamento", inf.CodCancelamento) + "}");
}

}  // namespace vero::documents::nfse
